// The generator's groups, restraints, loads and model file, and whole
// generations analysed by the solver.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

#include "fem_helpers.h"
#include "foundation/Initiera.h"
#include "wolb/fem/GeneraModelloVOMA.h"

namespace wolb {
namespace {

using Ingresso = IngressoGeneratore;

std::vector<PuntoPiano> Rettangolo(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

Ingresso Solaio(double a = 600, double b = 400) {
    Ingresso in;
    in.Zone = {{20, Rettangolo(0, 0, a, b), "Solaio"}};
    in.NomiCondizioni = {"Permanenti", "Accidentali"};
    in.DatiGeneraliPiastra = {1, 0, 0, 0, 0, 3e6, 0.2, 1.0, 1.2, 0, 0};
    in.IntestazioneModello = {"Prova", "generatore"};
    in.ParametriCreazione.LineeX = in.ParametriCreazione.LineeY = 6;
    return in;
}

/// Lengths in m and forces in kN in the settings from here on.
suite::ImpostazioniSuite& MetriEKilonewton() {
    auto& imp = suite::Impostazioni();
    imp.Unita[0] = {1, {"cm", "m"}, {0, 0.01}};
    imp.Unita[2] = {1, {"N", "kN"}, {0, 0.001}};
    imp.NomiUnita[0] = "m";
    imp.NomiUnita[2] = "kN";
    return imp;
}

struct Generazione : test::Ambiente {
    GeneratoreVOMA g;
    UscitaGeneratore u;
    DatiVOMA letto;
    void Genera(const Ingresso& in) {
        u = CreaModelloVOMA(in, ctx.CartellaProgetto, g);
        if (u.Scritto) LeggiModelloVOMA(letto, ctx, Nome("LAST.PBB"), false);
    }
};

TEST(GruppiGenerati, RibsAndWallsTakeElementsByTheirValues) {
    struct Caso {
        double pareteH;
        int gruppo, tipo;
    };
    // Zone thickness 20, a rib of height 40 over all of it, then a wall of 30 or 50.
    for (const Caso& caso : {Caso{30, 2, 2}, Caso{50, 3, 3}}) {
        Ingresso in = Solaio(100, 100);
        in.ParametriCreazione.LineeX = in.ParametriCreazione.LineeY = 1;
        in.Nervature = {{{{-50, 50}, {150, 50}}, 400, 40, "Nervatura"}};
        in.Pareti = {{{{-50, 50}, {150, 50}}, {0, 400}, 0, 0, caso.pareteH, "Parete"}};
        Generazione t;
        t.Genera(in);
        ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
        EXPECT_EQ(t.g.NumGruppiGen, 3);
        EXPECT_EQ(t.u.ElementiStrutturali, (std::vector<std::string>{"", "Solaio", "Nervatura", "Parete"}));
        for (std::size_t e = 1; e < t.g.ElementiGen.size(); ++e) {
            const auto& el = t.g.ElementiGen[e];
            if (el.Zona != 1) continue;
            EXPECT_EQ(el.Gruppo, caso.gruppo);
            EXPECT_EQ(el.TipoDecisivo, caso.tipo);
            EXPECT_EQ(el.SegmentoNervatura, 1);
        }
    }
}

TEST(VincoliGenerati, ColumnSpringsAndWallShares) {
    Ingresso in = Solaio(100, 100);
    in.ParametriCreazione.LineeX = in.ParametriCreazione.LineeY = 2;
    in.Pilastri = {{{0, 0}, 30, 50, 0, 0, 300000, 300}, {{100, 0}, 30, 50, M_PI / 2, 0, 300000, 300},
                   {{0, 100}, 30, 50, 0, 1, 300000, 300}, {{100, 100}, 30, 50, 0, 0, 0, 300},
                   {{50, 100}, 30, 50, M_PI, 0, 300000, 300}};
    Generazione t;
    t.Genera(in);
    ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
    auto nodo = [&](double x, double y) {
        for (int i = 1; i <= t.letto.NNodi; ++i)
            if (t.letto.CoordX[i] == x && t.letto.CoordY[i] == y) return i;
        return 0;
    };
    const double k1 = 300000 * (30 * 50.0 * 50 * 50 / 12) / 300, k2 = 300000 * (30.0 * 30 * 30 * 50 / 12) / 300;
    EXPECT_NEAR(k1, 3.125e8, 1);
    EXPECT_NEAR(k2, 1.125e8, 1);
    const auto& m = t.letto.CostantiMolla;
    EXPECT_NEAR(m[nodo(0, 0)][0], 1.5e6, 1e-6);
    EXPECT_NEAR(m[nodo(0, 0)][1], k1, 1e-3);
    EXPECT_NEAR(m[nodo(0, 0)][2], k2, 1e-3);
    EXPECT_NEAR(m[nodo(100, 0)][1], k2, 1e-3);  // turned by pi/2: the springs change places
    EXPECT_NEAR(m[nodo(100, 0)][2], k1, 1e-3);
    EXPECT_GT(m[nodo(50, 100)][1], 0);           // turned by pi: still positive
    EXPECT_NEAR(m[nodo(50, 100)][1], k1, 1e-3);
    EXPECT_EQ(t.letto.CodiciVincolo[nodo(0, 100)], (std::array<int, 3>{0, 0, 0}));  // above the slab
    EXPECT_EQ(t.letto.CodiciVincolo[nodo(100, 100)], (std::array<int, 3>{1, 0, 0}));  // E = 0

    // An elastic wall under a square element of side 50: 3.125e5 per node.
    Ingresso w = Solaio(50, 50);
    w.ParametriCreazione.LineeX = w.ParametriCreazione.LineeY = 1;
    w.Pareti = {{{{0, 25}, {50, 25}}, {0, 50}, 0, 300000, 300, "Parete"}};  // footprint = the zone
    Generazione p;
    p.Genera(w);
    ASSERT_TRUE(p.u.Scritto) << p.u.Messaggio;
    double somma = 0;
    for (int i = 1; i <= p.letto.NNodi; ++i) {
        if (p.letto.CoordX[i] < 0 || p.letto.CoordX[i] > 50 || p.letto.CoordY[i] < 0 || p.letto.CoordY[i] > 50) continue;
        EXPECT_NEAR(p.letto.CostantiMolla[i][0], 3.125e5, 1e-6) << i;
        somma += p.letto.CostantiMolla[i][0];
    }
    EXPECT_NEAR(somma, 2.5e6, 1e-5);
}

TEST(CarichiGenerati, NodalRunsWallPressuresAndLineStrips) {
    Ingresso in = Solaio(600, 400);
    in.Pilastri = {{{0, 0}, 30, 30, 0, 0, 0, 0}, {{300, 0}, 30, 30, 0, 0, 0, 0}, {{600, 0}, 30, 30, 0, 0, 0, 0}};
    in.CarichiPilastri = {{3, 1, {10, 0, 0}}, {3, 1, {5, 2, 0}}, {2, 2, {4, 0, 0}}, {2, 2, {-4, 0, 0}}};
    in.CarichiConcentrati = {{{200, 200}, 7, 0, 0, 1}, {{200.5, 200}, 3, 0, 0, 1}, {{600, 0}, 1, 0, 0, 1}};
    in.ParametriCreazione.MinimaSpaziatura = 1;
    in.CarichiLineari = {{10, 50, 50, 0, 0, {0, 200}, {600, 200}, 2}};
    Generazione t;
    t.Genera(in);
    ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
    const DatiVOMA& d = t.letto;
    std::vector<std::array<double, 4>> nodali;  // condition, Fz, Mx, x
    for (int k = 1; k <= d.NCarNodali; ++k) {
        const auto& r = d.RecCarichiNodali[k];
        nodali.push_back({double(r.Condizione), r.Fz, r.Mx, d.CoordX[r.Primo]});
    }
    // Column 3 and the load on its node: each once. Column 2's loads cancel.
    EXPECT_NE(std::find(nodali.begin(), nodali.end(), std::array<double, 4>{1, 16, 2, 600}), nodali.end());
    // Two loads 0.5 apart are one node carrying 10.
    bool dieci = false;
    for (const auto& n : nodali) dieci = dieci || (n[0] == 1 && n[1] == 10);
    EXPECT_TRUE(dieci);
    EXPECT_EQ(nodali.size(), 2u);
    // A strip of width 10 under 50 per length: 5 at every corner of its elements.
    ASSERT_GT(d.NCarVariabili, 0);
    for (int k = 1; k <= d.NCarVariabili; ++k) {
        EXPECT_EQ(d.RecCarichiVariabili[k].Condizione, 2);
        for (double p : d.RecCarichiVariabili[k].Pressioni) EXPECT_NEAR(p, 5, 1e-9);
    }
}

TEST(CarichiGenerati, UniformRunsAndWallsAboveTheSlab) {
    Ingresso in = Solaio(600, 400);
    in.Zone.push_back({20, Rettangolo(600, 0, 900, 400), "Sbalzo"});
    in.CarichiZone = {{2, 1, 0.5}};
    Generazione t;
    t.Genera(in);
    ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
    std::vector<int> zona2;
    for (std::size_t e = 1; e < t.g.ElementiGen.size(); ++e)
        if (t.g.ElementiGen[e].Zona == 2) zona2.push_back(static_cast<int>(e));
    int runs = 0, coperti = 0;
    for (int k = 1; k <= t.letto.NCarSuperficie; ++k) {
        const auto& r = t.letto.RecCarichiSuperficie[k];
        ++runs;
        coperti += r.Ultimo - r.Primo + 1;
        for (int e = r.Primo; e <= r.Ultimo; ++e) EXPECT_EQ(t.g.ElementiGen[static_cast<std::size_t>(e)].Zona, 2);
    }
    EXPECT_EQ(coperti, static_cast<int>(zona2.size()));
    EXPECT_GT(runs, 1);  // rows alternate between the two zones
    EXPECT_TRUE(CaricoSuParete(in, t.g, 1, 5));
    double a, b, c;
    EXPECT_TRUE(PianoPerTrePunti({{{0, 0, 1}, {1, 0, 3}, {0, 1, 5}}}, a, b, c));
    EXPECT_DOUBLE_EQ(a, 2);
    EXPECT_DOUBLE_EQ(b, 4);
    EXPECT_DOUBLE_EQ(c, 1);
    EXPECT_FALSE(PianoPerTrePunti({{{0, 0, 1}, {1, 1, 3}, {2, 2, 5}}}, a, b, c));
}

TEST(ScriviModelloGenerato, FileInBaseUnitsTwiceTheSame) {
    Ingresso in = Solaio(10, 5);  // 10 m x 5 m in m and kN
    in.DatiGeneraliPiastra[5] = 3e7;  // kN/m^2
    in.Zone[0].Spessore = 0.2;
    Generazione t;  // its settings first, then the units of this test
    auto& imp = MetriEKilonewton();
    imp.FattoriUnita = {7, 7, 7, 7, 7, 7};  // what the generator finds it leaves
    t.u = CreaModelloVOMA(in, t.ctx.CartellaProgetto, t.g);
    ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
    EXPECT_EQ(imp.FattoriUnita, (std::array<double, 6>{7, 7, 7, 7, 7, 7}));
    const std::string primo = suite::test::LeggiFile(t.Nome("LAST.PBB"));
    t.u = CreaModelloVOMA(in, t.ctx.CartellaProgetto, t.g);
    EXPECT_EQ(suite::test::LeggiFile(t.Nome("LAST.PBB")), primo);
    LeggiModelloVOMA(t.letto, t.ctx, t.Nome("LAST.PBB"), false);
    ASSERT_TRUE(t.ok);
    EXPECT_NEAR(*std::max_element(t.letto.CoordX.begin(), t.letto.CoordX.end()), 1000, 1e-9);
    EXPECT_NEAR(t.letto.ValoriMateriali[1][0], 3e6, 1e-6);
    EXPECT_NEAR(t.letto.ValoriMateriali[1][3], 20, 1e-12);
    const double D = 3e6 * 8000 / (12 * (1 - 0.04));
    EXPECT_NEAR(t.letto.ValoriMateriali[1][6], D, 1e-6 * D);
    EXPECT_EQ(t.letto.ValoriMateriali[1][8], t.letto.ValoriMateriali[1][6]);
    EXPECT_NE(primo.find("******** ELEMS DEFINITION ********"), std::string::npos);

    // Switching the three options off changes nothing.
    in.ParametriCreazione.RigeneraMaglia = in.ParametriCreazione.RigeneraCarichi = false;
    in.ParametriCreazione.RigeneraVincoli = false;
    t.u = CreaModelloVOMA(in, t.ctx.CartellaProgetto, t.g);
    EXPECT_EQ(suite::test::LeggiFile(t.Nome("LAST.PBB")), primo);
}

TEST(CreaModelloVOMA, RefusalsStopWithOneBoxAndWriteNothing) {
    Ingresso in = Solaio();
    in.DatiGeneraliPiastra[6] = 1.0;  // Poisson's ratio 1
    Generazione t;
    t.Genera(in);
    EXPECT_FALSE(t.u.Scritto);
    EXPECT_EQ(t.box.testi.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(t.Nome("LAST.PBB")));
    Ingresso fitto = Solaio();
    fitto.ParametriCreazione.LineeX = fitto.ParametriCreazione.LineeY = 100;
    Generazione u;
    u.Genera(fitto);
    EXPECT_FALSE(u.u.Scritto);
    EXPECT_EQ(u.u.Messaggio, "Numero elementi eccessivo.");
    EXPECT_EQ(u.box.testi, std::vector<std::string>{"Numero elementi eccessivo."});
}

TEST(CreaModelloVOMA, ALineLoadOfNoWidthStopsTheRunNamingIt) {
    // Width 0 (the grid's default) and a negative width: no area to carry the
    // force. With a column off the slab, one box names all of them, each
    // width for what it is.
    Ingresso in = Solaio();
    in.CarichiLineari = {{0, 3, 3, 0, 0, {100, 50}, {500, 50}, 1},
                         {20, 3, 3, 0, 0, {100, 150}, {500, 150}, 1},
                         {-20, 3, 3, 0, 0, {100, 250}, {500, 250}, 2}};
    in.Pilastri = {{{900, 100}, 30, 30, 0, 0, 0, 0}};
    Generazione t;
    t.Genera(in);
    EXPECT_FALSE(t.u.Scritto);
    EXPECT_FALSE(std::filesystem::exists(t.Nome("LAST.PBB")));
    ASSERT_EQ(t.box.testi.size(), 1u);
    EXPECT_EQ(t.box.testi[0], "Elementi fuori dalla piastra:\nPilastro 1 (X = 900, Y = 100)\n"
                              "Carichi lineari senza larghezza:\nCarico lineare 1 (X = 100, Y = 50)\n"
                              "Carichi lineari di larghezza negativa:\nCarico lineare 3 (X = 100, Y = 250)");
    // With widths the same loads are carried whole and nothing is said.
    in.CarichiLineari[0].Larghezza = in.CarichiLineari[2].Larghezza = 20;
    in.Pilastri.clear();
    Generazione w;
    w.Genera(in);
    EXPECT_TRUE(w.u.Scritto);
    EXPECT_TRUE(w.box.testi.empty());
}

TEST(CreaModelloVOMA, AHoleOverAWholeZoneIsNamedNotWhatStandsOnIt) {
    // A 600 x 400 zone and a 300 x 400 one beside it; columns and a point
    // load stand on both. A hole over the whole of one zone leaves it no slab:
    // the hole is named, and the items on that zone are not blamed for it.
    struct Caso {
        const char* nome;
        std::vector<std::vector<PuntoPiano>> fori;
        bool colonnaFuori;  ///< a column off every zone as well
        const char* messaggio;
    };
    const std::vector<Caso> casi = {
        {"hole larger than the first zone", {Rettangolo(-10, -10, 610, 410)}, false,
         "Fori che coprono un'intera zona:\nForo 1 (X = -10, Y = -10)"},
        {"hole exactly the second zone, after a hole inside the first",
         {Rettangolo(250, 150, 350, 250), Rettangolo(600, 0, 900, 400)}, false,
         "Fori che coprono un'intera zona:\nForo 2 (X = 600, Y = 0)"},
        {"hole over both zones and a column off the slab", {Rettangolo(-10, -10, 910, 410)}, true,
         "Fori che coprono un'intera zona:\nForo 1 (X = -10, Y = -10)\n"
         "Elementi fuori dalla piastra:\nPilastro 3 (X = 1200, Y = 100)"},
        {"a hole inside a zone leaves slab around it", {Rettangolo(250, 150, 350, 250)}, false, ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Ingresso in = Solaio();
        in.Zone.push_back({30, Rettangolo(600, 0, 900, 400), "Sbalzo"});
        in.Fori = caso.fori;
        in.Pilastri = {{{100, 100}, 30, 30, 0, 0, 0, 0}, {{750, 300}, 30, 30, 0, 0, 0, 0}};
        if (caso.colonnaFuori) in.Pilastri.push_back({{1200, 100}, 30, 30, 0, 0, 0, 0});
        in.CarichiConcentrati = {{{500, 300}, 10, 0, 0, 1}, {{800, 100}, 10, 0, 0, 1}};
        Generazione t;
        t.Genera(in);
        EXPECT_EQ(t.u.Messaggio, caso.messaggio);
        EXPECT_EQ(t.u.Scritto, std::string(caso.messaggio).empty());
    }
}

/// The force of condition c in a model read back from its file: a uniform
/// record's pressure over its elements, a variable record's corner pressures
/// linear over each triangle of its element's fan from the first corner.
double ForzaNelModello(const DatiVOMA& d, int c) {
    const auto forza = [&](int e, const std::array<double, 4>& p) {
        const int angoli = d.ElNumNodi[e] / 2;
        const auto x = [&](int k) { return d.CoordX[d.ElNodi[e][2 * k + 1]]; };
        const auto y = [&](int k) { return d.CoordY[d.ElNodi[e][2 * k + 1]]; };
        double f = 0;
        for (int k = 1; k + 1 < angoli; ++k) {
            const double area = std::fabs((x(k) - x(0)) * (y(k + 1) - y(0)) - (x(k + 1) - x(0)) * (y(k) - y(0))) / 2;
            f += area * (p[0] + p[static_cast<std::size_t>(k)] + p[static_cast<std::size_t>(k + 1)]) / 3;
        }
        return f;
    };
    double somma = 0;
    for (int i = 1; i <= d.NCarSuperficie; ++i) {
        const auto& r = d.RecCarichiSuperficie[i];
        if (r.Condizione == c)
            for (int e = r.Primo; e <= r.Ultimo; e += r.Passo) somma += forza(e, {r.Pressione, r.Pressione, r.Pressione, r.Pressione});
    }
    for (int i = 1; i <= d.NCarVariabili; ++i)
        if (d.RecCarichiVariabili[i].Condizione == c) somma += forza(d.RecCarichiVariabili[i].Elemento, d.RecCarichiVariabili[i].Pressioni);
    return somma;
}

TEST(CreaModelloVOMA, ALoadIsWarnedOnlyForTheForceTheModelDoesNotCarry) {
    // One load at a time on a 600 x 400 slab, in condition 2: the model's
    // force and the warning against the force on the slab the mesh makes.
    struct Caso {
        const char* nome;
        std::function<void(Ingresso&)> prepara;
        double nelModello;   // by hand
        std::string avviso;  // "" when the whole load is carried
    };
    const std::vector<Caso> casi = {
        // A wall 20 thick with its axis on the right edge makes slab to
        // x = 610: its load of 4 to 6 per length over 400 is carried whole.
        {"wall on the edge",
         [](Ingresso& in) {
             in.Pareti = {{{{600, 0}, {600, 400}}, {0, 20}, 0, 3e5, 300, "P"}};
             in.CarichiPareti = {{1, 2, {{0, 0, 0, 0}, {4, 6, 0, 0}}}};
         },
         (4 + 6) / 2.0 * 400, ""},
        // A line load from x = 500 to 800, 3 to 6 per length: from x = 600,
        // where it is 4, there is no slab: (4 + 6) / 2 x 200 = 1000 not
        // carried, (3 + 4) / 2 x 100 = 350 carried. Its moments tilt the
        // pressure across the strip and leave the force of a piece unchanged.
        {"line load leaving the slab",
         [](Ingresso& in) { in.CarichiLineari = {{20, 3, 6, 50, 50, {500, 300}, {800, 300}, 2}}; },
         (3 + 4) / 2.0 * 100, "Carico lineare 1 (X = 500, Y = 300): forza non applicata 1000 "},
        // A pressure of 0.01 over 100 x 100 covering a quarter of a hole: the
        // mesh makes slab under the load, which is carried whole.
        {"load over a corner of a hole",
         [](Ingresso& in) {
             in.Fori = {Rettangolo(200, 100, 300, 200)};
             in.CarichiDistribuiti = {{0.01, Rettangolo(250, 150, 350, 250), 2}};
         },
         0.01 * 100 * 100, ""},
        // A wall standing on the slab takes no downward pressure by its kind:
        // of 0.01 over 100 x 100, the 100 x 20 over the wall is withheld on
        // purpose, not lost, and nothing is said.
        {"load across a wall above the slab",
         [](Ingresso& in) {
             in.Pareti = {{{{0, 200}, {600, 200}}, {0, 20}, 1, 3e5, 300, "P"}};
             in.CarichiDistribuiti = {{0.01, Rettangolo(100, 150, 200, 250), 2}};
         },
         0.01 * 100 * 80, ""},
        // Two zones overlapping from x = 300 to 400 (the later one governs
        // there) and a pressure of 0.01 over x = 350..750, y = 100..200: the
        // part beyond x = 600, 150 x 100, is not carried; 250 x 100 is.
        {"load over overlapping zones",
         [](Ingresso& in) {
             in.Zone = {{20, Rettangolo(0, 0, 400, 400), "A"}, {25, Rettangolo(300, 0, 600, 400), "B"}};
             in.CarichiDistribuiti = {{0.01, Rettangolo(350, 100, 750, 200), 2}};
         },
         0.01 * 250 * 100, "Carico distribuito 1 (X = 350, Y = 100): forza non applicata 150 "},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Ingresso in = Solaio();
        caso.prepara(in);
        Generazione t;
        t.Genera(in);
        ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
        EXPECT_NEAR(ForzaNelModello(t.letto, 2), caso.nelModello, 1e-9 * caso.nelModello);
        if (caso.avviso.empty()) {
            EXPECT_TRUE(t.box.testi.empty()) << t.box.testi.front();
            EXPECT_TRUE(t.u.Avviso.empty());
            continue;
        }
        ASSERT_EQ(t.box.testi.size(), 1u);
        EXPECT_EQ(t.box.icone[0], suite::IconaMessaggio::Avviso);
        EXPECT_EQ(t.box.testi[0], "Carichi in parte fuori dalla piastra:\n" + caso.avviso +
                                      suite::Impostazioni().NomiUnita[suite::Forza]);
        EXPECT_EQ(t.u.Avviso, t.box.testi[0]);
    }
}

TEST(CreaModelloVOMA, InMetresAndKilonewtonsTheForceNotAppliedIsInKilonewtons) {
    // A 6 x 4 m slab and a line load from x = 5 to 8 m, 3 to 6 kN/m, 0.2 m
    // wide: (4 + 6) / 2 x 2 = 10 kN off the slab, (3 + 4) / 2 x 1 = 3.5 kN
    // carried. A wall 0.3 m thick on the lower edge carries its 5 kN/m over
    // 6 m whole: 33.5 kN, 33500 N in the model file's base units.
    Ingresso in = Solaio(6, 4);
    in.DatiGeneraliPiastra[5] = 3e7;  // kN/m^2
    in.Zone[0].Spessore = 0.2;
    in.CarichiLineari = {{0.2, 3, 6, 0, 0, {5, 3}, {8, 3}, 2}};
    in.Pareti = {{{{0, 0}, {6, 0}}, {0, 0.3}, 1, 3e7, 3, "P"}};
    in.CarichiPareti = {{1, 2, {{0, 0, 0, 0}, {5, 5, 0, 0}}}};
    Generazione t;  // its settings first, then the units of this test
    MetriEKilonewton();
    t.Genera(in);
    ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
    EXPECT_NEAR(ForzaNelModello(t.letto, 2), 33500, 1e-9 * 33500);
    ASSERT_EQ(t.box.testi.size(), 1u);
    EXPECT_EQ(t.box.testi[0], "Carichi in parte fuori dalla piastra:\n"
                              "Carico lineare 1 (X = 5, Y = 3): forza non applicata 10 kN");
}

TEST(CreaModelloVOMA, EveryLoadPartlyOffTheSlabIsNamedInOneWarning) {
    // A wall along the bottom edge reaching 100 past the right one, loaded
    // with 5 per length: its footprint beyond x = 600 has no slab but its
    // own, and the wall makes that, so it is carried whole. A line load
    // crossing the wall's end at y = 0 is carried to x = 700 only; a
    // distributed load wholly on the slab is carried whole.
    Ingresso in = Solaio();
    in.Pareti = {{{{0, 0}, {700, 0}}, {0, 20}, 0, 3e5, 300, "P"}};
    in.CarichiPareti = {{1, 1, {{0, 0, 0, 0}, {5, 5, 0, 0}}}};
    in.CarichiLineari = {{20, 2, 2, 0, 0, {500, 0}, {900, 0}, 1}};
    in.CarichiDistribuiti = {{0.02, Rettangolo(100, 100, 200, 300), 1}, {-0.01, Rettangolo(500, 300, 700, 400), 1}};
    Generazione t;
    t.Genera(in);
    ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
    // Wall 5 x 700, line 2 x 200, pressures 0.02 x 100 x 200 and -0.01 x 100 x 100.
    EXPECT_NEAR(ForzaNelModello(t.letto, 1), 5 * 700 + 2 * 200 + 0.02 * 100 * 200 - 0.01 * 100 * 100, 1e-6);
    const std::string unita = suite::Impostazioni().NomiUnita[suite::Forza];
    ASSERT_EQ(t.box.testi.size(), 1u);
    EXPECT_EQ(t.box.testi[0], "Carichi in parte fuori dalla piastra:\n"
                              "Carico distribuito 2 (X = 500, Y = 300): forza non applicata -100 " + unita + "\n"
                              "Carico lineare 1 (X = 500, Y = 0): forza non applicata 400 " + unita);
}

TEST(CreaModelloVOMA, WithoutTheAutomaticSelfWeightTheModelWeighsNothing) {
    // A raft on Winkler soil: with the switch on, q and the weight g t settle
    // (q + g t) / k; off, q alone settles q / k; no load at all settles nothing.
    const double k = 0.5, q = 0.02, g = 0.0025, t = 20;
    for (const bool automatico : {true, false})
        for (const bool carico : {true, false}) {
            Ingresso in = Solaio();
            in.DatiGeneraliPiastra = {0, 0, k, 0, 0, 3e6, 0.2, 1.0, 1.2, g, 0};
            in.PesoProprioAutomatico = automatico;
            if (carico) in.CarichiZone = {{1, 1, q}};
            test::Analisi an;
            ASSERT_TRUE(CreaModelloVOMA(in, an.ctx.CartellaProgetto, *std::make_unique<GeneratoreVOMA>()).Scritto);
            CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, false);
            ASSERT_TRUE(an.ok) << an.messaggio;
            const double w = ((carico ? q : 0) + (automatico ? g * t : 0)) / k;
            for (int n = 1; n <= an.r.NNodi; ++n)
                EXPECT_NEAR(an.Spost(1, n, 0), w, 1e-9 * (q + g * t) / k) << automatico << carico << " node " << n;
        }
}

TEST(CreaModelloVOMA, EndToEndWinklerRaftAndColumnStatics) {
    {
        Ingresso in = Solaio();
        const double k = 0.5, q = 0.02, g = 0.0025;
        in.DatiGeneraliPiastra = {0, 0, k, 0, 0, 3e6, 0.2, 1.0, 1.2, g, 0};
        in.CarichiZone = {{1, 1, q}};
        test::Analisi an;
        ASSERT_TRUE(CreaModelloVOMA(in, an.ctx.CartellaProgetto, *std::make_unique<GeneratoreVOMA>()).Scritto);
        CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, false);
        ASSERT_TRUE(an.ok) << an.messaggio;
        for (int n = 1; n <= an.r.NNodi; ++n) EXPECT_NEAR(an.Spost(1, n, 0), (q + g * 20) / k, 1e-9 * (q + g * 20) / k);
    }
    for (double E : {0.0, 300000.0}) {
        Ingresso in = Solaio();
        for (double x : {0.0, 300.0, 600.0})
            for (double y : {0.0, 400.0}) in.Pilastri.push_back({{x, y}, 30, 30, 0.3, 0, E, 300});
        in.CarichiZone = {{1, 1, 0.02}};
        in.CarichiConcentrati = {{{150, 200}, -500, 0, 0, 1}};
        test::Analisi an;
        ASSERT_TRUE(CreaModelloVOMA(in, an.ctx.CartellaProgetto, *std::make_unique<GeneratoreVOMA>()).Scritto);
        CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, false);
        ASSERT_TRUE(an.ok) << an.messaggio;
        const auto rz = an.File("LAST.RZ", 1);
        double somma = 0;
        for (int n = 1; n <= an.r.NNodi; ++n) somma += rz[static_cast<std::size_t>(3 * (n - 1))];
        const double carico = 0.02 * 600 * 400 - 500;
        EXPECT_NEAR(somma, -carico, 1e-8 * carico) << E;
    }
}

TEST(CreaModelloVOMA, AnEmptySlabsModelIsRefusedByTheAnalysis) {
    // A new project analysed at once: the generator writes a model without
    // nodes or elements, which the analysis stops at its input phase instead
    // of ending with results of nothing.
    Ingresso in;
    in.DatiGeneraliPiastra = {1, 0, 0, 0, 0, 3e6, 0.2, 1.0, 1.2, 0, 0};
    test::Analisi an;
    ASSERT_TRUE(CreaModelloVOMA(in, an.ctx.CartellaProgetto, *std::make_unique<GeneratoreVOMA>()).Scritto);
    CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, false);
    EXPECT_FALSE(an.ok);
    ASSERT_EQ(an.box.testi.size(), 1u);
    EXPECT_EQ(an.box.testi[0], "VOMA 6.0 - VQMPBP10: Modello senza elementi!\r\nElaborazione impossibile.");
    EXPECT_EQ(an.box.icone[0], suite::IconaMessaggio::Errore);
    EXPECT_EQ(an.memo.Righe.back().rfind("Calcolo interrotto", 0), 0u) << an.memo.Righe.back();
}

