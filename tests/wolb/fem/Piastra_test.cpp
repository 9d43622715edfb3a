// The whole solver against independent values: Navier series, the clamped plate,
// convergence, Winkler soil, patch tests, temperature, symmetry and statics.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "fem_helpers.h"
#include "wolb/fem/FasiVOMA.h"

namespace wolb {
namespace {

using test::Analisi;
using test::Maglia;
using test::MagliaRettangolare;

constexpr double E = 3e6, Nu = 0.3, Kappa = 1.2, A = 100, Q = 1;

double Rigidezza(double t) { return E * t * t * t / (12 * (1 - Nu * Nu)); }
double Taglio(double t) { return E * t / (Kappa * 2 * (1 + Nu)); }

/// A simply supported (or clamped) square plate under Q in condition 1.
Maglia Quadrata(int n, bool triangoli, double t, bool incastro = false) {
    Maglia m = MagliaRettangolare(n, n, A, A, triangoli);
    test::Materiale(m.d, 1, t, E, Nu, Kappa);
    test::AppoggiBordo(m, incastro);
    test::CaricoUniforme(m.d, Q);
    return m;
}

/// Largest errors against the series: deflection over nodes (w from Navier plus
/// the shear term M / S), Mx over the integration points, and the smoothed centre Mx.
struct Errori {
    double W = 0, Mx = 0, CentroLiscio = 0, Wc = 0, Mc = 0;
};

/// A failed analysis or a short result file is recorded as a failure of the
/// calling test and gives no errors: the caller's own checks then fail on
/// their own, and the other tests still run and report.
Errori ControllaNavier(int n, bool triangoli, double t) {
    Analisi an;
    Maglia m = Quadrata(n, triangoli, t);
    if (!an.Calcola(m.d)) {
        ADD_FAILURE() << "analysis failed: " << an.messaggio;
        return {};
    }
    const test::Navier serie{A, Q, Rigidezza(t), Nu};
    const auto centro = serie.Valori(A / 2, A / 2);
    Errori err;
    auto wSerie = [&](double x, double y) {
        const auto v = serie.Valori(x, y);
        return v[0] + (v[1] + v[2]) / (1 + Nu) / Taglio(t);
    };
    err.Wc = wSerie(A / 2, A / 2);
    err.Mc = centro[1];
    const auto sp = an.File("LAST.SP", 1);
    const auto sam = test::LeggiDoppi(an.Nome("LAST.SAM"));
    const auto te = an.File("LAST.TE", 1);
    const auto tn = an.File("LAST.TN", 1);
    std::size_t nodiElementi = 0;
    for (int e = 1; e <= m.d.NElementi; ++e) nodiElementi += static_cast<std::size_t>(m.d.ElNumNodi[e]);
    if (sp.size() < 3 * static_cast<std::size_t>(m.d.NNodi) || sam.size() % 2 != 0 || te.size() < 5 * (sam.size() / 2) ||
        tn.size() < 5 * nodiElementi) {
        ADD_FAILURE() << "result files too short: " << sp.size() << " displacements for " << m.d.NNodi << " nodes, "
                      << sam.size() << " point coordinates, " << te.size() << " point values, " << tn.size()
                      << " nodal values for " << nodiElementi << " element nodes";
        return {};
    }
    m.PerNodo([&](int, int, int k) {
        const double w = sp[static_cast<std::size_t>(3 * (k - 1))];
        err.W = std::max(err.W, std::fabs(w - wSerie(m.X(k), m.Y(k))) / err.Wc);
    });
    EXPECT_EQ(sam.size() / 2, te.size() / 5);
    for (std::size_t g = 0; g < sam.size() / 2; ++g) {
        const double atteso = serie.Valori(sam[2 * g], sam[2 * g + 1])[1];
        err.Mx = std::max(err.Mx, std::fabs(te[5 * g] - atteso) / err.Mc);
    }
    const int c = m.Nodo(n, n);
    std::size_t pos = 0;
    for (int e = 1; e <= m.d.NElementi; ++e)
        for (int k = 1; k <= m.d.ElNumNodi[e]; ++k, ++pos)
            if (m.d.ElNodi[e][k] == c) err.CentroLiscio = std::fabs(tn[5 * pos] - err.Mc) / err.Mc;
    return err;
}

TEST(Piastra, SimplySupportedQuadrilateralsFollowNavier) {
    const Errori e8 = ControllaNavier(8, false, 0.01 * A);
    EXPECT_NEAR(e8.Wc / (Q * std::pow(A, 4) / Rigidezza(1)), 0.00406, 0.00001);
    EXPECT_NEAR(e8.Mc / (Q * A * A), 0.0479, 0.0001);
    EXPECT_LT(e8.W, 0.002);
    EXPECT_LT(e8.Mx, 0.015);
    EXPECT_LT(e8.CentroLiscio, 0.03);
    EXPECT_LT(ControllaNavier(16, false, 0.01 * A).CentroLiscio, 0.01);
}

TEST(Piastra, SimplySupportedTrianglesFollowNavier) {
    const Errori e = ControllaNavier(16, true, 0.05 * A);
    EXPECT_LT(e.W, 0.005);
    EXPECT_LT(e.Mx, 0.015);
}

TEST(Piastra, PointMomentErrorsHalveWithEachRefinement) {
    for (bool triangoli : {false, true}) {
        const double t = triangoli ? 0.05 * A : 0.01 * A;
        const double e4 = ControllaNavier(4, triangoli, t).Mx, e8 = ControllaNavier(8, triangoli, t).Mx,
                     e16 = ControllaNavier(16, triangoli, t).Mx;
        EXPECT_LE(e8, e4 / 2) << triangoli;
        EXPECT_LE(e16, e8 / 2) << triangoli;
    }
}

TEST(Piastra, ClampedSquareCentreDeflection) {
    Analisi an;
    Maglia m = Quadrata(8, false, 0.01 * A, true);
    ASSERT_TRUE(an.Calcola(m.d)) << an.messaggio;
    const double atteso = 0.00126 * Q * std::pow(A, 4) / Rigidezza(0.01 * A);
    EXPECT_NEAR(an.Spost(1, m.Nodo(8, 8), 0), atteso, 0.01 * atteso);
}

TEST(Piastra, FreePlateOnWinklerSoilSettlesUniformly) {
    for (bool triangoli : {false, true}) {
        Analisi an;
        Maglia m = MagliaRettangolare(4, 3, 400, 300, triangoli, 2);
        const double t = 20, g = 0.0025, k = 0.8;
        test::Materiale(m.d, 1, t, E, Nu, Kappa, g);
        m.d.ModelloTerreno = {"W", {k, 0, 0}};
        test::CaricoUniforme(m.d, Q, 1);
        test::CaricoUniforme(m.d, Q, 2);
        ASSERT_TRUE(an.Calcola(m.d)) << an.messaggio;
        const double tol = triangoli ? 1e-6 : 1e-9;
        for (int c = 1; c <= 2; ++c) {
            const double w = (Q + (c == 1 ? g * t : 0)) / k;
            const auto pt = an.File("LAST.PT", c);
            for (int n = 1; n <= m.d.NNodi; ++n) {
                EXPECT_NEAR(an.Spost(c, n, 0), w, tol * w) << c << " " << n;
                EXPECT_NEAR(pt[static_cast<std::size_t>(n - 1)], k * w, tol * k * w);
            }
            for (double s : an.File("LAST.TE", c)) EXPECT_LT(std::fabs(s), 1e-9 * Q * 400 * 400);
        }
    }
}

/// A patch from corner points and element corners (clockwise), straight sides
/// with mid-side nodes at their middles.
DatiVOMA Patch(const std::vector<std::array<double, 2>>& angoli, const std::vector<std::vector<int>>& elementi,
               double t) {
    DatiVOMA d;
    std::vector<std::array<double, 2>> punti = angoli;
    std::map<std::pair<int, int>, int> medi;
    std::vector<std::vector<int>> nodi;
    for (const auto& el : elementi) {
        std::vector<int> lista;
        for (std::size_t k = 0; k < el.size(); ++k) {
            const int a = el[k], b = el[(k + 1) % el.size()];
            const auto chiave = std::minmax(a, b);
            auto it = medi.find(chiave);
            if (it == medi.end()) {
                punti.push_back({(angoli[a - 1][0] + angoli[b - 1][0]) / 2, (angoli[a - 1][1] + angoli[b - 1][1]) / 2});
                it = medi.emplace(chiave, static_cast<int>(punti.size())).first;
            }
            lista.push_back(a);
            lista.push_back(it->second);
        }
        nodi.push_back(lista);
    }
    d.NNodi = static_cast<int>(punti.size());
    d.NElementi = static_cast<int>(elementi.size());
    d.NMateriali = 1;
    d.NCondizioni = 1;
    test::DimensionaProva(d);
    for (int i = 1; i <= d.NNodi; ++i) {
        d.CoordX[i] = punti[static_cast<std::size_t>(i - 1)][0];
        d.CoordY[i] = punti[static_cast<std::size_t>(i - 1)][1];
    }
    for (int e = 1; e <= d.NElementi; ++e) {
        const auto& l = nodi[static_cast<std::size_t>(e - 1)];
        d.ElNumNodi[e] = static_cast<int>(l.size());
        d.ElRegola[e] = l.size() == 8 ? 12 : 2;
        for (std::size_t k = 0; k < l.size(); ++k) d.ElNodi[e][k + 1] = l[k];
    }
    test::Materiale(d, 1, t, E, Nu, Kappa);
    return d;
}

void ControllaPatch(DatiVOMA d, const std::vector<int>& interni, double tol) {
    const double Ac = 2e-4, Bc = -0.7e-4, Cc = 1.3e-4;
    auto campo = [&](double x, double y) {
        return std::array<double, 3>{(Ac * x * x + 2 * Bc * x * y + Cc * y * y) / 2, Ac * x + Bc * y, Bc * x + Cc * y};
    };
    for (int n = 1; n <= d.NNodi; ++n) {
        if (std::find(interni.begin(), interni.end(), n) != interni.end()) continue;
        const auto v = campo(d.CoordX[n], d.CoordY[n]);
        const char* comp[] = {" WZ", " RX", " RY"};
        for (int k = 0; k < 3; ++k) d.RecSpostImposti.push_back({1, n, n, 1, comp[k], v[static_cast<std::size_t>(k)]});
    }
    d.NSpostImposti = static_cast<int>(d.RecSpostImposti.size()) - 1;
    Analisi an;
    ASSERT_TRUE(an.Calcola(d)) << an.messaggio;
    double rotMax = 0;
    for (int n = 1; n <= d.NNodi; ++n) {
        const auto v = campo(d.CoordX[n], d.CoordY[n]);
        rotMax = std::max({rotMax, std::fabs(v[1]), std::fabs(v[2])});
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(an.Spost(1, n, k), v[static_cast<std::size_t>(k)], tol * std::fabs(v[1]) + 1e-15) << n;
    }
    const double t = d.ValoriMateriali[1][3], D = Rigidezza(t), S = Taglio(t);
    const double Mx = -(D * Ac + Nu * D * Cc), My = -(Nu * D * Ac + D * Cc), Mxy = -(1 - Nu) * D * Bc;
    const double scala = std::fabs(Mx) + std::fabs(My);
    const auto te = an.File("LAST.TE", 1);
    for (std::size_t g = 0; g < te.size() / 5; ++g) {
        EXPECT_NEAR(te[5 * g], Mx, tol * scala) << g;
        EXPECT_NEAR(te[5 * g + 1], My, tol * scala) << g;
        EXPECT_NEAR(te[5 * g + 2], Mxy, tol * scala) << g;
        EXPECT_LT(std::fabs(te[5 * g + 3]) / S, tol * rotMax) << g;
        EXPECT_LT(std::fabs(te[5 * g + 4]) / S, tol * rotMax) << g;
    }
}

TEST(Piastra, PatchOfUnequalParallelogramsReproducesConstantCurvature) {
    // Columns at 0, 40, 100 and rows at 0, 60, 100, sheared by x += 0.25 y.
    const double xs[] = {0, 40, 100}, ys[] = {0, 60, 100};
    std::vector<std::array<double, 2>> angoli;
    for (double x : xs)
        for (double y : ys) angoli.push_back({x + 0.25 * y, y});
    auto n = [](int i, int j) { return 3 * i + j + 1; };
    std::vector<std::vector<int>> el;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) el.push_back({n(i + 1, j + 1), n(i + 1, j), n(i, j), n(i, j + 1)});
    ControllaPatch(Patch(angoli, el, 5), {n(1, 1)}, 1e-10);
}

TEST(Piastra, PatchOfIrregularTrianglesReproducesConstantCurvature) {
    const std::vector<std::array<double, 2>> angoli = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {43, 58}, {61, 31}};
    // Corners clockwise (x right, y up).
    const std::vector<std::vector<int>> el = {{1, 5, 6}, {1, 4, 5}, {4, 3, 5}, {5, 3, 6}, {6, 3, 2}, {1, 6, 2}};
    DatiVOMA d = Patch(angoli, el, 5);
    ControllaPatch(d, {5, 6}, 1e-5);
}

