/*
 * Takes a displacement typed by the user or written by Scrivi and applies it to the selected
 * objects. Mostra fits the title and labels to the current tool, and Button1Click reads the two
 * edits and applies them. Accepting and rejecting both end in done, which resets the tool and
 * repaints the visible views.
 */
#include "kolv/gui/Sposta.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/Canvas.h"
#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/TestoQt.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/views/ComandiEdit.h"

namespace kolv {

using suite::Q;

TfrmSposta::TfrmSposta(TfrmInputKOLV& finestra, ProgrammaKOLV& programma)
    : QDialog(&finestra, Qt::Tool | Qt::WindowStaysOnTopHint), finestra_(finestra), programma_(programma) {
    setObjectName("frmSposta");
    setModal(false);
    auto* griglia = new QGridLayout(this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Button1 = new QPushButton(Q(suite::TestoNumerato("0011Ok")), this);
    Button2 = new QPushButton(Q(suite::TestoNumerato("0012Annulla")), this);
    Button1->setDefault(true);
    griglia->addWidget(Label1, 0, 0);
    griglia->addWidget(Edit1, 0, 1);
    griglia->addWidget(Label2, 1, 0);
    griglia->addWidget(Edit2, 1, 1);
    griglia->addWidget(Button1, 2, 0);
    griglia->addWidget(Button2, 2, 1);
    {
        bool& gestori = suite::Condivisi().GestoriAttivi;
        // The earlier value is put back rather than true, so a caller that had already cleared the
        // flag finds it still cleared.
        const bool prima = gestori;
        gestori = false;
        Edit1->setText("0");
        Edit2->setText("0");
        gestori = prima;
    }
    connect(Button1, &QPushButton::clicked, this, &TfrmSposta::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSposta::Mostra() {
    const int codice = finestra_.Strumenti.StrumentoCorrente;
    // Codes above 100 lose their last digit first, then a units digit of 3 means duplicate: 231
    // gives 23 and duplicates, 221 gives 22 and moves.
    const bool duplica = (codice > 100 ? codice / 10 : codice) % 10 == 3;
    setWindowTitle(Q(suite::TestoNumerato(duplica ? "0139Duplica" : "0138Sposta") + " " +
                     suite::TestoNumerato("0140elementi selezionati")));
    // The Symbol-font captions shown as the Greek letters they stand for.
    Label1->setText(Q(suite::TestoSimbolo(finestra_.EtichetteSposta[0])));
    Label2->setText(Q(suite::TestoSimbolo(finestra_.EtichetteSposta[1])));
    // Sized before the move, because the position uses the new width: a right edge at 1000 and a
    // width of 200 give x 794.
    adjustSize();
    const QRect f = finestra_.frameGeometry();
    move(f.right() - width() - 6, f.top() + 6);
    show();
}

void TfrmSposta::Scrivi(double d1, double d2) {
    bool& gestori = suite::Condivisi().GestoriAttivi;
    const bool prima = gestori;
    gestori = false;
    Edit1->setText(Q(suite::FormatoGenerale(d1)));
    Edit2->setText(Q(suite::FormatoGenerale(d2)));
    gestori = prima;
}

void TfrmSposta::Button1Click() {
    double d1 = 0, d2 = 0;
    // If either text is refused, the window stays open and nothing has been applied.
    if (!suite::LeggiRealeControllo(*Edit1, d1) || !suite::LeggiRealeControllo(*Edit2, d2)) return;
    // Must come before accept(), whose done() sets the tool to 0 while this call still needs its
    // code.
    const bool selezionati = ApplicaSpostamento(programma_.progetto, finestra_.Strumenti.Selezione,
                                                finestra_.Strumenti.StrumentoCorrente, d1, d2);
    accept();
    if (selezionati) finestra_.AggiornaGraficiInput(true, true, true, true);
}

void TfrmSposta::done(int esito) {
    QDialog::done(esito);
    finestra_.ImpostaStrumento(0);
    if (finestra_.PaintBox1->isVisible()) finestra_.RidisegnaPaintBox(1);
    if (finestra_.PaintBox2->isVisible()) finestra_.RidisegnaPaintBox(2);
}

}  // namespace kolv
