/*
 * Runs the limit search of CalcoloDoziZOV on small sections and compares its neutral axis,
 * strains, axial force and moment with closed forms and two independent integrations. Layers of a
 * rectangle serve the solid sections, while exact Gauss integration serves the hollow ones. Both
 * references pick the limit plane from the same four pivots, in two senses: sense 1 compresses the
 * top and sense 2 the bottom. Results are read by combination from index 1, with index 0 kept for
 * pure bending. Further tests fix the messages, the codes left in the coefficients, the cutting
 * into strips and the handling of a neutral axis lying on a pivot.
 */
#include "dorvan/engines/DoziZOV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "RiferimentoSLU.h"
#include "dorvan/core/DatiVerifica.h"
#include "foundation/GeneralProc.h"

namespace dorvan {
namespace {

using namespace test;

constexpr double Fcd = 0.83 * 3000 * 0.85 / 1.5;  // 1411 N/cm2
// With Es below, a bar yields at 39130.4 / 20000000 = 0.00196, so both reference models hold its
// stress at FydA from that strain on.
constexpr double FydA = 45000 / 1.15;
constexpr double Es = 20000000;

struct BarraProva {
    double y, area;
    bool tipoB = false;
};

// A check of one rectangle b x h from y = 0 (or the given outlines) with bars.
DatiVerifica Verifica(const std::vector<BarraProva>& barre, double b = 25, double h = 45) {
    DatiVerifica v;
    MaterialiProva(v);
    SezioneRif s;
    s.Anelli = {{{0, 0}, {0, h}, {b, h}, {b, 0}}};
    s.Verifica(v);
    // The bars come from barre alone, whatever counts the filling above left behind. The arrays
    // are read from index 1, hence the increment before each write below.
    v.NArmatureA = v.NArmatureB = 0;
    for (const BarraProva& x : barre) {
        if (x.tipoB) {
            v.AbilitaArmatureB = true;
            v.ArmatureB[++v.NArmatureB] = {b / 2, x.y, x.area, 0, 0};
        } else {
            v.ArmatureA[++v.NArmatureA] = {b / 2, x.y, x.area, 0, 0};
        }
    }
    // Copied last, so type B bars start with the type A steel. A test that wants an initial strain
    // or another modulus for type B must set it after this function returns.
    v.MaterialeArmatureB = v.MaterialeArmatureA;
    return v;
}

void Combinazioni(DatiVerifica& v, const std::vector<std::pair<double, double>>& nm) {
    // Combinations are written from 1 to n. Index 0 is left alone because the engine keeps it for
    // pure bending, which is why its result vectors hold n + 1 entries.
    v.NCombSLU = static_cast<int>(nm.size());
    for (int i = 1; i <= v.NCombSLU; ++i) {
        v.CombSLU[i].N = nm[static_cast<std::size_t>(i - 1)].first;
        v.CombSLU[i].Mx = nm[static_cast<std::size_t>(i - 1)].second;
    }
}

// The reference: fine layers of a b x H rectangle and point bars, the same
// four pivots (the edges at -0.0035, the extreme bars at their limit), the
// neutral-axis height bisected for the axial force.
struct Riferimento {
    double x = 0, N = 0, M = 0, epsTop = 0, epsBottom = 0, epsBarraInf = 0, epsBarraSup = 0;
};

// Finds the limit plane eps = k (y - x) for one axial force and sense. For a trial height x,
// valuta takes from the pivots the curvature k closest to zero with the sign of the sense, then
// sums concrete layers and bars; the bisection moves x until N is met. Example with H = 45, bars
// at 4 and x = 32.085: the top gives -0.0035 / 12.915 = -0.000271, the bars 0.01 / -28.085 =
// -0.000356, so the concrete governs and the bars reach 0.0076.
Riferimento RicercaRiferimento(double b, double H, const std::vector<BarraProva>& barre, double eps0B, double N,
                               int senso) {
    double alta = -1e30, bassa = 1e30, limAlta = 0, limBassa = 0;
    for (const BarraProva& x : barre) {
        // A type B bar already holds eps0B, so the plane may add just the rest: 0.01 - 0.005 =
        // 0.005. The comparisons are strict, so among bars at one height the first in the list
        // sets the limit.
        if (x.y > alta) alta = x.y, limAlta = 0.01 - (x.tipoB ? eps0B : 0);
        if (x.y < bassa) bassa = x.y, limBassa = 0.01 - (x.tipoB ? eps0B : 0);
    }
    const double yG = H / 2;
    const auto valuta = [&](double x) {
        double k = senso == 1 ? -1e30 : 1e30;
        for (const auto& [y, lim] : {std::pair{H, -0.0035}, {alta, limAlta}, {bassa, limBassa}, {0.0, -0.0035}}) {
            // A pivot on the neutral axis has no strain whatever the curvature, so it cannot limit
            // the plane, and the division below would be by zero.
            if (y == x) continue;
            const double r = lim / (y - x);
            // Starting from -1e30, this keeps the negative curvature nearest zero, since a steeper
            // one would carry some other pivot past its limit. Sense 2 mirrors it with the
            // smallest positive curvature.
            if (senso == 1 && r < 0 && r > k) k = r;
            if (senso == 2 && r > 0 && r < k) k = r;
        }
        Riferimento r;
        r.x = x;
        const int strati = 20000;
        for (int i = 0; i < strati; ++i) {
            const double y = (i + 0.5) * H / strati;
            const double e = k * (y - x);
            // The parabola meets the plateau without a jump: at -0.002 the bracket is -2 + 1 = -1,
            // and at -0.001 it is -1 + 0.25 = -0.75. Stretched concrete carries nothing.
            const double s = e >= 0 ? 0 : (e >= -0.002 ? Fcd * (1000 * e + 250000 * e * e) : -Fcd);
            r.N += s * b * H / strati;
            r.M += s * b * H / strati * (y - yG);
        }
        for (const BarraProva& x : barre) {
            // Inside this loop x is the bar and hides the neutral-axis height, so the strain must
            // be taken from r.x. The concrete displaced by the bar is not deducted.
            const double e = k * (x.y - r.x) + (x.tipoB ? eps0B : 0);
            const double s = std::clamp(Es * e, -FydA, FydA);
            r.N += s * x.area;
            r.M += s * x.area * (x.y - yG);
        }
        r.epsTop = k * (H - x);
        r.epsBottom = k * (0 - x);
        r.epsBarraInf = k * (bassa - x);
        r.epsBarraSup = k * (alta - x);
        return r;
    };
    double lo = -2 * H, hi = 3 * H;
    // N rises with x in sense 1 and falls in sense 2, so the direction is read from the two ends
    // instead of assumed. The force must lie between the values at those ends: for one outside,
    // the bisection merely settles on an end and returns that plane.
    const bool crescente = valuta(hi).N > valuta(lo).N;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        if ((valuta(mid).N < N) == crescente) lo = mid;
        else hi = mid;
    }
    return valuta((lo + hi) / 2);
}

// A run that fails with one box after one beep.
RisultatiDoziZOV UnaSegnalazione(DatiVerifica& v, const std::string& nome, const std::string& testo) {
    RegistroMessaggi messaggi;
    RisultatiDoziZOV r;
    CalcoloDoziZOV(v, r);
    // EXPECT is needed here because the ASSERT macros leave with a plain return, which does not
    // compile in a function that returns the results.
    EXPECT_FALSE(suite::Condivisi().EsitoOK) << nome;
    EXPECT_EQ(messaggi.bip, 1) << nome;
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{testo}) << nome;
    return r;
}

