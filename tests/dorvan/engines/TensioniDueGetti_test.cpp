#include "dorvan/engines/TensioniDueGetti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "SupportoMotori.h"
#include "dorvan/core/DatiVerifica.h"
#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

using test::Punti;

const double AreaBarraDueGetti = std::numbers::pi * 0.7 * 0.7;  // 14 mm

struct CasoDueGetti {
    DatiVerifica v;
    Punti sez1{{0, 0}, {0, 40}, {25, 40}, {25, 0}}, sez2;

    CasoDueGetti() {
        v.MaterialeSez1.ReagenteTrazione = false;
        v.MaterialeSez2.ReagenteTrazione = false;
    }
    void Barre(const std::vector<double>& ys) {
        v.NArmatureA = static_cast<int>(ys.size());
        for (std::size_t i = 0; i < ys.size(); ++i) v.ArmatureA[static_cast<int>(i) + 1] = {4.0 + i, ys[i], AreaBarraDueGetti, 14, 1};
    }
    void Combinazioni(const std::vector<Combinazione>& c) {
        v.NCombRare = static_cast<int>(c.size());
        for (std::size_t i = 0; i < c.size(); ++i) v.CombRare[static_cast<int>(i) + 1] = c[i];
    }
    RisultatiTensioniSLE Calcola() {
        v.NVerticiSez1 = static_cast<int>(sez1.size());
        for (std::size_t i = 0; i < sez1.size(); ++i) std::tie(v.XVerticiSez1[i + 1], v.YVerticiSez1[i + 1]) = sez1[i];
        v.NVerticiSez2 = static_cast<int>(sez2.size());
        for (std::size_t i = 0; i < sez2.size(); ++i) std::tie(v.XVerticiSez2[i + 1], v.YVerticiSez2[i + 1]) = sez2[i];
        IngressiSLE in;
        test::UnisciContorno(sez1, v.AbilitaSezione2 ? sez2 : Punti{}, in);
        const DatiVerifica* dati = &v;
        in.Azioni = [dati](int k) {
            const Combinazione& c = dati->CombRare[k];
            return AzioniSLE{c.N, c.X, c.Y, c.Mx, c.My};
        };
        RisultatiTensioniSLE r;
        suite::Condivisi().EsitoOK = true;
        CalcolaTensioniDueGetti(in, v, r);
        return r;
    }
};

TEST(TensioniDueGetti, OneCastWithoutPrestressIsTheCrackedSection) {
    CasoDueGetti c;
    c.Barre({4, 4, 4, 4});
    c.Combinazioni({{"", 0, 0, 0, -4e6, 0, 0}});
    const auto r = c.Calcola();
    // b x^2 / 2 = n As (d - x)
    const double b = 25, d = 36, nAs = 15 * 4 * AreaBarraDueGetti;
    const double x = (-nAs + std::sqrt(nAs * nAs + 2 * b * nAs * d)) / b;
    const double Icr = b * x * x * x / 3 + nAs * (d - x) * (d - x);
    const double sc = -4e6 * x / Icr, ss = 15 * 4e6 * (d - x) / Icr;
    EXPECT_NEAR(sc, -775.87, 0.01);
    EXPECT_NEAR(ss, 20520.2, 0.1);
    // Converged to 1e-4.
    EXPECT_NEAR(r.TensioniVertici1[1][2], sc, 2e-4 * std::fabs(sc));
    EXPECT_NEAR(r.TensioniVertici1[1][3], sc, 2e-4 * std::fabs(sc));
    EXPECT_EQ(r.TensioniVertici1[1][1], 0.0);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r.TensioniArmA[1][i], ss, 2e-4 * ss) << i;
    EXPECT_EQ(r.TensMaxCls1[1], 0.0);
    EXPECT_NEAR(r.TensMinCls1[1], sc, 2e-4 * std::fabs(sc));
    EXPECT_EQ(r.VertMinCls1[1], 2);
    EXPECT_NEAR(r.MaxTensioneAcciaio, ss, 2e-4 * ss);
    // The neutral axis crosses the two sides, sorted by x.
    ASSERT_EQ(r.NPuntiAsse[1], 2);
    EXPECT_EQ(r.PuntiAsse[1][1], 1);
    EXPECT_EQ(r.PuntiAsse[1][2], 2);
    EXPECT_EQ(r.PoligonoX[1][1], 0.0);
    EXPECT_EQ(r.PoligonoX[1][2], 25.0);
    EXPECT_NEAR(r.PoligonoY[1][1], 40 - x, 1e-3);
    // Plane fields and the neutral-axis values stay 0.
    EXPECT_EQ(r.PianoR0[1], 0.0);
    EXPECT_EQ(r.JAsseNeutro[1], 0.0);
    EXPECT_EQ(r.SAsseNeutro[1], 0.0);
}