TEST(CreaModelloVOMA, RandomSlabsGiveValidModels) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    int scritti = 0, senzaLarghezza = 0;
    for (int prova = 0; prova < 200; ++prova) {
        Ingresso in = Solaio(200 + 800 * u(rng), 200 + 600 * u(rng));
        const double a = in.Zone[0].Vertici[2].x, b = in.Zone[0].Vertici[2].y;
        in.ParametriCreazione.LineeX = 2 + static_cast<int>(10 * u(rng));
        in.ParametriCreazione.LineeY = 2 + static_cast<int>(10 * u(rng));
        in.ParametriCreazione.MinimaSpaziatura = u(rng) < 0.3 ? 5 * u(rng) : 0;
        if (u(rng) < 0.5) in.Fori.push_back(Rettangolo(a * u(rng) / 2, b * u(rng) / 2, a / 2 + a * u(rng) / 3, b / 2 + b * u(rng) / 3));
        if (u(rng) < 0.5)
            in.Nervature.push_back({{{0, b * u(rng)}, {a * u(rng), b * u(rng)}, {a, b * u(rng)}}, 10 + 30 * u(rng), 40, "N"});
        if (u(rng) < 0.3) in.Pareti.push_back({{{a * u(rng), 0}, {a * u(rng), b}}, {0, 20 * u(rng)}, 0, 3e5, 300, "P"});
        for (int k = 0; k < 4; ++k) in.Pilastri.push_back({{a * u(rng), b * u(rng)}, 30, 30, 6 * u(rng), 0, 3e5 * u(rng), 300});
        in.CarichiLineari.push_back({u(rng) < 0.2 ? 0.0 : 20 * u(rng), 1, 2, 0, 0, {a * u(rng), b * u(rng)}, {a * u(rng), b * u(rng)}, 1});
        in.CarichiDistribuiti.push_back({0.01, {{0, 0}, {a * u(rng), b}, {a, b * u(rng)}}, 2});
        test::Ambiente amb;
        GeneratoreVOMA g;
        const UscitaGeneratore out = CreaModelloVOMA(in, amb.ctx.CartellaProgetto, g);
        // A line load of no width is refused by name.
        if (!(in.CarichiLineari[0].Larghezza > 0)) {
            EXPECT_FALSE(out.Scritto) << prova;
            EXPECT_NE(out.Messaggio.find("Carico lineare 1"), std::string::npos) << prova << out.Messaggio;
            ++senzaLarghezza;
            continue;
        }
        if (!out.Scritto) continue;  // a limit, reported
        ++scritti;
        DatiVOMA d;
        LeggiModelloVOMA(d, amb.ctx, amb.Nome("LAST.PBB"), false);
        ASSERT_TRUE(amb.ok) << prova << amb.messaggio;
        for (int e = 1; e <= d.NElementi; ++e) {
            ASSERT_TRUE(d.ElNumNodi[e] == 6 || d.ElNumNodi[e] == 8) << prova;
            for (int k = 1; k <= d.ElNumNodi[e]; ++k) ASSERT_GE(d.ElNodi[e][k], 1);
        }
        const std::string testo = suite::test::LeggiFile(amb.Nome("LAST.PBB"));
        EXPECT_EQ(testo.find("nan"), std::string::npos) << prova;
        EXPECT_EQ(testo.find("inf"), std::string::npos) << prova;
    }
    EXPECT_GT(senzaLarghezza, 0);
    EXPECT_GT(scritti + senzaLarghezza, 150);
}