TEST(DoziZOV, PureBendingOfARectangleWithTheConcretePivot) {
    RegistroMessaggi messaggi;
    const double as = AreaBarra(20);
    const std::vector<BarraProva> barre{{4, as}, {4, as}, {4, as}};
    DatiVerifica v = Verifica(barre);
    // One moment for each sense and a zero one between them. All three have N = 0, as index 0 has.
    Combinazioni(v, {{0, -1e7}, {0, 0}, {0, 5e6}});
    RisultatiDoziZOV r;
    CalcoloDoziZOV(v, r);
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_TRUE(messaggi.testi.empty());
    // The stress block: alpha = 0.80952, beta = 0.41597 of the parabola-rectangle.
    const double alpha = 17.0 / 21, beta = 99.0 / 238;
    // Equilibrium of a fully developed stress block with yielded bars: 368796 N over 0.80952 * 25
    // * 1411 gives 12.915 cm from the top. The lever arm is then 41 - 5.372 = 35.628 cm, 41 being
    // the depth of the bars under the top edge. The assumption holds because the bar strain,
    // 0.0076, lies between yield and 0.01.
    const double x = 3 * as * FydA / (alpha * 25 * Fcd);
    const double m = 3 * as * FydA * (41 - beta * x);
    EXPECT_NEAR(x, 12.915, 1e-3);
    // The engine gives the neutral axis as a height from y = 0, while x here is a depth from the
    // top: 45 - 12.915 = 32.085.
    EXPECT_NEAR(r.AsseNeutro1[0], 45 - x, 2e-4 * 45);
    EXPECT_NEAR(r.MLimite1[0], -m, 2e-4 * m);
    EXPECT_NEAR(r.MLimite1[0], -13139400, 2e-4 * 13139400);
    EXPECT_DOUBLE_EQ(r.EpsBordo1[0], -0.0035);
    EXPECT_NEAR(r.EpsArmatura1[0], 0.0035 * (41 - x) / x, 2e-4 * 0.0076);
    EXPECT_DOUBLE_EQ(r.YBordo1[0], 45);
    EXPECT_DOUBLE_EQ(r.YArmatura1[0], 4);
    EXPECT_NEAR(r.NLimite1[0], 0, 1e-4 * 3 * as * FydA);
    // Sense 2 against the fibre model, at the axial force where the search
    // stopped (within its tolerance of 0).
    const Riferimento s2 = RicercaRiferimento(25, 45, barre, 0, r.NLimite2[0], 2);
    EXPECT_NEAR(r.MLimite2[0], s2.M, 2e-4 * std::abs(s2.M));
    EXPECT_NEAR(r.AsseNeutro2[0], s2.x, 2e-4 * 45);
    // The bars share one height, so the highest and the lowest bar of the reference are the same
    // here.
    EXPECT_NEAR(r.EpsArmatura2[0], s2.epsBarraSup, 2e-4 * 0.01);
    EXPECT_NEAR(r.EpsBordo2[0], s2.epsBottom, 2e-4 * 0.0035);
    EXPECT_GT(r.MLimite2[0], 0);
    // Coefficients: the limit of the acting sense over the acting moment.
    EXPECT_NEAR(r.CoeffSicurezza[1], 1.31394, 2e-4);
    // A zero moment leaves no ratio to form, so the coefficient is -1. Combination 3 has a
    // positive moment and therefore divides the sense 2 limit.
    EXPECT_EQ(r.CoeffSicurezza[2], -1);
    EXPECT_NEAR(r.CoeffSicurezza[3], r.MLimite2[3] / 5e6, 1e-12);
    EXPECT_EQ(r.CodiceLimite, std::vector<std::int64_t>(4, 0));
}