TEST(TensioniDueGetti, UnloadedCombinationShowsThePrestressClipped) {
    CasoDueGetti c;
    c.Barre({4, 4, 4, 4});
    c.v.MaterialeSez1.PresollY1 = 0;
    c.v.MaterialeSez1.PresollSigma1 = -600;
    c.v.MaterialeSez1.PresollY2 = 40;
    c.v.MaterialeSez1.PresollSigma2 = 100;
    c.Combinazioni({{"", 0, 0, 0, 0, 0, 0}});
    const auto r = c.Calcola();
    EXPECT_EQ(r.TensioniVertici1[1][1], -600);
    EXPECT_EQ(r.TensioniVertici1[1][4], -600);
    EXPECT_EQ(r.TensioniVertici1[1][2], 0);
    EXPECT_EQ(r.TensioniVertici1[1][3], 0);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r.TensioniArmA[1][i], 15 * -530.0, 1e-9) << i;
    EXPECT_EQ(r.TensMinArmA[1], 15 * -530.0);
    // Every bar compressed: the maximum is their least compression, the first bar's.
    EXPECT_EQ(r.TensMaxArmA[1], 15 * -530.0);
    EXPECT_EQ(r.BarraMaxArmA[1], 1);
    // The clipped vertices read 0, the first of them is the maximum.
    EXPECT_EQ(r.TensMaxCls1[1], 0.0);
    EXPECT_EQ(r.VertMaxCls1[1], 2);
}

TEST(TensioniDueGetti, TwoTensionResistingCastsReferMToTheUnweightedCentroid) {
    CasoDueGetti c;
    c.sez2 = {{-17.5, 40}, {-17.5, 50}, {42.5, 50}, {42.5, 40}};
    c.v.AbilitaSezione2 = true;
    c.v.MaterialeSez1.ReagenteTrazione = c.v.MaterialeSez2.ReagenteTrazione = true;
    c.v.MaterialeSez2.CoeffOmogeneizzazione = 0.8;
    const double N = -500000;
    c.Combinazioni({{"", N, 0, 0, 0, 0, 0}});
    const auto r = c.Calcola();
    const double eta = 0.8;
    const double yMedio = (1000 * 20 + 600 * 45) / 1600.0;
    const double At = 1000 + eta * 600, yt = (1000 * 20 + eta * 600 * 45) / At;
    const double It = 25 * 40 * 40 * 40 / 12.0 + 1000 * (20 - yt) * (20 - yt) +
                      eta * (60 * 1000 / 12.0 + 600 * (45 - yt) * (45 - yt));
    EXPECT_NEAR(yMedio, 29.375, 1e-12);
    EXPECT_NEAR(yt, 28.108, 1e-3);
    EXPECT_NEAR(It, 340036, 1);
    const double e = yMedio - yt;
    const auto s1 = [&](double y) { return N / At + N * e * (y - yt) / It; };
    EXPECT_NEAR(s1(0), -285.48, 0.01);
    EXPECT_NEAR(s1(40), -359.99, 0.01);
    EXPECT_NEAR(eta * s1(40), -287.99, 0.01);
    EXPECT_NEAR(eta * s1(50), -302.90, 0.01);
    EXPECT_NEAR(r.TensioniVertici1[1][1], s1(0), 1e-9);
    EXPECT_NEAR(r.TensioniVertici1[1][2], s1(40), 1e-9);
    EXPECT_NEAR(r.TensioniVertici2[1][1], eta * s1(40), 1e-9);
    EXPECT_NEAR(r.TensioniVertici2[1][2], eta * s1(50), 1e-9);
    // Wholly compressed: maxima are the least compressed values, minima the most.
    EXPECT_NEAR(r.TensMaxCls1[1], s1(0), 1e-9);
    EXPECT_EQ(r.VertMaxCls1[1], 1);
    EXPECT_NEAR(r.TensMaxCls2[1], eta * s1(40), 1e-9);
    EXPECT_EQ(r.VertMaxCls2[1], 1);
    EXPECT_NEAR(r.TensMinCls2[1], eta * s1(50), 1e-9);
    EXPECT_EQ(r.VertMinCls2[1], 2);
    EXPECT_NEAR(r.MaxTensioneCls, std::fabs(s1(40)), 1e-9);
    EXPECT_EQ(r.NPuntiAsse[1], 0);
    EXPECT_EQ(r.NPuntiAsse2[1], 0);
}

