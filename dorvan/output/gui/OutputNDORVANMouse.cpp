// The edit modes of the two graphs: selecting, moving, adding and deleting
// their labels, the query of the section's stresses, and the mouse and Esc
// that drive them.
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/FigureElastiche.h"
#include "dorvan/output/gui/OutputNDORVAN.h"
#include "foundation/GrafA.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/gui/GraphView.h"

namespace dorvan {

namespace {

// Tells a real point from an unset one. The edit modes mark a point as unset with Nessuno or with
// -Nessuno, and the absolute value lets one test serve both signs. One coordinate out of range is
// enough to fail, and so is a NaN, since its comparison is false.
bool Posto(const PuntoEdit& p) { return std::abs(p.x) < 1e29 && std::abs(p.y) < 1e29; }

}  // namespace

// Graph 2 stands for box 1 and graph 7 for any other value of `grafico`. After true the graph
// stays open and the caller has to end with ChiudiGrafico; after false it has been closed here
// already, so the caller just gives up.
bool TfrmOutputNDORVAN::ApriGraficoSchermo(int grafico) {
    const int numero = grafico == 1 ? 2 : 7;
    suite::GraphView* box = grafico == 1 ? PaintBox1 : PaintBox2;
    // A picture waiting to be drawn would wipe the figures drawn now.
    box->flush();
    if (grafico_->ApriGrafico(numero) != numero) {
        grafico_->ApriGrafico(0);
        return false;
    }
    if (grafico == 1) {
        // The plot's own window, x and y scaled apart, not refitted.
        const FinestraGrafico& f = GraficoSLU.Finestra;
        suite::GrafA& g = *grafica_;
        const double w = grafico_->AreaDispositivo.x, h = grafico_->AreaDispositivo.y;
        // Pixels per world unit: an area 600 wide showing a window 30 wide gives ScalaX = 20.
        // Height is scaled on its own and corrected by RapportoPixel. The fallbacks 1 and -1 avoid
        // a division by zero while the window has no extent.
        g.ScalaX = f.Larghezza > 0 ? w / f.Larghezza : 1;
        g.ScalaY = f.Altezza > 0 ? h / f.Altezza * g.RapportoPixel : -1;
        g.ImpostaTrasformazione(f.CX, f.CY, w / 2, h / 2);
    }
    return true;
}

void TfrmOutputNDORVAN::ChiudiGrafico() { grafico_->ApriGrafico(0); }

// Opens and closes the graph by itself, so calling it while another step holds a graph open would
// leave that step with a closed one. The {0, 0} returned on failure looks the same as a real
// corner pixel.
suite::PointD TfrmOutputNDORVAN::PuntoSchermo(int grafico, const PuntoEdit& p) {
    if (!ApriGraficoSchermo(grafico)) return {0, 0};
    const suite::PointD q = grafica_->MondoAPixel(p.x, p.y);
    ChiudiGrafico();
    return q;
}

// Needs an open graph. The frames are drawn in XOR, so a second call with the same offsets takes
// them off again; erasing therefore means repeating exactly the dx and dy of the last drawing.
void TfrmOutputNDORVAN::DisegnaContorniSelezionati(double dx, double dy) {
    for (const ElementoSelezione& e : *SelezioneInput)
        DisegnaContornoEtichetta(*grafica_, Disegno, e.Tipo, e.Indice, dx, dy);
}

// Puts back the selection frames and the rubber rectangle on a graph that the caller has opened,
// from the points the mouse handlers left. Calling it over figures that are still on the screen
// would erase them, as they are XOR drawings.
void TfrmOutputNDORVAN::RidisegnaSovrapposizioniOutput() {
    switch (ModoEditOutput) {
        case 70: DisegnaContorniSelezionati(0, 0); break;
        case 71:
            DisegnaContorniSelezionati(0, 0);
            DisegnaRettangoloElastico(*grafica_, Ancora, AngoloFinestra);
            break;
        case 72:
            // Right after mode 72 starts Corrente is unset, so the frames stay at the labels' own
            // places; after a move they sit at the distance travelled from Ancora.
            if (Posto(Corrente)) DisegnaContorniSelezionati(Corrente.x - Ancora.x, Corrente.y - Ancora.y);
            else DisegnaContorniSelezionati(0, 0);
            break;
        default: break;
    }
}

// Draws the square at the mouse and the cross on the element found, or erases them when called
// again with the same fields. Query relies on this: one call before it changes the fields, one
// after.
void TfrmOutputNDORVAN::DisegnaMarcatoriQuery() {
    if (Posto(MarcatoreQuery)) DisegnaMarcatoreQuadrato(*grafica_, MarcatoreQuery, LatoMarcatoreQuery);
    if (TipoQuery != 0 && Posto(PuntoQuery)) DisegnaMarcatoreCroce(*grafica_, PuntoQuery);
}

// Switches cursors, pop-up menus and mouse points to mode `m`. For modes 15, 70 and 71
// GraficoEditOutput has to be set beforehand, because it decides which box gets the cursor and the
// menu. Modes 0 and 7 reset it to 0.
void TfrmOutputNDORVAN::ImpostaModoEditOutput(int m) {
    const int vecchio = ModoEditOutput;
    // The list is emptied on the way out of mode 0, not on the way back to it, so the selection
    // survives the steps between 70, 71 and 72.
    if (vecchio == 0) SelezioneInput->clear();
    // The read-out is hidden before the strip is laid out again, so that the new layout is made
    // without it.
    if (vecchio == 15) {
        Panel8->hide();
        Panel1Resize();
    }
    ModoEditOutput = m;
    suite::GraphView* attivo = GraficoEditOutput == 1 ? PaintBox1 : GraficoEditOutput == 2 ? PaintBox2 : nullptr;
    switch (m) {
        case 0:
            AbilitaComboGraficoAttivo(true);
            for (suite::GraphView* b : {PaintBox1, PaintBox2, PaintBox3}) b->unsetCursor();
            menu1_ = PopupMenu1;
            menu2_ = PopupMenu2;
            GraficoEditOutput = 0;
            break;
        // Waiting for the user to pick a graph: both boxes show the hand and no graph is active
        // yet, so PaintBoxMouseDown accepts a click on either one.
        case 7:
            PaintBox1->setCursor(Qt::PointingHandCursor);
            PaintBox2->setCursor(Qt::PointingHandCursor);
            GraficoEditOutput = 0;
            break;
        case 15: {
            AbilitaComboGraficoAttivo(false);
            if (GraficoEditOutput == 1) {
                PaintBox1->setCursor(Qt::WhatsThisCursor);
                menu1_ = nullptr;
            } else if (GraficoEditOutput == 2) {
                PaintBox2->setCursor(Qt::WhatsThisCursor);
                menu2_ = PopupMenu4;
            }
            const auto& imp = suite::Impostazioni();
            const RisultatiTensioniSLE& r = risultati_.TensioniSLE;
            const int dS = programma_.preferenze.DecimaliPressioni;
            Label[3]->setText("x=");
            Label[8]->setText("y=");
            Label[4]->setText(QString::fromUtf8("\u03B5"));
            Label[5]->clear();
            Label[9]->clear();
            Label[6]->setText(QString::fromUtf8("\u03C3"));
            Label[10]->setText("[" + QString::fromStdString(imp.NomiUnita[suite::Forza]) + "/" +
                               QString::fromStdString(imp.NomiUnita[suite::Lunghezza]) + "\u00B2]");
            // Room for the widest value the results can give.
            const double massimo = std::max(std::abs(r.MaxTensioneCls), std::abs(r.MaxTensioneAcciaio));
            Label[7]->setText("=" + QString::fromStdString(suite::FormatoFisso(-massimo, 15, dS)));
            const int dL = programma_.preferenze.DecimaliLunghezze;
            const QString campione = "x=" + QString::fromStdString(suite::FormatoFisso(-1e6, 7, dL));
            const int largCoord = Label[3]->fontMetrics().horizontalAdvance(campione);
            for (int k : {3, 8}) Label[static_cast<std::size_t>(k)]->setFixedWidth(largCoord);
            Label[8]->move(4, 2);
            Label[3]->move(4, 21);
            // x runs from left to right as the left edge of the next column: with a coordinate
            // column of 60 pixels the symbols start at 4 + 60 + 8 = 72, and the values follow 2
            // pixels after the wider symbol.
            int x = 4 + largCoord + 8;
            for (int k : {4, 6}) Label[static_cast<std::size_t>(k)]->adjustSize();
            Label[4]->move(x, 2);
            Label[6]->move(x, 21);
            x += std::max(Label[4]->width(), Label[6]->width()) + 2;
            Label[7]->adjustSize();
            Label[5]->setFixedWidth(Label[7]->width());
            Label[5]->move(x, 2);
            Label[7]->move(x, 21);
            x += Label[7]->width() + 4;
            Label[10]->adjustSize();
            Label[9]->move(x, 2);
            Label[10]->move(x, 21);
            x += Label[10]->width();
            // The sample has served for measuring and goes away; Query writes the real value.
            Label[7]->clear();
            Panel8->setFixedWidth(x + 6);
            for (QLabel* l : Panel8->findChildren<QLabel*>())
                if (l->objectName() == "Image20") l->resize(Panel8->width(), LatoPulsante);
            Panel8->show();
            Panel1Resize();
            // Query begins by erasing the previous markers. With these points unset and TipoQuery
            // at 0, its first call finds nothing to erase and leaves no stray XOR figure.
            Corrente = {Nessuno, Nessuno};
            MarcatoreQuery = PuntoQuery = {Nessuno, Nessuno};
            TipoQuery = 0;
            break;
        }
        // Reached both from mode 7 and from a finished selection window. Cursors are cleared on
        // the three boxes first, since mode 7 had set the hand on two of them.
        case 70:
            AbilitaComboGraficoAttivo(false);
            for (suite::GraphView* b : {PaintBox1, PaintBox2, PaintBox3}) b->unsetCursor();
            if (attivo) attivo->setCursor(Qt::PointingHandCursor);
            if (GraficoEditOutput == 1) menu1_ = PopupMenu3;
            else if (GraficoEditOutput == 2) menu2_ = PopupMenu3;
            break;
        // No pop-up menu while the window is being stretched: a right click here drops the window
        // instead.
        case 71:
            if (attivo) attivo->setCursor(Qt::CrossCursor);
            if (GraficoEditOutput == 1) menu1_ = nullptr;
            else if (GraficoEditOutput == 2) menu2_ = nullptr;
            break;
        // The move starts from the last recorded mouse point. Precedente equals Ancora, so the
        // first mouse move erases the frames at offset 0, where mode 70 drew them. Corrente is
        // unset until the mouse gives a new point.
        case 72:
            Ancora = Corrente;
            Precedente = Corrente;
            Corrente = {-Nessuno, -Nessuno};
            break;
        default: break;
    }
}

// The redraw comes first because mode 0 sets GraficoEditOutput to 0, and the number of the graph
// would be lost. Cancella1Click and FormKeyDown keep the same order.
void TfrmOutputNDORVAN::Annulla1Click() {
    RidisegnaGraficoAttivo(GraficoEditOutput);
    ImpostaModoEditOutput(0);
}

void TfrmOutputNDORVAN::Sposta1Click() { ImpostaModoEditOutput(72); }

void TfrmOutputNDORVAN::FormKeyDown(int tasto) {
    if (tasto != Qt::Key_Escape || ModoEditOutput == 0) return;
    RidisegnaGraficoAttivo(GraficoEditOutput);
    ImpostaModoEditOutput(0);
}

// Esc is accepted even when no edit mode is on, so it doesn't travel on to the parent widget;
// other keys take the usual path.
void TfrmOutputNDORVAN::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyDown(event->key());
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmOutputNDORVAN::Modificato() {
    // The hook may not be set, and calling an empty std::function throws.
    if (SegnalaModifica) SegnalaModifica();
}

// Gives a pointer into the check's own data, so a change made through it is a change to the stored
// label. Type 9 gets null because free labels are another record, which the caller handles itself.
Etichetta* TfrmOutputNDORVAN::EtichettaDi(int tipo, int indice) {
    DatiVerifica& v = programma_.verifica;
    if (tipo == 11) {
        const int grafico = v.OpzioniVista.GraficoOutput;
        if (grafico < 1 || grafico > GruppiEtichetteSLU || indice < 1 || indice > MaxEtichetteSLU) return nullptr;
        return &v.EtichetteCombinazioni.SLU[static_cast<std::size_t>(grafico)][indice];
    }
    if (tipo == 5) {
        // The stress label of that slot for the service entry shown; entry 0
        // keeps its labels apart, as the drawing reads them.
        const int k = v.OpzioniVista.CombinazioneSLEScelta;
        // The slot comes first and the service entry second: slot 3 with entry 2 is SLE[3][2],
        // while slot 3 with entry 0 is Voce500[3].
        if (indice < 1 || indice > 8) return nullptr;
        if (k == 0) return &v.EtichetteCombinazioni.Voce500[static_cast<std::size_t>(indice)];
        if (k < 1 || k > MaxEtichetteSLE) return nullptr;
        return &v.EtichetteCombinazioni.SLE[static_cast<std::size_t>(indice)][k];
    }
    return nullptr;
}

// Clears the ultimate labels of every graph group, not just the one shown, for the combinations in
// use. Service and free labels keep their offsets. The clamp keeps a bad count inside the table.
void TfrmOutputNDORVAN::Resetetichette1Click() {
    DatiVerifica& v = programma_.verifica;
    const int n = std::clamp(v.NCombSLU, 0, MaxEtichetteSLU);
    for (int g = 1; g <= GruppiEtichetteSLU; ++g)
        for (int k = 1; k <= n; ++k) v.EtichetteCombinazioni.SLU[static_cast<std::size_t>(g)][k] = Etichetta{};
    Modificato();
    PaintBox1->invalidate();
    PaintBox2->invalidate();
}

// Closes the gap in the 1-based table: with 5 labels and k = 2, labels 3 to 5 move to 2 to 4, slot
// 5 is blanked and the count becomes 4. An index out of range does nothing. Marking the check as
// changed and redrawing are left to the caller.
void TfrmOutputNDORVAN::EliminaEtichettaLibera(int k) {
    DatiVerifica& v = programma_.verifica;
    const int n = std::clamp(v.NEtichetteVarie, 0, MaxEtichetteVarie);
    if (k < 1 || k > n) return;
    for (int i = k; i < n; ++i)
        v.EtichetteVarie[static_cast<std::size_t>(i)] = v.EtichetteVarie[static_cast<std::size_t>(i + 1)];
    v.EtichetteVarie[static_cast<std::size_t>(n)] = EtichettaVaria{};
    v.NEtichetteVarie = n - 1;
}

// Free labels (type 9) are removed; labels of other types in the selection are simply deselected,
// since they belong to a combination.
void TfrmOutputNDORVAN::Cancella1Click() {
    Selezione& s = *SelezioneInput;
    std::stable_sort(s.begin(), s.end(),
                     [](const ElementoSelezione& a, const ElementoSelezione& b) { return a.Indice < b.Indice; });
    bool tolte = false;
    // Highest first: each removal leaves the lower indices valid.
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        if (it->Tipo == 9 && it->Indice >= 1 && it->Indice <= programma_.verifica.NEtichetteVarie) {
            EliminaEtichettaLibera(it->Indice);
            tolte = true;
        }
    s.clear();
    if (tolte) Modificato();
    RidisegnaGraficoAttivo(GraficoEditOutput);
    ImpostaModoEditOutput(0);
}

void TfrmOutputNDORVAN::Propriet1Click() {
    // Kept aside because here the mode ends before the redraw, and mode 0 clears
    // GraficoEditOutput.
    const int grafico = GraficoEditOutput;
    if (MostraProprietaEtichette) MostraProprietaEtichette(*SelezioneInput);
    ImpostaModoEditOutput(0);
    RidisegnaGraficoAttivo(grafico);
}

void TfrmOutputNDORVAN::Inseriscietichetta1Click() {
    DatiVerifica& v = programma_.verifica;
    // A label of nothing would never show nor be deletable; the table holds 20.
    if (TipoQuery == 0 || v.NEtichetteVarie >= MaxEtichetteVarie) {
        suite::Bip();
        return;
    }
    // The element comes from the last Query, the service entry from the list, so the label stays
    // tied to both. The table is 1-based: the new count is also the new slot, and a negative count
    // is taken as empty.
    EtichettaVaria e;
    e.Elemento = IndiceQuery;
    e.TipoElemento = TipoQuery;
    e.Combinazione = v.OpzioniVista.CombinazioneSLEScelta;
    v.NEtichetteVarie = std::max(v.NEtichetteVarie, 0) + 1;
    v.EtichetteVarie[static_cast<std::size_t>(v.NEtichetteVarie)] = e;
    Modificato();
    PaintBox2->invalidate();
}

// Has to run with the section graph open. Finds the element near `p`, shows its coordinates and
// stress, and leaves it in TipoQuery and IndiceQuery for Inseriscietichetta1Click. With nothing
// near, it shows the mouse point and 0.
void TfrmOutputNDORVAN::Query(const PuntoEdit& p) {
    const DatiVerifica& v = programma_.verifica;
    const PreferenzeDORVAN& pr = programma_.preferenze;
    const RisultatiTensioniSLE& r = risultati_.TensioniSLE;
    const int k = v.OpzioniVista.CombinazioneSLEScelta;
    DisegnaMarcatoriQuery();  // erases the previous ones
    std::vector<PuntoEdit> asse1, asse2;
    for (const suite::PointD& q : PuntiAsse(v, r, k, 1)) asse1.push_back({q.x, q.y});
    if (v.ProceduraSLE == 2)
        for (const suite::PointD& q : PuntiAsse(v, r, k, 2)) asse2.push_back({q.x, q.y});
    int tipo = 0, indice = 0;
    CercaEtichetta(v, Disegno, 15, 2, pr.DimensioneMirino, p.x, p.y, asse1, asse2, tipo, indice);
    PuntoEdit q = p;
    double valore = 0;
    // Gives 0 when the results have no row for this service entry or no value for this bar,
    // instead of reading past the end.
    auto elemento = [](const std::vector<std::vector<double>>& a, int c, int i) {
        if (c < 0 || c >= static_cast<int>(a.size())) return 0.0;
        const auto& riga = a[static_cast<std::size_t>(c)];
        return i >= 0 && i < static_cast<int>(riga.size()) ? riga[static_cast<std::size_t>(i)] : 0.0;
    };
    switch (tipo) {
        case 1:
            q = {v.XVerticiSez1[static_cast<std::size_t>(indice)], v.YVerticiSez1[static_cast<std::size_t>(indice)]};
            valore = TensioneVertice(r, k, 1, indice);
            break;
        case 6:
            q = {v.XVerticiSez2[static_cast<std::size_t>(indice)], v.YVerticiSez2[static_cast<std::size_t>(indice)]};
            valore = TensioneVertice(r, k, 2, indice);
            break;
        case 2:
            q = {v.ArmatureA[indice].X, v.ArmatureA[indice].Y};
            valore = elemento(r.TensioniArmA, k, indice);
            break;
        case 4:
            q = {v.ArmatureB[indice].X, v.ArmatureB[indice].Y};
            valore = elemento(r.TensioniArmB, k, indice);
            break;
        // The index runs from 1 through both axis lists, one after the other: with 2 points in
        // asse1, index 3 gives i = 2 and so asse2[0]. The value stays 0.
        case 12: {
            const std::size_t i = static_cast<std::size_t>(indice - 1);
            if (i < asse1.size()) q = asse1[i];
            else if (i - asse1.size() < asse2.size()) q = asse2[i - asse1.size()];
            break;
        }
        default: break;
    }
    TipoQuery = tipo;
    IndiceQuery = tipo ? indice : 0;
    PuntoQuery = q;
    ValoreQuery = valore;
    Label[8]->setText("x=" + QString::fromStdString(suite::FormatoFisso(q.x, 7, pr.DecimaliLunghezze)));
    Label[3]->setText("y=" + QString::fromStdString(suite::FormatoFisso(q.y, 7, pr.DecimaliLunghezze)));
    Label[7]->setText("=" + QString::fromStdString(suite::FormatoFisso(valore, 15, pr.DecimaliPressioni)));
    MarcatoreQuery = p;
    // The side is stored with the marker so that the next erasing repeats the same square, even if
    // the preference has changed meanwhile.
    LatoMarcatoreQuery = pr.DimensioneMirino;
    DisegnaMarcatoriQuery();
}

// Follows the mouse in world coordinates and moves the XOR figures of the mode by erasing at the
// old point and drawing at the new one. Once the graph is open, each case must reach ChiudiGrafico
// at the end.
void TfrmOutputNDORVAN::PaintBoxMouseMove(int grafico, QMouseEvent* event) {
    if (GraficoEditOutput != 0 && GraficoEditOutput != grafico) return;
    if (!ApriGraficoSchermo(grafico)) return;
    const QPointF pos = event->position();
    const suite::PointD w = grafica_->PixelAMondo(pos.x(), pos.y());
    Corrente = {w.x, w.y};
    switch (ModoEditOutput) {
        case 15:
            if (grafico == 1) {
                PuntoQuery = MarcatoreQuery = Corrente;
                LatoMarcatoreQuery = programma_.preferenze.DimensioneMirino;
            } else {
                Query(Corrente);
            }
            break;
        case 71:
            DisegnaRettangoloElastico(*grafica_, Ancora, AngoloFinestra);
            AngoloFinestra = Corrente;
            DisegnaRettangoloElastico(*grafica_, Ancora, AngoloFinestra);
            break;
        case 72:
            // With Ancora at (10, 5), a move to (12, 8) draws the frames at (2, 3); the next one,
            // to (15, 9), erases at (2, 3) and draws at (5, 4).
            if (Posto(Precedente)) DisegnaContorniSelezionati(Precedente.x - Ancora.x, Precedente.y - Ancora.y);
            DisegnaContorniSelezionati(Corrente.x - Ancora.x, Corrente.y - Ancora.y);
            break;
        default: break;
    }
    Precedente = Corrente;
    ChiudiGrafico();
}

// A click on the graph not being edited is refused with a beep. Otherwise the click point is
// stored and the graph closed again, as the cases below open it for themselves when they draw.
void TfrmOutputNDORVAN::PaintBoxMouseDown(int grafico, QMouseEvent* event) {
    if (GraficoEditOutput != 0 && GraficoEditOutput != grafico) {
        suite::Bip();
        return;
    }
    const bool sinistro = event->button() == Qt::LeftButton;
    const bool destro = event->button() == Qt::RightButton;
    if (!sinistro && !destro) return;
    if (ApriGraficoSchermo(grafico)) {
        const QPointF pos = event->position();
        const suite::PointD w = grafica_->PixelAMondo(pos.x(), pos.y());
        Corrente = {w.x, w.y};
        ChiudiGrafico();
    }
    DatiVerifica& v = programma_.verifica;
    switch (ModoEditOutput) {
        case 7:
            if (GraficoEditOutput == 0) {
                // Has to precede the mode change, because mode 70 reads it to choose the box that
                // gets the cursor and the menu.
                GraficoEditOutput = grafico;
                ImpostaModoEditOutput(70);
            }
            break;
        case 15:
            if (grafico == 2 && sinistro) Inseriscietichetta1Click();
            else if (grafico == 2 && destro && menu2_) menu2_->popup(event->globalPosition().toPoint());
            break;
        case 70: {
            if (destro) {
                if (QMenu* m = MenuGrafico(grafico)) m->popup(event->globalPosition().toPoint());
                break;
            }
            int tipo = 0, indice = 0;
            CercaEtichetta(v, Disegno, 70, grafico, programma_.preferenze.DimensioneMirino, Corrente.x, Corrente.y, {},
                           {}, tipo, indice);
            if (tipo != 0) {
                // A full list takes nothing: its frames stay as they are.
                const std::size_t prima = SelezioneInput->size();
                // Toggles the label; the single XOR frame drawn next then shows a label just added
                // or wipes that of one just removed.
                CommutaSelezioneInput(*SelezioneInput, tipo, indice);
                if (SelezioneInput->size() != prima && ApriGraficoSchermo(grafico)) {
                    DisegnaContornoEtichetta(*grafica_, Disegno, tipo, indice, 0, 0);
                    ChiudiGrafico();
                }
            } else {
                // A click on empty ground starts a selection window, with both corners on the
                // click.
                Ancora = Corrente;
                AngoloFinestra = Corrente;
                ImpostaModoEditOutput(71);
            }
            break;
        }
        case 71: {
            if (!ApriGraficoSchermo(grafico)) break;
            // Erases the rectangle at AngoloFinestra, where it was last drawn; the selection below
            // uses the click point instead. A right click stops here and keeps the earlier
            // selection.
            DisegnaRettangoloElastico(*grafica_, Ancora, AngoloFinestra);
            if (sinistro) {
                const bool shift = event->modifiers() & Qt::ShiftModifier;
                const Selezione presi = SelezionaEtichetteFinestra(Disegno, *SelezioneInput, 71, grafico, Ancora.x,
                                                                   Ancora.y, Corrente.x, Corrente.y, shift);
                for (const ElementoSelezione& e : presi)
                    DisegnaContornoEtichetta(*grafica_, Disegno, e.Tipo, e.Indice, 0, 0);
            }
            ChiudiGrafico();
            ImpostaModoEditOutput(70);
            break;
        }
        case 72: {
            if (destro || !Posto(Corrente)) {
                suite::Bip();
            } else {
                // The offset in world units is added to what the label already has: from (10, 5)
                // to (12, 8) DX grows by 2 and DY by 3. Selected labels that don't belong to the
                // clicked graph are passed over.
                const double dx = Corrente.x - Ancora.x, dy = Corrente.y - Ancora.y;
                bool spostate = false;
                for (const ElementoSelezione& e : *SelezioneInput) {
                    if (grafico == 1 && e.Tipo != 11) continue;
                    if (e.Tipo == 9) {
                        if (grafico != 2 || e.Indice < 1 || e.Indice > std::min(v.NEtichetteVarie, MaxEtichetteVarie))
                            continue;
                        EtichettaVaria& l = v.EtichetteVarie[static_cast<std::size_t>(e.Indice)];
                        l.DX += dx;
                        l.DY += dy;
                        spostate = true;
                    } else if (Etichetta* l = grafico == 2 && e.Tipo == 11 ? nullptr : EtichettaDi(e.Tipo, e.Indice)) {
                        l->DX += dx;
                        l->DY += dy;
                        spostate = true;
                    }
                }
                if (spostate) Modificato();
            }
            // Reached after a refused move too: the drag ends and the redraw shows the labels
            // where the data now put them.
            RidisegnaGraficoAttivo(grafico);
            ImpostaModoEditOutput(0);
            break;
        }
        default:
            if (destro && ModoEditOutput == 0)
                if (QMenu* m = MenuGrafico(grafico)) m->popup(event->globalPosition().toPoint());
            break;
    }
}

}  // namespace dorvan