TEST(DoziZOV, SmallBarsGiveTheSteelPivot) {
    RegistroMessaggi messaggi;
    const double as = AreaBarra(12);
    const std::vector<BarraProva> barre{{4, as}, {4, as}};
    DatiVerifica v = Verifica(barre);
    RisultatiDoziZOV r;
    CalcoloDoziZOV(v, r);
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    const Riferimento s1 = RicercaRiferimento(25, 45, barre, 0, 0, 1);
    // The bars reach 0.01 while the top edge stands at -0.001336, short of the -0.002 where the
    // plateau begins. The closed form of the full stress block does not apply, so the moment is
    // checked against the layers.
    EXPECT_DOUBLE_EQ(r.EpsArmatura1[0], 0.01);
    EXPECT_NEAR(r.EpsBordo1[0], -0.001336, 1e-6);
    EXPECT_NEAR(r.EpsBordo1[0], s1.epsTop, 2e-4 * 0.0035);
    EXPECT_NEAR(r.MLimite1[0], -3476200, 2e-4 * 3476200);
    EXPECT_NEAR(r.MLimite1[0], s1.M, 2e-4 * std::abs(s1.M));
}

TEST(DoziZOV, AxialForcesAgainstTheFibreModel) {
    RegistroMessaggi messaggi;
    const double as = AreaBarra(20);
    const std::vector<BarraProva> barre{{4, as}, {4, as}, {41, as}, {41, as}, {22, as}};
    DatiVerifica v = Verifica(barre);
    // Two compressions and a tension. The moments serve to fill the combinations: the loop below
    // checks both senses for each axial force, whatever the sign of Mx.
    Combinazioni(v, {{-800000, -1e6}, {-1500000, 1e6}, {200000, 1e6}});
    RisultatiDoziZOV r;
    CalcoloDoziZOV(v, r);
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    for (int i = 1; i <= 3; ++i) {
        const auto u = static_cast<std::size_t>(i);
        for (int senso : {1, 2}) {
            const double n = senso == 1 ? r.NLimite1[u] : r.NLimite2[u];
            EXPECT_NEAR(n, v.CombSLU[i].N, 1e-4 * 3e6);
            // The reference is solved for the force the engine stopped at, not the one requested.
            // The 300 N allowed above would otherwise show up as an error in the moment and the
            // neutral axis.
            const Riferimento f = RicercaRiferimento(25, 45, barre, 0, n, senso);
            const double m = senso == 1 ? r.MLimite1[u] : r.MLimite2[u];
            const double x = senso == 1 ? r.AsseNeutro1[u] : r.AsseNeutro2[u];
            EXPECT_NEAR(m, f.M, 2e-4 * std::abs(f.M)) << i << " " << senso;
            EXPECT_NEAR(x, f.x, 2e-4 * 45) << i << " " << senso;
        }
    }
}

TEST(DoziZOV, TypeBBarsCarryTheirInitialStrain) {
    RegistroMessaggi messaggi;
    const double as = AreaBarra(12);
    std::vector<BarraProva> barre{{4, as}, {4, 0.5, true}, {40, as}};
    DatiVerifica v = Verifica(barre);
    v.MaterialeArmatureB.DeformazioneIniziale = 0.005;
    RisultatiDoziZOV r;
    CalcoloDoziZOV(v, r);
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    // A type A and a type B bar at one height: the type A bar is the extreme
    // one, with its own limit.
    EXPECT_DOUBLE_EQ(r.EpsArmatura1[0], 0.01);
    // The reference also takes the type A limit, because that bar comes first in the list at
    // height 4. The type B bar there adds its 0.005 to the plane's 0.01 and carries FydA.
    const Riferimento conB = RicercaRiferimento(25, 45, barre, 0.005, 0, 1);
    EXPECT_NEAR(r.MLimite1[0], conB.M, 2e-4 * std::abs(conB.M));
}

