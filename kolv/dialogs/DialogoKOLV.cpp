/*
 * Holds what the program's modal data dialogs have in common, with helpers that turn typed text
 * into numbers. A showing runs from Mostra through showEvent to the derived FormShow, and ends
 * either in Conferma or in reject. Both ends set the shared EsitoOK flag, and Mostra returns that
 * flag rather than the result of exec. For tables, ImpostaGriglia must run before RigheGriglia,
 * which relies on the column count it sets; grid rows and columns count from 1, with the titles in
 * row 0.
 */
#include "kolv/dialogs/DialogoKOLV.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <limits>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

QString TestoReale(double x) { return QString::fromStdString(suite::FormatoGenerale(x, 15)); }

bool LeggiCellaReale(suite::StringGrid& griglia, int colonna, int riga, double& valore) {
    // A refused cell leaves valore as it was, so a caller may pass its data directly.
    if (!suite::ControllaCellaReale(griglia, colonna, riga)) return false;
    valore = suite::ConvertiRealeSistema(suite::NormalizzaNumero(griglia.Cell(colonna, riga).toStdString())).value_or(0);
    return true;
}

std::optional<double> RealeDigitato(const QString& testo) {
    return suite::ConvertiRealeSistema(suite::NormalizzaNumero(testo.toStdString()));
}

// The range is tested before the cast: with a 32-bit int, 3000000000 gives nullopt instead of a
// wrapped number. The blanks around the text are trimmed here, which RealeDigitato does not do.
std::optional<int> InteroDigitato(const QString& testo) {
    const auto n = suite::ConvertiIntero(suite::NormalizzaNumero(testo.trimmed().toStdString()));
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*n);
}

// An empty cell reads 0, so whether it is accepted depends on the range: with minimo 1 it is
// refused like a text. valore is written only on success.
bool LeggiCellaIntera(suite::StringGrid& griglia, int colonna, int riga, int& valore, int minimo, int massimo) {
    const auto n = InteroDigitato(griglia.Cell(colonna, riga));
    if (n && *n >= minimo && *n <= massimo) {
        valore = *n;
        return true;
    }
    suite::Bip();
    suite::MostraErrore(suite::TestoNumerato("0090Input non valido"));
    griglia.SetCurrent(colonna, riga);
    griglia.setFocus(Qt::OtherFocusReason);
    return false;
}

bool LeggiEditIntero(QLineEdit& edit, int& valore) {
    if (const auto n = InteroDigitato(edit.text())) {
        valore = *n;
        return true;
    }
    suite::Bip();
    suite::MostraErrore(suite::TestoNumerato("0090Input non valido"));
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
    return false;
}

DialogoKOLV::DialogoKOLV(ProgrammaKOLV& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    setModal(true);
    Button1 = new QPushButton(Testo("0011Ok"), this);
    Button2 = new QPushButton(Testo("0012Annulla"), this);
    // Without this, Qt would let Enter typed in a field press one of the buttons and close the
    // form.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

bool DialogoKOLV::Mostra() {
    exec();
    return suite::Condivisi().EsitoOK;
}

void DialogoKOLV::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimizing. Running
    // FormShow then would overwrite what the user has typed.
    if (event->spontaneous()) return;
    FormShow();
    suite::Condivisi().EsitoOK = false;
}

void DialogoKOLV::reject() {
    // A dialog opened from this one (a generator, a chooser) may have left the
    // shared flag set; closing this one without OK confirms nothing.
    suite::Condivisi().EsitoOK = false;
    QDialog::reject();
}

void DialogoKOLV::Conferma() {
    // Must be set before the form closes, since Mostra reads it as soon as exec returns. accept
    // does not pass through reject, so nothing clears it again.
    suite::Condivisi().EsitoOK = true;
    accept();
}

