/*
 * Gives each beam a tab page with a grid of levels, lets levels be inserted, removed or re-read
 * from the section editor, and stores the result in the project on confirmation. Heights and hole
 * counts live as cell text, while the hole ordinates live in YFori, so each change of rows has to
 * move both together. Rows run from the top down and levels from the bottom up: with n levels, row
 * r is level n + 1 - r. FormShow builds the pages from the project and hiding destroys them, so
 * the handlers ask TraveAttiva for a beam before touching a grid.
 */
#include "kolv/dialogs/PretesiPosizioni.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/GuardedCommand.h"
#include "kolv/dialogs/regole/ForiTrefoli.h"
#include "kolv/dialogs/regole/GeometriaElementi.h"
#include "sections/ZurivovStato.h"

namespace kolv {
namespace {

constexpr int AltezzaLinguette = 24;
constexpr int AltezzaRiga = 23;
constexpr int RigheMostrate = 10;

}  // namespace

TfrmPretesiPosizioni::TfrmPretesiPosizioni(ProgrammaKOLV& programma, sections::SectionEditorState& editore,
                                           TfrmPretesiPosizioni2& ordinate, QWidget* parent)
    : DialogoKOLV(programma, parent), editore_(editore), ordinate_(ordinate) {
    setWindowTitle(" " + Testo("0638Posizioni fori per trefoli"));
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->hide();
    Button3 = new QPushButton(Testo("0142Inserisci"), this);
    Button4 = new QPushButton(Testo("0087Cancella"), this);
    Button5 = new QPushButton("Y " + Testo("0639fori"), this);
    // Without this, Enter pressed in the dialog could set off one of these buttons, since Qt makes
    // push buttons in a dialog auto-default.
    for (QPushButton* b : {Button3, Button4, Button5}) b->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    PopupMenu1 = new QMenu(this);
    Rileggi1 = PopupMenu1->addAction(Testo("0640Rileggi maschera trefoli dall'archivio") + " ZURIVOV.CAP");
    suite::ConnectCommand(Rileggi1, this, [this] { Rileggi1Click(); });
    // Default way to show the ordinates dialog; the member is public and can be replaced. The
    // result of exec() is not needed, because that dialog writes straight into YFori.
    MostraOrdinate = [this] { ordinate_.exec(); };
    CreaInterruttore();
}

// Deleting the tab widget also deletes its pages and their grids, which are its Qt children.
// Griglie would then hold dangling pointers, so it is emptied here, and the null PageControl1
// makes TraveAttiva answer 0. Calling it before the first showing is harmless, as deleting a null
// pointer does nothing.
void TfrmPretesiPosizioni::Distruggi() {
    delete PageControl1;
    PageControl1 = nullptr;
    Griglie.clear();
}

// Cell text does not outlive the hide: whatever was not confirmed is gone, and the next FormShow
// starts again from the project.
void TfrmPretesiPosizioni::hideEvent(QHideEvent* event) {
    DialogoKOLV::hideEvent(event);
    Distruggi();
}

// Pages are added in beam order with no gaps, so the tab index plus one is the beam number. Qt's
// index -1 for no current page also becomes 0.
int TfrmPretesiPosizioni::TraveAttiva() const {
    if (!PageControl1 || PageControl1->count() == 0) return 0;
    return PageControl1->currentIndex() + 1;
}

// Sets the rows for n levels and renumbers column 0 only. The grid then has n + 2 rows, counting
// the header and a spare last row, which is why the handlers take RowCount() - 2 as the number of
// levels. With n = 3, rows 1, 2, 3 are labelled 3, 2, 1.
void TfrmPretesiPosizioni::ImpostaRighe(suite::StringGrid& g, int n) {
    RigheGriglia(g, n, {});
    // The highest level on the first row.
    for (int r = 1; r <= n; ++r) g.SetCell(0, r, QString::number(n + 1 - r));
}

bool TfrmPretesiPosizioni::DisegnaCella(suite::StringGrid& g, QPainter& painter, const QRect& rect, int riga) {
    return CellaRigaFinale(painter, rect, g, riga);
}

void TfrmPretesiPosizioni::FormShow() {
    Distruggi();
    const ProgettoKOLV& p = programma_.progetto;
    // Keeps every later index by beam within the project's arrays, whatever count is stored.
    const int n = std::clamp(p.NPref, 0, MaxPref);
    PageControl1 = new QTabWidget(this);
    PageControl1->tabBar()->setFixedHeight(AltezzaLinguette);
    // One entry more than the beams, so that beam numbers index directly; entry 0 stays null.
    Griglie.assign(static_cast<std::size_t>(n) + 1, nullptr);
    YFori.assign(static_cast<std::size_t>(n) + 1, OrdinateForiTrave{});
    const bool vuoto = n == 0;
    Label1->setText(Testo("0643Nessun prefabbricato presente"));
    Label1->setVisible(vuoto);
    for (QPushButton* b : {Button3, Button4, Button5}) b->setEnabled(!vuoto);
    for (int b = 1; b <= n; ++b) {
        const auto B = static_cast<std::size_t>(b);
        auto* pagina = new QWidget;
        auto* g = new suite::StringGrid(pagina);
        Griglie[B] = g;
        g->move(4, 4);
        ImpostaGriglia(*g, {Testo("0641Livello"), Testo("0622Z"), Testo("0642Max n. trefoli")}, {60, 100, 90},
                       AltezzaRiga);
        // The callback is held by the grid it captures, so the two go away together in Distruggi.
        g->OnDrawCell = [this, g](QPainter& painter, const QRect& rect, int, int riga) {
            return DisegnaCella(*g, painter, rect, riga);
        };
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in viewport coordinates, as for any Qt scroll area, so it is mapped
        // from the viewport and not from the grid.
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& pos) { PopupMenu1->popup(g->viewport()->mapToGlobal(pos)); });
        const MascheraTrefoli& m = p.MascheraTrefoliPref[B];
        const int livelli = std::clamp(m.NLivelliMaschera, 0, MaxLivelliMaschera);
        ImpostaRighe(*g, livelli);
        // Turns levels into rows: with 4 levels, row 1 shows YLivello[4] and row 4 shows
        // YLivello[1].
        for (int r = 1; r <= livelli; ++r) {
            const auto K = static_cast<std::size_t>(livelli + 1 - r);
            g->SetCell(1, r, TestoReale(m.YLivello[K]));
            g->SetCell(2, r, QString::number(m.NForiLivello[K]));
        }
        for (int k = 1; k <= livelli; ++k) {
            const auto K = static_cast<std::size_t>(k);
            // The count limits the copy to the ordinates that the arrays can hold; those beyond it
            // stay 0 from the assign above.
            const int fori = std::clamp(m.NForiLivello[K], 0, MaxForiLivello);
            for (int h = 1; h <= fori; ++h) YFori[B][K][static_cast<std::size_t>(h)] = m.XForo[K][static_cast<std::size_t>(h)];
        }
        suite::DimensionaGriglia(*g, RigheMostrate);
        const QString nome = QString::fromStdString(p.NomePref[B]);
        PageControl1->addTab(pagina, nome.isEmpty() ? Testo("0169Trave") + " " + QString::number(b) : nome);
    }
    // Shown once filled: the dialog is already on screen, and a control made
    // on a page already shown would stay hidden.
    PageControl1->setVisible(!vuoto);
    Disponi();
    MostraAvanzamento();
}