TEST(DoziZOV, WarningsCollectAndShowOnce) {
    struct Caso {
        const char* nome;
        std::function<void(DatiVerifica&)> guasta;
        std::string testo;
        std::vector<double> coefficienti;  ///< of combinations 1..n; 0: any positive value
    };
    const double as = AreaBarra(20);
    // In the first case the section resists about -1.96e6 N, from 25 * 45 * 1411 of concrete plus
    // three yielded bars, and 3.7e5 N in tension. Forces of -1e7 and 5e6 are therefore out of
    // reach, while the middle combination at N = 0 must still get its coefficient although its
    // neighbours fail.
    const Caso casi[] = {
        {"axial forces beyond the section",
         [](DatiVerifica& v) { Combinazioni(v, {{-1e7, 1e6}, {0, 1e6}, {5e6, -1e6}}); },
         "Ricerca dicotomica non possibile per combinazione 1\r\n"
         "Ricerca dicotomica non possibile per combinazione 3\r\n",
         {-2, 0, -2}},
        {"initial strain beyond the limit",
         [as](DatiVerifica& v) {
             v.AbilitaArmatureB = true;
             v.NArmatureB = 1;
             // At 42 this bar lies above the one at 41 and becomes the highest pivot. Its
             // remaining strain is 0.01 - 0.02 = -0.01, so no tensile strain is left for the
             // plane.
             v.ArmatureB[1] = {12.5, 42, as, 0, 0};
             v.MaterialeArmatureB.DeformazioneIniziale = 0.02;
             Combinazioni(v, {{0, 1e6}});
         },
         "Deformazione iniziale imposta eccessiva! Calcolo non eseguibile.", {-2}},
        {"a law with no parabola",
         [](DatiVerifica& v) {
             // A steel law in place of the concrete one makes EstraiLimitiEps fail. The box shows
             // its text behind the name of the procedure, while MessaggioCalcolo holds the text
             // alone, as the test of the archive laws checks.
             v.LegameSez1 = LeggeDaArchivio(2, "B450").Legge;
             Combinazioni(v, {{0, 1e6}});
         },
         "Proc.EstraiLimitiEps() Limiti di deformazione della sezione non identificabili.", {-2}},
        {"a law with no pieces",
         [](DatiVerifica& v) {
             v.LegameSez1 = {0, 0};
             Combinazioni(v, {{0, 1e6}});
         },
         "Proc.EstraiLimitiEps() Legge costitutiva del materiale non definita.", {-2}},
    };
    for (const Caso& c : casi) {
        DatiVerifica v = Verifica({{4, as}, {4, as}, {41, as}});
        c.guasta(v);
        const RisultatiDoziZOV r = UnaSegnalazione(v, c.nome, c.testo);
        // The size is asserted before the loop because the entries are read by index, with index 0
        // added to the listed combinations.
        ASSERT_EQ(r.CoeffSicurezza.size(), c.coefficienti.size() + 1) << c.nome;
        for (std::size_t i = 1; i <= c.coefficienti.size(); ++i) {
            if (c.coefficienti[i - 1] == 0) EXPECT_GT(r.CoeffSicurezza[i], 0) << c.nome << i;
            else EXPECT_EQ(r.CoeffSicurezza[i], c.coefficienti[i - 1]) << c.nome << i;
        }
    }
}

TEST(DoziZOV, WithoutBarsOneBoxForTheRun) {
    // The bar is counted but has no area, so it is the steel area and not the number of bars that
    // decides. Index 0 and the three combinations all end at -2, yet the message appears once and
    // not four times.
    DatiVerifica v = Verifica({{4, 0.0}});
    Combinazioni(v, {{0, 1e6}, {0, -1e6}, {-1000, 1e6}});
    const RisultatiDoziZOV r = UnaSegnalazione(v, "no bars", "Armature non presenti! Calcolo non eseguibile.");
    EXPECT_EQ(r.CoeffSicurezza, std::vector<double>(4, -2));
}

TEST(DoziZOV, EntryChecksStopBeforeTheSearch) {
    struct Caso {
        const char* nome;
        std::function<void(DatiVerifica&)> guasta;
        std::string testo;
    };
    const Caso casi[] = {
        {"no outline", [](DatiVerifica& v) { v.NVerticiSez1 = 0; }, "Sezione non definita"},
        {"type A steel without modulus", [](DatiVerifica& v) { v.MaterialeArmatureA.Es = 0; },
         "Modulo elastico armature nullo"},
        {"type B steel without modulus",
         [](DatiVerifica& v) {
             v.AbilitaArmatureB = true;
             v.NArmatureB = 1;
             v.ArmatureB[1] = {1, 1, 1, 0, 0};
             v.MaterialeArmatureB.Es = 0;
         },
         "Modulo elastico armature tipo B nullo"},
        {"gamma c of 0", [](DatiVerifica& v) { v.MaterialeSez1.GammaC = 0; },
         "Dati insufficienti per eseguire il calcolo"},
        {"gamma s below 0", [](DatiVerifica& v) { v.MaterialeArmatureA.GammaS = -1; },
         "Dati insufficienti per eseguire il calcolo"},
        {"no type A bars, type A modulus 0",
         [](DatiVerifica& v) {
             // With no type A bars the null modulus is not what gets reported: the message is the
             // one for insufficient data. The earlier case with a bar present gets the message on
             // the modulus.
             v.NArmatureA = 0;
             v.MaterialeArmatureA.Es = 0;
         },
         "Dati insufficienti per eseguire il calcolo"},
    };
    for (const Caso& c : casi) {
        DatiVerifica v = Verifica({{4, 3.0}});
        Combinazioni(v, {{0, 1e6}});
        c.guasta(v);
        const RisultatiDoziZOV r = UnaSegnalazione(v, c.nome, c.testo);
        // A refused run leaves the coefficients at 0 and no strips, which tells it apart from the
        // -2 of a search that was attempted and failed.
        EXPECT_EQ(r.CoeffSicurezza, std::vector<double>(2, 0.0)) << c.nome;
        EXPECT_EQ(r.NStrisce, 0) << c.nome;
    }
}