TEST(Piastra, UniformTemperatureWithRotationsFixedAndOnThreeSupports) {
    const double t = 20, alfa = 1e-5, dT = 30;
    {
        Analisi an;
        Maglia m = MagliaRettangolare(3, 2, 300, 200, false);
        test::Materiale(m.d, 1, t, E, Nu, Kappa, 0, alfa);
        for (int n = 1; n <= m.d.NNodi; ++n) m.d.CodiciVincolo[n] = {n == 1 ? 1 : 0, 1, 1};
        m.d.NCarTermici = 1;
        m.d.RecCarichiTermici.push_back({1, 1, m.d.NNodi, 1, dT});
        ASSERT_TRUE(an.Calcola(m.d)) << an.messaggio;
        const double atteso = -Rigidezza(t) * (1 + Nu) * alfa * dT / t;
        const auto te = an.File("LAST.TE", 1);
        for (std::size_t g = 0; g < te.size() / 5; ++g) {
            EXPECT_NEAR(te[5 * g], atteso, 1e-9 * std::fabs(atteso));
            EXPECT_NEAR(te[5 * g + 1], atteso, 1e-9 * std::fabs(atteso));
            EXPECT_NEAR(te[5 * g + 3], 0, 1e-9 * std::fabs(atteso));
        }
    }
    for (bool triangoli : {false, true}) {
        Analisi an;
        Maglia m = MagliaRettangolare(3, 2, 300, 200, triangoli);
        test::Materiale(m.d, 1, t, E, Nu, Kappa, 0, alfa);
        for (int n : {m.Nodo(0, 0), m.Nodo(6, 0), m.Nodo(3, 4)}) m.d.CodiciVincolo[n] = {1, 0, 0};
        m.d.NCarTermici = 1;
        m.d.RecCarichiTermici.push_back({1, 1, m.d.NNodi, 1, dT});
        ASSERT_TRUE(an.Calcola(m.d)) << an.messaggio;
        const double scala = Rigidezza(t) * (1 + Nu) * alfa * dT / t;
        for (double s : an.File("LAST.TE", 1)) EXPECT_LT(std::fabs(s), 1e-6 * scala);
    }
}

