/*
 * Builds a fixed-size dialog of three pages: fourteen check boxes, each beside a formula pieced
 * together from labels, and two partial coefficients. The boxes are numbered 1 to 14 throughout, 1
 * to 6 on the first page and 7 to 14 on the second; the formulas, the state labels and the
 * transfer to and from the project rely on that numbering. FormShow copies the project into the
 * controls, and Button1Click copies them back once both coefficients read as numbers.
 */
#include "kolv/dialogs/CombFase1.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <vector>

#include "foundation/gui/GeneralProcInput.h"

namespace kolv {
namespace {

constexpr int Larghezza = 423;
// Must hold two groups of four rows: each is 4 * 30 + 30 = 150 high, so the second starts at 167
// and ends at 316.
constexpr int AltezzaPagine = 360;
constexpr int PassoRighe = 30;

/// A piece of a formula: its text, set lower as a subscript or not.
struct Pezzo {
    QString testo;
    bool pedice = false;
};

const QString Gamma = QString(QChar(0x03B3)), Sigma = QString(QChar(0x03A3)), Phi = QString(QChar(0x03C6));

Pezzo P(const QString& t) { return {t, false}; }
Pezzo Sub(const QString& t) { return {t, true}; }

/// The formulas of the fourteen check boxes.
std::vector<Pezzo> Formula(int k) {
    const QString sup = Testo("0206sup"), inf = Testo("0207inf");
    // Boxes 3 and 6 carry no such subscript, so what they get here has no effect.
    const QString& lato = (k == 1 || k == 4 || k == 7 || k == 9 || k == 11 || k == 13) ? sup : inf;
    switch (k) {
    case 1:
    case 2: return {P(Gamma), Sub("G,"), Sub(lato), P("."), P("G"), Sub("k")};
    case 3: return {P("G"), Sub("k"), P("   +   P"), Sub("k")};
    case 4:
    case 5: return {P(Sigma), Sub("i"), P(Gamma), Sub("G,"), Sub(lato), P("."), P("G"), Sub("k,i")};
    case 6: return {P(Sigma), Sub("i"), P("G"), Sub("k,i"), P("   +   P"), Sub("k")};
    default: break;
    }
    // Lifting 7..10 and transport 11..14 alike.
    const int r = (k - 7) % 4;
    // Boxes 11 to 14 repeat 7 to 10: 12 gives r = 1, the form with the partial factor, and 13
    // gives r = 2, the one with P.
    if (r < 2) return {P(Gamma), Sub("G,"), Sub(lato), P("."), P("[G"), Sub("k"), P("."), P(Phi), Sub(lato), P("]")};
    return {P("[G"), Sub("k"), P("."), P(Phi), Sub(lato), P("]"), P("   +   P"), Sub("k")};
}

// True for the formulas with a partial factor; it must stay in step with Formula, since Gruppo
// picks the SLU or SLE label by it.
bool Ultimo(int k) { return k == 1 || k == 2 || k == 4 || k == 5 || (k >= 7 && (k - 7) % 4 < 2); }

/// Places the pieces from x at y; the right end.
int Disponi(QWidget* genitore, const std::vector<Pezzo>& pezzi, int x, int y) {
    for (const Pezzo& p : pezzi) {
        // Matched by the exact text, so a changed piece loses its 5 pixels on either side. A dot 3
        // wide at x = 100 is put at 105 and the next piece starts at 113.
        const bool spaziato = p.testo == "." || p.testo == "[G";
        if (spaziato) x += 5;
        auto* l = new QLabel(p.testo, genitore);
        QFont f = l->font();
        // pointSize() is -1 for a font set in pixels; the lower bound then yields 6.
        if (p.pedice) f.setPointSize(std::max(f.pointSize() - 2, 6));
        l->setFont(f);
        const int w = QFontMetrics(f).horizontalAdvance(p.testo);
        l->setGeometry(x, y + (p.pedice ? 5 : 0), w + 1, QFontMetrics(f).height());
        x += w + (spaziato ? 5 : 0);
    }
    return x;
}

}  // namespace

QGroupBox* TfrmCombFase1::Gruppo(QWidget* pagina, const QString& titolo, int alto, int primo, int righe,
                                 int sinistraCaselle) {
    auto* box = new QGroupBox(titolo, pagina);
    box->setGeometry(8, alto, Larghezza - 30, righe * PassoRighe + 30);
    QFont grassetto = font();
    grassetto.setFamily("Times New Roman");
    grassetto.setBold(true);
    int colonna = sinistraCaselle;
    for (int r = 0; r < righe; ++r) {
        const int k = primo + r, y = 22 + r * PassoRighe;
        auto* stato = new QLabel(Testo(Ultimo(k) ? "0208SLU" : "0209SLE"), box);
        stato->setFont(grassetto);
        stato->setStyleSheet("color: #800000");
        stato->setGeometry(15, y, 60, 20);
        const int fine = Disponi(box, Formula(k), 80, y);
        // A negative sinistraCaselle is a gap after the first row's formula: -40 with a formula
        // ending at 200 puts the boxes at 240. Only row 0 sets it, so the whole group stays in one
        // column.
        if (r == 0 && sinistraCaselle < 0) colonna = fine - sinistraCaselle;
        CheckBox[static_cast<std::size_t>(k)] = new QCheckBox(box);
        CheckBox[static_cast<std::size_t>(k)]->setGeometry(colonna, y, 20, 20);
    }
    return box;
}

TfrmCombFase1::TfrmCombFase1(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(" " + Testo("0198Combinazioni di prima fase"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, Larghezza, AltezzaPagine);
    auto* prima = new QWidget;
    auto* transitorie = new QWidget;
    auto* coefficienti = new QWidget;
    PageControl1->addTab(prima, Testo("0199Prima fase"));
    PageControl1->addTab(transitorie, Testo("0200Fasi transitorie"));
    PageControl1->addTab(coefficienti, Testo("0201Coefficienti parziali"));
    const QGroupBox* taglio = Gruppo(prima, Testo("0202Al taglio dei trefoli"), 8, 1, 3, -40);
    Gruppo(prima, Testo("0203Al getto della soletta"), taglio->geometry().bottom() + 10, 4, 3, -20);
    const QGroupBox* sollevamento = Gruppo(transitorie, Testo("0204Sollevamento"), 8, 7, 4, 320);
    Gruppo(transitorie, Testo("0205Trasporto"), sollevamento->geometry().bottom() + 10, 11, 4, 320);

    auto* str = new QLabel("STR", coefficienti);
    QFont grassetto = str->font();
    grassetto.setBold(true);
    str->setFont(grassetto);
    str->setGeometry(20, 16, 100, 20);
    auto* permanenti = new QLabel(Testo("0210Permanenti"), coefficienti);
    permanenti->setStyleSheet("color: #000080");
    permanenti->setGeometry(20, 44, 200, 20);
    // Created before Edit1 because it is placed above it, and Qt's default Tab order follows
    // creation.
    Edit2 = new QLineEdit(coefficienti);
    Edit1 = new QLineEdit(coefficienti);
    int y = 72;
    for (auto [edit, pedice] : {std::pair{Edit2, "G1 inf"}, std::pair{Edit1, "G1 sup"}}) {
        const int fine = Disponi(coefficienti, {P(Gamma), Sub(pedice)}, 40, y);
        edit->setGeometry(std::max(fine + 10, 110), y, 90, 22);
        y += PassoRighe;
    }
    Button1->setGeometry(Larghezza / 2 - 95, AltezzaPagine + 6, 90, 26);
    Button2->setGeometry(Larghezza / 2 + 5, AltezzaPagine + 6, 90, 26);
    Button1->setDefault(true);
    setFixedSize(Larghezza, AltezzaPagine + 6 + 26 + 8);
}

void TfrmCombFase1::FormShow() {
    const CombinazioniFase1& c = programma_.progetto.CombFase1;
    for (int k = 1; k <= 6; ++k) CheckBox[static_cast<std::size_t>(k)]->setChecked(c.FirstPhase[static_cast<std::size_t>(k)]);
    // Transient counts from 1 as well, hence the shift of 6: its item 1 is box 7 and its item 8 is
    // box 14.
    for (int k = 1; k <= 8; ++k)
        CheckBox[static_cast<std::size_t>(k + 6)]->setChecked(c.Transient[static_cast<std::size_t>(k)]);
    // Item 0 is the sup coefficient and item 1 the inf one, the reverse of their order on the
    // page.
    Edit1->setText(TestoReale(programma_.progetto.CoeffCarichiFase1[0]));
    Edit2->setText(TestoReale(programma_.progetto.CoeffCarichiFase1[1]));
}

// Nothing is written until both texts have passed, so a wrong entry leaves the project as it was.
void TfrmCombFase1::Button1Click() {
    for (QLineEdit* e : {Edit1, Edit2})
        if (!RealeDigitato(e->text())) {
            // Index 2 is the coefficients page, brought forward so that the field is in view when
            // ControllaEditReale gets it.
            PageControl1->setCurrentIndex(2);
            suite::ControllaEditReale(*e);
            return;
        }
    ProgettoKOLV& p = programma_.progetto;
    for (int k = 1; k <= 6; ++k) p.CombFase1.FirstPhase[static_cast<std::size_t>(k)] = CheckBox[static_cast<std::size_t>(k)]->isChecked();
    for (int k = 1; k <= 8; ++k)
        p.CombFase1.Transient[static_cast<std::size_t>(k)] = CheckBox[static_cast<std::size_t>(k + 6)]->isChecked();
    p.CoeffCarichiFase1[0] = RealeDigitato(Edit1->text()).value_or(0);
    p.CoeffCarichiFase1[1] = RealeDigitato(Edit2->text()).value_or(0);
    Conferma();
}

}  // namespace kolv