TEST(DoziZOV, IndexZeroIsPureBending) {
    RegistroMessaggi messaggi;
    DatiVerifica v = Verifica({{4, 3.0}, {41, 3.0}});
    // A stale force at index 0 must not reach the search. The run overwrites it with 0 in the
    // caller's own data, which is why the engine takes the data by non-const reference.
    v.CombSLU[0].N = -300000;
    RisultatiDoziZOV r;
    CalcoloDoziZOV(v, r);
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(v.CombSLU[0].N, 0);
    EXPECT_NEAR(r.NLimite1[0], 0, 1e-4 * 6 * FydA);
    EXPECT_EQ(r.CoeffSicurezza.size(), 1u);
}

TEST(DoziZOV, StripsOfATAndOfTwoOutlinesWithAGap) {
    // T: web 20 x 40, flange 60 x 12 on top.
    const double xt[] = {0, 20, 20, 0, 0, 60, 60, 40, 40}, yt[] = {0, 0, 40, 40, 52, 52, 40, 40, 0};
    RisultatiDoziZOV r;
    StrisceSezione(8, xt, yt, r);
    ASSERT_EQ(r.NStrisce, 2);
    EXPECT_EQ(r.AltezzeStrisce[1], 40);
    EXPECT_EQ(r.AltezzeStrisce[2], 12);
    // At height 40 the width jumps from 20 to 60. Each strip must take its widths from its own
    // side of the level, so the lower one ends at 20 and the upper one begins at 60. Strips count
    // from 1, upwards.
    EXPECT_EQ(r.LarghezzeInferiori[1], 20);
    EXPECT_EQ(r.LarghezzeSuperiori[1], 20);
    EXPECT_EQ(r.LarghezzeInferiori[2], 60);
    EXPECT_EQ(r.LarghezzeSuperiori[2], 60);
    EXPECT_DOUBLE_EQ(r.AreaCls, 1520);
    EXPECT_DOUBLE_EQ(r.BaricentroCls, (800 * 20 + 720 * 46) / 1520.0);
    EXPECT_EQ(r.YMinSezione, 0);

    // Two casts 20 x 10 joined as the driver joins them, 5 apart, from y = 3.
    const double xg[] = {0, 0, 0, 20, 20, 0, 0, 0, 20, 20, 0}, yg[] = {0, 3, 13, 13, 3, 3, 18, 28, 28, 18, 18};
    StrisceSezione(10, xg, yg, r);
    // The levels 3, 13, 18 and 28 make three strips, and the middle one is kept with zero width so
    // that the heights still add up. The results object is reused, so values of the T must not
    // survive.
    ASSERT_EQ(r.NStrisce, 3);
    EXPECT_EQ(r.LarghezzeInferiori[2], 0);
    EXPECT_EQ(r.LarghezzeSuperiori[2], 0);
    EXPECT_DOUBLE_EQ(r.AreaCls, 400);
    // The centroid is measured from the lowest point and not from y = 0: the casts are centred on
    // (3 + 28) / 2 = 15.5, which is 12.5 above YMinSezione.
    EXPECT_DOUBLE_EQ(r.BaricentroCls, 12.5);
    EXPECT_EQ(r.YMinSezione, 3);

    // A trapezoid: widths 20 at the bottom and 10 at the top.
    const double xz[] = {0, 0, 0, 10, 20}, yz[] = {0, 0, 10, 10, 0};
    StrisceSezione(4, xz, yz, r);
    ASSERT_EQ(r.NStrisce, 1);
    EXPECT_DOUBLE_EQ(r.AreaCls, 150);
    // The centroid of a linearly varying width, 10 * 40 / 90 = 4.44 from the bottom. Treating the
    // strip as a rectangle of mean width would give 5.
    EXPECT_DOUBLE_EQ(r.BaricentroCls, 10 * (20 + 2 * 10) / (3.0 * 30));
}

// A hollow section with its bars, integrated exactly without the engine's
// strips: the width at any height from the sorted crossings of its rings, the
// height cut at every vertex and where the strain passes -0.002 and 0, three
// Gauss points in each piece (exact: the width is linear there and the stress
// a polynomial of degree 2 at most). The limit planes by the same four pivots
// as the search, the neutral axis bisected to the last bit.
struct SezioneCava {
    std::vector<Punti> anelli;  ///< the outline and its hole
    std::vector<std::pair<double, double>> barre;  ///< y, area
    Punti vertici;  ///< the outline as the program holds it: the rings chained through a seam

    double yMin = 1e30, yMax = -1e30, yG = 0;