TEST(TensioniDueGetti, SectionTwoAndTypeBOffLeaveTheirFieldsAtZero) {
    CasoDueGetti c;
    c.Barre({4, 4, 36, 36});
    c.sez2 = {{-17.5, 40}, {-17.5, 50}, {42.5, 50}, {42.5, 40}};
    c.v.AbilitaSezione2 = false;
    c.v.NArmatureB = 2;
    c.v.ArmatureB[1] = {5, 20, 1, 0, 0};
    c.v.ArmatureB[2] = {6, 20, 1, 0, 0};
    c.v.AbilitaArmatureB = false;
    c.Combinazioni({{"", -100000, 0, 0, -3e6, 0, 0}});
    const auto r = c.Calcola();
    EXPECT_LT(r.TensMinCls1[1], 0);
    for (int j = 0; j <= 4; ++j) EXPECT_EQ(r.TensioniVertici2[1][j], 0.0) << j;
    EXPECT_EQ(r.TensMinCls2[1], 0.0);
    EXPECT_EQ(r.NPuntiAsse2[1], 0);
    EXPECT_EQ(r.TensioniArmB[1][1], 0.0);
    EXPECT_EQ(r.TensMinArmB[1], 0.0);
    // Equilibrium of the found plane over the cracked section: the compressed
    // concrete and the bars carry N.
    const double s0 = r.TensioniVertici1[1][2];  // top, y = 40
    double forza = 0;
    for (int i = 1; i <= 4; ++i) forza += r.TensioniArmA[1][i] * AreaBarraDueGetti;
    // Triangle of stress from the top down to the axis.
    const double yn = r.PoligonoY[1][1];
    forza += 25 * (40 - yn) * s0 / 2;
    EXPECT_NEAR(forza, -100000, 1e-3 * 100000);
}

