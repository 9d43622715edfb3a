// View geometry, edge table, interaction modes and the selection list of the
// slab drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/Canvas.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/GraficiWOLB.h"
#include "wolb/drawing/VisteWOLB.h"
#include "wolb/input/ModiWOLB.h"

namespace wolb {
namespace {

// These tests run the slab drawing code against small models and fake surroundings and compare the
// results with hand-computed values. The view, rotation, extent and side-table tests build a
// Modello, add squares whose coinciding nodes are merged, and then call the methods of its view
// object, which works on the model and graph held beside it. The side table has to be built after
// the squares are added and before the drawing flags are derived from it. Rotation runs on a fake
// clock, so its frame counts do not depend on the machine. The mode and selection tests need no
// model, only a StatoModi and a window that records what it is told.
constexpr double piViste = std::numbers::pi;

/// A model of quadrilaterals given by their eight nodes; nodes on a grid.
struct Modello {
    ProgrammaWOLB programma;
    suite::GrafA grafica;
    suite::RecordingCanvas canvas;
    // Declared after programma and grafica because members are initialised in declaration order,
    // and both must exist when they are passed in here.
    VisteWOLB viste{programma, grafica};

    Modello() {
        grafica.ImpostaCanvas(canvas);
        grafica.AbilitaDisegno(1);
        // Element numbers start at 1, so ten entries cover elements 1 to 9; the largest model here
        // has five.
        for (auto& s : programma.progetto.SelezioneElementi) s.assign(10, false);
        for (auto& v : programma.progetto.ElementiStrutturali.Visibili) v.fill(true);
    }
    // Returns the 1-based number of the node at (x, y), adding it if absent. The exact comparison
    // is what joins neighbouring squares: Quadrato(0, 0) makes 8 nodes, and Quadrato(2, 0) reuses
    // the three at x = 2 and adds 5, giving 13. Looking up a point that is not in the model
    // therefore changes the model.
    int Nodo(double x, double y) {
        auto& p = programma.progetto;
        // Keeps the unused slot 0 in place, so that the push_back below lands exactly at index
        // NumNodi + 1.
        p.NodoX.resize(p.NumNodi + 1);
        p.NodoY.resize(p.NumNodi + 1);
        for (int i = 1; i <= p.NumNodi; ++i)
            if (p.NodoX[i] == x && p.NodoY[i] == y) return i;
        p.NodoX.push_back(x);
        p.NodoY.push_back(y);
        return ++p.NumNodi;
    }
    /// A square of side 2 with its lower-left corner at (x, y), nodes counter-clockwise.
    void Quadrato(double x, double y, int gruppo, int nodi = 8) {
        auto& p = programma.progetto;
        // Corners and mid-side nodes alternate: after the shift to n[k + 1], odd positions are
        // corners and even ones mid-side nodes. The nodi argument changes only the stored node
        // count; all eight nodes are created regardless.
        const double px[8] = {0, 1, 2, 2, 2, 1, 0, 0}, py[8] = {0, 0, 0, 1, 2, 2, 2, 1};
        std::array<int, 9> n{};
        for (int k = 0; k < 8; ++k) n[k + 1] = Nodo(x + px[k], y + py[k]);
        p.NumElementi++;
        p.ElemNumNodi.resize(p.NumElementi + 1);
        p.ElemNodi.resize(p.NumElementi + 1);
        p.ElemGruppo.resize(p.NumElementi + 1);
        p.ElemStrutturale.resize(p.NumElementi + 1);
        p.ElemNumNodi[p.NumElementi] = nodi;
        p.ElemNodi[p.NumElementi] = n;
        p.ElemGruppo[p.NumElementi] = gruppo;
    }
    void Lati() { CostruisciLatiModello(programma, viste.Lati); }
};

TEST(Proiezione, PlanViewIsIdentityAndAxonometryInvertsOnThePlane) {
    Modello m;
    auto& p = m.programma.progetto;
    m.viste.ImpostaVista(0);
    // The height 7 must have no effect in plan view.
    const suite::PointD a = m.viste.ProiettaVista(3.5, -2.25, 7);
    EXPECT_EQ(a.x, 3.5);
    EXPECT_EQ(a.y, -2.25);
    const suite::PointD b = m.viste.VistaAPiano(0, a.x, a.y);
    EXPECT_EQ(b.x, 3.5);
    EXPECT_EQ(b.y, -2.25);

    p.RotazioneXVista[1] = AssonometriaX;
    p.RotazioneZVista[1] = AssonometriaZ;
    m.viste.ImpostaVista(1);
    EXPECT_EQ(m.programma.disegno.VistaImpostata, 1);
    // The coefficients from the angles, independently.
    const double X = -5 * piViste / 16, Z = 3 * piViste / 16;
    // Traced: cos Z = 0.8315, sin Z = 0.5556, cos X = 0.5556 and sin X = -0.8315, so (1, 2, 3)
    // goes to about (-0.280, 3.727). Since sin X is negative, height raises the point on the
    // drawing.
    const suite::PointD c = m.viste.ProiettaVista(1, 2, 3);
    EXPECT_NEAR(c.x, std::cos(Z) * 1 - std::sin(Z) * 2, 1e-14);
    EXPECT_NEAR(c.y, std::sin(Z) * std::cos(X) + 2 * std::cos(Z) * std::cos(X) - 3 * std::sin(X), 1e-14);
    for (const auto& [x, y] : {std::pair{12.5, -3.0}, {0.0, 0.0}, {-700.0, 420.0}}) {
        // Height 0, because two view coordinates cannot determine three: VistaAPiano returns the
        // point of the plane z = 0.
        const suite::PointD v = m.viste.ProiettaVista(x, y, 0);
        const suite::PointD q = m.viste.VistaAPiano(1, v.x, v.y);
        EXPECT_NEAR(q.x, x, 1e-12);
        EXPECT_NEAR(q.y, y, 1e-12);
    }
    // A screen point goes back through the graph's transform.
    m.grafica.ImpostaTrasformazione(2, -2, 100, 50);
    const suite::PointD s = m.viste.ProiettaSchermo(12.5, -3, 0);
    const suite::PointD q = m.viste.SchermoAVista(1, s.x, s.y);
    EXPECT_NEAR(q.x, 12.5, 1e-12);
    EXPECT_NEAR(q.y, -3, 1e-12);
    EXPECT_THROW(m.viste.VistaAPiano(6, 0, 0), std::out_of_range);
}

TEST(Proiezione, DepthOrderIsByDecreasingV) {
    Modello m;
    m.Quadrato(0, 0, 1);
    m.Quadrato(0, 2, 1);
    m.viste.ImpostaVista(0);
    const auto& p = m.programma.progetto;
    for (int i = 2; i <= p.NumNodi; ++i)
        EXPECT_GE(p.NodoY[m.viste.OrdineNodi[i - 1]], p.NodoY[m.viste.OrdineNodi[i]]);
    // Equal v: the ascending-u pass's order, left to right.
    EXPECT_EQ(p.NodoY[m.viste.OrdineNodi[1]], 4);
    EXPECT_EQ(p.NodoX[m.viste.OrdineNodi[1]], 0);
    EXPECT_EQ(p.NodoX[m.viste.OrdineNodi[2]], 1);
    // Elements follow the same rule by their centres: element 2 has its centre at v = 3, element 1
    // at v = 1.
    EXPECT_EQ(m.viste.OrdineElementi[1], 2);
    EXPECT_NEAR(m.viste.CentroElementoX[2], 1, 1e-14);
    EXPECT_NEAR(m.viste.CentroElementoY[2], 3, 1e-14);
}

/// A clock that advances by a fixed step at every reading; sleeping advances it too.
struct Orologio {
    // Time t is in days. With passo at 0 a reading does not move the clock; only sleeping, or a
    // test's own callback, does.
    double t = 100, passo = 0;
    int letture = 0, sonni = 0;
    // The callbacks keep references to this clock, the model and the counter, so all three must
    // outlive the returned object.
    AmbienteRotazione Ambiente(Modello& m, int& aggiornamenti) {
        AmbienteRotazione a;
        a.ApriGrafico = [&m](int) { m.grafica.ImpostaTrasformazione(1, -1, 200, 100); };
        a.DimensioniDispositivo = [] { return suite::PointD{400, 200}; };
        a.Aggiorna = [&aggiornamenti] { ++aggiornamenti; };
        a.Adesso = [this] {
            ++letture;
            t += passo;
            return t;
        };
        a.Dormi = [this](int ms) {
            ++sonni;
            // A day has 86400000 ms.
            t += ms / 86400000.0;
        };
        return a;
    }
};

TEST(RuotaVista, NoOpRefusalFramesAndFixedCentre) {
    suite::test::RegistroMessaggi messaggi;
    Modello m;
    auto& p = m.programma.progetto;
    int aggiornamenti = 0;
    Orologio orologio;
    const AmbienteRotazione a = orologio.Ambiente(m, aggiornamenti);

    // Changes of half of 1e-4 count as no change: false is returned without a beep or a redraw.
    EXPECT_FALSE(m.viste.RuotaVista(0, GraficoInput, 0.5e-4, -0.5e-4, a));
    EXPECT_EQ(aggiornamenti, 0);
    // Just past the X limit gives a beep and leaves the view alone. Exactly pi / 2 is accepted
    // further down, so the limit itself is allowed.
    EXPECT_FALSE(m.viste.RuotaVista(0, GraficoInput, piViste / 2 + 1e-9, 0, a));
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(p.RotazioneXVista[0], 0);
    EXPECT_FALSE(m.viste.RuotaVista(0, GraficoInput, 0, -piViste - 1e-9, a));
    EXPECT_EQ(messaggi.bip, 2);

    // An ideal clock: every frame in time, 16 drawn.
    EXPECT_TRUE(m.viste.RuotaVista(0, GraficoInput, piViste / 2, AssonometriaZ, a));
    EXPECT_EQ(aggiornamenti, 16);
    EXPECT_EQ(p.RotazioneXVista[0], piViste / 2);
    EXPECT_EQ(p.RotazioneZVista[0], AssonometriaZ);
    EXPECT_FALSE(m.viste.RotazioneInCorso);
    // The clock stands still while frames are drawn, so the next frame's time can only be reached
    // by sleeping.
    EXPECT_GT(orologio.sonni, 0);
}

TEST(RuotaVista, LateFramesAreSkippedAndTheCentreStays) {
    Modello m;
    auto& p = m.programma.progetto;
    int aggiornamenti = 0;
    Orologio orologio;
    AmbienteRotazione a = orologio.Ambiente(m, aggiornamenti);
    // One frame in days: 8e-6 / 16 = 5e-7, about 43 ms.
    const double passo = 8e-6 / 16;
    // After frame 2 the clock jumps 2.5 frames: frame 3 is late and skipped.
    int frame = 0;
    // Each sleep advances a quarter of a frame whatever was asked, so waiting overshoots by little
    // and cannot itself make a frame late.
    a.Dormi = [&](int) { orologio.t += passo / 4; };
    a.Aggiorna = [&] {
        ++aggiornamenti;
        if (++frame == 2) orologio.t += passo * 2.5;
    };
    // The screen centre (200, 100) shows the plan point (10, 20) of the plan view.
    m.grafica.ScalaX = 2;
    m.grafica.ScalaY = -2;
    a.ApriGrafico = [&m](int) { m.grafica.ImpostaTrasformazione(10, 20, 200, 100); };
    m.viste.ImpostaVista(0);
    EXPECT_TRUE(m.viste.RuotaVista(0, GraficoInput, AssonometriaX, AssonometriaZ, a));
    // 16 frames less the skipped one; the final angles are still reached exactly.
    EXPECT_EQ(aggiornamenti, 15);
    EXPECT_EQ(p.RotazioneXVista[0], AssonometriaX);
    EXPECT_EQ(p.RotazioneZVista[0], AssonometriaZ);
    // The window centre is the plan point's projection in the new view.
    const double X = -5 * piViste / 16, Z = 3 * piViste / 16;
    // With the point (10, 20) at height 0 the centre is about (-2.797, 12.325).
    EXPECT_NEAR(m.viste.CentroVistaX(0), std::cos(Z) * 10 - std::sin(Z) * 20, 1e-12);
    EXPECT_NEAR(m.viste.CentroVistaY(0), (std::sin(Z) * 10 + std::cos(Z) * 20) * std::cos(X), 1e-12);
}

TEST(Estensione, DefaultsForNothingOrOnePointAndMergeForNegativeSlot) {
    Modello m;
    auto& o = m.programma.opzioni;
    double x1, y1, x2, y2;
    m.viste.CalcolaEstensione(1, x1, y1, x2, y2);  // plan view in slot 1
    EXPECT_EQ(x1, o.GrigliaXMin);
    EXPECT_EQ(y2, o.GrigliaYMax);
    const double d = std::hypot(o.GrigliaXMax - o.GrigliaXMin, o.GrigliaYMax - o.GrigliaYMin);
    // The three symbol sizes follow the diagonal of the extent, in the ratio 2 : 1 : 4.
    EXPECT_DOUBLE_EQ(m.viste.DimGraficaMedia(), d / 200);
    EXPECT_DOUBLE_EQ(m.viste.DimGraficaPiccola(), d / 400);
    EXPECT_DOUBLE_EQ(m.viste.DimGraficaGrande(), d / 100);

    // One zone vertex alone in slot 0: one point, the defaults.
    auto& z = m.programma.progetto.Zone[1];
    m.programma.progetto.NumZone = 1;
    z.NumVertici = 1;
    z.Vertici[1] = {5, 5};
    m.viste.CalcolaEstensione(0, x1, y1, x2, y2);
    EXPECT_EQ(x2, o.GrigliaXMax);

    // A model beyond the defaults on the right: slot 1 alone and merged.
    m.Quadrato(2500, 0, 1);
    m.Lati();
    m.viste.CalcolaEstensione(1, x1, y1, x2, y2);
    // Slot 1 on its own takes in neither the default grid nor the zone vertex of slot 0.
    EXPECT_EQ(x1, 2500);
    EXPECT_EQ(x2, 2502);
    // The negative argument joins model and defaults: only the right edge moves, to 2500 + 2, as
    // the square lies within the grid in y.
    m.viste.CalcolaEstensione(-2, x1, y1, x2, y2);
    EXPECT_EQ(x1, o.GrigliaXMin);
    EXPECT_EQ(y1, o.GrigliaYMin);
    EXPECT_EQ(x2, 2502);
    EXPECT_EQ(y2, o.GrigliaYMax);
}

TEST(LatiModello, SharedSidesGroupsBordersAndBadElements) {
    {
        Modello m;
        m.Quadrato(0, 0, 1);
        m.Quadrato(2, 0, 1);
        m.Lati();
        const auto& l = m.viste.Lati;
        // Two squares of four sides with one in common: 4 + 4 - 1 = 7. A fatal check, since the
        // loop below reads sides 1 to 7.
        ASSERT_EQ(l.NumLati, 7);
        EXPECT_EQ(m.programma.disegno.NumLatiModello, 7);
        int bordi = 0;
        for (int k = 1; k <= 7; ++k) {
            const int* n = l.NodiLato(k);
            // Both squares run counter-clockwise and so pass the shared side in opposite
            // directions; putting the lower end node first gives it one orientation.
            EXPECT_LT(n[0], n[2]);
            bordi += l.BordoLato[k];
            if (!l.BordoLato[k]) {
                const auto& p = m.programma.progetto;
                EXPECT_EQ(p.NodoX[n[0]], 2);
                EXPECT_EQ(p.NodoX[n[2]], 2);
                EXPECT_EQ(l.ElementiLato[1][k], 2);
            }
        }
        EXPECT_EQ(bordi, 6);
        // Borders only: no element drawn whole; the inner side's mid node not drawn.
        auto& p = m.programma.progetto;
        p.OpzioniVistaModello[8][1] = true;
        ImpostaFlagDisegno(p, l, 1, m.viste.Flag);
        EXPECT_EQ(std::count(m.viste.Flag.ElementoDisegnato.begin(), m.viste.Flag.ElementoDisegnato.end(), true), 0);
        // Node (2, 1) lies only on the inner side, while (2, 0) is also an end of border sides and
        // stays drawn.
        EXPECT_FALSE(m.viste.Flag.NodoDisegnato[m.Nodo(2, 1)]);
        EXPECT_TRUE(m.viste.Flag.NodoDisegnato[m.Nodo(2, 0)]);
        p.OpzioniVistaModello[8][1] = false;
        // The shared side belongs to element 2: hiding it hides the side.
        p.ElemStrutturale[2] = 3;
        p.ElementiStrutturali.Visibili[1][3] = false;
        ImpostaFlagDisegno(p, l, 1, m.viste.Flag);
        EXPECT_TRUE(m.viste.Flag.ElementoDisegnato[1]);
        EXPECT_FALSE(m.viste.Flag.ElementoDisegnato[2]);
        EXPECT_FALSE(p.SelezioneElementi[1][2]);
        // Of the 7 sides, the four of element 2 disappear, the shared one included, leaving three
        // of element 1.
        EXPECT_EQ(std::count(m.viste.Flag.LatoDisegnato.begin(), m.viste.Flag.LatoDisegnato.end(), true), 3);
    }
    {
        Modello m;
        m.Quadrato(0, 0, 1);
        m.Quadrato(2, 0, 2);
        m.Lati();
        int bordi = 0;
        for (int k = 1; k <= m.viste.Lati.NumLati; ++k) bordi += m.viste.Lati.BordoLato[k];
        // The change of group across x = 2 turns the shared side into a border too, so all 7
        // count.
        EXPECT_EQ(bordi, 7);
    }
    {
        // Unconnected quadrilaterals: four sides each fit the table.
        Modello m;
        // Squares of side 2 placed 10 apart share no node, hence 5 x 4 = 20 sides.
        for (int i = 0; i < 5; ++i) m.Quadrato(10.0 * i, 0, 1);
        m.Lati();
        EXPECT_EQ(m.viste.Lati.NumLati, 20);
    }
    {
        suite::test::RegistroMessaggi messaggi;
        Modello m;
        m.Quadrato(0, 0, 1);
        // A count of 4 nodes makes the element unacceptable: it is reported and adds no sides, and
        // those of element 1 remain.
        m.Quadrato(2, 0, 1, 4);
        m.Lati();
        EXPECT_FALSE(OperazioneRiuscita());
        EXPECT_EQ(messaggi.bip, 1);
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], " 005 ");
        EXPECT_EQ(m.viste.Lati.NumLati, 4);
    }
}