void DialogoKOLV::ImpostaGriglia(suite::StringGrid& griglia, const QStringList& titoli,
                                 const std::vector<int>& larghezze, int altezzaRiga, bool rigaFinale) {
    QFont font = griglia.font();
    font.setFamily("Arial");
    font.setPointSize(8);
    griglia.FontIntestazione = font;
    griglia.SetColCount(static_cast<int>(larghezze.size()));
    for (int c = 0; c < static_cast<int>(larghezze.size()); ++c) griglia.SetColWidth(c, larghezze[static_cast<std::size_t>(c)]);
    griglia.verticalHeader()->setDefaultSectionSize(altezzaRiga);
    suite::ImpostaIntestazioneGriglia(titoli, griglia, font);
    griglia.OnKeyDown = [this, &griglia, rigaFinale](int& key, Qt::KeyboardModifiers shift) {
        // The key goes to TastoGriglia by reference and may be changed there, so TastoDialogo gets
        // this copy.
        const int originale = key;
        // F4 is used up here: key becomes 0 and neither the suite's handling nor TastoDialogo sees
        // it.
        if (key == Qt::Key_F4) {
            CommutaAvanzamento();
            key = 0;
            return;
        }
        suite::TastoGriglia(griglia, key, shift, programma_.impostazioni.AvanzamentoAutomaticoCursore, rigaFinale);
        TastoDialogo(griglia, originale, shift);
    };
}

// With n = 3 the grid gets 5 rows: titles in 0, items in 1 to 3, the spare row in 4. Existing
// items are kept and only their flags are set again, so it can be called after each change of n.
void DialogoKOLV::RigheGriglia(suite::StringGrid& griglia, int n, const std::vector<int>& bloccate) {
    griglia.SetRowCount(n + 2);
    for (int r = 1; r <= n + 1; ++r) {
        griglia.SetCell(0, r, r <= n ? QString::number(r) : QString());
        for (int c = 1; c < griglia.ColCount(); ++c) {
            // Qt's own items count from 0 and leave out the title row and the number column, hence
            // the -1 on both.
            QTableWidgetItem* item = griglia.item(r - 1, c - 1);
            if (!item) {
                item = new QTableWidgetItem;
                griglia.setItem(r - 1, c - 1, item);
            }
            const bool bloccata = r == n + 1 || std::find(bloccate.begin(), bloccate.end(), c) != bloccate.end();
            item->setFlags(bloccata ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable)
                                    : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
        }
    }
}

void DialogoKOLV::ApriRiga(suite::StringGrid& g, int n, int r, int colonne) {
    g.SetRowCount(std::max(g.RowCount(), n + 3));
    // Copied from the bottom up, so no row is overwritten before it has moved: with n = 4 and r =
    // 2, rows 4, 3, 2 go to 5, 4, 3 and row 2 is then emptied. With r = n + 1 nothing moves.
    for (int k = n; k >= r; --k)
        for (int c = 1; c <= colonne; ++c) g.SetCell(c, k + 1, g.Cell(c, k));
    for (int c = 1; c <= colonne; ++c) g.SetCell(c, r, QString());
    g.EntraNellaRiga(r);
}

void DialogoKOLV::ChiudiRiga(suite::StringGrid& g, int n, int r, int colonne) {
    // Copied from the top down for the same reason. Row n keeps its old text until the caller
    // shortens the grid.
    for (int k = r; k < n; ++k)
        for (int c = 1; c <= colonne; ++c) g.SetCell(c, k, g.Cell(c, k + 1));
}

int DialogoKOLV::ChiudiRigaCorrente(suite::StringGrid& g, int colonne) {
    // Title and spare row are taken off: 5 rows hold 3 items, so a current row of 4 is the spare
    // one and is refused.
    const int n = g.RowCount() - 2;
    const int r = g.Row();
    if (n < 1 || r < 1 || r > n) {
        suite::Bip();
        return 0;
    }
    ChiudiRiga(g, n, r, colonne);
    return r;
}

bool DialogoKOLV::CellaRigaFinale(QPainter& painter, const QRect& rect, suite::StringGrid& griglia, int riga) {
    if (riga != griglia.RowCount() - 1) return false;
    suite::CellaGrigia(painter, rect, griglia);
    return true;
}

