/*
 * Edits the user's dimension lines for the longitudinal section (Tag 0) or the transverse one,
 * each line split over two grids that share row numbers. StringGrid1 holds the two ends of the
 * line in four columns each, StringGrid2 its text, direction and offset. The combo boxes serve
 * both as cell editors and as the table between numbers and text: FormShow turns stored numbers
 * into item texts, and Button1Click turns texts back into numbers by their position. Lists that
 * depend on an element are shared by all rows, so they are refilled for the right element before
 * each use.
 */
#include "kolv/dialogs/QuotaKOLV.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GeneralProcLayout.h"

namespace kolv {
namespace {

constexpr int RigheMostrate = 8;
constexpr int LarghezzaFreccia = 16;  // the arrow drawn at the right of a list cell

// A ticked direction is kept as this one-character text; anything else, empty included, is
// unticked. The code that sets ticks must write exactly the same string.
bool Spuntata(const QString& s) { return s == " "; }

/// The position of the text in the list; 0 (the first entry) when no item
/// equals it.
int Posizione(const QComboBox& lista, const QString& testo) { return std::max(lista.findText(testo), 0); }

// Text that is not an integer counts as 0.
int Numero(const QString& testo) { return InteroDigitato(testo).value_or(0); }

QString N(int n) { return QString::number(n); }

/// Kinds whose element is a precast beam.
bool SuTrave(int tipo) { return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 7 || tipo == 10; }

}  // namespace

TfrmQuotaKOLV::TfrmQuotaKOLV(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    StringGrid1 = new suite::StringGrid(this);
    StringGrid2 = new suite::StringGrid(this);
    for (suite::StringGrid* g : {StringGrid1, StringGrid2}) {
        g->move(0, 0);
        QFont f = g->font();
        f.setFamily("Arial Narrow");
        g->setFont(f);
    }
    CreaComandiRighe(Button3, Button4, [this] { Button3Click(); }, [this] { Button4Click(); });
    Button5 = new QPushButton(">", this);
    QFont grassetto = Button5->font();
    grassetto.setBold(true);
    Button5->setFont(grassetto);
    Button5->setAutoDefault(false);
    Button5->resize(30, Button1->height());
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    for (suite::StringGrid* g : {StringGrid1, StringGrid2})
        g->OnDrawCell = [this, g](QPainter& p, const QRect& r, int c, int riga) { return DisegnaCella(*g, p, r, c, riga); };
    // Mouse presses on a table reach its viewport, not the table itself, so the filter goes there.
    StringGrid1->viewport()->installEventFilter(this);
    // The signal counts from 0 without headers, while the grid's own cells count from 1.
    connect(StringGrid2, &QTableWidget::cellPressed, this, [this](int riga, int colonna) {
        CommutaDirezione(colonna + 1, riga + 1);
    });
    for (QComboBox** c : {&ComboBox1, &CBoxNpref, &CBoxNget2, &CBoxNpostB, &CBoxNasse, &CBoxNarmlong2, &CBoxNtrt,
                          &CBoxNarmlong, &CBoxNPostA, &CBoxNgr, &CBoxNvert, &CBoxPuntArm}) {
        // Being children of the viewport, the lists can be placed with the cell rectangles as they
        // are, which use the same coordinates.
        QComboBox* lista = new QComboBox(StringGrid1->viewport());
        lista->hide();
        // Qt sends activated only for a choice by the user, so setting the current item in
        // ApriLista does not write to the cell. The target is the cell that ApriLista last
        // recorded.
        connect(lista, &QComboBox::activated, this, [this, lista](int) {
            StringGrid1->SetCell(colonnaLista_, rigaLista_, lista->currentText());
            lista->hide();
            StringGrid1->setFocus();
        });
        liste_.push_back(lista);
        *c = lista;
    }
    // The position of an item is the Kind stored in the project, from 0 for none to 10. Changing
    // the order would change the meaning of saved lines.
    for (const char* t : {"0682<nessuno>", "0683vertici dei prefabb.", "0684trefoli pretesi",
                          "0685livelli trefoli pretesi", "0686armatura lenta prefabb.", "0687vertici getto 2",
                          "0688armatura lenta getto 2", "0689cavi postesi\tA", "0690asse appoggi",
                          "0691cavi postesi B", "0692trefoli pretesi deviati"})
        ComboBox1->addItem(Testo(t));
    // Here too the position is what is stored: 0, 1 or 2 as the Index of kinds 4 and 6.
    for (const char* t : {"0693sin.", "0694L/2 barra", "0695des."}) CBoxPuntArm->addItem(Testo(t));
}

// Fills the lists that depend on the project alone first, because the cell texts are looked up in
// them, then the grids, and sizes the form last.
void TfrmQuotaKOLV::FormShow() {
    setWindowTitle(" " + Testo("0125Quotature") + " " +
                   Testo(Tag == 0 ? "0698in sezione longitudinale" : "0699in sezione trasversale"));
    const ProgettoKOLV& p = programma_.progetto;
    CBoxNpref->clear();
    // Item n - 1 stands for element n, here and in the lists below.
    for (int n = 1; n <= std::min(p.NPref, MaxPref); ++n) CBoxNpref->addItem(Testo("0700prefabb.") + " " + N(n));
    CBoxNget2->clear();
    for (int n = 1; n <= std::min(p.NGetti, MaxGetti); ++n) CBoxNget2->addItem(Testo("0552getto in opera") + " " + N(n));
    CBoxNpostB->clear();
    for (int n = 1; n <= std::min(p.NCaviB, MaxCaviB); ++n) CBoxNpostB->addItem(Testo("0137cavo posteso") + " " + N(n));
    CBoxNasse->clear();
    for (int n = 1; n <= std::min(p.NAppoggi, MaxAppoggi); ++n) {
        const std::string& nome = p.NomeAppoggio[static_cast<std::size_t>(n)];
        CBoxNasse->addItem(nome.empty() ? Testo("0701appoggio") + " " + N(n) : QString::fromStdString(nome));
    }
    CBoxNarmlong2->clear();
    for (int n = 1; n <= std::min(p.NBarreLongGetto, MaxBarreLong); ++n)
        CBoxNarmlong2->addItem(QString::fromStdString(p.BarraLongGetto[static_cast<std::size_t>(n)].Description));

    ImpostaGriglia(*StringGrid1,
                   {Testo("0574quota"), Testo("0677punto quota") + " 1", "1 - " + Testo("0678ind.elem."),
                    "1 - " + Testo("0679sub.elem."), "1 - " + Testo("0680indice"), Testo("0677punto quota") + " 2",
                    "2 - " + Testo("0678ind.elem."), "2 - " + Testo("0679sub.elem."), "2 - " + Testo("0680indice")},
                   {40, 130, 90, 90, 60, 130, 90, 90, 60}, 23);
    ImpostaGriglia(*StringGrid2,
                   {Testo("0574quota"), Testo("0584descrizione"), Tag == 0 ? "X" : "Y", "Z", "=", Testo("0681distanza")},
                   {40, 440, 60, 60, 60, 123}, 23);
    // Equal headers keep a line at the same height when one grid takes the place of the other.
    StringGrid2->horizontalHeader()->setFixedHeight(StringGrid1->horizontalHeader()->height());
    const ListaQuoteUtente& q = p.QuoteUtente[Tag == 0 ? 1 : 2];
    const int n = std::clamp(q.N, 0, MaxQuoteUtente);
    StringGrid1->clearContents();
    StringGrid2->clearContents();
    RigheGriglia(*StringGrid1, n, {1, 2, 3, 4, 5, 6, 7, 8});
    RigheGriglia(*StringGrid2, n, {2, 3, 4});
    const int decimali = programma_.impostazioni.OpzioniMiscellanea.DecimaliLunghezze;
    // The Mode that the first direction column stands for: 0 for X in the longitudinal section, 1
    // for Y in the transverse one. The Z column is mode 3 and the "=" column mode 2 in both.
    const int orizzontale = Tag == 0 ? 0 : 1;
    for (int r = 1; r <= n; ++r) {
        const QuotaUtente& quota = q.Quote[static_cast<std::size_t>(r)];
        for (int k = 0; k < 2; ++k) {
            const EstremoQuota& e = quota.Ends[static_cast<std::size_t>(k)];
            // First column of the end: 1 for the first end, 5 for the second. Kind, element,
            // sub-element and index follow in that order.
            const int c0 = 1 + 4 * k;
            StringGrid1->SetCell(c0, r, ComboBox1->itemText(e.Kind));
            const QComboBox* elementi = SuTrave(e.Kind) ? CBoxNpref
                                      : e.Kind == 5     ? CBoxNget2
                                      : e.Kind == 8     ? CBoxNasse
                                      : e.Kind == 9     ? CBoxNpostB
                                                        : nullptr;
            // Elements count from 1 and items from 0. Kind 6 refers to no single element and shows
            // a dash; kinds without a list show the bare number.
            StringGrid1->SetCell(c0 + 1, r, elementi ? elementi->itemText(e.Element - 1) : e.Kind == 6 ? "-" : N(e.Element));
            QString sotto = N(e.SubElement);
            if (e.Kind == 1 || e.Kind == 5) {
                RiempiTratti(e.Kind, e.Element);
                const int s = std::abs(e.SubElement);
                // The sign tells which end of the stretch is meant, positive for the start and
                // negative for the end, and the list has two items per stretch. So 2 gives item 2
                // and -2 gives item 3; 0 gives item -1, which is an empty text.
                sotto = CBoxNtrt->itemText(e.SubElement > 0 ? 2 * (s - 1) : 2 * s - 1);
            } else if (e.Kind == 2 || e.Kind == 3 || e.Kind == 4 || e.Kind == 7) {
                // Refilled for each end, since the two ends of a line may be on different beams.
                RiempiTrave(e.Element);
                const QComboBox* l = e.Kind == 4 ? CBoxNarmlong : e.Kind == 7 ? CBoxNPostA : CBoxNgr;
                sotto = l->itemText(e.SubElement - 1);
            } else if (e.Kind == 6) {
                sotto = CBoxNarmlong2->itemText(e.SubElement - 1);
            } else if (e.Kind == 8) {
                sotto = "-";
            }
            StringGrid1->SetCell(c0 + 2, r, sotto);
            StringGrid1->SetCell(c0 + 3, r,
                                 e.Kind == 4 || e.Kind == 6 ? CBoxPuntArm->itemText(e.Index) : N(e.Index));
        }
        StringGrid2->SetCell(1, r, QString::fromStdString(quota.Text));
        StringGrid2->SetCell(2, r, quota.Mode == orizzontale ? " " : "");
        StringGrid2->SetCell(3, r, quota.Mode == 3 ? " " : "");
        StringGrid2->SetCell(4, r, quota.Mode == 2 ? " " : "");
        StringGrid2->SetCell(5, r, QString::fromStdString(suite::FormatoFisso(quota.Offset, 7, decimali)));
    }
    for (suite::StringGrid* g : {StringGrid1, StringGrid2}) {
        g->SetCurrent(1, 1);
        suite::DimensionaGriglia(*g, RigheMostrate);
    }
    StringGrid1->show();
    StringGrid2->hide();
    Button5->setText(">");
    NascondiListe();
    MostraAvanzamento();
    // Drops the earlier minimum so that the form can also shrink to the grid.
    setMinimumSize(0, 0);
    suite::AdattaFormAGriglia(*StringGrid1, *this, *Button1);
    // Called directly because Qt sends no resize event when the size has not changed.
    FormResize();
}

// Lists two items per stretch, start then end, so stretch s is at 2(s - 1) and 2s - 1. Another
// kind or an element out of range leaves the list empty.
void TfrmQuotaKOLV::RiempiTratti(int tipo, int elemento) {
    const ProgettoKOLV& p = programma_.progetto;
    int n = 0;
    if (tipo == 1 && elemento >= 1 && elemento <= MaxPref) n = p.NTrattiPref[static_cast<std::size_t>(elemento)];
    if (tipo == 5 && elemento >= 1 && elemento <= MaxGetti) n = p.NTrattiGetto[static_cast<std::size_t>(elemento)];
    CBoxNtrt->clear();
    for (int s = 1; s <= std::clamp(n, 0, MaxTratti); ++s)
        for (const char* estremo : {"0696inizio", "0697fine"})
            CBoxNtrt->addItem(Testo("0277tratto") + " " + N(s) + " - " + Testo(estremo));
}

// Refills the three lists that depend on a beam. They are cleared before the range check, so an
// invalid beam does not leave another beam's items behind.
void TfrmQuotaKOLV::RiempiTrave(int trave) {
    const ProgettoKOLV& p = programma_.progetto;
    CBoxNarmlong->clear();
    CBoxNPostA->clear();
    CBoxNgr->clear();
    if (trave < 1 || trave > MaxPref) return;
    const auto b = static_cast<std::size_t>(trave);
    for (int g = 1; g <= std::clamp(p.NBarreLongPref[b], 0, MaxBarreLong); ++g)
        CBoxNarmlong->addItem(QString::fromStdString(p.BarraLongPref[b][static_cast<std::size_t>(g)].Description));
    for (int t = 1; t <= std::clamp(p.NCaviA[b], 0, MaxCaviA); ++t) CBoxNPostA->addItem(Testo("0137cavo posteso") + " " + N(t));
    for (int g = 1; g <= std::clamp(p.NGruppiTrefoli[b], 0, MaxGruppiTrefoli); ++g) {
        const GruppoTrefoliProgetto& gruppo = p.GruppoTrefoli[b][static_cast<std::size_t>(g)];
        CBoxNgr->addItem(QString::fromStdString(gruppo.Description + " " + gruppo.StrandType));
    }
}

// Lists the point numbers 1..n of an outline or a cable path. Only kind 7 uses the sub-element, to
// pick the cable within the beam; other callers pass 0.
void TfrmQuotaKOLV::RiempiVertici(int tipo, int elemento, int sottoelemento) {
    const ProgettoKOLV& p = programma_.progetto;
    int n = 0;
    if (tipo == 1 && elemento >= 1 && elemento <= MaxPref) n = p.NVerticiPref[static_cast<std::size_t>(elemento)];
    if (tipo == 5 && elemento >= 1 && elemento <= MaxGetti) n = p.NVerticiGetto[static_cast<std::size_t>(elemento)];
    if (tipo == 7 && elemento >= 1 && elemento <= MaxPref && sottoelemento >= 1 && sottoelemento <= MaxCaviA)
        n = p.CavoA[static_cast<std::size_t>(elemento)][static_cast<std::size_t>(sottoelemento)].Path.N;
    if (tipo == 9 && elemento >= 1 && elemento <= MaxCaviB) n = p.TracciatoCavoB[static_cast<std::size_t>(elemento)].N;
    CBoxNvert->clear();
    for (int i = 1; i <= std::clamp(n, 0, MaxPuntiTracciato); ++i) CBoxNvert->addItem(N(i));
}

// Gets the element number back from the cell text, as position in the matching list plus one. A
// text not in the list gives 1, because Posizione falls back on the first item. Kind 6 gives 0,
// matching the dash shown for it.
int TfrmQuotaKOLV::Elemento(int riga, int k) {
    const int c0 = 1 + 4 * k;
    const int tipo = Posizione(*ComboBox1, StringGrid1->Cell(c0, riga));
    const QString testo = StringGrid1->Cell(c0 + 1, riga);
    if (SuTrave(tipo)) return Posizione(*CBoxNpref, testo) + 1;
    if (tipo == 5) return Posizione(*CBoxNget2, testo) + 1;
    if (tipo == 8) return Posizione(*CBoxNasse, testo) + 1;
    if (tipo == 9) return Posizione(*CBoxNpostB, testo) + 1;
    if (tipo == 6) return 0;
    return Numero(testo);
}

// Finds the list that edits a cell, or null when the cell has none, as in the spare last row. It
// also refills the list it returns, even when the caller only asks whether there is one, as
// DisegnaCella does while painting. No code can therefore count on a shared list still holding
// what it put there.
QComboBox* TfrmQuotaKOLV::Lista(int colonna, int riga) {
    if (colonna < 1 || colonna > 8 || riga < 1 || riga > StringGrid1->RowCount() - 2) return nullptr;
    const int k = colonna <= 4 ? 0 : 1;
    // Column 7, for example, gives k = 1 and part 3: the sub-element of the second end.
    const int parte = colonna - 4 * k;  // 1 kind, 2 element, 3 sub-element, 4 index
    if (parte == 1) return ComboBox1;
    const int tipo = Posizione(*ComboBox1, StringGrid1->Cell(1 + 4 * k, riga));
    const int elemento = Elemento(riga, k);
    if (parte == 2) {
        if (SuTrave(tipo)) return CBoxNpref;
        if (tipo == 5) return CBoxNget2;
        if (tipo == 8) return CBoxNasse;
        if (tipo == 9) return CBoxNpostB;
        return nullptr;
    }
    const QString sotto = StringGrid1->Cell(3 + 4 * k, riga);
    if (parte == 3) {
        switch (tipo) {
        case 1: case 5: RiempiTratti(tipo, elemento); return CBoxNtrt;
        case 4: RiempiTrave(elemento); return CBoxNarmlong;
        case 6: return CBoxNarmlong2;
        case 7: RiempiTrave(elemento); return CBoxNPostA;
        case 9: RiempiVertici(tipo, elemento, 0); return CBoxNvert;
        default: return nullptr;
        }
    }
    switch (tipo) {
    case 1: case 5: RiempiVertici(tipo, elemento, 0); return CBoxNvert;
    case 4: case 6: return CBoxPuntArm;
    case 7:
        RiempiTrave(elemento);
        // The cable list has to be filled first, since the position of the sub-element text in it
        // tells which cable's points to list.
        RiempiVertici(tipo, elemento, Posizione(*CBoxNPostA, sotto) + 1);
        return CBoxNvert;
    default: return nullptr;
    }
}

// Places the cell's list over it and drops it down; null when the cell has none. Any list already
// open is closed first, so at most one is showing.
QComboBox* TfrmQuotaKOLV::ApriLista(int colonna, int riga) {
    NascondiListe();
    QComboBox* lista = Lista(colonna, riga);
    if (!lista) return nullptr;
    // The activated handler writes the chosen text to this cell.
    colonnaLista_ = colonna;
    rigaLista_ = riga;
    const QRect cella = StringGrid1->visualItemRect(StringGrid1->item(riga - 1, colonna - 1));
    const int h = lista->sizeHint().height();
    lista->setGeometry(cella.x() + 2, cella.y() + (cella.height() - h) / 2, cella.width() - 2, h);
    // A text that is not in the list gives -1, which leaves no item selected.
    lista->setCurrentIndex(lista->findText(StringGrid1->Cell(colonna, riga)));
    lista->show();
    lista->setFocus();
    lista->showPopup();
    return lista;
}

void TfrmQuotaKOLV::NascondiListe() {
    for (QComboBox* l : liste_) {
        l->hidePopup();
        l->hide();
    }
}

// Opens a cell's list when the press falls on its arrow; any other press just closes the open list
// and goes on to the grid. With the cell's right edge at 169, presses from 153 on count as the
// arrow.
bool TfrmQuotaKOLV::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QPoint punto = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Qt answers -1 outside the cells, which becomes 0 here and fails the test below.
        const int riga = StringGrid1->rowAt(punto.y()) + 1, colonna = StringGrid1->columnAt(punto.x()) + 1;
        const QRect cella = StringGrid1->visualRect(StringGrid1->model()->index(riga - 1, colonna - 1));
        NascondiListe();
        // Only the arrow at the cell's right opens its list.
        if (riga >= 1 && colonna >= 1 && punto.x() >= cella.right() - LarghezzaFreccia && Lista(colonna, riga)) {
            StringGrid1->SetCurrent(colonna, riga);
            ApriLista(colonna, riga);
            // Taken as handled, so the grid does not act on the same press and take the focus back
            // from the list.
            return true;
        }
    }
    return DialogoKOLV::eventFilter(watched, event);
}