TEST(TensioniDueGetti, EachBarTakesTheFirstStageLineOfItsOwnCast) {
    // A precast web with its first-stage stresses and a slab cast later on
    // top; both resist tension, so the second stage is the elastic
    // homogenised section. A bar in the web adds the web's first-stage line,
    // a bar in the slab (there was no slab in the first stage) only the
    // second-stage stress.
    CasoDueGetti c;
    c.Barre({4, 45});  // the first in the web, the second in the slab
    c.sez2 = {{-17.5, 40}, {-17.5, 50}, {42.5, 50}, {42.5, 40}};
    c.v.AbilitaSezione2 = true;
    c.v.MaterialeSez1.ReagenteTrazione = c.v.MaterialeSez2.ReagenteTrazione = true;
    c.v.MaterialeSez2.CoeffOmogeneizzazione = 0.8;
    c.v.MaterialeSez1.PresollY1 = 0;
    c.v.MaterialeSez1.PresollSigma1 = -600;
    c.v.MaterialeSez1.PresollY2 = 40;
    c.v.MaterialeSez1.PresollSigma2 = 100;
    // A bar of type B in the slab too, and a moment only (no centroid shift).
    c.v.AbilitaArmatureB = true;
    c.v.NArmatureB = 1;
    c.v.ArmatureB[1] = {30, 48, AreaBarraDueGetti, 14, 1};
    const double M = -5e6;
    c.Combinazioni({{"", 0, 0, 0, M, 0, 0}});
    const auto r = c.Calcola();

    const double eta = 0.8, n = 15, As = AreaBarraDueGetti;
    const double At = 1000 + eta * 600 + n * 3 * As;
    const double yt = (1000 * 20 + eta * 600 * 45 + n * As * (4 + 45 + 48)) / At;
    const double It = 25 * 40 * 40 * 40 / 12.0 + 1000 * (20 - yt) * (20 - yt) +
                      eta * (60 * 1000 / 12.0 + 600 * (45 - yt) * (45 - yt)) +
                      n * As * ((4 - yt) * (4 - yt) + (45 - yt) * (45 - yt) + (48 - yt) * (48 - yt));
    const auto secondaFase = [&](double y) { return M * (y - yt) / It; };
    const auto primaFaseWeb = [](double y) { return -600 + 700 * y / 40; };
    EXPECT_NEAR(r.TensioniArmA[1][1], n * (secondaFase(4) + primaFaseWeb(4)), 1e-6);
    EXPECT_NEAR(r.TensioniArmA[1][2], n * secondaFase(45), 1e-6);
    EXPECT_NEAR(r.TensioniArmB[1][1], n * secondaFase(48), 1e-6);
    // The slab's concrete carries eta times the second stage only.
    EXPECT_NEAR(r.TensioniVertici2[1][2], eta * secondaFase(50), 1e-6);
}

TEST(TensioniDueGetti, ExtremesAreTheLargestAndSmallestStressesOfTheRun) {
    // Two casts resisting tension, bars of both types in both casts, under a
    // force that compresses or stretches the whole section: every extreme is
    // one of the run's own stresses, the first where several are equal.
    struct Caso {
        const char* nome;
        double N, Mx;
    };
    const Caso casi[] = {{"wholly compressed", -3e6, -5e5}, {"wholly stretched", 3e6, 5e5}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CasoDueGetti c;
        c.Barre({4, 36, 45});
        c.sez2 = {{-17.5, 40}, {-17.5, 50}, {42.5, 50}, {42.5, 40}};
        c.v.AbilitaSezione2 = true;
        c.v.MaterialeSez1.ReagenteTrazione = c.v.MaterialeSez2.ReagenteTrazione = true;
        c.v.MaterialeSez2.CoeffOmogeneizzazione = 0.8;
        c.v.AbilitaArmatureB = true;
        c.v.NArmatureB = 2;
        c.v.ArmatureB[1] = {10, 8, AreaBarraDueGetti, 14, 1};
        c.v.ArmatureB[2] = {30, 48, AreaBarraDueGetti, 14, 1};
        c.Combinazioni({{"", caso.N, 0, 0, caso.Mx, 0, 0}});
        const auto r = c.Calcola();
        ASSERT_TRUE(suite::Condivisi().EsitoOK);

        struct Campo {
            const char* nome;
            const std::vector<double>& valori;
            int n;
            double max, min;
            int iMax, iMin;
        };
        const Campo campi[] = {
            {"cast 1", r.TensioniVertici1[1], 4, r.TensMaxCls1[1], r.TensMinCls1[1], r.VertMaxCls1[1],
             r.VertMinCls1[1]},
            {"cast 2", r.TensioniVertici2[1], 4, r.TensMaxCls2[1], r.TensMinCls2[1], r.VertMaxCls2[1],
             r.VertMinCls2[1]},
            {"bars A", r.TensioniArmA[1], 3, r.TensMaxArmA[1], r.TensMinArmA[1], r.BarraMaxArmA[1], r.BarraMinArmA[1]},
            {"bars B", r.TensioniArmB[1], 2, r.TensMaxArmB[1], r.TensMinArmB[1], r.BarraMaxArmB[1], r.BarraMinArmB[1]},
        };
        for (const auto& campo : campi) {
            SCOPED_TRACE(campo.nome);
            int iMax = 1, iMin = 1;
            bool segnoUnico = true;
            for (int i = 1; i <= campo.n; ++i) {
                const double s = campo.valori[static_cast<std::size_t>(i)];
                segnoUnico = segnoUnico && (caso.N < 0 ? s < 0 : s > 0);
                if (s > campo.valori[static_cast<std::size_t>(iMax)]) iMax = i;
                if (s < campo.valori[static_cast<std::size_t>(iMin)]) iMin = i;
            }
            ASSERT_TRUE(segnoUnico);
            EXPECT_EQ(campo.iMax, iMax);
            EXPECT_EQ(campo.iMin, iMin);
            EXPECT_EQ(campo.max, campo.valori[static_cast<std::size_t>(iMax)]);
            EXPECT_EQ(campo.min, campo.valori[static_cast<std::size_t>(iMin)]);
            EXPECT_LT(campo.min, campo.max);
        }
    }
}