// Works out the fixed size of the dialog from the grid outwards. With no beam the default grid is
// 260 x 270, so the pages take 276 x 312, the button rows start at 315 and 343, and the dialog is
// 371 high. It needs the grids already sized, so FormShow calls it last but one.
void TfrmPretesiPosizioni::Disponi() {
    int wGriglia = 260, hGriglia = 10 * AltezzaRiga + 40;
    if (Griglie.size() > 1 && Griglie[1]) {
        // Every grid is sized for ten rows: the first one gives the measure.
        suite::StringGrid& g = *Griglie[1];
        wGriglia = g.width();
        int h = g.BorderWidth() + g.RowHeight(0);
        for (int r = 1; r <= RigheMostrate; ++r) h += AltezzaRiga;
        hGriglia = h;
    }
    const int wPagine = wGriglia + 8 + 8;
    const int hPagine = hGriglia + AltezzaLinguette + 10 + 8;
    PageControl1->setGeometry(0, 0, wPagine, hPagine);
    Label1->setGeometry(0, 0, wPagine, hPagine);
    const int hb = 25, gap = hb / 8;
    const int larghezza = std::max(wPagine, 3 * 84 + 8);
    const int y1 = hPagine + gap, y2 = y1 + hb + gap;
    // Centres three 80-wide buttons with gaps of 4, 248 in all: in a width of 276 the first starts
    // at 14, the next ones 84 further each.
    int x = (larghezza - (3 * 80 + 2 * 4)) / 2;
    for (QPushButton* b : {Button3, Button4, Button5}) {
        b->setGeometry(x, y1, 80, hb);
        x += 84;
    }
    Button1->setGeometry(larghezza / 2 - 84, y2, 80, hb);
    Button2->setGeometry(larghezza / 2 + 4, y2, 80, hb);
    ImageOV->move(10, y2 + (hb - ImageOV->height()) / 2);
    setFixedSize(larghezza, y2 + hb + gap);
}