// The last row is drawn first and in the same way for both grids. In StringGrid1 the cells that
// have a list are drawn as drop-downs; in StringGrid2 columns 2 to 4 are drawn as ticks. False
// leaves the cell to the normal drawing.
bool TfrmQuotaKOLV::DisegnaCella(suite::StringGrid& g, QPainter& painter, const QRect& rect, int colonna, int riga) {
    if (CellaRigaFinale(painter, rect, g, riga)) return true;
    if (&g == StringGrid1) {
        if (colonna < 1 || !Lista(colonna, riga)) return false;
        CellaTendina(painter, rect, g, g.Cell(colonna, riga));
        return true;
    }
    if (colonna < 2 || colonna > 4) return false;
    const QTableWidgetItem* item = g.item(riga - 1, colonna - 1);
    // The background is painted by hand, selection included, because returning true replaces the
    // normal drawing.
    painter.fillRect(rect, item && item->isSelected() ? g.palette().highlight() : g.palette().base());
    suite::ImmagineCentrataInCella(painter, suite::ImmagineSpunta(Spuntata(g.Cell(colonna, riga))), rect);
    return true;
}

// Keeps at most one direction ticked per line: it clears all three and then ticks the chosen one,
// unless it was already ticked. With X ticked, choosing Z leaves Z alone; choosing X again leaves
// none. The previous state must be read before the clearing.
void TfrmQuotaKOLV::CommutaDirezione(int colonna, int riga) {
    suite::StringGrid& g = *StringGrid2;
    if (colonna < 2 || colonna > 4 || riga < 1 || riga > g.RowCount() - 2) return;
    const bool era = Spuntata(g.Cell(colonna, riga));
    for (int c = 2; c <= 4; ++c) g.SetCell(c, riga, QString());
    if (!era) g.SetCell(colonna, riga, " ");
}