double Area(const GeneratoreVOMA& g, std::size_t e) {
    const auto& el = g.MagliaElementi[e];
    double a = 0;
    for (int k = 1; k <= el.NumVertici; ++k) {
        const auto& p = g.MagliaNodi[static_cast<std::size_t>(el.Vertici[static_cast<std::size_t>(k)])];
        const auto& q = g.MagliaNodi[static_cast<std::size_t>(el.Vertici[static_cast<std::size_t>(k % el.NumVertici + 1)])];
        a += (q.x * p.y - p.x * q.y) / 2;
    }
    return a;
}

TEST(GeneraMaglia, FaceOfSevenVerticesIsMeshedWhole) {
    // Three load areas cut three corners of the one cell: the middle face has seven vertices.
    Ingresso in = Solaio(100, 100);
    in.ParametriCreazione.LineeX = in.ParametriCreazione.LineeY = 0;
    in.CarichiDistribuiti = {{0.01, {{-50, 110}, {150, -90}, {-50, -90}}, 1},
                             {0.01, {{-50, 190}, {150, 190}, {150, -10}}, 1},
                             {0.01, {{-80, -10}, {150, 220}, {-80, 220}}, 1}};
    GeneratoreVOMA g;
    RaccogliGeometria(in, g);
    GeneraMaglia(in, g);
    double area = 0;
    int dentro = 0;
    for (std::size_t e = 1; e < g.MagliaElementi.size(); ++e) {
        bool nellaCella = true;
        for (int k = 1; k <= g.MagliaElementi[e].NumVertici; ++k) {
            const auto& n = g.MagliaNodi[static_cast<std::size_t>(g.MagliaElementi[e].Vertici[static_cast<std::size_t>(k)])];
            nellaCella = nellaCella && n.x >= 0 && n.x <= 100 && n.y >= 0 && n.y <= 100;
        }
        if (!nellaCella) continue;
        ++dentro;
        EXPECT_GT(Area(g, e), 0) << e;  // clockwise
        area += Area(g, e);
    }
    EXPECT_NEAR(area, 100 * 100, 1e-9);
    EXPECT_EQ(dentro, 6);
}

