/*
 * Edits the supports through a grid that serves as a buffer. FormShow copies the project into the
 * cells, the row and check handlers change cells only, and Button1Click checks the numbers and
 * writes them back. Row 0 holds the titles, support s sits on row s and a spare row ends the grid,
 * so RowCount() - 2 is the number of supports. A restraint is kept as a single space in its cell
 * and drawn as a check picture.
 */
#include "kolv/dialogs/Appoggi.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GeneralProcLayout.h"

namespace kolv {
namespace {

// Indexed by k = 0..2 in the order Wx, Wy, Rz; the spring of the same direction is in column 6 +
// k. Rigida and the titles in FormShow must keep the same order.
constexpr int ColonneRigide[] = {3, 4, 5};
// The cells that must hold numbers: the abscissa and the three springs.
constexpr int ColonneReali[] = {2, 6, 7, 8};
constexpr int RigheMostrate = 8;

bool Rigida(int colonna) { return colonna >= 3 && colonna <= 5; }

}  // namespace

TfrmAppoggi::TfrmAppoggi(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    StringGrid1 = new suite::StringGrid(this);
    StringGrid1->move(0, 0);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CreaComandiRighe(Button3, Button4, [this] { Button3Click(); }, [this] { Button4Click(); });
    StringGrid1->OnDrawCell = [this](QPainter& p, const QRect& r, int c, int riga) { return DisegnaCella(p, r, c, riga); };
    // Qt counts cells from 0 without the titles, the dialog counts them with the titles, hence + 1
    // on both: a press on Qt row 0, column 2 toggles Wx of support 1.
    connect(StringGrid1, &QTableWidget::cellPressed, this,
            [this](int riga, int colonna) { StringGrid1MouseDown(colonna + 1, riga + 1); });
}

bool TfrmAppoggi::Collegato() const { return programma_.stato.ModoCollegato; }

void TfrmAppoggi::FormShow() {
    const bool collegato = Collegato();
    setWindowTitle(Testo(collegato ? "0148Denominazione assi" : "0149Vincoli esterni della trave (2a fase)"));
    Button3->setVisible(!collegato);
    Button4->setVisible(!collegato);
    const QStringList titoli{Testo("0143Appoggio"),
                             Testo("0144Etichetta"),
                             Testo("0145Ascissa X"),
                             Testo("0146Vincolo") + " Wx",
                             Testo("0146Vincolo") + " Wy",
                             Testo("0146Vincolo") + " Rz",
                             Testo("0147Vincolo elastico") + " Wx",
                             Testo("0147Vincolo elastico") + " Wy",
                             Testo("0147Vincolo elastico") + " Rz"};
    std::vector<int> larghezze{60, 300, 80, 40, 40, 40, 70, 70, 70};
    // Linked, just the number and label columns remain, and the titles are cut to the same length
    // below. Code that reads columns 2 to 8 must therefore skip this mode.
    if (collegato) larghezze.resize(2);
    StringGrid1->clearContents();
    // Enter may reach the spare row here.
    ImpostaGriglia(*StringGrid1, titoli.mid(0, static_cast<int>(larghezze.size())), larghezze, 23, true);
    const ProgettoKOLV& p = programma_.progetto;
    // The stored count is clamped before it is used to index the support arrays.
    const int n = std::clamp(p.NAppoggi, 0, MaxAppoggi);
    RigheGriglia(*StringGrid1, n, {3, 4, 5});
    for (int s = 1; s <= n; ++s) {
        const auto i = static_cast<std::size_t>(s);
        StringGrid1->SetCell(1, s, QString::fromStdString(p.NomeAppoggio[i]));
        if (collegato) continue;
        StringGrid1->SetCell(2, s, TestoReale(p.XAppoggio[i]));
        for (int k = 0; k < 3; ++k) {
            // A space means restrained, an empty cell free; drawing, toggling and saving compare
            // with this same space.
            StringGrid1->SetCell(3 + k, s, p.VincoloAppoggio[i][static_cast<std::size_t>(k)] ? " " : "");
            StringGrid1->SetCell(6 + k, s, TestoReale(p.MollaAppoggio[i][static_cast<std::size_t>(k)]));
        }
    }
    StringGrid1->SetCurrent(1, 1);
    MostraAvanzamento();
    suite::DimensionaGriglia(*StringGrid1, RigheMostrate);
    // Qt does not size a window below its minimum, so an earlier minimum is cleared before the
    // form is fitted to the grid.
    setMinimumSize(0, 0);
    suite::AdattaFormAGriglia(*StringGrid1, *this, *Button1);
    FormResize();
}

void TfrmAppoggi::FormResize() {
    suite::AdattaGrigliaAForm(*StringGrid1, *this, *Button1);
    if (Collegato())
        suite::DisponiPulsanti(*this, 2, Button1, Button2, nullptr, nullptr, ImageOV);
    else
        suite::DisponiPulsanti(*this, 4, Button1, Button2, Button3, Button4, ImageOV);
}

void TfrmAppoggi::resizeEvent(QResizeEvent* event) {
    DialogoKOLV::resizeEvent(event);
    FormResize();
}

// The final row is tested first, since its cells in columns 3 to 5 would otherwise be given a
// check picture.
bool TfrmAppoggi::DisegnaCella(QPainter& painter, const QRect& rect, int colonna, int riga) {
    if (CellaRigaFinale(painter, rect, *StringGrid1, riga)) return true;
    if (!Rigida(colonna)) return false;
    // The item is null for a cell that was never filled; it is then painted as not selected.
    const QTableWidgetItem* item = StringGrid1->item(riga - 1, colonna - 1);
    painter.fillRect(rect, item && item->isSelected() ? StringGrid1->palette().highlight() : StringGrid1->palette().base());
    suite::ImmagineCentrataInCella(painter, suite::ImmagineSpunta(StringGrid1->Cell(colonna, riga) == " "), rect);
    return true;
}

// Serves both the mouse and the space bar. Titles, the spare row and columns the grid lacks are
// refused: with 3 supports RowCount() is 5 and rows 1 to 3 can toggle, while in the linked grid
// column 3 already fails the ColCount() test.
bool TfrmAppoggi::CommutaSpunta(int colonna, int riga) {
    suite::StringGrid& g = *StringGrid1;
    if (!Rigida(colonna) || colonna >= g.ColCount() || riga < 1 || riga > g.RowCount() - 2) return false;
    g.SetCell(colonna, riga, g.Cell(colonna, riga) == " " ? QString() : QStringLiteral(" "));
    return true;
}

void TfrmAppoggi::StringGrid1MouseDown(int colonna, int riga) { CommutaSpunta(colonna, riga); }

void TfrmAppoggi::TastoDialogo(suite::StringGrid& g, int tasto, Qt::KeyboardModifiers) {
    if (tasto == Qt::Key_Space) CommutaSpunta(g.Col(), g.Row());
}

void TfrmAppoggi::Button3Click() {
    suite::StringGrid& g = *StringGrid1;
    const int r = suite::InserisciRigaGriglia(g, *this, RigheMostrate, MaxAppoggi);
    if (r == 0) return;
    RigheGriglia(g, g.RowCount() - 2, {3, 4, 5});
    // A new support starts with Wy held. If it is the only one, RowCount() is 3 (titles, support,
    // spare row) and Wx is held too.
    g.SetCell(4, r, " ");
    if (g.RowCount() == 3) g.SetCell(3, r, " ");
}

void TfrmAppoggi::Button4Click() {
    suite::StringGrid& g = *StringGrid1;
    // The only support stays: the beam needs one to stand on.
    if (g.RowCount() == 3 && g.Row() == 1) {
        suite::Bip();
        return;
    }
    if (suite::CancellaRigaGriglia(g, *this, RigheMostrate) == 0) return;
    RigheGriglia(g, g.RowCount() - 2, {3, 4, 5});
}

// Every number is checked before the first write, so a bad cell ends the method with the project
// unchanged. Linked, the numeric columns do not exist: the check is skipped and the abscissas,
// restraints and springs in the project stay as they are.
void TfrmAppoggi::Button1Click() {
    suite::StringGrid& g = *StringGrid1;
    const bool collegato = Collegato();
    const int n = g.RowCount() - 2;
    if (!collegato)
        for (int s = 1; s <= n; ++s)
            for (int c : ColonneReali)
                if (!suite::ControllaCellaReale(g, c, s)) return;
    ProgettoKOLV& p = programma_.progetto;
    p.NAppoggi = n;
    for (int s = 1; s <= n; ++s) {
        const auto i = static_cast<std::size_t>(s);
        p.NomeAppoggio[i] = g.Cell(1, s).toStdString();
        if (collegato) continue;
        double x = 0;
        LeggiCellaReale(g, 2, s, x);
        p.XAppoggio[i] = x;
        for (int k = 0; k < 3; ++k) {
            p.VincoloAppoggio[i][static_cast<std::size_t>(k)] = g.Cell(ColonneRigide[k], s) == " ";
            double molla = 0;
            LeggiCellaReale(g, 6 + k, s, molla);
            p.MollaAppoggio[i][static_cast<std::size_t>(k)] = molla;
        }
    }
    Conferma();
}

}  // namespace kolv
