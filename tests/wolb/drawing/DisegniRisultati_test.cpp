// The paint dispatcher, the finite-element model drawing and the result
// drawings, on a recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/Canvas.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "wolb/input/DisegniWOLB.h"

namespace wolb {
namespace {

constexpr double pi = std::numbers::pi;
using suite::DrawOp;

/// Two 8-node squares of side 2 side by side (structural element 1), two load
/// conditions, the view of slot `vista`, 10 pixels per unit about (300, 200).
struct Banco {
    ProgrammaWOLB programma;
    suite::GrafA grafica;
    suite::RecordingCanvas canvas;
    RisultatiVOMA r;
    EstremiRisultati estremi;
    DisegniWOLB d{programma, grafica, r, estremi};
    ProgettoPiastra& p = programma.progetto;

    Banco() {
        grafica.ImpostaCanvas(canvas);
        grafica.AbilitaDisegno(1);
        grafica.CodiceDispositivo = 1004;
        grafica.ScalaX = 10;
        grafica.ScalaY = -10;
        grafica.ImpostaTrasformazione(0, 0, 300, 200);
        d.Simboli.LarghezzaDisegno = 600;
        d.Simboli.AltezzaDisegno = 400;
        programma.disegno.TolleranzeGrafiche = {0.25, 0.5, 1, 0};
        programma.opzioni.ColoriCondizioni[1] = 0x0000FF;
        programma.opzioni.ColoriCondizioni[2] = 0x00FF00;
        programma.opzioni.ColoriElementi[1] = 0x804020;
        programma.opzioni.Colori[ColVincoli] = 0x404080;
        for (auto& s : p.ElementiStrutturali.Visibili) s.fill(true);
        p.ElementiStrutturali.Num = 1;
        p.NumCondizioni = 2;
        for (auto& c : p.CondizioniVisibili) c.fill(true);
        for (auto& o : p.OpzioniVistaModello) o.fill(false);
        Quadrato(0, 0);
        Quadrato(2, 0);
        p.VincoliNodi.assign(p.NumNodi + 1, {});
        p.ParametriCreazione.InputDaPiastra = false;
        CostruisciLatiModello(programma, d.Viste.Lati);
    }
    int Nodo(double x, double y) {
        for (int i = 1; i <= p.NumNodi; ++i)
            if (p.NodoX[i] == x && p.NodoY[i] == y) return i;
        p.NodoX.resize(p.NumNodi + 1);
        p.NodoY.resize(p.NumNodi + 1);
        p.NodoX.push_back(x);
        p.NodoY.push_back(y);
        return ++p.NumNodi;
    }
    void Quadrato(double x, double y) {
        // Node 1 at (+1, +1) of the element's natural co-ordinates, then clockwise.
        const double px[8] = {2, 2, 2, 1, 0, 0, 0, 1}, py[8] = {2, 1, 0, 0, 0, 1, 2, 2};
        std::array<int, 9> n{};
        for (int k = 0; k < 8; ++k) n[k + 1] = Nodo(x + px[k], y + py[k]);
        const int e = ++p.NumElementi;
        p.ElemNumNodi.resize(e + 1);
        p.ElemNodi.resize(e + 1);
        p.ElemGruppo.resize(e + 1, 1);
        p.ElemStrutturale.resize(e + 1, 1);
        p.ElemNumNodi[e] = 8;
        p.ElemNodi[e] = n;
        p.ElemGruppo[e] = 1;
        p.ElemStrutturale[e] = 1;
    }
    /// Sizes the store: one point per element at its centre, values zero.
    void Risultati() {
        const int C = p.NumCondizioni, N = p.NumNodi, E = p.NumElementi;
        r.NumCondizioni = C;
        r.NumNodi = N;
        r.NumElementi = E;
        r.NPuntiTotale = E;
        r.NNodiElementiTotale = 8 * E;
        r.NumPunti.assign(E + 1, 1);
        r.NumNodiEl.assign(E + 1, 8);
        r.PrimoPunto.assign(E + 1, 0);
        r.PrimoNodoEl.assign(E + 1, 0);
        r.PuntoIntX.assign(E + 1, 0);
        r.PuntoIntY.assign(E + 1, 0);
        for (int e = 1; e <= E; ++e) {
            r.PrimoPunto[e] = e - 1;
            r.PrimoNodoEl[e] = 8 * (e - 1);
            r.PuntoIntX[e] = 2 * e - 1;
            r.PuntoIntY[e] = 1;
        }
        const std::size_t nodi = std::size_t(C + 1) * (N + 1), punti = std::size_t(C + 1) * (E + 1);
        for (auto* t : {&r.SpostamentoWz, &r.RotazioneRx, &r.RotazioneRy, &r.ReazioneZ, &r.ReazioneMx, &r.ReazioneMy,
                        &r.PressioneSuolo})
            t->assign(nodi, 0);
        r.SollecitazioniPunti.assign(punti, {});
        for (auto* t : {&r.MomentoM1, &r.MomentoM2, &r.AngoloAlfa}) t->assign(punti, 0);
        r.SollecitazioniNodi.assign(std::size_t(C + 1) * (8 * E + 1), {});
    }
    std::vector<DrawOp> Operazioni(DrawOp::Kind k) const {
        std::vector<DrawOp> v;
        for (const auto& op : canvas.operations())
            if (op.kind == k) v.push_back(op);
        return v;
    }
    std::vector<DrawOp> Linee(suite::Colore colore) const {
        std::vector<DrawOp> v;
        for (const auto& op : Operazioni(DrawOp::Line))
            if (op.pen.color == colore) v.push_back(op);
        return v;
    }
    std::vector<std::string> Testi() const {
        std::vector<std::string> v;
        for (const auto& op : Operazioni(DrawOp::Text)) v.push_back(op.text);
        return v;
    }
    /// The vertical reactions of condition 1 drawn in slot 4 seen from the
    /// given rotations, one decimal.
    void Reazioni(double rotX, double rotZ) {
        programma.disegno.ModelloVOMAModificato = true;
        p.CondizioniVisibili[4][2] = false;
        programma.opzioni.Decimali[DecTotaliCarichi] = 1;
        Vista(4, rotX, rotZ);
        ImpostaFlagDisegno(p, d.Viste.Lati, 4, d.Viste.Flag);
        d.Risultati.DisegnaReazioni(0);
    }
    void Vista(int s, double rotX, double rotZ) {
        p.RotazioneXVista[s] = rotX;
        p.RotazioneZVista[s] = rotZ;
        programma.disegno.VistaImpostata = -1;
        d.Viste.ImpostaVista(s);
    }
};

TEST(Dispatcher, ChoosesThePaintersBySlotModeAndFlags) {
    ProgettoPiastra p;
    std::vector<std::string> chiamate;
    PittoriVista pittori;
    pittori.Piastra = [&](int s) { chiamate.push_back("piastra" + std::to_string(s)); };
    pittori.Modello = [&](int s, bool b) { chiamate.push_back("modello" + std::to_string(s) + (b ? "b" : "")); };
    pittori.Griglia = [&] { chiamate.push_back("griglia"); };
    pittori.Assi = [&] { chiamate.push_back("assi"); };
    pittori.Diagramma3D = [&](int s, int q) { chiamate.push_back("3d" + std::to_string(s) + std::to_string(q)); };
    pittori.VettoriVerticali = [&](int s, int, const std::vector<bool>&) { chiamate.push_back("vv" + std::to_string(s)); };
    pittori.VettoriOrizzontali = [&](int q, const std::vector<bool>&) { chiamate.push_back("vo" + std::to_string(q)); };
    pittori.Isolinee = [&](int s, int, const std::vector<bool>&) { chiamate.push_back("iso" + std::to_string(s)); };
    pittori.Reazioni = [&](int q) { chiamate.push_back("reazioni" + std::to_string(q)); };
    const auto disegna = [&](int s, int q, int m) {
        chiamate.clear();
        DisegnaVista(p, pittori, s, q, m);
        return chiamate;
    };
    using V = std::vector<std::string>;
    // Slab mode: the model only with "Modello FEM", whatever "Piastra" says.
    p.ParametriCreazione.InputDaPiastra = true;
    p.OpzioniVistaInput[1] = false;
    p.OpzioniVistaInput[2] = false;
    EXPECT_EQ(disegna(0, 0, 0), (V{"piastra0", "griglia"}));
    p.OpzioniVistaInput[2] = true;
    p.OpzioniVistaModello[8][0] = true;
    p.ModelloGenerato = true;
    EXPECT_EQ(disegna(0, 0, 0), (V{"piastra0", "modello0b", "griglia"}));
    // A model generated from an earlier slab is not drawn over the slab.
    p.ModelloGenerato = false;
    EXPECT_EQ(disegna(0, 0, 0), (V{"piastra0", "griglia"}));
    // Model mode: the slab over the model with "Piastra"; "Modello FEM" is not looked at.
    p.ParametriCreazione.InputDaPiastra = false;
    p.OpzioniVistaInput[2] = false;
    p.OpzioniVistaInput[1] = true;
    EXPECT_EQ(disegna(0, 0, 0), (V{"modello0b", "piastra0", "assi"}));
    p.OpzioniVistaInput[1] = false;
    EXPECT_EQ(disegna(0, 0, 0), (V{"modello0b", "assi"}));
    // Result slots.
    EXPECT_EQ(disegna(1, 2, 0), (V{"modello1", "3d12"}));
    EXPECT_EQ(disegna(2, 0, 1), (V{"modello2", "vv2"}));
    EXPECT_EQ(disegna(3, 0, 2), (V{"modello3", "iso3"}));
    EXPECT_EQ(disegna(2, 3, 3), (V{"modello2", "vo3"}));
    EXPECT_EQ(disegna(1, 0, 3), (V{"modello1"}));
    EXPECT_EQ(disegna(3, 0, 3), (V{"modello3"}));
    EXPECT_EQ(disegna(2, 0, 7), (V{"modello2"}));
    for (int m = 0; m <= 4; ++m) EXPECT_EQ(disegna(4, 0, m), (V{"modello4", "reazioni0"}));
    for (int m = 0; m <= 4; ++m) EXPECT_EQ(disegna(5, 1, m), (V{"modello5"}));
}

TEST(FunzioniForma, MapCornersAndCentresToNodesAndCentre) {
    Banco b;
    const auto& p = b.p;
    std::array<double, 9> N{};
    // Quadrilateral: (xi, eta) = (c, b); the nodes' natural co-ordinates, node 1 at (1, 1).
    const double xi[8] = {1, 1, 1, 0, -1, -1, -1, 0}, eta[8] = {1, 0, -1, -1, -1, 0, 1, 1};
    for (int k = 1; k <= 8; ++k) {
        ASSERT_EQ(FunzioniFormaGrafiche(9, 8, 0, eta[k - 1], xi[k - 1], N), 9);
        double x = 0, y = 0, somma = 0;
        for (int j = 1; j <= 8; ++j) {
            x += N[j] * p.NodoX[p.ElemNodi[1][j]];
            y += N[j] * p.NodoY[p.ElemNodi[1][j]];
            somma += N[j];
        }
        EXPECT_NEAR(somma, 1, 1e-15);
        EXPECT_NEAR(x, p.NodoX[p.ElemNodi[1][k]], 1e-14) << k;
        EXPECT_NEAR(y, p.NodoY[p.ElemNodi[1][k]], 1e-14) << k;
    }
    // Triangle: (L1, L2, L3) = (c, a, b); corners 1, 3, 5 and mid-sides 2, 4, 6.
    const std::array<std::array<double, 3>, 6> L{{{1, 0, 0}, {0.5, 0.5, 0}, {0, 1, 0}, {0, 0.5, 0.5}, {0, 0, 1}, {0.5, 0, 0.5}}};
    for (int k = 1; k <= 6; ++k) {
        ASSERT_EQ(FunzioniFormaGrafiche(4, 6, L[k - 1][1], L[k - 1][2], L[k - 1][0], N), 4);
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(N[j], j == k ? 1 : 0, 1e-15) << k << j;
    }
    EXPECT_EQ(FunzioniFormaGrafiche(5, 8, 0.3, 0.3, 0.3, N), 0);
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(N[j], 0);

    // Centres: a quadrilateral's centre at xi = eta = 0, a triangle's at the
    // mean of its corners (1/3 each), not at the origin of its co-ordinates.
    Banco t;
    auto& q = t.p;
    const int a = t.Nodo(10, 0), c = t.Nodo(16, 0), e = t.Nodo(10, 9);
    const int m1 = t.Nodo(13, 0), m2 = t.Nodo(13, 4.5), m3 = t.Nodo(10, 4.5);
    const int n = ++q.NumElementi;
    q.ElemNumNodi.push_back(6);
    q.ElemNodi.push_back({0, a, m1, c, m2, e, m3, 0, 0});
    q.ElemStrutturale.push_back(1);
    q.ElemGruppo.push_back(1);
    t.d.Viste.CalcolaCentriElementi();
    EXPECT_NEAR(t.d.Viste.CentroElementoX[1], 1, 1e-14);
    EXPECT_NEAR(t.d.Viste.CentroElementoY[1], 1, 1e-14);
    EXPECT_NEAR(t.d.Viste.CentroElementoX[n], (10 + 16 + 10) / 3.0, 1e-13);
    EXPECT_NEAR(t.d.Viste.CentroElementoY[n], 3, 1e-13);
}

TEST(Modello, SlabModeFadesTheModel) {
    Banco b;
    auto& p = b.p;
    for (int k : {2, 4, 5, 6}) p.OpzioniVistaModello[k][0] = true;
    p.VincoliNodi[1].Codici[0] = 1;
    p.NumeriCarichiVOMA[CarNodali] = 1;
    p.CarichiNodali = {{}, {1, 3, {-10, 0, 0}}};
    p.StatoSelezione.Viste[0][2].Visibile = true;
    const suite::Colore elemento = 0x804020, vincoli = 0x404080;

    p.ParametriCreazione.InputDaPiastra = true;
    b.Vista(0, 0, 0);
    b.d.Modello.DisegnaModello(0, false);
    // 7 edges (2 squares share one), each two pieces, lightened.
    EXPECT_EQ(b.Linee(suite::GrafA::SchiarisciColore(elemento)).size(), 14u);
    EXPECT_TRUE(b.Linee(elemento).empty());
    const auto poligoni = b.Operazioni(DrawOp::Polygon);
    ASSERT_FALSE(poligoni.empty());   // the support's faces
    for (const auto& op : poligoni) {
        EXPECT_EQ(op.pen.color, suite::GrafA::SchiarisciColore(vincoli));
        EXPECT_TRUE(op.brush.clear);
    }
    EXPECT_TRUE(b.Operazioni(DrawOp::Ellipse).empty());
    EXPECT_TRUE(b.Operazioni(DrawOp::Rectangle).empty());

    // Model mode: full colours, fills, the load arrow, the markers and the box.
    b.canvas.clear();
    p.ParametriCreazione.InputDaPiastra = false;
    b.d.Modello.DisegnaModello(0, false);
    EXPECT_EQ(b.Linee(elemento).size(), 14u);
    int riempimenti = 0;
    for (const auto& op : b.Operazioni(DrawOp::Polygon))
        if (op.points.size() == 8 && op.pen.color == elemento) ++riempimenti;
    EXPECT_EQ(riempimenti, 2);
    EXPECT_FALSE(b.Operazioni(DrawOp::Ellipse).empty());
    EXPECT_FALSE(b.Operazioni(DrawOp::Rectangle).empty());
}

TEST(Modello, FillsShrinkToNineTenthsAndOutlineOnlyKeepsTheBorder) {
    Banco b;
    auto& p = b.p;
    p.OpzioniVistaModello[4][0] = true;
    b.Vista(0, 0, 0);
    b.d.Modello.DisegnaModello(0, true);
    // The shared side (x = 2) is not a border: 6 border edges of two pieces.
    EXPECT_EQ(b.Linee(0x804020).size(), 12u);
    for (const auto& op : b.Linee(0x804020)) EXPECT_FALSE(op.points[0].x == 320 && op.points[1].x == 320);
    // The first element's fill: its corners at 0.9 of the half side about (1, 1).
    std::vector<suite::Point> attesi;
    for (const auto& [x, y] : {std::pair{0.1, 0.1}, {0.1, 1.0}, {0.1, 1.9}, {1.0, 1.9}, {1.9, 1.9}, {1.9, 1.0}, {1.9, 0.1}, {1.0, 0.1}})
        attesi.push_back({static_cast<int>(std::lround(300 + 10 * x)), static_cast<int>(std::lround(200 - 10 * y))});
    bool trovato = false;
    for (const auto& op : b.Operazioni(DrawOp::Polygon)) trovato = trovato || op.points == attesi;
    EXPECT_TRUE(trovato);
}

// A model being edited may name nodes it does not have: the nodes of the
// second square deleted under it (the sides still those of before), or an
// element typed with a node number not yet entered. Only the sides and fills
// whose nodes exist are drawn; nothing is read past the nodes.
TEST(Modello, SidesAndFillsOfMissingNodesAreNotDrawn) {
    Banco b;
    auto& p = b.p;
    p.OpzioniVistaModello[4][0] = true;
    const suite::Colore elemento = 0x804020;
    const auto riempimenti = [&](const Banco& banco) {
        int n = 0;
        for (const auto& op : banco.Operazioni(DrawOp::Polygon)) n += op.points.size() == 8 && op.pen.color == elemento;
        return n;
    };
    ASSERT_EQ(p.NumNodi, 13);  // the first square's 8 nodes, then 5 of the second

    const int tutti = p.NumNodi;
    p.NumNodi = 8;
    p.NodoX.resize(9);
    p.NodoY.resize(9);
    p.VincoliNodi.resize(9);
    b.Vista(0, 0, 0);
    b.d.Modello.DisegnaModello(0, false);
    EXPECT_EQ(b.Linee(elemento).size(), 8u);  // the first square's 4 sides, two pieces each
    EXPECT_EQ(riempimenti(b), 1);

    // All nodes back, the second square's third node a number never entered.
    Banco c;
    c.p.OpzioniVistaModello[4][0] = true;
    ASSERT_EQ(c.p.NumNodi, tutti);
    c.p.ElemNodi[2][3] = 99;
    CostruisciLatiModello(c.programma, c.d.Viste.Lati);
    c.Vista(0, 0, 0);
    c.d.Modello.DisegnaModello(0, false);
    // 7 sides less the two of the second square through that node.
    EXPECT_EQ(c.Linee(elemento).size(), 10u);
    EXPECT_EQ(riempimenti(c), 1);
}

TEST(Modello, ZeroLoadsDrawNoArrowAndRotationsDropTextsAndBoxes) {
    Banco b;
    auto& p = b.p;
    for (int k : {1, 2, 3, 5}) p.OpzioniVistaModello[k][0] = true;
    p.NumeriCarichiVOMA[CarNodali] = 1;
    p.CarichiNodali = {{}, {1, 3, {0, 0, 0}}};
    p.StatoSelezione.Viste[0][1].Visibile = true;
    b.Vista(0, 0, 0);
    EXPECT_EQ(b.d.Modello.MassimaForzaNodale(), 0);
    b.d.Modello.DisegnaModello(0, false);
    EXPECT_TRUE(b.Operazioni(DrawOp::Polygon).empty());
    EXPECT_FALSE(b.Testi().empty());

    b.canvas.clear();
    b.d.Viste.RotazioneInCorso = true;
    b.d.Modello.DisegnaModello(0, false);
    EXPECT_TRUE(b.Testi().empty());
    EXPECT_TRUE(b.Operazioni(DrawOp::Rectangle).empty());
    EXPECT_EQ(b.Operazioni(DrawOp::Ellipse).size(), static_cast<std::size_t>(p.NumNodi));

    // Reactions count toward the largest force only while the results are valid.
    b.Risultati();
    b.r.ReazioneZ[b.r.IndiceNodo(2, 4)] = -7.5;
    EXPECT_EQ(b.d.Modello.MassimaForzaNodale(), 0);
    b.programma.disegno.ModelloVOMAModificato = true;
    EXPECT_EQ(b.d.Modello.MassimaForzaNodale(), 7.5);
}

TEST(Modello, BoxesAreStoredOnScreenAndIsolineModeKeepsOneCondition) {
    Banco b;
    auto& p = b.p;
    p.IndiceVista = 1;
    p.SceltaRisultato.Modo[1] = 2;
    p.NumCondizioni = 3;
    p.StatoSelezione.Viste[1][2].Visibile = true;
    p.CondizioniVisibili[1][1] = false;
    b.Vista(1, 0, 0);
    b.d.Modello.DisegnaModello(1, false);
    EXPECT_EQ(b.d.Modello.RiquadriMenu[1][1], Riquadro{});   // a picture stores nothing
    EXPECT_FALSE(p.CondizioniVisibili[1][1]);
    EXPECT_TRUE(p.CondizioniVisibili[1][2]);
    EXPECT_FALSE(p.CondizioniVisibili[1][3]);
    b.grafica.CodiceDispositivo = 4;
    b.d.Modello.DisegnaModello(1, false);
    EXPECT_GT(b.d.Modello.RiquadriMenu[1][1].Destra, b.d.Modello.RiquadriMenu[1][1].Sinistra);
}

TEST(Risultati, FirstUseOfAZeroScaleDrawsTheLargestValueAsLongAsDimGraficaGrande) {
    Banco b;
    auto& p = b.p;
    b.Risultati();
    // Node 3 (2, 0) carries the largest displacement of condition 1.
    const int nodo = b.p.ElemNodi[1][3];
    b.r.SpostamentoWz[b.r.IndiceNodo(1, nodo)] = -0.02;
    b.r.SpostamentoWz[b.r.IndiceNodo(1, b.p.ElemNodi[1][1])] = 0.005;
    b.estremi.CalcolaEstremi(p, b.r);
    p.CondizioniVisibili[1][2] = false;
    p.ScaleRisultati[1] = 0;
    // Side view: screen y is the height z.
    b.Vista(1, -pi / 2, 0);
    ImpostaFlagDisegno(p, b.d.Viste.Lati, 1, b.d.Viste.Flag);
    b.d.Risultati.DisegnaDiagramma3D(1, 0);
    EXPECT_DOUBLE_EQ(p.ScaleRisultati[1], 0.02 / 1.0);
    // The displacement is positive downwards: the largest value, -0.02 (an
    // uplift), 1 unit (10 pixels) above the plane, the sag of 0.005 1/4 below,
    // both at x = 2 (pixel 320).
    const auto estremo = [&](int y) {
        for (const auto& op : b.Linee(0x0000FF))
            for (const auto& q : op.points)
                if (q.x == 320 && q.y == y) return true;
        return false;
    };
    EXPECT_TRUE(estremo(200 - 10));
    EXPECT_TRUE(estremo(202) || estremo(203));
    // Labels of the extremes, with unit; none with no structural element shown.
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = "cm";
    b.programma.opzioni.Decimali[DecSpostamenti] = 3;
    b.canvas.clear();
    b.d.Risultati.DisegnaDiagramma3D(1, 0);
    const auto testi = b.Testi();
    EXPECT_NE(std::find(testi.begin(), testi.end(), "-0.020 [cm]"), testi.end());
    EXPECT_NE(std::find(testi.begin(), testi.end(), "0.005 [cm]"), testi.end());
    b.canvas.clear();
    p.ElementiStrutturali.Visibili[1].fill(false);
    b.d.Risultati.DisegnaDiagramma3D(1, 0);
    EXPECT_TRUE(b.Testi().empty());
    EXPECT_FALSE(b.Linee(0x0000FF).empty());
}

TEST(Risultati, HorizontalVectorsUseTheMomentScaleAndSomeQuantitiesDrawNothing) {
    Banco b;
    auto& p = b.p;
    b.Risultati();
    p.CondizioniVisibili[2][2] = false;
    b.r.SollecitazioniPunti[b.r.IndicePunto(1, 1, 1)] = {40, 0, 0, 5, 0};
    b.estremi.CalcolaEstremi(p, b.r);
    p.ScaleRisultati[4] = 20;   // 20 moment units per drawing unit
    p.ScaleRisultati[6] = 1;    // the shear scale is not used here
    b.Vista(2, 0, 0);
    ImpostaFlagDisegno(p, b.d.Viste.Lati, 2, b.d.Viste.Flag);
    b.d.Risultati.DisegnaVettoriOrizzontali(3, p.SelezioneElementi[2]);
    // Vx = 5 at (1, 1): 5 / 20 = 0.25 units = 2.5 pixels centred on the point
    // (310, 190), along x; the zero value of the other element gives a dot.
    int vettori = 0;
    for (const auto& op : b.Linee(0x0000FF))
        if (op.points[0].y == 190 && op.points[1].y == 190 && std::abs(op.points[1].x - op.points[0].x) >= 2 &&
            std::abs(op.points[1].x - op.points[0].x) <= 3 && std::abs(op.points[0].x + op.points[1].x - 620) <= 1)
            ++vettori;
    EXPECT_EQ(vettori, 1);
    for (int q : {2, 6}) {
        b.canvas.clear();
        b.d.Risultati.DisegnaVettoriOrizzontali(q, p.SelezioneElementi[2]);
        EXPECT_TRUE(b.Operazioni(DrawOp::Line).empty()) << q;
    }
    b.Vista(2, -pi / 2, 0);
    for (int q : {5, 6}) {
        b.canvas.clear();
        b.d.Risultati.DisegnaDiagramma3D(2, q);
        for (const auto& op : b.Linee(0x0000FF)) EXPECT_EQ(op.points[0].y, op.points[1].y) << q;   // a flat surface
    }
    b.canvas.clear();
    b.d.Risultati.DisegnaVettoriVerticali(3, 0, p.SelezioneElementi[3]);
    EXPECT_TRUE(b.canvas.operations().empty());
}

TEST(Risultati, IsolineColoursAndLevelLabels) {
    Banco b;
    auto& p = b.p;
    p.CondizioniVisibili[1].fill(false);
    p.CondizioniVisibili[1][1] = true;
    p.OpzioniVistaModello[7][1] = true;
    const auto catena = [](double livello, int n) {
        Isolinea l;
        l.Livello = livello;
        for (int k = 0; k < n; ++k) l.Segmenti.push_back({double(k), 0, double(k + 1), 0});
        return l;
    };
    b.d.Isolinee.IsolineeCalcolate = {catena(-1.5, 4), catena(0, 5), catena(2, 7)};
    b.Vista(1, 0, 0);
    b.d.Risultati.DisegnaIsolinee(1, 0, p.SelezioneElementi[1]);
    EXPECT_EQ(b.Linee(0x008000).size(), 4u);
    EXPECT_EQ(b.Linee(0x000000).size(), 12u);
    const auto testi = b.Operazioni(DrawOp::Text);
    ASSERT_EQ(testi.size(), 2u);   // four segments carry no label
    // Counted from 1, the label sits on segment 2 of 5 (5 / 2 = 2.5, the
    // half to the even 2), which runs from x = 1 to 2, and on segment 4 of 7
    // (3.5 to 4), from x = 3 to 4.
    for (std::size_t k = 0; k < 2; ++k) {
        const double medio = k == 0 ? 1.5 : 3.5;
        const double w = std::abs(b.grafica.MisuraTesto(testi[k].text).x);
        EXPECT_NEAR(testi[k].points[0].x, 300 + 10 * medio - w / 2, 1) << k;
    }
    b.canvas.clear();
    b.d.Viste.RotazioneInCorso = true;
    b.d.Risultati.DisegnaIsolinee(1, 0, p.SelezioneElementi[1]);
    EXPECT_TRUE(b.canvas.operations().empty());
}

TEST(Risultati, ReactionsDrawArrowsWithLabelsOnlyForNonZeroValues) {
    Banco b;
    b.Risultati();
    b.r.ReazioneZ[b.r.IndiceNodo(1, 1)] = 12.5;
    suite::Impostazioni().NomiUnita[suite::Forza] = "kN";
    b.Reazioni(AssonometriaX, AssonometriaZ);
    EXPECT_EQ(b.Testi(), std::vector<std::string>{"12.5 [kN]"});
    EXPECT_FALSE(b.Operazioni(DrawOp::Polygon).empty());
    b.canvas.clear();
    b.d.Risultati.DisegnaReazioni(1);
    EXPECT_TRUE(b.canvas.operations().empty());
}

TEST(Risultati, ReactionLabelsThatWouldCoverEachOtherAreLeftOutLargestFirst) {
    // Every node of the two elements reacts, as along a wall: the labels do
    // not lie on each other, the largest is there and every arrow is drawn.
    Banco b;
    auto& p = b.p;
    b.Risultati();
    for (int n = 1; n <= p.NumNodi; ++n) b.r.ReazioneZ[b.r.IndiceNodo(1, n)] = 10.0 + n;
    b.Reazioni(0, 0);
    const std::vector<DrawOp> testi = b.Operazioni(DrawOp::Text);
    ASSERT_FALSE(testi.empty());
    EXPECT_LT(testi.size(), std::size_t(p.NumNodi));
    EXPECT_EQ(testi.front().text.rfind(suite::FormatoFisso(10.0 + p.NumNodi, 16, 1), 0), 0u) << testi.front().text;
    for (std::size_t i = 0; i < testi.size(); ++i)
        for (std::size_t j = i + 1; j < testi.size(); ++j) {
            const suite::PointD a = b.grafica.MisuraTesto(testi[i].text), c = b.grafica.MisuraTesto(testi[j].text);
            const auto& pi = testi[i].points.front();
            const auto& pj = testi[j].points.front();
            const bool lontani = std::abs(pi.x - pj.x) >= std::min(std::abs(a.x), std::abs(c.x)) ||
                                 std::abs(pi.y - pj.y) >= std::min(std::abs(a.y), std::abs(c.y));
            EXPECT_TRUE(lontani) << testi[i].text << " / " << testi[j].text;
        }
}

}  // namespace
}  // namespace wolb