// The prestressed rectangle 30 x 50 with 3 bars of 16 mm at y = 4 and 2 of
// 12 mm at y = 46, its imposed stresses -300 at y = 5 and -100 at y = 45
// (N/cm2), under N = -90 kN and Mx = 25 kNm: the stresses of the cracked
// section worked out here, where the neutral axis both bounds the reacting
// concrete and is where the total stress is nil.
struct RettangoloPresollecitato {
    static constexpr double b = 30, h = 50, N = -90000, Mx = 2.5e6;       // cm, N, N cm
    static constexpr double a = (-100.0 + 300.0) / 40, c = -300 - a * 5;  // imposed line c + a y
    const double A16 = std::numbers::pi * 0.8 * 0.8, A12 = std::numbers::pi * 0.6 * 0.6;
    bool barre = true;

    CasoDueGetti Caso() const {
        CasoDueGetti k;
        k.sez1 = {{0, 0}, {0, h}, {b, h}, {b, 0}};
        if (barre) {
            k.v.NArmatureA = 5;
            for (int i = 0; i < 3; ++i) k.v.ArmatureA[i + 1] = {5.0 + 10 * i, 4, A16, 16, 1};
            for (int i = 0; i < 2; ++i) k.v.ArmatureA[i + 4] = {5.0 + 20 * i, 46, A12, 12, 1};
        }
        k.v.MaterialeSez1.PresollY1 = 5;
        k.v.MaterialeSez1.PresollSigma1 = -300;
        k.v.MaterialeSez1.PresollY2 = 45;
        k.v.MaterialeSez1.PresollSigma2 = -100;
        k.Combinazioni({{"", N, 0, 0, Mx, 0, 0}});
        return k;
    }

    // The added plane r0 + r1 y carried by the concrete from y = 0 to yn and
    // the bars (n = 15), in equilibrium with N and the moment about y = 0.
    std::pair<double, double> Piano(double yn) const {
        double A = b * yn, S = b * yn * yn / 2, I = b * yn * yn * yn / 3;
        for (const auto& [y, area] : {std::pair{4.0, 3 * A16}, std::pair{46.0, 2 * A12}}) {
            A += 15 * area;
            S += 15 * area * y;
            I += 15 * area * y * y;
        }
        const double M = Mx + N * h / 2;
        const double det = A * I - S * S;
        return {(I * N - S * M) / det, (A * M - S * N) / det};
    }
    // The total stress at yn: nil at the fixed point.
    double Residuo(double yn) const {
        const auto [r0, r1] = Piano(yn);
        return c + r0 + (a + r1) * yn;
    }
    double AsseNeutro() const {
        double lo = 1, hi = h - 1;
        EXPECT_LT(Residuo(lo) * Residuo(hi), 0);
        for (int i = 0; i < 200; ++i) {
            const double m = (lo + hi) / 2;
            (Residuo(lo) * Residuo(m) <= 0 ? hi : lo) = m;
        }
        return (lo + hi) / 2;
    }
};