TEST(CarichiGenerati, WallLoadAndPieceNumbers) {
    Ingresso in = Solaio(200, 100);
    in.Zone = {{20, Rettangolo(0, 0, 100, 100), "Z1"}, {20, Rettangolo(100, 0, 200, 100), "Z2"}};
    in.ParametriCreazione.LineeX = in.ParametriCreazione.LineeY = 2;
    in.Nervature = {{{{0, 10}, {50, 10}}, 20, 40, "N1"}, {{{0, 90}, {50, 90}}, 20, 40, "N2"},
                    {{{150, 10}, {200, 10}}, 20, 40, "N3"}};
    in.Pareti = {{{{150, 80}, {200, 80}}, {0, 20}, 0, 0, 300, "P"}};
    in.CarichiPareti = {{1, 2, {{0, 0, 0, 0}, {100, 100, 0, 0}}}};
    Generazione t;
    t.Genera(in);
    ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
    const std::string testo = suite::test::LeggiFile(t.Nome("LAST.PBB"));
    EXPECT_NE(testo.find("\r\n2\r\n"), std::string::npos);
    std::set<int> pezzi;
    for (std::size_t e = 1; e < t.g.ElementiGen.size(); ++e) {
        const auto& el = t.g.ElementiGen[e];
        if (el.TipoDecisivo == 2 && el.Voce == 3) pezzi.insert(5);
        if (el.TipoDecisivo == 3 && el.Voce == 1) pezzi.insert(6);
    }
    EXPECT_EQ(pezzi, (std::set<int>{5, 6}));
    for (const int p : {5, 6}) EXPECT_NE(testo.find(" " + std::to_string(p) + "\r\n"), std::string::npos) << p;
    EXPECT_EQ(t.letto.NMateriali, 6);
    ASSERT_GT(t.letto.NCarVariabili, 0);
    for (int k = 1; k <= t.letto.NCarVariabili; ++k) {
        EXPECT_EQ(t.letto.RecCarichiVariabili[k].Condizione, 2);
        for (double p : t.letto.RecCarichiVariabili[k].Pressioni) EXPECT_NEAR(p, 5, 1e-9);
    }
}