void DialogoKOLV::CellaTendina(QPainter& painter, const QRect& rect, const suite::StringGrid& griglia,
                               const QString& testo) {
    painter.save();
    painter.fillRect(rect, griglia.palette().base());
    painter.setPen(Qt::black);
    // The 16 pixels kept free on the right hold the arrow, which is 8 wide and centred 8 pixels
    // from the edge.
    painter.drawText(rect.adjusted(3, 0, -16, 0), Qt::AlignLeft | Qt::AlignVCenter, testo);
    const QPointF c(rect.right() - 8, rect.center().y());
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF{c + QPointF(-4, -2), c + QPointF(4, -2), c + QPointF(0, 3)});
    painter.restore();
}

void DialogoKOLV::TastoDialogo(suite::StringGrid&, int, Qt::KeyboardModifiers) {}

namespace {

/// The switch's three pictures: 0 along the rows (on), 1 down the columns
/// (off), 2 the frame shown for a moment in between.
QPixmap FotogrammaInterruttore(int stato) {
    QPixmap px(24, 20);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(120, 120, 120));
    p.setBrush(QColor(235, 235, 235));
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 19), 4, 4);
    if (stato == 2) return px;
    p.setPen(QPen(QColor(20, 60, 140), 2));
    if (stato == 0) {
        p.drawLine(5, 10, 18, 10);
        p.drawLine(14, 6, 18, 10);
        p.drawLine(14, 14, 18, 10);
    } else {
        p.drawLine(12, 4, 12, 16);
        p.drawLine(8, 12, 12, 16);
        p.drawLine(16, 12, 12, 16);
    }
    return px;
}

const QPixmap& ImmagineInterruttore(int stato) {
    // Drawn at the first call and kept, because a QPixmap needs the running application. stato
    // indexes the array unchecked and must be 0, 1 or 2.
    static const QPixmap immagini[3] = {FotogrammaInterruttore(0), FotogrammaInterruttore(1),
                                        FotogrammaInterruttore(2)};
    return immagini[stato];
}

}  // namespace

// The two new buttons are handed back through the references, while the dialog owns them as their
// parent. Placing them is left to the caller.
void DialogoKOLV::CreaComandiRighe(QPushButton*& inserisci, QPushButton*& cancella, std::function<void()> inserire,
                                   std::function<void()> cancellare) {
    inserisci = new QPushButton(Testo("0142Inserisci"), this);
    cancella = new QPushButton(Testo("0087Cancella"), this);
    for (QPushButton* b : {Button1, Button2, inserisci, cancella}) b->resize(90, 26);
    connect(inserisci, &QPushButton::clicked, this, std::move(inserire));
    connect(cancella, &QPushButton::clicked, this, std::move(cancellare));
    CreaInterruttore();
}

void DialogoKOLV::CreaInterruttore() {
    ImageOV = new QLabel(this);
    ImageOV->setFixedSize(24, 20);
    ImageOV->setToolTip(Testo("0151Avanzamento automatico cursore") + " (F4)");
    // A QLabel has no click signal, so its mouse presses are caught in eventFilter.
    ImageOV->installEventFilter(this);
    MostraAvanzamento();
}

void DialogoKOLV::MostraAvanzamento() {
    if (ImageOV) ImageOV->setPixmap(ImmagineInterruttore(programma_.impostazioni.AvanzamentoAutomaticoCursore ? 0 : 1));
}

void DialogoKOLV::CommutaAvanzamento() {
    bool& avanza = programma_.impostazioni.AvanzamentoAutomaticoCursore;
    // A dialog without the switch still toggles the option from F4 in a grid, just with no picture
    // to update.
    if (!ImageOV) {
        avanza = !avanza;
        return;
    }
    suite::CommutaInterruttore(avanza, *ImageOV, ImmagineInterruttore(0), ImmagineInterruttore(1),
                               ImmagineInterruttore(2));
}

void DialogoKOLV::keyPressEvent(QKeyEvent* event) {
    // Serves F4 when the focus is outside the tables, whose own handler deals with it. Without the
    // switch the key goes on to QDialog.
    if (event->key() == Qt::Key_F4 && ImageOV) {
        CommutaAvanzamento();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A derived class that overrides this must pass on what it does not handle, or clicks on the
// switch are lost.
bool DialogoKOLV::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ImageOV && event->type() == QEvent::MouseButtonPress) {
        CommutaAvanzamento();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kolv