void TfrmPretesiPosizioni::Button3Click() {
    const int b = TraveAttiva();
    if (b == 0) return;
    suite::StringGrid& g = *Griglie[static_cast<std::size_t>(b)];
    // The row count is the levels plus 2, so this is reached when the beam already has
    // MaxLivelliMaschera levels; one more would overrun its ordinates.
    if (g.RowCount() >= MaxLivelliMaschera + 2) {
        suite::Bip();
        return;
    }
    const int n = g.RowCount() - 2;
    // Up to n + 1, so the spare row is a valid place too: inserting there makes a new lowest
    // level.
    const int r = std::clamp(g.Row(), 1, n + 1);
    const int colonna = std::clamp(g.Col(), 1, 2);
    // The rows above the new one show levels one higher: their ordinates go
    // with them, and the new level starts with none.
    OrdinateForiTrave& y = YFori[static_cast<std::size_t>(b)];
    // Level number the new row will have once there are n + 1 levels. With n = 3 and r = 2 it is
    // 3: the old level 3 moves to 4, while levels 1 and 2 stay. The copy runs from the top down so
    // that no level is overwritten before it has been moved.
    const int nuovo = n + 2 - r;
    for (int k = n; k >= nuovo; --k) y[static_cast<std::size_t>(k) + 1] = y[static_cast<std::size_t>(k)];
    y[static_cast<std::size_t>(nuovo)] = {};
    ApriRiga(g, n, r, 2);
    ImpostaRighe(g, n + 1);
    g.SetCurrent(colonna, r);
    suite::DimensionaGriglia(g, RigheMostrate);
    g.viewport()->update();
}

void TfrmPretesiPosizioni::Button4Click() {
    const int b = TraveAttiva();
    if (b == 0) return;
    suite::StringGrid& g = *Griglie[static_cast<std::size_t>(b)];
    // Taken before the row is removed, because the ordinates are shifted by the old numbering.
    const int n = g.RowCount() - 2;
    const int r = ChiudiRigaCorrente(g, 2);
    if (r == 0) return;
    OrdinateForiTrave& y = YFori[static_cast<std::size_t>(b)];
    // The removed row was level n + 1 - r, and the levels above it come down by one. With n = 4
    // and r = 2, level 3 goes, level 4 takes its place and entry 4 is cleared.
    for (int k = n + 1 - r; k < n; ++k) y[static_cast<std::size_t>(k)] = y[static_cast<std::size_t>(k) + 1];
    y[static_cast<std::size_t>(n)] = {};
    ImpostaRighe(g, n - 1);
    suite::DimensionaGriglia(g, RigheMostrate);
    g.viewport()->update();
}

// Passes the active beam to the ordinates dialog, reading the cells into its arrays by level
// number. An unreadable cell, or a hole count outside 0..MaxForiLivello, stops before anything is
// shown.
void TfrmPretesiPosizioni::Button5Click() {
    const int b = TraveAttiva();
    if (b == 0) return;
    suite::StringGrid& g = *Griglie[static_cast<std::size_t>(b)];
    const int n = g.RowCount() - 2;
    TfrmPretesiPosizioni2& d = ordinate_;
    for (int r = 1; r <= n; ++r) {
        const auto I = static_cast<std::size_t>(n + 1 - r);
        if (!LeggiCellaReale(g, 1, r, d.ZL[I])) return;
        if (!LeggiCellaIntera(g, 2, r, d.NF[I], 0, MaxForiLivello)) return;
    }
    d.Trave = b;
    d.NLivelli = n;
    // Points into this dialog's own vector, so edits need no copying back; the pointer holds only
    // until FormShow assigns YFori again.
    d.YFori = &YFori[static_cast<std::size_t>(b)];
    if (MostraOrdinate) MostraOrdinate();
}