// Shift is left out so that pressing it alone does not close an open list.
void TfrmQuotaKOLV::TastoDialogo(suite::StringGrid& griglia, int tasto, Qt::KeyboardModifiers) {
    if (&griglia == StringGrid2 && tasto == Qt::Key_Space) CommutaDirezione(griglia.Col(), griglia.Row());
    if (&griglia == StringGrid1 && tasto != Qt::Key_Shift) NascondiListe();
}

// Swaps the two grids, carrying over the scroll position so that the same lines stay in view.
// Which grid is leaving is decided once at the start, as the calls below change the visibility.
void TfrmQuotaKOLV::Button5Click() {
    const bool riferimenti = StringGrid1->isVisible();
    suite::StringGrid& da = riferimenti ? *StringGrid1 : *StringGrid2;
    suite::StringGrid& a = riferimenti ? *StringGrid2 : *StringGrid1;
    NascondiListe();
    a.show();
    a.verticalScrollBar()->setValue(da.verticalScrollBar()->value());
    da.hide();
    Button5->setText(riferimenti ? "<" : ">");
    a.setFocus();
}

// Gives both grids the row count of StringGrid1, so it has to run once the row has been added to
// or taken from both.
void TfrmQuotaKOLV::Righe() {
    const int n = StringGrid1->RowCount() - 2;
    RigheGriglia(*StringGrid1, n, {1, 2, 3, 4, 5, 6, 7, 8});
    RigheGriglia(*StringGrid2, n, {2, 3, 4});
}