TEST(CreaModelloVOMA, DegenerateGeometryDoesNotCrash) {
    Ingresso in = Solaio();
    in.Zone.push_back({20, {{10, 10}, {20, 20}}, "Due vertici"});
    in.Nervature = {{{{100, 100}, {100, 100}, {200, 100}}, 20, 40, "Lunghezza nulla"}};
    in.Pareti = {{{{300, 0}, {300, 400}}, {0, 0}, 0, 3e5, 300, "Spessore nullo"}};
    in.CarichiPareti = {{1, 1, {{0, 0, 0, 0}, {100, 100, 5, 5}}}};
    in.CarichiLineari = {{0, 1, 1, 0, 0, {0, 200}, {600, 200}, 1}, {10, 1, 1, 0, 0, {50, 50}, {50, 50}, 1}};
    // The line load of no width is named and stops the run; without it the
    // rest gives a model.
    Generazione z;
    z.Genera(in);
    EXPECT_FALSE(z.u.Scritto);
    EXPECT_EQ(z.u.Messaggio, "Carichi lineari senza larghezza:\nCarico lineare 1 (X = 0, Y = 200)");
    in.CarichiLineari.erase(in.CarichiLineari.begin());
    Generazione t;
    t.Genera(in);
    ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
    ASSERT_TRUE(t.ok) << t.messaggio;
    const std::string testo = suite::test::LeggiFile(t.Nome("LAST.PBB"));
    EXPECT_EQ(testo.find("nan"), std::string::npos);
    EXPECT_EQ(testo.find("inf"), std::string::npos);
}

}  // namespace
}  // namespace wolb