TEST(Piastra, SymmetryAndRenumberingInvariance) {
    Maglia m = Quadrata(6, false, 5);
    Analisi an;
    ASSERT_TRUE(an.Calcola(m.d)) << an.messaggio;
    const auto sp = an.File("LAST.SP", 1);
    const double wc = sp[static_cast<std::size_t>(3 * (m.Nodo(6, 6) - 1))];
    m.PerNodo([&](int i, int j, int n) {
        for (int s : {m.Nodo(12 - i, j), m.Nodo(i, 12 - j), m.Nodo(j, i)})
            EXPECT_NEAR(sp[static_cast<std::size_t>(3 * (n - 1))], sp[static_cast<std::size_t>(3 * (s - 1))], 1e-9 * wc);
    });

    // The same plate with its nodes numbered at random.
    std::vector<int> perm(static_cast<std::size_t>(m.d.NNodi));
    std::iota(perm.begin(), perm.end(), 1);
    std::mt19937 rng(12345);
    std::shuffle(perm.begin(), perm.end(), rng);
    DatiVOMA p = m.d;
    for (int n = 1; n <= m.d.NNodi; ++n) {
        const int nuovo = perm[static_cast<std::size_t>(n - 1)];
        p.CoordX[nuovo] = m.d.CoordX[n];
        p.CoordY[nuovo] = m.d.CoordY[n];
        p.CodiciVincolo[nuovo] = m.d.CodiciVincolo[n];
    }
    for (int e = 1; e <= p.NElementi; ++e)
        for (int k = 1; k <= 8; ++k) p.ElNodi[e][k] = perm[static_cast<std::size_t>(m.d.ElNodi[e][k] - 1)];
    Analisi bn;
    ASSERT_TRUE(bn.Calcola(p)) << bn.messaggio;
    const auto sq = bn.File("LAST.SP", 1);
    for (int n = 1; n <= m.d.NNodi; ++n)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(sp[static_cast<std::size_t>(3 * (n - 1) + k)],
                        sq[static_cast<std::size_t>(3 * (perm[static_cast<std::size_t>(n - 1)] - 1) + k)], 1e-9 * wc);
}