void TfrmQuotaKOLV::Button3Click() {
    NascondiListe();
    suite::StringGrid& visibile = StringGrid1->isVisible() ? *StringGrid1 : *StringGrid2;
    suite::StringGrid& altra = &visibile == StringGrid1 ? *StringGrid2 : *StringGrid1;
    // A result of 0 means no row was added, and the other grid must then stay as it is, or the two
    // would no longer match line by line.
    const int r = suite::InserisciRigaGriglia(visibile, *this, RigheMostrate, MaxQuoteUtente);
    if (r == 0) return;
    // The row opened in the other grid is empty too: nothing of the line
    // that moved down stays in the new one.
    altra.SetCurrent(1, r);
    suite::InserisciRigaVuota(altra);
    Righe();
    // A new line starts with both ends of kind 0 and the first direction ticked, so it has a
    // complete set of choices from the outset.
    StringGrid1->SetCell(1, r, ComboBox1->itemText(0));
    StringGrid1->SetCell(5, r, ComboBox1->itemText(0));
    StringGrid2->SetCell(2, r, " ");
}

void TfrmQuotaKOLV::Button4Click() {
    NascondiListe();
    suite::StringGrid& visibile = StringGrid1->isVisible() ? *StringGrid1 : *StringGrid2;
    suite::StringGrid& altra = &visibile == StringGrid1 ? *StringGrid2 : *StringGrid1;
    const int r = suite::CancellaRigaGriglia(visibile, *this, RigheMostrate);
    if (r == 0) return;
    // The grid not on show has its own current cell, so it is moved to the same row before its
    // current row is taken away.
    altra.SetCurrent(1, r);
    suite::TogliRigaCorrente(altra);
    Righe();
}