TEST(TensioniDueGetti, APrestressedRectangleThatContractsSlowlyReachesItsFixedPoint) {
    const RettangoloPresollecitato caso;
    const double yn = caso.AsseNeutro();
    const auto [r0, r1] = caso.Piano(yn);
    const double sigmaFondo = caso.c + r0;  // y = 0, the most compressed fibre
    EXPECT_NEAR(yn, 38.31, 0.01);
    EXPECT_NEAR(sigmaFondo, -592, 1);

    test::RegistroMessaggi registro;
    auto k = caso.Caso();
    const auto r = k.Calcola();
    EXPECT_TRUE(registro.testi.empty());
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_NEAR(r.TensioniVertici1[1][1], sigmaFondo, 1e-3 * std::fabs(sigmaFondo));
    EXPECT_NEAR(r.TensMinCls1[1], sigmaFondo, 1e-3 * std::fabs(sigmaFondo));
    EXPECT_EQ(r.TensioniVertici1[1][2], 0.0);
    ASSERT_EQ(r.NPuntiAsse[1], 2);
    EXPECT_NEAR(r.PoligonoY[1][1], yn, 1e-2);
    // The bottom bars: n times the total line at y = 4.
    const double barraFondo = 15 * (caso.c + r0 + (caso.a + r1) * 4);
    EXPECT_NEAR(r.TensioniArmA[1][1], barraFondo, 1e-3 * std::fabs(barraFondo));
}

TEST(TensioniDueGetti, AnIterationThatGrowsStillDoesNotConverge) {
    // The same rectangle without bars: no plane satisfies it, every pass
    // changes the plane more than the one before.
    RettangoloPresollecitato caso;
    caso.barre = false;
    test::RegistroMessaggi registro;
    auto k = caso.Caso();
    k.Calcola();
    ASSERT_EQ(registro.testi.size(), 1u);
    EXPECT_EQ(registro.testi[0], "proc. KestroRett2: " + suite::TestoNumerato("0607Il problema non converge"));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
}

TEST(TensioniDueGetti, TheFirstFailureStopsTheRun) {
    test::RegistroMessaggi registro;
    CasoDueGetti c;  // no bars, concrete without tension
    c.Combinazioni({{"", -1000, 0, 0, 0, 0, 0}, {"", 1000, 0, 0, 0, 0, 0}, {"", -2000, 0, 0, 0, 0, 0}});
    const auto r = c.Calcola();
    ASSERT_EQ(registro.testi.size(), 1u);
    EXPECT_EQ(registro.bip, 1);
    EXPECT_EQ(registro.testi[0], "proc. KestroRett2: " + suite::TestoNumerato("0608Errore sub") + " Cramer()");
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_NEAR(r.TensioniVertici1[1][1], -1, 1e-9);  // -1000 / 1000
    EXPECT_EQ(r.TensioniVertici1[3][1], 0.0);

    test::RegistroMessaggi secondo;
    CasoDueGetti a;
    a.sez1 = {{0, 0}, {25, 0}, {25, 40}, {0, 40}};
    a.Combinazioni({{"", -1000, 0, 0, 0, 0, 0}});
    a.Calcola();
    ASSERT_EQ(secondo.testi.size(), 1u);
    EXPECT_EQ(secondo.testi[0], "proc. KestroRett2: " + suite::TestoNumerato("0609Area getto 1 negativa."));

    test::RegistroMessaggi terzo;
    CasoDueGetti b;
    b.sez2 = {{0, 40}, {25, 40}, {25, 50}, {0, 50}};
    b.v.AbilitaSezione2 = true;
    b.Combinazioni({{"", -1000, 0, 0, 0, 0, 0}});
    b.Calcola();
    ASSERT_EQ(terzo.testi.size(), 1u);
    EXPECT_EQ(terzo.testi[0], "proc. KestroRett2: " + suite::TestoNumerato("0610Area getto 2 negativa."));
}