TEST(Piastra, VerticalReactionsBalanceTheLoad) {
    for (bool triangoli : {false, true}) {
        Analisi an;
        Maglia m = MagliaRettangolare(4, 4, 400, 400, triangoli);
        test::Materiale(m.d, 1, 20, E, Nu, Kappa);
        m.PerNodo([&](int i, int j, int n) {
            if ((i == 0 || i == 8) && j % 2 == 0) m.d.CodiciVincolo[n][0] = 1;
            if (j == 8 && i % 4 == 2) m.d.CostantiMolla[n][0] = 5e4;
        });
        test::CaricoUniforme(m.d, Q);
        m.d.NCarNodali = 1;
        m.d.RecCarichiNodali.push_back({1, m.Nodo(4, 5), 0, 0, -700, 0, 0});
        ASSERT_TRUE(an.Calcola(m.d)) << an.messaggio;
        const auto rz = an.File("LAST.RZ", 1);
        double somma = 0;
        for (int n = 1; n <= m.d.NNodi; ++n) somma += rz[static_cast<std::size_t>(3 * (n - 1))];
        const double carico = Q * 400 * 400 - 700;
        EXPECT_NEAR(somma, -carico, (triangoli ? 2e-6 : 1e-9) * carico);
    }
}

TEST(Piastra, APlateFreeToMoveIsRefusedAndOneHeldCarriesItsLoad) {
    // A plate 4 x 4 m, 20 cm, under Q, on what each row gives it. A plate that
    // can translate or turn as a rigid body has no defined displacement: the
    // analysis stops naming an equation of that motion and writes nothing.
    // Held against every rigid motion, its supports carry the whole load.
    enum class Appoggio { Nessuno, UnPunto, DuePunti, TrePunti, Molle, Terreno };
    struct Caso {
        const char* nome;
        Appoggio appoggio;
        bool triangoli;
        bool risolto;
    };
    const double L = 400, t = 20, k = 0.8;
    for (const Caso& c : {Caso{"no support", Appoggio::Nessuno, false, false},
                          Caso{"no support, triangles", Appoggio::Nessuno, true, false},
                          Caso{"one point held vertically", Appoggio::UnPunto, false, false},
                          Caso{"two points held vertically", Appoggio::DuePunti, false, false},
                          Caso{"three points held vertically", Appoggio::TrePunti, false, true},
                          Caso{"one point on three springs", Appoggio::Molle, false, true},
                          Caso{"one point on three springs, triangles", Appoggio::Molle, true, true},
                          Caso{"soil alone", Appoggio::Terreno, false, true}}) {
        SCOPED_TRACE(c.nome);
        Analisi an;
        Maglia m = MagliaRettangolare(4, 4, L, L, c.triangoli);
        test::Materiale(m.d, 1, t, E, Nu, Kappa);
        test::CaricoUniforme(m.d, Q);
        const int centro = m.Nodo(4, 4);
        switch (c.appoggio) {
        case Appoggio::UnPunto: m.d.CodiciVincolo[centro][0] = 1; break;
        case Appoggio::DuePunti:
            for (int n : {m.Nodo(0, 0), m.Nodo(8, 8)}) m.d.CodiciVincolo[n][0] = 1;
            break;
        case Appoggio::TrePunti:
            for (int n : {m.Nodo(0, 0), m.Nodo(8, 0), m.Nodo(4, 8)}) m.d.CodiciVincolo[n][0] = 1;
            break;
        case Appoggio::Molle: m.d.CostantiMolla[centro] = {1e6, 1e9, 1e9}; break;
        case Appoggio::Terreno: m.d.ModelloTerreno = {"W", {k, 0, 0}}; break;
        case Appoggio::Nessuno: break;
        }
        const bool riuscito = an.Calcola(m.d);
        ASSERT_EQ(riuscito, c.risolto) << an.messaggio;
        if (!c.risolto) {
            ASSERT_FALSE(an.box.testi.empty());
            EXPECT_EQ(an.box.testi.back().rfind("VOMA 6.0 - SOLUTOR2: Elemento diagonale nullo! eq.", 0), 0u)
                << an.box.testi.back();
            EXPECT_NE(an.box.testi.back().find("\r\nProbabile labilita'."), std::string::npos) << an.box.testi.back();
            EXPECT_EQ(an.memo.Righe.back().rfind("Calcolo interrotto", 0), 0u);
            continue;
        }
        const double carico = Q * L * L;
        if (c.appoggio == Appoggio::Terreno) {
            // Free on soil, the plate settles Q / k everywhere.
            for (int n = 1; n <= m.d.NNodi; ++n) EXPECT_NEAR(an.Spost(1, n, 0), Q / k, 1e-9 * Q / k) << n;
            continue;
        }
        const auto rz = an.File("LAST.RZ", 1);
        ASSERT_GE(rz.size(), 3 * static_cast<std::size_t>(m.d.NNodi));
        double somma = 0;
        for (int n = 1; n <= m.d.NNodi; ++n) somma += rz[static_cast<std::size_t>(3 * (n - 1))];
        EXPECT_NEAR(somma, -carico, (c.triangoli ? 2e-6 : 1e-9) * carico);
    }
}