    // Must run before the other methods, which rely on yMin, yMax and yG. The signed area is
    // positive for a clockwise ring and negative for an anticlockwise one, so the direction of the
    // hole makes it subtract. For the box, 9600 - 4000 = 5600 cm2, with yG = 60.
    void Prepara() {
        double a = 0, s = 0;
        for (const Punti& r : anelli)
            for (std::size_t i = 0; i < r.size(); ++i) {
                const auto& [x1, y1] = r[i];
                const auto& [x2, y2] = r[(i + 1) % r.size()];
                yMin = std::min(yMin, y1);
                yMax = std::max(yMax, y1);
                const double t = (x2 * y1 - x1 * y2) / 2;
                a += t;
                s += t * (y1 + y2) / 3;
            }
        yG = s / a;
    }

    double Larghezza(double y) const {
        std::vector<double> tagli;
        for (const Punti& r : anelli)
            for (std::size_t i = 0; i < r.size(); ++i) {
                const auto& [x1, y1] = r[i];
                const auto& [x2, y2] = r[(i + 1) % r.size()];
                // Counting one end of the edge and not the other makes a vertex shared by two
                // edges count once, and drops horizontal edges, which would divide by zero. The
                // sorted crossings then pair up: the box at y = 60 gives -40, -25, 25, 40, a width
                // of 30.
                if ((y1 <= y) != (y2 <= y)) tagli.push_back(x1 + (x2 - x1) * (y - y1) / (y2 - y1));
            }
        std::sort(tagli.begin(), tagli.end());
        double w = 0;
        for (std::size_t i = 0; i + 1 < tagli.size(); i += 2) w += tagli[i + 1] - tagli[i];
        return w;
    }

    /// N and the moment about the centroid of the plane eps = k (y - x).
    std::pair<double, double> Integra(double x, double k) const {
        std::vector<double> livelli;
        for (const Punti& r : anelli)
            for (const auto& p : r) livelli.push_back(p.second);
        for (double e : {-0.002, 0.0}) {
            // The height where the plane has strain e. It needs a curvature other than zero, and a
            // height outside the section adds no cut.
            const double y = x + e / k;
            if (y > yMin && y < yMax) livelli.push_back(y);
        }
        std::sort(livelli.begin(), livelli.end());
        const double g = std::sqrt(0.6);
        // Three points integrate up to degree 5 exactly. The moment needs degree 4: one from the
        // width, two from the stress and one from the lever arm.
        const std::array<std::pair<double, double>, 3> gauss{{{-g, 5.0 / 9}, {0, 8.0 / 9}, {g, 5.0 / 9}}};
        double N = 0, M = 0;
        for (std::size_t l = 0; l + 1 < livelli.size(); ++l) {
            const double a = livelli[l], b = livelli[l + 1];
            // Vertices at equal heights, such as the mirrored pairs of the annulus, give pieces of
            // no height. They are skipped.
            if (!(b > a)) continue;
            for (const auto& [t, w] : gauss) {
                const double y = (a + b) / 2 + t * (b - a) / 2;
                const double e = k * (y - x);
                const double sigma = e >= 0 ? 0 : e >= -0.002 ? Fcd * (1000 * e + 250000 * e * e) : -Fcd;
                const double f = sigma * Larghezza(y) * w * (b - a) / 2;
                N += f;
                M += f * (y - yG);
            }
        }
        for (const auto& [y, area] : barre) {
            const double f = std::clamp(Es * k * (y - x), -FydA, FydA) * area;
            N += f;
            M += f * (y - yG);
        }
        return {N, M};
    }

    /// The curvature of sense 1 (negative) or 2 (positive) at the neutral axis x.
    double Curvatura(double x, int senso) const {
        double alta = -1e30, bassa = 1e30;
        for (const auto& b : barre) alta = std::max(alta, b.first), bassa = std::min(bassa, b.first);
        double k = senso == 1 ? -99999 : 99999;
        for (const auto& [y, e] : {std::pair{yMax, -0.0035}, {alta, 0.01}, {bassa, 0.01}, {yMin, -0.0035}}) {
            if (y == x) continue;
            const double r = e / (y - x);
            if (senso == 1 && r < 0 && r > k) k = r;
            if (senso == 2 && r > 0 && r < k) k = r;
        }
        return k;
    }

    struct Limite {
        double x, N, M;
    };
    Limite Cerca(double N, int senso) const {
        const double H = yMax - yMin;
        // The bracket starts from yMin because the annulus is centred on y = 0: it spans -60 to
        // 60, so the search runs from -300 to 300.
        double lo = yMin - 2 * H, hi = yMin + 3 * H;
        const auto f = [&](double x) { return Integra(x, Curvatura(x, senso)).first - N; };
        const bool crescente = f(hi) > f(lo);
        // The width test stops near the spacing of doubles. The count ends the loop should the
        // interval stop shrinking before that.
        for (int i = 0; i < 200 && hi - lo > 1e-15 * H; ++i) {
            const double mid = (lo + hi) / 2;
            if ((f(mid) < 0) == crescente) lo = mid;
            else hi = mid;
        }
        const double x = (lo + hi) / 2;
        const auto [n, m] = Integra(x, Curvatura(x, senso));
        return {x, n, m};
    }