TEST(TensioniDueGetti, CuttingThePolygon) {
    struct Riga {
        const char* nome;
        std::vector<double> x, y;  // 1-based
        std::vector<double> attesiX, attesiY;
    };
    // Stress = y - 1 (compressed below y = 1).
    const Riga righe[] = {
        {"crossings inserted", {0, 0, 0, 2, 2}, {0, 0, 2, 2, 0}, {0, 0, 0, 2, 2}, {0, 0, 1, 1, 0}},
        // Vertex (0,1) at zero reached from the compressed side: kept.
        {"zero from compressed side", {0, 0, 0, 0, 2, 2}, {0, 0, 1, 2, 2, 0}, {0, 0, 0, 2, 2}, {0, 0, 1, 1, 0}},
        // (2,1) at zero reached from the tension side, followed by a
        // compressed point: held back, then kept.
        {"zero from tension side", {0, 0, 0, 2, 2, 2}, {0, 0, 2, 2, 1, 0}, {0, 0, 0, 2, 2}, {0, 0, 1, 1, 0}},
        // Held back and followed by a tension point: dropped.
        {"zero then tension", {0, 0, 0, 1, 2, 2}, {0, 0, 2, 1, 2, 0}, {0, 0, 0, 2, 2}, {0, 0, 1, 1, 0}},
        // The walk ends on a held-back point and the first point is compressed.
        {"held at the end", {0, 0, 0, 2, 2}, {0, 0, 2, 2, 1}, {0, 0, 0, 2}, {0, 0, 1, 1}},
    };
    for (const auto& r : righe) {
        std::vector<double> xt, yt;
        int n = 0;
        const int ultimo = static_cast<int>(r.x.size()) - 1;
        TagliaPoligono(1, ultimo, r.x.data(), r.y.data(), -1, 1, xt, yt, n);
        ASSERT_EQ(n, static_cast<int>(r.attesiX.size()) - 1) << r.nome;
        for (int i = 1; i <= n; ++i) {
            EXPECT_NEAR(xt[static_cast<std::size_t>(i)], r.attesiX[static_cast<std::size_t>(i)], 1e-12) << r.nome << i;
            EXPECT_NEAR(yt[static_cast<std::size_t>(i)], r.attesiY[static_cast<std::size_t>(i)], 1e-12) << r.nome << i;
        }
    }
    // Fewer than 3 points: point `from` alone.
    const std::vector<double> x{0, 7, 8}, y{0, 9, 10};
    std::vector<double> xt, yt;
    int n = 0;
    TagliaPoligono(1, 2, x.data(), y.data(), -1, 1, xt, yt, n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(xt[1], 7);
    EXPECT_EQ(yt[1], 9);
}

TEST(TensioniDueGetti, PolygonIntegralsOfARectangle) {
    const std::vector<double> x{0, 0, 0, 25, 25}, y{0, 0, 40, 40, 0};
    double A, S, I;
    IntegraliPoligonoY(1, 4, x.data(), y.data(), A, S, I);
    EXPECT_NEAR(A, 1000, 1e-9);
    EXPECT_NEAR(S, 1000 * 20, 1e-9);
    EXPECT_NEAR(I, 25 * 40 * 40 * 40 / 3.0, 1e-6);
    IntegraliPoligonoY(1, 2, x.data(), y.data(), A, S, I);
    EXPECT_EQ(A, 0);
}

}  // namespace
}  // namespace dorvan