// Keeps the last value given to each setting and counts all calls together. The pop-up starts at
// -1 so that an explicit reset to 0 can be told from no call.
struct FinestraFinta : FinestraModi {
    bool menu = true;
    CursoreModo cursore = CursoreModo::Normale;
    int popup = -1, chiamate = 0;
    void AbilitaMenu(bool a) override { menu = a, ++chiamate; }
    void Cursore(CursoreModo c) override { cursore = c, ++chiamate; }
    void MenuContestuale(int m) override { popup = m, ++chiamate; }
};

TEST(Modi, SelectionEmptiedFromZeroAndSideEffects) {
    StatoModi s;
    FinestraFinta f;
    CommutaSelezione(s, SelEtichetteZone, 1);
    ImpostaModo(s, &f, InputMode::SelectLabels);
    EXPECT_EQ(s.NumSelezionati, 0);
    EXPECT_FALSE(f.menu);
    EXPECT_EQ(f.cursore, CursoreModo::Mano);
    EXPECT_EQ(f.popup, MenuEtichette);
    CommutaSelezione(s, SelEtichetteZone, 1);
    ImpostaModo(s, &f, InputMode::LabelWindow);
    EXPECT_EQ(s.NumSelezionati, 1);
    EXPECT_EQ(f.cursore, CursoreModo::Croce);
    EXPECT_EQ(f.popup, 0);
    // Returning from the label window keeps the list, whereas entering from the normal mode
    // emptied it above.
    ImpostaModo(s, &f, InputMode::SelectLabels);
    ImpostaModo(s, &f, InputMode::MoveLabels);
    EXPECT_EQ(s.NumSelezionati, 1);
    ImpostaModo(s, &f, InputMode::Normal);
    EXPECT_EQ(s.NumSelezionati, 1);   // the labels' move completed: the list stays
    EXPECT_TRUE(f.menu);
    EXPECT_EQ(f.popup, MenuNormale);
    ImpostaModo(s, &f, InputMode::MoveLoadsBase);
    EXPECT_EQ(s.NumSelezionati, 0);
    EXPECT_EQ(f.cursore, CursoreModo::Croce);
    ImpostaModo(s, &f, InputMode::Normal);
    const int prima = f.chiamate;
    ImpostaModo(s, &f, InputMode::ModelDataDialog);
    EXPECT_EQ(s.ModoInterazione, InputMode::ModelDataDialog);
    EXPECT_EQ(f.chiamate, prima + 1);  // only the pop-up reset of leaving the normal mode
    EXPECT_EQ(f.cursore, CursoreModo::Normale);

    FinestraFinta r;
    CommutaSelezione(s, 20, 2);
    ImpostaModoRisultati(s, &r, ResultsMode::Query);
    EXPECT_EQ(s.NumSelezionati, 0);
    ImpostaModoRisultati(s, &r, ResultsMode::Normal);
    // The result 0 was set by a call, as the fake starts at -1.
    EXPECT_EQ(r.popup, 0);
}

