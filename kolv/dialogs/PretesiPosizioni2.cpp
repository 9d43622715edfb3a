/*
 * Shows the hole ordinates of one beam as a grid, a row per level with the highest on top and a
 * column per hole, and puts the edited values back. The caller sets Trave, NLivelli, ZL, NF and
 * YFori before showing, since FormShow shapes the grid from them. Data goes from YFori to the
 * cells in MostraYFori and returns in Button1Click; generation writes YFori itself and then
 * refills the cells.
 */
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/dialogs/PretesiPosizioni.h"
#include "kolv/dialogs/regole/ForiTrefoli.h"

namespace kolv {
namespace {

constexpr int LarghezzaLivello = 65;
constexpr int LarghezzaForo = 44;
constexpr int AltezzaRiga = 23;
constexpr double PassoForiBase = 5;  // hole spacing of the generation, base length units

}  // namespace

TfrmPretesiPosizioni2::TfrmPretesiPosizioni2(ProgrammaKOLV& programma, QWidget* parent)
    : DialogoKOLV(programma, parent) {
    setWindowTitle(Testo("0644Y fori per trefoli"));
    setSizeGripEnabled(true);
    StringGrid1 = new suite::StringGrid(this);
    // True tells the grid that the cell has been painted here; false leaves it to the normal
    // drawing.
    StringGrid1->OnDrawCell = [this](QPainter& painter, const QRect& rect, int colonna, int riga) {
        if (!CellaFuori(colonna, riga)) return false;
        painter.fillRect(rect, ColoreCelleNonEditabili);
        return true;
    };
    Button5 = new QPushButton(Testo("0645Genera Y"), this);
    Button5->setAutoDefault(false);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    CreaInterruttore();
}

// Tells whether a cell lies past the last hole of its level, headers excluded. With 3 levels and
// NF[3] = 2, row 1 is level 3, so its columns 3 and up are outside. Drawing and item flags both
// rely on it.
bool TfrmPretesiPosizioni2::CellaFuori(int colonna, int riga) const {
    if (riga < 1 || riga > NLivelli || colonna < 1) return false;
    return colonna > NF[static_cast<std::size_t>(NLivelli + 1 - riga)];
}

void TfrmPretesiPosizioni2::FormShow() {
    // Looks only at levels 1..NLivelli, as later entries may remain from another beam. With no
    // levels the range would be empty and its maximum could not be dereferenced, hence the 0.
    const int massimo = NLivelli > 0 ? *std::max_element(NF.begin() + 1, NF.begin() + 1 + NLivelli) : 0;
    QStringList titoli{Testo("0621livello")};
    std::vector<int> larghezze{LarghezzaLivello};
    for (int h = 1; h <= massimo; ++h) {
        titoli << QString::number(h);
        larghezze.push_back(LarghezzaForo);
    }
    suite::StringGrid& g = *StringGrid1;
    // Cuts the grid to its header first, so that rows from an earlier showing do not carry over
    // into the new columns.
    g.SetRowCount(1);
    ImpostaGriglia(g, titoli, larghezze, AltezzaRiga, true);
    g.SetRowCount(NLivelli + 1);
    for (int r = 1; r <= NLivelli; ++r) {
        g.SetCell(0, r, QString::number(NLivelli + 1 - r));
        for (int c = 1; c <= massimo; ++c) {
            // The Qt item indices leave out the header row and column, hence the -1 on both. A
            // cell has no item until one is made, and flags need an item.
            QTableWidgetItem* item = g.item(r - 1, c - 1);
            if (!item) {
                item = new QTableWidgetItem;
                g.setItem(r - 1, c - 1, item);
            }
            // Cells past the level's holes can be selected but not edited.
            item->setFlags(CellaFuori(c, r) ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable)
                                            : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
        }
    }
    MostraYFori();
    MostraAvanzamento();
    // At most 15 hole columns and 10 levels in view, the rest scrolled.
    int w = g.BorderWidth() + LarghezzaLivello + std::min(massimo, 15) * LarghezzaForo;
    int h = g.BorderWidth() + g.RowHeight(0) + std::min(NLivelli, 10) * AltezzaRiga;
    // A horizontal bar takes height and a vertical one takes width, so each is added to the other
    // dimension.
    if (massimo > 15) h += suite::LarghezzaScrollBar(g);
    if (NLivelli > 10) w += suite::LarghezzaScrollBar(g);
    const int striscia = static_cast<int>(1.3 * Button1->sizeHint().height());
    const QRect schermo = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // At least 270 wide, enough for the three buttons (252 with their gaps), and at most nine
    // tenths of the screen.
    const int larghezza = std::min(std::max(w, 3 * 90), static_cast<int>(0.9 * schermo.width()));
    const int altezza = std::min(h + striscia, static_cast<int>(0.9 * schermo.height()));
    resize(larghezza, altezza);
}

// Gives the grid all but a bottom strip 1.3 buttons high, the same strip FormShow adds to the
// height. The three buttons are centred in it: in a width of 270 they start at 9, 95 and 181.
void TfrmPretesiPosizioni2::resizeEvent(QResizeEvent* event) {
    DialogoKOLV::resizeEvent(event);
    const int hb = Button1->sizeHint().height();
    const int striscia = static_cast<int>(1.3 * hb);
    StringGrid1->setGeometry(0, 0, width(), std::max(height() - striscia, 0));
    const int y = height() - striscia + (striscia - hb) / 2;
    int x = (width() - (3 * 80 + 2 * 6)) / 2;
    for (QPushButton* b : {Button1, Button5, Button2}) {
        b->setGeometry(x, y, 80, hb);
        x += 86;
    }
    ImageOV->move(10, y + (hb - ImageOV->height()) / 2);
}

// Fills the cells past a level's holes too, so that Button1Click finds a number in them as well.
void TfrmPretesiPosizioni2::MostraYFori() {
    if (!YFori) return;
    suite::StringGrid& g = *StringGrid1;
    for (int r = 1; r <= NLivelli; ++r)
        for (int c = 1; c < g.ColCount(); ++c)
            g.SetCell(c, r, TestoReale((*YFori)[static_cast<std::size_t>(NLivelli + 1 - r)][static_cast<std::size_t>(c)]));
    g.viewport()->update();
}

void TfrmPretesiPosizioni2::Button1Click() {
    if (!YFori) return;
    suite::StringGrid& g = *StringGrid1;
    // Reads into a copy, so a bad cell leaves the working ordinates as they were; levels and holes
    // not in the grid keep their values.
    OrdinateForiTrave letti = *YFori;
    for (int r = 1; r <= NLivelli; ++r)
        for (int c = 1; c < g.ColCount(); ++c)
            if (!LeggiCellaReale(g, c, r, letti[static_cast<std::size_t>(NLivelli + 1 - r)][static_cast<std::size_t>(c)]))
                return;
    *YFori = letti;
    // The template dialog's OK is what confirms: this one leaves the flag alone.
    accept();
}

// Computes ordinates level by level from the beam's outline and the level's height, overwriting
// the working values. It needs a beam number of at least 1 and the ordinates set by the caller.
void TfrmPretesiPosizioni2::Button5Click() {
    if (!YFori || Trave < 1) return;
    const std::vector<PointYZ> contorno = ContornoGenerazioneFori(programma_.progetto, Trave);
    suite::ImpostaUnitaCorrenti();
    // The spacing is kept in base units and brought to the current length unit: a factor of 10
    // would give 50.
    const double passo = PassoForiBase * suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    for (int i = 1; i <= NLivelli; ++i) {
        const auto I = static_cast<std::size_t>(i);
        const std::vector<double> y = OrdinateFori(PorzioniLivello(contorno, ZL[I]), NF[I], passo);
        // The result counts from 0 and the holes from 1. If fewer ordinates come back than there
        // are holes, the remaining ones keep their values.
        for (std::size_t j = 0; j < y.size() && j < MaxForiLivello; ++j) (*YFori)[I][j + 1] = y[j];
    }
    MostraYFori();
}

}  // namespace kolv