    /// The limit search over the section for the axial forces, each combination
    /// checked in both senses against the exact integration.
    void Verifica(const std::vector<double>& forzeAssiali) const {
        RegistroMessaggi messaggi;
        DatiVerifica v;
        MaterialiProva(v);
        v.NVerticiSez1 = static_cast<int>(vertici.size());
        for (int i = 1; i <= v.NVerticiSez1; ++i) {
            v.XVerticiSez1[static_cast<std::size_t>(i)] = vertici[static_cast<std::size_t>(i - 1)].first;
            v.YVerticiSez1[static_cast<std::size_t>(i)] = vertici[static_cast<std::size_t>(i - 1)].second;
        }
        v.NArmatureA = static_cast<int>(barre.size());
        for (int i = 1; i <= v.NArmatureA; ++i)
            v.ArmatureA[i] = {0, barre[static_cast<std::size_t>(i - 1)].first, barre[static_cast<std::size_t>(i - 1)].second,
                              0, 0};
        v.NCombSLU = static_cast<int>(forzeAssiali.size());
        for (int i = 1; i <= v.NCombSLU; ++i) {
            v.CombSLU[i].N = forzeAssiali[static_cast<std::size_t>(i - 1)];
            // Odd combinations bend in sense 1 and even ones in sense 2, so the coefficients
            // exercise both limits.
            v.CombSLU[i].Mx = i % 2 ? -1e6 : 1e6;
        }
        RisultatiDoziZOV r;
        CalcoloDoziZOV(v, r);
        ASSERT_TRUE(suite::Condivisi().EsitoOK);
        ASSERT_TRUE(messaggi.testi.empty());
        // The scales: the squash load and its moment over the height.
        const double H = yMax - yMin;
        // With the axis 2H below the section, the top is at -0.0035 and the bottom at -0.0035 * 2
        // / 3 = -0.00233. That is past both -0.002 and the yield strain, so this plane carries the
        // full squash load.
        const double scalaN = std::abs(Integra(yMin - 2 * H, Curvatura(yMin - 2 * H, 1)).first);
        const double scalaM = scalaN * H;
        for (int i = 0; i <= v.NCombSLU; ++i) {
            const auto u = static_cast<std::size_t>(i);
            const double nEd = v.CombSLU[i].N;
            for (int senso : {1, 2}) {
                SCOPED_TRACE(::testing::Message() << "N " << nEd << ", sense " << senso);
                const double x = senso == 1 ? r.AsseNeutro1[u] : r.AsseNeutro2[u];
                const double n = senso == 1 ? r.NLimite1[u] : r.NLimite2[u];
                const double m = senso == 1 ? r.MLimite1[u] : r.MLimite2[u];
                const double eps = senso == 1 ? r.EpsBordo1[u] : r.EpsBordo2[u];
                const double yBordo = senso == 1 ? r.YBordo1[u] : r.YBordo2[u];
                // Within the search's tolerance: 1e-4 of the larger residual at
                // the ends of its bracket.
                const auto residuo = [&](double xx) { return Integra(xx, Curvatura(xx, senso)).first - nEd; };
                EXPECT_NEAR(n, nEd, 1e-4 * std::max(residuo(yMin - 2 * H), residuo(yMin + 3 * H)));
                // The program's own limit plane carries the program's N and M.
                const auto [nPiano, mPiano] = Integra(x, eps / (yBordo - x));
                EXPECT_NEAR(nPiano, n, 1e-9 * scalaN);
                EXPECT_NEAR(mPiano, m, 1e-9 * scalaM);
                // And it is the limit plane at that N.
                const Limite atteso = Cerca(n, senso);
                // The reference is searched at the engine's own n, which removes the engine's
                // stopping tolerance and leaves room for a bound of 1e-9.
                EXPECT_NEAR(x, atteso.x, 1e-9 * H);
                EXPECT_NEAR(m, atteso.M, 1e-9 * scalaM);
            }
            if (i > 0) {
                const double m = v.CombSLU[i].Mx > 0 ? r.MLimite2[u] : r.MLimite1[u];
                EXPECT_DOUBLE_EQ(r.CoeffSicurezza[u], m / v.CombSLU[i].Mx);
            }
        }
    }

    /// Axial forces from 90 % of the tension the bars carry to 95 % of the
    /// compression at the end of the search's bracket.
    std::vector<double> ForzeAssiali() const {
        const double H = yMax - yMin;
        // Three heights above yMin the concrete is wholly stretched and carries nothing, so this
        // is the force of the bars alone.
        const double trazione = Integra(yMin + 3 * H, Curvatura(yMin + 3 * H, 1)).first;
        const double compressione = Integra(yMin - 2 * H, Curvatura(yMin - 2 * H, 1)).first;
        EXPECT_GT(trazione, 0);
        EXPECT_LT(compressione, 0);
        std::vector<double> n;
        for (double q : {0.9, 0.4}) n.push_back(q * trazione);
        for (double q : {0.0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 0.95}) n.push_back(q * compressione);
        return n;
    }
};

