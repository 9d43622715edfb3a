/*
 * Asks for a displacement in a small non-modal window and hands it to the Applica callback when
 * both numbers can be read. Ok does not close the window itself; every closing passes through
 * done, which then tells the owner through Chiusura.
 */
#include "wolb/gui/Sposta.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/Canvas.h"
#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/TestoQt.h"

namespace wolb {

namespace {
using suite::T;
}  // namespace

TfrmSposta::TfrmSposta(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSposta");
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setModal(false);
    setWindowTitle(T("0141Sposta nodi"));
    auto* griglia = new QGridLayout(this);
    // Written in the Symbol font, "DC" and "DU" are the deltas of the two
    // coordinates; a desktop without that font shows the Latin letters, so
    // the labels carry the Greek ones themselves.
    const auto simbolo = [](const char* s) { return QString::fromStdString(suite::TestoSimbolo(s)); };
    Label1 = new QLabel(simbolo("DC") + QStringLiteral(" ............................"), this);
    Label2 = new QLabel(simbolo("DU") + QStringLiteral(" ............................"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Button1 = new QPushButton(T("0011Ok"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(T("0012Annulla"), this);
    Button2->setObjectName("Button2");
    griglia->addWidget(Label1, 0, 0);
    griglia->addWidget(Edit1, 0, 1);
    griglia->addWidget(Label2, 1, 0);
    griglia->addWidget(Edit2, 1, 1);
    griglia->addWidget(Button1, 2, 0);
    griglia->addWidget(Button2, 2, 1);
    // The shared flag is lowered while the edits get their starting zeros, then put back to its
    // earlier value rather than to true, so code that had already lowered it finds it unchanged.
    suite::StatoCondiviso& c = suite::Condivisi();
    const bool attivi = c.GestoriAttivi;
    c.GestoriAttivi = false;
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    c.GestoriAttivi = attivi;
    connect(Button1, &QPushButton::clicked, this, &TfrmSposta::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
}

void TfrmSposta::Mostra(const QWidget& principale) {
    show();
    // Placed after show because the frame's size is known only then. With the main window at left
    // 100 and 1000 wide, a 200 wide window goes to 100 + 1000 - 200 - 6 = 894.
    const QRect f = principale.frameGeometry();
    move(f.left() + f.width() - frameGeometry().width() - 6, f.top() + 6);
    raise();
}

void TfrmSposta::Button1Click() {
    double dx = 0, dy = 0;
    // One unreadable number stops here, so a displacement is never applied in one direction only.
    if (!suite::LeggiRealeControllo(*Edit1, dx)) return;
    if (!suite::LeggiRealeControllo(*Edit2, dy)) return;
    if (Applica) Applica(dx, dy);
}

void TfrmSposta::done(int risultato) {
    // Every way of closing (OK, cancel, Esc, the title bar) ends here.
    QDialog::done(risultato);
    if (Chiusura) Chiusura();
}

}  // namespace wolb