TEST(Piastra, HalfSpaceModulusOfASquareSlab) {
    // Centre settlement of a uniformly loaded square B x B on an elastic half-space.
    const double B = 400, Es = 5000, nus = 0.3;
    const double kc = M_PI * Es / ((1 - nus * nus) * 4 * B * std::log(1 + std::sqrt(2.0)));
    double errore[3];
    int i = 0;
    for (int n : {4, 8, 16}) {
        test::Ambiente amb;
        Maglia m = MagliaRettangolare(n, n, B, B, false);
        test::Materiale(m.d, 1, 20, E, Nu, Kappa);
        m.d.ModelloTerreno = {"B", {0, Es, nus}};
        ASSERT_TRUE(amb.Scrivi(m.d));
        DatiVOMA d;
        FaseLetturaDati(d, amb.ctx, false);
        ReazioneTerreno(d, amb.ctx);
        ASSERT_TRUE(amb.ok) << amb.messaggio;
        const double centro = d.ReazioniTerreno[1][d.NuovoNumero[m.Nodo(n, n)]];
        const double angolo = d.ReazioniTerreno[1][d.NuovoNumero[m.Nodo(0, 0)]];
        errore[i++] = std::fabs(centro - kc) / kc;
        if (n == 16) {
            EXPECT_NEAR(angolo / centro, 2, 0.15);
        }
    }
    EXPECT_LT(errore[1], 0.02);
    EXPECT_LT(errore[1], 0.6 * errore[0]);
    EXPECT_LT(errore[2], 0.6 * errore[1]);
}

}  // namespace
}  // namespace wolb