TEST(DoziZOV, HollowSectionsIntegrateExactlyFromTensionToCrushing) {
    constexpr double pi = std::numbers::pi;
    {
        SCOPED_TRACE("annulus");
        // D 120 and d 70 as the section builder makes them: the outer 72-gon
        // from the top clockwise and closed, the inner one anticlockwise and
        // closed, the seam down from the top; 24 bars of 26 mm on a circle of 55.
        SezioneCava s;
        s.anelli.resize(2);
        const auto punto = [](double r, double a) { return std::pair{r * std::sin(a), r * std::cos(a)}; };
        for (int k = 0; k < 72; ++k) s.anelli[0].push_back(punto(60, 2 * pi * k / 72));
        for (int k = 0; k < 72; ++k) s.anelli[1].push_back(punto(35, -2 * pi * k / 72));
        // Each ring is closed by repeating its first point, so the annulus has 73 + 73 points. The
        // seam is then walked down and back, and its two passes cancel in the area.
        for (const Punti& r : s.anelli) {
            s.vertici.insert(s.vertici.end(), r.begin(), r.end());
            s.vertici.push_back(r.front());
        }
        // The half step keeps bars off the vertical axis and places them in pairs of equal height.
        for (int k = 0; k < 24; ++k) s.barre.push_back({55 * std::cos(2 * pi * (k + 0.5) / 24), AreaBarra(26)});
        s.Prepara();
        s.Verifica(s.ForzeAssiali());
    }
    {
        SCOPED_TRACE("box");
        // A box 80 x 120 with a hole 50 x 80, as the builder chains them from
        // the bottom corner; bars of 20 mm along both flanges and the webs.
        SezioneCava s;
        s.anelli = {{{-40, 0}, {-40, 120}, {40, 120}, {40, 0}}, {{-25, 20}, {25, 20}, {25, 100}, {-25, 100}}};
        for (const Punti& r : s.anelli) {
            s.vertici.insert(s.vertici.end(), r.begin(), r.end());
            s.vertici.push_back(r.front());
        }
        for (double y : {5.0, 115.0})
            for (int k = 0; k < 5; ++k) s.barre.push_back({y, AreaBarra(20)});
        for (double y : {35.0, 60.0, 85.0})
            for (int k = 0; k < 2; ++k) s.barre.push_back({y, AreaBarra(20)});
        s.Prepara();
        s.Verifica(s.ForzeAssiali());
    }
}

TEST(DoziZOV, ConcreteLimitsOfTheArchiveLaws) {
    double c2 = 0, cu = 0;
    ASSERT_TRUE(EstraiLimitiEps(LeggeDaArchivio(1, "C25/30").Legge, c2, cu));
    EXPECT_EQ(cu, -0.0035);
    EXPECT_EQ(c2, -0.002);
    // The parabola as the first piece.
    ASSERT_TRUE(EstraiLimitiEps(LeggeDaArchivio(1, "C90/105").Legge, c2, cu));
    // Both limits come back as -0.0026, where C25/30 separates them: callers cannot count on a
    // plateau between the two.
    EXPECT_EQ(cu, -0.0026);
    EXPECT_EQ(c2, -0.0026);
    suite::Condivisi().MessaggioCalcolo.clear();
    EXPECT_FALSE(EstraiLimitiEps(LeggeDaArchivio(2, "B450").Legge, c2, cu));
    EXPECT_EQ(suite::Condivisi().MessaggioCalcolo, "Limiti di deformazione della sezione non identificabili.");
    // The message is not cleared before this second failure, so the comparison below also shows
    // that a new text replaces the old one.
    EXPECT_FALSE(EstraiLimitiEps({}, c2, cu));
    EXPECT_EQ(suite::Condivisi().MessaggioCalcolo, "Legge costitutiva del materiale non definita.");
}

TEST(DoziZOV, ANeutralAxisAtAPivotIgnoresIt) {
    RisultatiDoziZOV r;
    StatoRicercaDoziZOV s;
    s.H = 45;
    s.AltezzaSup = 41;
    s.AltezzaInf = 4;
    s.EpsSup = s.EpsInf = 0.01;
    s.EpsCu = -0.0035;
    s.EpsC2 = -0.002;
    ValutaPianoDeformazione(r, s, 45);
    // With the axis on the top edge, the bars give 0.01 / -4 and 0.01 / -41, and the one nearer
    // zero wins. The bottom edge is the sole positive candidate.
    EXPECT_DOUBLE_EQ(s.R[1], 0.01 / (4 - 45.0));
    EXPECT_DOUBLE_EQ(s.R[2], -0.0035 / (0 - 45.0));
    ValutaPianoDeformazione(r, s, 4);
    EXPECT_DOUBLE_EQ(s.R[1], -0.0035 / (45 - 4.0));
    // With the axis on the lower bar, the upper bar gives 0.01 / 37 = 0.00027 and the bottom edge
    // 0.0035 / 4 = 0.00088, so the smaller is expected.
    EXPECT_DOUBLE_EQ(s.R[2], 0.01 / (41 - 4.0));
    EXPECT_TRUE(StessoSegno(1, 2));
    EXPECT_TRUE(StessoSegno(-1, -2));
    // Zero does not share the sign of a positive number.
    EXPECT_FALSE(StessoSegno(0, 2));
    EXPECT_FALSE(StessoSegno(-1, 2));
}

}  // namespace
}  // namespace dorvan