TEST(Selezione, ToggleRemoveShiftFullListAndWindows) {
    StatoModi s;
    // Returns 1 when the item was added, 0 when it was already there and is removed, and -1 when
    // the list is full.
    EXPECT_EQ(CommutaSelezione(s, 71, 4), 1);
    EXPECT_EQ(CommutaSelezione(s, 71, 4), 0);
    EXPECT_EQ(s.NumSelezionati, 0);
    CommutaSelezione(s, 71, 1);
    CommutaSelezione(s, 72, 1);
    CommutaSelezione(s, 20, 9);
    // Removing the first of three moves the others down: 72/1 becomes entry 1 and 20/9 entry 2,
    // without a gap.
    EXPECT_EQ(CommutaSelezione(s, 71, 1), 0);
    EXPECT_EQ(s.NumSelezionati, 2);
    EXPECT_EQ(s.Selezionati[1].Tipo, 72);
    EXPECT_EQ(s.Selezionati[2].Numero, 9);
    // Two entries remain, so numbers from 3 up fill the list exactly. They must differ, since a
    // repeated item would be taken out again.
    for (int i = 3; i <= MaxSelezionati; ++i) CommutaSelezione(s, 73, i);
    EXPECT_EQ(s.NumSelezionati, MaxSelezionati);
    EXPECT_EQ(CommutaSelezione(s, 74, 1), -1);
    EXPECT_EQ(s.NumSelezionati, MaxSelezionati);
    // Removal still works on a full list.
    EXPECT_EQ(CommutaSelezione(s, 73, 3), 0);

    // Points count from 1; slot 0 is filler. The polygon is (1, 1) and (3, 3).
    const double xs[] = {0, 1, 3}, ys[] = {0, 1, 3};
    EXPECT_FALSE(PoligonoInFinestra(0, xs, ys, 0, 0, 0, 10, 10));
    EXPECT_FALSE(PoligonoInFinestra(0, xs, ys, 1, 0, 0, 10, 10));
    // The same window by different pairs of opposite corners. Only (1, 1) lies in 0..2, which is
    // enough with the flag at 1, where one vertex suffices, but not at 0, where every vertex must
    // be inside.
    for (const auto& [x1, y1, x2, y2] : {std::array{0.0, 0.0, 2.0, 2.0}, {2.0, 2.0, 0.0, 0.0}, {0.0, 2.0, 2.0, 0.0}}) {
        EXPECT_TRUE(PoligonoInFinestra(2, xs, ys, 1, x1, y1, x2, y2));
        EXPECT_FALSE(PoligonoInFinestra(2, xs, ys, 0, x1, y1, x2, y2));
    }
    EXPECT_TRUE(PoligonoInFinestra(2, xs, ys, 0, 1, 1, 3, 3));  // bounds included
}

}  // namespace
}  // namespace wolb