// Replaces the active beam's levels with those of the section chosen in the editor. The grid is
// left as it was if the editor is not confirmed or its section cannot be converted. The beam's
// template in the project changes only when this dialog is confirmed.
void TfrmPretesiPosizioni::Rileggi1Click() {
    const int b = TraveAttiva();
    if (b == 0 || !EditoreSezioni) return;
    const auto B = static_cast<std::size_t>(b);
    PreparaEditoreArchivio(programma_.progetto.SezioneArchivio[B], editore_);
    if (!EditoreSezioni(editore_)) return;
    sections::TdatiKOLV m;
    if (!ConvertiModelloSezione(editore_.SezioneAttiva.DatiSezione, m)) return;
    suite::StringGrid& g = *Griglie[B];
    const int livelli = m.NLivelliMaschera;
    g.SetRowCount(livelli + 2);
    ImpostaRighe(g, livelli);
    OrdinateForiTrave& y = YFori[B];
    for (int i = 1; i <= livelli; ++i) {
        const auto I = static_cast<std::size_t>(i);
        const int r = livelli + 1 - i;
        g.SetCell(1, r, TestoReale(m.YLivello[I]));
        g.SetCell(2, r, QString::number(m.NForiLivello[I]));
        for (int j = 1; j <= m.NForiLivello[I]; ++j) y[I][static_cast<std::size_t>(j)] = m.XForo[I][static_cast<std::size_t>(j)];
    }
    suite::DimensionaGriglia(g, RigheMostrate);
    g.viewport()->update();
}

// Works in two passes: first every grid is read into letti, then the project is written. An
// unreadable cell in the last beam therefore leaves the templates of all the beams unchanged.
void TfrmPretesiPosizioni::Button1Click() {
    // The size is made signed before subtracting, so an empty Griglie gives -1 and both loops are
    // skipped.
    const int nTravi = static_cast<int>(Griglie.size()) - 1;
    struct Livelli {
        int n = 0;
        std::array<double, MaxLivelliMaschera + 1> z{};
        std::array<int, MaxLivelliMaschera + 1> fori{};
    };
    std::vector<Livelli> letti(Griglie.size());
    for (int b = 1; b <= nTravi; ++b) {
        suite::StringGrid& g = *Griglie[static_cast<std::size_t>(b)];
        Livelli& l = letti[static_cast<std::size_t>(b)];
        l.n = std::min(g.RowCount() - 2, MaxLivelliMaschera);
        // The spare row is read as well: an empty cell reads 0.
        for (int r = 1; r <= g.RowCount() - 1; ++r) {
            double z = 0;
            int fori = 0;
            if (!LeggiCellaReale(g, 1, r, z) || !LeggiCellaIntera(g, 2, r, fori, 0, MaxForiLivello)) {
                // Brings the beam with the bad cell to the front, as it may be on a page that is
                // not showing.
                PageControl1->setCurrentIndex(b - 1);
                g.setFocus(Qt::OtherFocusReason);
                return;
            }
            // The spare row is checked but not stored: it would map to level 0.
            if (r > l.n) continue;
            const auto K = static_cast<std::size_t>(l.n + 1 - r);
            l.z[K] = z;
            l.fori[K] = fori;
        }
    }
    ProgettoKOLV& p = programma_.progetto;
    for (int b = 1; b <= nTravi; ++b) {
        const auto B = static_cast<std::size_t>(b);
        const Livelli& l = letti[B];
        MascheraTrefoli& m = p.MascheraTrefoliPref[B];
        m.NLivelliMaschera = l.n;
        for (int k = 1; k <= l.n; ++k) {
            const auto K = static_cast<std::size_t>(k);
            m.YLivello[K] = l.z[K];
            m.NForiLivello[K] = l.fori[K];
            // Copies as many ordinates as the level has holes; entries of XForo past that count
            // are not touched.
            for (int h = 1; h <= l.fori[K]; ++h) m.XForo[K][static_cast<std::size_t>(h)] = YFori[B][K][static_cast<std::size_t>(h)];
        }
    }
    Conferma();
}

}  // namespace kolv
