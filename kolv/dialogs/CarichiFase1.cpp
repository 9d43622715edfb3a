/*
 * Fills one grid per precast beam from the project, lets rows be added and deleted, and writes the
 * grids back on confirmation. The base dialog does the paging, sizing, checking and row handling;
 * the two subclasses supply titles, widths and texts and store a checked table. Edits stay in the
 * grids until Button1Click has checked the pages of the existing beams. A grid holds a title row,
 * the loads from row 1 and a blank spare row, so its loads number RowCount() - 2.
 */
#include "kolv/dialogs/CarichiFase1.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GeneralProcLayout.h"

namespace kolv {
namespace {

constexpr int RigheMostrate = 8;
constexpr int PagineTravi = MaxPref;

// v starts at 0, so a cell from which LeggiCellaReale stores nothing counts as 0. ScriviTrave gets
// here after Button1Click has checked the cells.
double Reale(suite::StringGrid& g, int colonna, int riga) {
    double v = 0;
    LeggiCellaReale(g, colonna, riga, v);
    return v;
}

}  // namespace

// Builds the largest number of pages once; FormShow then hides those without a beam. Titles and
// widths wait for FormShow because the subclasses' virtual methods cannot be reached while the
// base is being constructed.
DialogoCarichiFase1::DialogoCarichiFase1(ProgrammaKOLV& programma, int colonne, int pagine, QWidget* parent)
    : DialogoKOLV(programma, parent), colonne_(colonne) {
    PageControl1 = new QTabWidget(this);
    PageControl1->move(0, 0);
    for (int i = 1; i <= pagine; ++i) {
        auto* pagina = new QWidget;
        auto* layout = new QVBoxLayout(pagina);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* g = new suite::StringGrid(pagina);
        layout->addWidget(g);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->OnDrawCell = [g](QPainter& p, const QRect& r, int, int riga) { return CellaRigaFinale(p, r, *g, riga); };
        Griglie.push_back(g);
        PageControl1->addTab(pagina, Testo("0169Trave") + " " + QString::number(i));
    }
    // Button3 and Button4 must exist before FormResize lays them out. The page signal is connected
    // last because adding the first tab already emits currentChanged.
    CreaComandiRighe(Button3, Button4, [this] { Button3Click(); }, [this] { Button4Click(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { FormResize(); });
}

suite::StringGrid& DialogoCarichiFase1::GrigliaAttiva() {
    // currentIndex() is -1 when no page is current; the first grid then stands in.
    return *Griglie[static_cast<std::size_t>(std::max(PageControl1->currentIndex(), 0))];
}

void DialogoCarichiFase1::FormShow() {
    setWindowTitle(Titolo());
    const int travi = std::clamp(programma_.progetto.NPref, 0, PagineTravi);
    for (int i = 1; i <= static_cast<int>(Griglie.size()); ++i) {
        suite::StringGrid& g = *Griglie[static_cast<std::size_t>(i - 1)];
        PageControl1->setTabVisible(i - 1, i <= travi);
        g.clearContents();
        ImpostaGriglia(g, Titoli(), Larghezze(), 23);
        // Tab stays in the table.
        g.OnKeyDown = [base = g.OnKeyDown](int& key, Qt::KeyboardModifiers shift) {
            // Qt reports Shift+Tab as Key_Backtab, so both are caught; other keys go on to the
            // handler installed before.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                key = 0;
                return;
            }
            base(key, shift);
        };
        if (AltezzaExtraTitoli() > 0 || AltezzaMinimaTitoli() > 0)
            g.SetRowHeight(0, std::max(g.RowHeight(0) + AltezzaExtraTitoli(), AltezzaMinimaTitoli()));
        // Carichi is asked only for existing beams; the hidden pages get an empty table without
        // indexing the project's arrays.
        const int n = i <= travi ? std::clamp(Carichi(i), 0, MaxCarichiFase1) : 0;
        RigheGriglia(g, n, {});
        for (int k = 1; k <= n; ++k) {
            const QStringList testi = TestiCarico(i, k);
            for (int c = 1; c <= static_cast<int>(testi.size()); ++c) g.SetCell(c, k, testi[c - 1]);
        }
        g.SetCurrent(1, 1);
        suite::DimensionaGriglia(g, RigheMostrate);
    }
    // The page left open may belong to a beam that no longer exists; hidden pages begin at index
    // travi.
    if (travi > 0 && PageControl1->currentIndex() >= travi) PageControl1->setCurrentIndex(0);
    MostraAvanzamento();
    // As high as the longest table, at most eight rows, and a strip for the buttons.
    suite::StringGrid& g = GrigliaAttiva();
    // RigheMassime(0) leaves out no beam, as beams count from 1. With 3 loads in the longest table
    // RowCount() is 5, the result is 4 and five rows are reserved below the title.
    const int altezzaGriglia = g.RowHeight(0) + g.BorderWidth() + (RigheMassime(0) + 1) * (g.DefaultRowHeight() + 1);
    // FormResize pins the width with equal limits; they are lifted before the resize and set again
    // by the call below.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(width(), PageControl1->tabBar()->sizeHint().height() + altezzaGriglia + 8 +
                        static_cast<int>(std::lround(1.2 * Button1->height())));
    // Called outright because a resize to the size already held sends no resize event.
    FormResize();
}

// Counts the loads and the spare row of each beam's table, up to RigheMostrate. With RowCount() 4
// and 6 on two beams, excluding beam 2 gives 3 and excluding none gives 5.
int DialogoCarichiFase1::RigheMassime(int esclusa) const {
    const int travi = std::clamp(programma_.progetto.NPref, 0, PagineTravi);
    int righe = 0;
    for (int i = 1; i <= travi; ++i)
        if (i != esclusa) righe = std::max(righe, Griglie[static_cast<std::size_t>(i - 1)]->RowCount() - 1);
    return std::min(righe, RigheMostrate);
}

// Derives the width from the columns of the page shown and fixes it, leaving the height free. The
// resize event this may cause runs the method again, but the result does not depend on the current
// width, so it settles.
void DialogoCarichiFase1::FormResize() {
    suite::StringGrid& g = GrigliaAttiva();
    const int strisciaPulsanti = static_cast<int>(std::lround(1.2 * Button1->height()));
    int larghezza = g.BorderWidth();
    for (int c = 0; c < g.ColCount(); ++c) larghezza += g.ColWidth(c);
    // Room for the scroll bar when the page's rows do not fit.
    const int altezzaPagina = height() - strisciaPulsanti - PageControl1->tabBar()->sizeHint().height();
    int altezzaRighe = g.RowHeight(0) + g.BorderWidth();
    for (int r = 1; r < g.RowCount(); ++r) altezzaRighe += g.RowHeight(r);
    // A title of 40, a border of 2 and five rows of 24 need 162 pixels; on a page 150 high the
    // vertical bar would otherwise take its room from the columns.
    if (altezzaRighe > altezzaPagina) larghezza += suite::LarghezzaScrollBar(g);
    larghezza += 4;
    // Never narrower than the button row, which would otherwise widen the form again.
    larghezza = std::max(larghezza, suite::ButtonRowWidth(4, Button1, Button2, Button3, Button4, ImageOV));
    PageControl1->setGeometry(0, 0, larghezza, std::max(height() - strisciaPulsanti, 0));
    setMinimumWidth(larghezza);
    setMaximumWidth(larghezza);
    suite::DisponiPulsanti(*this, 4, Button1, Button2, Button3, Button4, ImageOV);
}

void DialogoCarichiFase1::resizeEvent(QResizeEvent* event) {
    DialogoKOLV::resizeEvent(event);
    FormResize();
}

void DialogoCarichiFase1::Button3Click() {
    suite::StringGrid& g = GrigliaAttiva();
    if (suite::InserisciRigaGriglia(g, *this, RigheMostrate, MaxCarichiFase1) == 0) return;
    RigheGriglia(g, g.RowCount() - 2, {});
}

// The table shown is left out of the row count passed on, as it is the one about to shrink. A
// result of 0 means no row was deleted, and nothing more is done.
void DialogoCarichiFase1::Button4Click() {
    suite::StringGrid& g = GrigliaAttiva();
    // The window keeps the height the other beams' tables need.
    if (suite::CancellaRigaGrigliaLimite(g, *this, RigheMostrate + 1, RigheMassime(PageControl1->currentIndex() + 1)) == 0)
        return;
    RigheGriglia(g, g.RowCount() - 2, {});
}

// Checks every existing beam's table before writing the first one, so a wrong number leaves the
// project unchanged. Column 1 is free text; the numbers run from 2 to colonne_ - 1, that is 2 to 4
// for distributed loads and 2 to 3 for concentrated ones.
void DialogoCarichiFase1::Button1Click() {
    const int travi = std::clamp(programma_.progetto.NPref, 0, PagineTravi);
    for (int b = 1; b <= travi; ++b) {
        suite::StringGrid& g = *Griglie[static_cast<std::size_t>(b - 1)];
        // The spare row is checked too.
        for (int r = 1; r < g.RowCount(); ++r)
            for (int c = 2; c < colonne_; ++c) {
                if (RealeDigitato(g.Cell(c, r))) continue;
                PageControl1->setCurrentIndex(b - 1);
                suite::ControllaCellaReale(g, c, r);
                return;
            }
    }
    for (int b = 1; b <= travi; ++b) ScriviTrave(b, *Griglie[static_cast<std::size_t>(b - 1)]);
    Conferma();
}

// ---------------------------------------------------------------- distributed

TfrmCarichiDistrFase1::TfrmCarichiDistrFase1(ProgrammaKOLV& programma, QWidget* parent)
    : DialogoCarichiFase1(programma, 5, PagineTravi, parent) {
    // DisegnaTitolo takes over only columns 3 and 4, whose texts in Titoli are left empty for it.
    for (suite::StringGrid* g : Griglie)
        g->OnDrawHeader = [this](QPainter& p, const QRect& r, int c) { return DisegnaTitolo(p, r, c); };
}

QString TfrmCarichiDistrFase1::Titolo() const { return Testo("0194Carichi distribuiti permanenti di prima fase"); }

QStringList TfrmCarichiDistrFase1::Titoli() const {
    return {Testo("0187carico   n."), Testo("0153Descrizione"), Testo("0188Intensità"), QString(), QString()};
}

std::vector<int> TfrmCarichiDistrFase1::Larghezze() const { return {52, 200, 80, 80, 80}; }

int TfrmCarichiDistrFase1::Carichi(int b) const {
    return programma_.progetto.CarichiDistrFase1[static_cast<std::size_t>(b)].N;
}

QStringList TfrmCarichiDistrFase1::TestiCarico(int b, int k) const {
    const CaricoDistribuitoFase1& c =
        programma_.progetto.CarichiDistrFase1[static_cast<std::size_t>(b)].Carichi[static_cast<std::size_t>(k)];
    return {QString::fromStdString(c.Description), TestoReale(c.Intensity), TestoReale(c.Start), TestoReale(c.End)};
}

void TfrmCarichiDistrFase1::ScriviTrave(int b, suite::StringGrid& g) {
    CarichiDistribuitiTrave& t = programma_.progetto.CarichiDistrFase1[static_cast<std::size_t>(b)];
    // Drops the title and the spare row. The loads are changed in place, so entries past N keep
    // their values.
    t.N = g.RowCount() - 2;
    for (int k = 1; k <= t.N; ++k) {
        CaricoDistribuitoFase1& c = t.Carichi[static_cast<std::size_t>(k)];
        c.Description = g.Cell(1, k).toStdString();
        c.Intensity = Reale(g, 2, k);
        c.Start = Reale(g, 3, k);
        c.End = Reale(g, 4, k);
    }
}

namespace {

/// The fonts of the abscissa titles: "X'" and its subscript and word.
std::pair<QFont, QFont> FontTitoloAscissa() {
    QFont grande("Arial");
    grande.setPointSize(10);
    QFont piccolo("Arial");
    piccolo.setPointSize(8);
    return {grande, piccolo};
}

/// Height of the drawn title: "X'" over half the subscript, 3 pixels, the word.
int AltezzaTitoloAscissa(const QFontMetrics& mg, const QFontMetrics& mp) {
    // With heights 16 and 13 this is 16 + 6 + 3 + 13 = 38.
    return mg.height() + mp.height() / 2 + 3 + mp.height();
}

}  // namespace

int TfrmCarichiDistrFase1::AltezzaMinimaTitoli() const {
    const auto [grande, piccolo] = FontTitoloAscissa();
    // Two pixels of the row's own frame above and below.
    return AltezzaTitoloAscissa(QFontMetrics(grande), QFontMetrics(piccolo)) + 4;
}

bool TfrmCarichiDistrFase1::DisegnaTitolo(QPainter& painter, const QRect& rect, int colonna) {
    if (colonna != 3 && colonna != 4) return false;
    const auto [grande, piccolo] = FontTitoloAscissa();
    const QFontMetrics mg(grande), mp(piccolo);
    // The group sits where the text "Xinizia" would be centred.
    const int x0 = rect.left() + (rect.width() - mg.horizontalAdvance("Xinizia")) / 2;
    const int alto = rect.top() + (rect.height() - AltezzaTitoloAscissa(mg, mp)) / 2;
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(grande);
    painter.drawText(QPoint(x0, alto + mg.ascent()), "X'");
    const int xPedice = x0 + mg.horizontalAdvance("X'");
    // The subscript's baseline drops half a small line below that of X'; the word follows one
    // small line and 3 pixels further down, the same steps AltezzaTitoloAscissa adds up.
    const int basePedice = alto + mg.ascent() + mp.height() / 2;
    painter.setFont(piccolo);
    painter.drawText(QPoint(xPedice, basePedice), colonna == 3 ? "i" : "f");
    painter.drawText(QPoint(xPedice, basePedice + 3 + mp.height()),
                     Testo(colonna == 3 ? "0196iniziale" : "0197finale"));
    painter.restore();
    return true;
}

// ---------------------------------------------------------------- concentrated

TfrmCarichiConcFase1::TfrmCarichiConcFase1(ProgrammaKOLV& programma, QWidget* parent)
    : DialogoCarichiFase1(programma, 4, PagineTravi + 2, parent) {}

QString TfrmCarichiConcFase1::Titolo() const { return Testo("0186Carichi concentrati permanenti di prima fase"); }

QStringList TfrmCarichiConcFase1::Titoli() const {
    return {Testo("0187carico   n."), Testo("0153Descrizione"), Testo("0188Intensità"), "X'"};
}

std::vector<int> TfrmCarichiConcFase1::Larghezze() const { return {52, 200, 80, 80}; }

int TfrmCarichiConcFase1::Carichi(int b) const {
    return programma_.progetto.CarichiConcFase1[static_cast<std::size_t>(b)].N;
}

QStringList TfrmCarichiConcFase1::TestiCarico(int b, int k) const {
    const CaricoConcentratoFase1& c =
        programma_.progetto.CarichiConcFase1[static_cast<std::size_t>(b)].Carichi[static_cast<std::size_t>(k)];
    return {QString::fromStdString(c.Description), TestoReale(c.Intensity), TestoReale(c.X)};
}

// Same row count rule as for the distributed loads, but with a single abscissa, in column 3.
void TfrmCarichiConcFase1::ScriviTrave(int b, suite::StringGrid& g) {
    CarichiConcentratiTrave& t = programma_.progetto.CarichiConcFase1[static_cast<std::size_t>(b)];
    t.N = g.RowCount() - 2;
    for (int k = 1; k <= t.N; ++k) {
        CaricoConcentratoFase1& c = t.Carichi[static_cast<std::size_t>(k)];
        c.Description = g.Cell(1, k).toStdString();
        c.Intensity = Reale(g, 2, k);
        c.X = Reale(g, 3, k);
    }
}

}  // namespace kolv