// Checks the offsets of all the lines before writing anything, so a bad number leaves the project
// untouched. Each line is then rebuilt from its texts: kind first, then element, then sub-element,
// because each step picks or fills the list for the next.
void TfrmQuotaKOLV::Button1Click() {
    suite::StringGrid& g2 = *StringGrid2;
    const int n = std::min(g2.RowCount() - 2, MaxQuoteUtente);
    for (int r = 1; r <= n; ++r)
        if (!RealeDigitato(g2.Cell(5, r))) {
            // The bad cell is in StringGrid2, so that grid is brought up first if the other one is
            // showing.
            if (!g2.isVisible()) Button5Click();
            suite::ControllaCellaReale(g2, 5, r);
            return;
        }
    ListaQuoteUtente& q = programma_.progetto.QuoteUtente[Tag == 0 ? 1 : 2];
    q.N = n;
    for (int r = 1; r <= n; ++r) {
        QuotaUtente& quota = q.Quote[static_cast<std::size_t>(r)];
        for (int k = 0; k < 2; ++k) {
            EstremoQuota& e = quota.Ends[static_cast<std::size_t>(k)];
            const int c0 = 1 + 4 * k;
            e.Kind = Posizione(*ComboBox1, StringGrid1->Cell(c0, r));
            e.Element = Elemento(r, k);
            const QString sotto = StringGrid1->Cell(c0 + 2, r), indice = StringGrid1->Cell(c0 + 3, r);
            switch (e.Kind) {
            case 1: case 5: {
                RiempiTratti(e.Kind, e.Element);
                const int pos = Posizione(*CBoxNtrt, sotto);
                // Reverses the numbering used by FormShow: even positions are starts, odd ones
                // ends. Position 2 gives 2 and position 3 gives -2.
                e.SubElement = pos % 2 == 0 ? pos / 2 + 1 : -(pos / 2 + 1);
                break;
            }
            case 2: case 3: RiempiTrave(e.Element); e.SubElement = Posizione(*CBoxNgr, sotto) + 1; break;
            // The beam's lists are filled again here, as they may hold those of another line or of
            // the other end.
            case 4: RiempiTrave(e.Element); e.SubElement = Posizione(*CBoxNarmlong, sotto) + 1; break;
            case 6: e.SubElement = Posizione(*CBoxNarmlong2, sotto) + 1; break;
            case 7: RiempiTrave(e.Element); e.SubElement = Posizione(*CBoxNPostA, sotto) + 1; break;
            case 8: e.SubElement = 0; break;
            case 9: RiempiVertici(9, e.Element, 0); e.SubElement = Posizione(*CBoxNvert, sotto) + 1; break;
            default: e.SubElement = Numero(sotto); break;
            }
            // For kinds 4 and 6 the index is the position in the three-item list, 0 to 2; for the
            // others it is the number in the cell, 0 if unreadable.
            e.Index = e.Kind == 4 || e.Kind == 6 ? Posizione(*CBoxPuntArm, indice) : Numero(indice);
        }
        quota.Text = g2.Cell(1, r).toStdString();
        if (Spuntata(g2.Cell(2, r)))
            quota.Mode = Tag == 0 ? 0 : 1;
        else if (Spuntata(g2.Cell(3, r)))
            quota.Mode = 3;
        else if (Spuntata(g2.Cell(4, r)))
            quota.Mode = 2;
        double distanza = 0;
        // The result is not tested because the first loop has already checked each offset.
        LeggiCellaReale(g2, 5, r, distanza);
        quota.Offset = distanza;
    }
    // Marks the project as having changes still to be saved.
    programma_.stato.DatiSalvati = false;
    Conferma();
}

// Lays out the grid, then the buttons. StringGrid2 gets the same rectangle even while hidden, so
// that swapping the grids does not shift anything.
void TfrmQuotaKOLV::FormResize() {
    suite::AdattaGrigliaAForm(*StringGrid1, *this, *Button1);
    StringGrid2->setGeometry(StringGrid1->geometry());
    suite::DisponiPulsanti(*this, 4, Button1, Button2, Button3, Button4, ImageOV);
    // Button5 is not in the common layout and goes to the right of Button4, so it must be placed
    // after it. The gap is an eighth of a button, 10 for a width of 80; the +1 is there because
    // QRect::right() is the last pixel inside.
    Button5->move(Button4->geometry().right() + 1 + static_cast<int>(std::lround(Button1->width() / 8.0)), Button4->y());
    // An open list was placed for the old cell positions and would now be out of place.
    NascondiListe();
}

void TfrmQuotaKOLV::resizeEvent(QResizeEvent* event) {
    DialogoKOLV::resizeEvent(event);
    FormResize();
}

}  // namespace kolv
