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

/// A run the data check stops: one box, the message given back, nothing written.
void Rifiutato(const Ingresso& in, const std::string& messaggio) {
    Generazione t;
    t.Genera(in);
    EXPECT_FALSE(t.u.Scritto);
    EXPECT_FALSE(std::filesystem::exists(t.Nome("LAST.PBB")));
    EXPECT_EQ(t.box.testi, std::vector<std::string>{messaggio});
    EXPECT_EQ(t.u.Messaggio, messaggio);
}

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
    Rifiutato(in, "Elementi fuori dalla piastra:\nPilastro 1 (X = 900, Y = 100)\n"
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
        // Ribs and walls of no height among them, reaching past the zone.
        if (u(rng) < 0.5)
            in.Nervature.push_back({{{-20, b * u(rng)}, {a * u(rng), b * u(rng)}, {a, b * u(rng)}}, 10 + 30 * u(rng),
                                    u(rng) < 0.3 ? 0.0 : 40.0, "N"});
        if (u(rng) < 0.3)
            in.Pareti.push_back({{{a * u(rng), -20}, {a * u(rng), b}}, {0, 20 * u(rng)}, static_cast<int>(3 * u(rng)),
                                 u(rng) < 0.5 ? 3e5 : 0.0, u(rng) < 0.5 ? 300.0 : 0.0, "P"});
        for (int k = 0; k < 4; ++k) in.Pilastri.push_back({{a * u(rng), b * u(rng)}, 30, 30, 6 * u(rng), 0, 3e5 * u(rng), 300});
        in.CarichiLineari.push_back({u(rng) < 0.2 ? 0.0 : 20 * u(rng), 1, 2, 0, 0, {a * u(rng), b * u(rng)}, {a * u(rng), b * u(rng)}, 1});
        in.CarichiDistribuiti.push_back({0.01, {{0, 0}, {a * u(rng), b}, {a, b * u(rng)}}, 2});
        test::Ambiente amb;
        amb.box.risposta = suite::PulsanteSi;  // go on when the spacing merges a footprint away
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
            ASSERT_TRUE(d.ElMateriale[e] >= 1 && d.ElMateriale[e] <= d.NMateriali) << prova << " element " << e;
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

/// A 600 x 800 slab 20 thick on a closed wall 30 thick around its edge (its
/// axis on the edge), under a uniform load q of condition 1.
Ingresso SolaioSuMuroChiuso(int tipo, double E, double h, double q) {
    Ingresso in = Solaio(600, 800);
    in.Pareti = {{{{0, 0}, {0, 800}, {600, 800}, {600, 0}, {0, 0}}, {0, 30, 30, 30, 30}, tipo, E, h, "Muro"}};
    in.CarichiZone = {{1, 1, q}};
    return in;
}

/// The sum of the reactions of condition c over every node of the model.
double SommaReazioni(Generazione& t, int c) {
    DatiVOMA r;
    CalcoloVOMA(r, t.ctx, t.ctx.CartellaProgetto, false);
    EXPECT_TRUE(t.ok) << t.messaggio;
    const std::vector<double> rz = test::LeggiDoppi(t.Nome("LAST.RZ" + std::to_string(c)));
    double somma = 0;
    for (std::size_t n = 0; n < rz.size(); n += 3) somma += rz[n];
    return somma;
}

/// Every element of the model read back names a material of the file.
void GruppiValidi(const DatiVOMA& d) {
    ASSERT_GT(d.NElementi, 0);
    for (int e = 1; e <= d.NElementi; ++e) {
        EXPECT_GE(d.ElMateriale[e], 1) << "element " << e;
        EXPECT_LE(d.ElMateriale[e], d.NMateriali) << "element " << e;
    }
}

TEST(CreaModelloVOMA, AWallWithoutHeightHoldsTheSlabFixedOnItsFootprint) {
    // Height and modulus left empty, or a modulus without a height, below the
    // slab or below and above: every node under the wall's inner half (x or y
    // within 15 of the edge) is fixed, the slab is solved, and the reactions
    // are the load and the slab's weight over the zone only. A wall also
    // above the slab carries the floor load on its footprint itself, as a
    // wall with a height does: the zone load acts inside it, 570 x 770.
    struct Caso {
        const char* nome;
        int tipo;
        double E, caricata;
    };
    const double q = 0.02, peso = 0.0025, A = 600 * 800;
    for (const Caso& caso : {Caso{"empty", 0, 0, A}, Caso{"modulus only", 0, 3e5, A},
                             Caso{"below and above", 2, 0, 570 * 770}}) {
        SCOPED_TRACE(caso.nome);
        Ingresso in = SolaioSuMuroChiuso(caso.tipo, caso.E, 0, q);
        in.DatiGeneraliPiastra[9] = peso;
        Generazione t;
        t.Genera(in);
        ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
        ASSERT_TRUE(t.ok) << t.messaggio;
        EXPECT_TRUE(t.box.testi.empty()) << t.box.testi.front();
        const DatiVOMA& d = t.letto;
        GruppiValidi(d);
        EXPECT_EQ(d.NMateriali, 2);  // the zone, and the wall's of no thickness, which no element has
        EXPECT_EQ(d.ValoriMateriali[1][3], 20);
        int sotto = 0, libero = 0;
        for (int i = 1; i <= d.NNodi; ++i) {
            const double x = d.CoordX[i], y = d.CoordY[i];
            // The half of the wall outside the zone makes no slab.
            ASSERT_TRUE(x >= 0 && x <= 600 && y >= 0 && y <= 800) << x << ", " << y;
            const bool muro = x <= 15 || x >= 585 || y <= 15 || y >= 785;
            EXPECT_EQ(d.CodiciVincolo[i], (std::array<int, 3>{muro ? 1 : 0, 0, 0})) << x << ", " << y;
            EXPECT_EQ(d.CostantiMolla[i], (std::array<double, 3>{}));
            (muro ? sotto : libero) += 1;
        }
        EXPECT_GT(sotto, 0);
        EXPECT_GT(libero, 0);
        // An element inside the zone under the wall keeps the zone's thickness.
        int sottoIlMuro = 0;
        for (int e = 1; e <= d.NElementi; ++e) {
            double xc = 0, yc = 0;
            for (int k = 1; k <= d.ElNumNodi[e]; ++k) {
                xc += d.CoordX[d.ElNodi[e][k]] / d.ElNumNodi[e];
                yc += d.CoordY[d.ElNodi[e][k]] / d.ElNumNodi[e];
            }
            if (xc >= 15 && xc <= 585 && yc >= 15 && yc <= 785) continue;
            ++sottoIlMuro;
            EXPECT_EQ(d.ElMateriale[e], 1) << xc << ", " << yc;
        }
        EXPECT_GT(sottoIlMuro, 0);
        const double carico = q * caso.caricata + peso * 20 * A;
        EXPECT_NEAR(SommaReazioni(t, 1), -carico, 1e-8 * carico);
    }
}

TEST(CreaModelloVOMA, AWallWithHeightAndModulusStandsOnSpringsAsBefore) {
    // The same wall 300 high with a modulus: it takes every element of its
    // footprint, both halves, as its own group (thickness 300), and the
    // springs of its elements add up to E times the footprint over the
    // height: (630 x 830 - 570 x 770) = 84000.
    const double E = 3e5, h = 300, q = 0.02;
    Generazione t;
    t.Genera(SolaioSuMuroChiuso(0, E, h, q));
    ASSERT_TRUE(t.u.Scritto) << t.u.Messaggio;
    const DatiVOMA& d = t.letto;
    GruppiValidi(d);
    EXPECT_EQ(d.ValoriMateriali[2][3], h);
    double molle = 0, xmin = 0;
    for (int i = 1; i <= d.NNodi; ++i) {
        EXPECT_EQ(d.CodiciVincolo[i], (std::array<int, 3>{}));
        molle += d.CostantiMolla[i][0];
        xmin = std::min(xmin, d.CoordX[i]);
    }
    EXPECT_EQ(xmin, -15);
    const double impronta = 630.0 * 830 - 570.0 * 770;
    EXPECT_NEAR(molle, E * impronta / h, 1e-9 * E * impronta / h);
    int delMuro = 0;
    for (std::size_t e = 1; e < t.g.ElementiGen.size(); ++e)
        if (t.g.ElementiGen[e].SegmentoParete != 0) {
            ++delMuro;
            EXPECT_EQ(t.g.ElementiGen[e].Gruppo, 2);
        }
    EXPECT_GT(delMuro, 0);
    // The zone load acts on the zone, the wall's inner half included, and
    // the springs carry it all.
    const double carico = q * 600 * 800;
    EXPECT_NEAR(ForzaNelModello(d, 1), carico, 1e-9 * carico);
    EXPECT_NEAR(SommaReazioni(t, 1), -carico, 1e-8 * carico);
}

TEST(CreaModelloVOMA, AWallTheGeneratorCannotUseIsRefusedByName) {
    Ingresso in = SolaioSuMuroChiuso(0, 0, 0, 0.02);
    in.Pareti.push_back({{{300, 0}, {300, 800}}, {0, 20}, 0, 3e5, -300, "Altezza negativa"});
    in.Pareti.push_back({{{100, 0}, {100, 800}}, {0, 20}, 0, 3e5, 300, "Buona"});
    in.Pareti.push_back({{{200, 0}, {200, 800}}, {0, 20}, 0, 3e5, std::nan(""), "Altezza non numero"});
    in.Pareti.push_back({{{400, 0}, {400, 800}}, {0, 20}, 0, HUGE_VAL, 300, "Modulo infinito"});
    Rifiutato(in, "Pareti con altezza o modulo elastico non validi:\nParete 2 (X = 300, Y = 0)\n"
                  "Parete 4 (X = 200, Y = 0)\nParete 5 (X = 400, Y = 0)");
}

TEST(CreaModelloVOMA, WhatTheSpacingMergesAwayIsNamedBeforeTheModelIsWritten) {
    // A 600 x 400 slab on three fixed columns away from its edges, the
    // minimum spacing 10, one load in condition 2.
    struct Caso {
        const char* nome;
        std::function<void(Ingresso&)> prepara;
        std::vector<std::string> righe;  // none: no question, the load carried whole
        double carico;                   // the force the model carries when the user goes on
    };
    const auto parapetto = [](double larghezza) {
        return [larghezza](Ingresso& in) {
            in.CarichiLineari = {{larghezza, 5, 5, 0, 0, {0, larghezza / 2}, {600, larghezza / 2}, 2}};
        };
    };
    const std::vector<Caso> casi = {
        // 5 per length 10 wide centred on y = 5: at each end the zone's
        // corner and the strip's two, within twice the spacing, meet at
        // y = (0 + 0 + 10) / 3: the strip has no area left and the zone
        // loses 600 x 10 / 3.
        {"footprint narrower than the spacing", parapetto(10),
         {"Carico lineare 1 (X = 0, Y = 5): impronta senza area",
          "Zona 1 (X = 0, Y = 0): area senza elementi 2000 cm² di 240000 cm²"},
         0},
        // A load area whose edge x = 5 is within the spacing of the zone's
        // x = 0: both go to 2.5, and the zone loses 2.5 x 400.
        {"zone edge within the spacing of another line",
         [](Ingresso& in) { in.CarichiDistribuiti = {{0.01, Rettangolo(5, 0, 300, 400), 2}}; },
         {"Zona 1 (X = 0, Y = 0): area senza elementi 1000 cm² di 240000 cm²"}, 0.01 * 297.5 * 400},
        // A wall 10 thick across the slab, loaded: its faces meet on its axis.
        {"wall thinner than the spacing",
         [](Ingresso& in) {
             in.Pareti = {{{{0, 200}, {600, 200}}, {0, 10}, 0, 3e5, 300, "Setto"}};
             in.CarichiPareti = {{1, 2, {{0, 0, 0, 0}, {5, 5, 0, 0}}}};
         },
         {"Carico su parete 1 (X = 0, Y = 200): impronta senza area", "Parete 1 (X = 0, Y = 200): impronta senza area"},
         0},
        {"footprint wider than the spacing", parapetto(30), {}, 5 * 600},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Ingresso in = Solaio(600, 400);
        in.ParametriCreazione.MinimaSpaziatura = 10;
        in.Pilastri = {{{100, 300}, 30, 30, 0, 0, 0, 0}, {{500, 300}, 30, 30, 0, 0, 0, 0}, {{300, 100}, 30, 30, 0, 0, 0, 0}};
        caso.prepara(in);
        std::string domanda = "La minima spaziatura tra le linee (10 cm) fonde punti vicini e il modello perde:";
        for (const std::string& riga : caso.righe) domanda += "\n" + riga;
        domanda += "\nRidurre la minima spaziatura in \"Parametri generazione modello VOMA\".\nContinuare?";

        // The preselected No stops before anything is written.
        Generazione no;
        no.Genera(in);
        if (caso.righe.empty()) {
            EXPECT_TRUE(no.box.testi.empty()) << no.box.testi.front();
            ASSERT_TRUE(no.u.Scritto) << no.u.Messaggio;
            EXPECT_NEAR(ForzaNelModello(no.letto, 2), caso.carico, 1e-9 * caso.carico);
            EXPECT_NEAR(SommaReazioni(no, 2), -caso.carico, 1e-8 * caso.carico);
            continue;
        }
        ASSERT_EQ(no.box.testi.size(), 1u);
        EXPECT_EQ(no.box.testi[0], domanda);
        EXPECT_EQ(no.box.icone[0], suite::IconaMessaggio::Domanda);
        EXPECT_EQ(no.box.pulsanti[0], suite::PulsanteSi | suite::PulsanteNo);
        EXPECT_EQ(no.box.predefiniti[0], suite::PulsanteNo);
        EXPECT_FALSE(no.u.Scritto);
        EXPECT_EQ(no.u.Messaggio, domanda);
        EXPECT_FALSE(std::filesystem::exists(no.Nome("LAST.PBB")));

        // Yes: the model is written as merged, carrying what is left.
        Generazione si;
        si.box.risposta = suite::PulsanteSi;
        si.Genera(in);
        ASSERT_TRUE(si.u.Scritto) << si.u.Messaggio;
        ASSERT_EQ(si.box.testi.size(), 1u);
        EXPECT_NEAR(ForzaNelModello(si.letto, 2), caso.carico, 1e-9 * 5 * 600);
    }
}

}  // namespace
}  // namespace wolb
