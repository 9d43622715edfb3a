#include "dorvan/engines/TensioniSLE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "SupportoMotori.h"
#include "dorvan/core/DatiVerifica.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

using test::Punti;

struct BarraSLE {
    double x, y, area;
};

// The inputs as the driver joins them: section 1, closed when section 2
// follows, then section 2 closed; type A bars, then type B.
struct CasoSLE {
    Punti sez1, sez2;
    std::vector<BarraSLE> barreA, barreB;
    double n = 15;
    bool reagente = false, forzata = false;
    std::vector<AzioniSLE> azioni{AzioniSLE{}};

    IngressiSLE Ingressi() const {
        IngressiSLE in;
        test::UnisciContorno(sez1, sez2, in);
        for (const auto* gruppo : {&barreA, &barreB})
            for (const auto& b : *gruppo) {
                in.Xb.push_back(b.x);
                in.Yb.push_back(b.y);
                in.Area.push_back(b.area);
                in.Diametro.push_back(0);
            }
        in.NBarre = static_cast<int>(barreA.size() + barreB.size());
        in.NArmatureA = static_cast<int>(barreA.size());
        in.Reagente = reagente;
        in.FlessioneRettaForzata = forzata;
        in.NOmogeneizzazione = n;
        in.Azioni = [az = azioni](int k) { return az.at(static_cast<std::size_t>(k)); };
        return in;
    }

    DatiVerifica Dati() const {
        DatiVerifica v;
        v.NVerticiSez1 = static_cast<int>(sez1.size());
        v.NVerticiSez2 = static_cast<int>(sez2.size());
        v.NArmatureA = static_cast<int>(barreA.size());
        v.NArmatureB = static_cast<int>(barreB.size());
        return v;
    }

    RisultatiTensioniSLE Calcola(int primo = 0) const {
        RisultatiTensioniSLE r;
        const auto in = Ingressi();
        CalcolaTensioniSLE(in, Dati(), r, primo, static_cast<int>(azioni.size()) - 1);
        return r;
    }
};

const double AreaBarra14 = std::numbers::pi * 0.7 * 0.7;  // 14 mm

// The rectangle 25 x 40 with four bars of 14 mm at y = 4.
CasoSLE RettangoloSLE() {
    CasoSLE c;
    c.sez1 = {{0, 0}, {0, 40}, {25, 40}, {25, 0}};
    for (double x : {4.0, 9.667, 15.333, 21.0}) c.barreA.push_back({x, 4, AreaBarra14});
    return c;
}

// Closed forms of the rectangle: homogenised uncracked section and the
// cracked section under a moment that compresses the top.
struct Rif {
    double b = 25, h = 40, d = 36, n = 15, As = 4 * AreaBarra14;
    double Ah = b * h + n * As;
    double yGh = (b * h * h / 2 + n * As * 4) / Ah;
    double Jxh = b * h * h * h / 12 + b * h * (h / 2 - yGh) * (h / 2 - yGh) + n * As * (4 - yGh) * (4 - yGh);
    // b x^2 / 2 = n As (d - x)
    double x = (-n * As + std::sqrt(n * As * n * As + 2 * b * n * As * d)) / b;
    double Icr = b * x * x * x / 3 + n * As * (d - x) * (d - x);
};

TEST(TensioniSLE, SectionPropertiesOfCombinationZero) {
    const Rif rif;
    const auto r = RettangoloSLE().Calcola();
    struct {
        const char* nome;
        double valore, atteso, toll;
    } const righe[] = {
        {"AreaSezione", r.AreaSezione, 1000, 1e-9},
        {"XGSezione", r.XGSezione, 12.5, 1e-9},
        {"YGSezione", r.YGSezione, 20, 1e-9},
        {"JxSezione", r.JxSezione, 25.0 * 40 * 40 * 40 / 12, 1e-6},
        {"JySezione", r.JySezione, 40.0 * 25 * 25 * 25 / 12, 1e-6},
        {"AreaArmature", r.AreaArmature, rif.As, 1e-9},
        {"YGArmature", r.YGArmature, 4, 1e-9},
        {"AreaOmogenea", r.AreaOmogenea, rif.Ah, 1e-9},
        {"YGOmogenea", r.YGOmogenea, rif.yGh, 1e-9},
        {"JxOmogenea", r.JxOmogenea, rif.Jxh, 1e-6},
    };
    for (const auto& riga : righe) EXPECT_NEAR(riga.valore, riga.atteso, riga.toll) << riga.nome;
    EXPECT_NEAR(rif.Ah, 1092.36, 0.01);
    EXPECT_NEAR(rif.yGh, 18.647, 0.001);
    EXPECT_NEAR(rif.Jxh, 154979, 1);
    // Unloaded: nothing but the properties.
    EXPECT_EQ(r.NPuntiAsse[0], 0);
    EXPECT_EQ(r.PianoR0[0], 0);
    EXPECT_EQ(r.TensMinCls1[0], 0);
    EXPECT_EQ(r.TensioniVertici1[0][2], 0);
    EXPECT_EQ(r.MaxTensioneCls, 0);
}

TEST(TensioniSLE, CrackedRectangleUnderBendingMatchesTheTextbookSection) {
    const Rif rif;
    EXPECT_NEAR(rif.x, 13.028, 1e-3);
    EXPECT_NEAR(rif.Icr, 67168, 1);
    const double M = -4e6;
    const double sc = M * rif.x / rif.Icr;                 // top fibre
    const double ss = -rif.n * M * (rif.d - rif.x) / rif.Icr;  // bars
    EXPECT_NEAR(sc, -775.87, 0.01);
    EXPECT_NEAR(ss, 20520.2, 0.1);

    CasoSLE c = RettangoloSLE();
    c.azioni.push_back({0, 0, 0, M, 0});
    const auto r = c.Calcola(1);
    EXPECT_NEAR(r.TensioniVertici1[1][2], sc, 1e-6 * std::fabs(sc));
    EXPECT_NEAR(r.TensioniVertici1[1][3], sc, 1e-6 * std::fabs(sc));
    EXPECT_EQ(r.TensioniVertici1[1][1], 0.0);  // tension stored as 0
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r.TensioniArmA[1][i], ss, 1e-6 * ss) << i;
    EXPECT_NEAR(r.TensMinCls1[1], sc, 1e-6 * std::fabs(sc));
    EXPECT_EQ(r.TensMaxCls1[1], 0.0);
    EXPECT_NEAR(r.TensMaxArmA[1], ss, 1e-6 * ss);
    EXPECT_NEAR(r.MaxTensioneCls, std::fabs(sc), 1e-6 * std::fabs(sc));
    EXPECT_NEAR(r.MaxTensioneAcciaio, ss, 1e-6 * ss);
    EXPECT_EQ(r.NPuntiAsse[1], 2);
    EXPECT_NEAR(r.BAsseNeutro[1], 25, 1e-6);
    EXPECT_NEAR(r.JAsseNeutro[1], rif.Icr, 1e-6 * rif.Icr);
    // The axis comes from the last cut, within the iteration's 1e-4.
    EXPECT_NEAR(r.SAsseNeutro[1], 25 * rif.x * rif.x / 2, 1e-4 * 2121.7);
    EXPECT_NEAR(r.SAsseNeutro[1], 2121.7, 0.1);
    // The crossings lie on the neutral axis, sorted by x.
    const int p1 = r.PuntiAsse[1][1], p2 = r.PuntiAsse[1][2];
    EXPECT_NEAR(r.PoligonoY[1][p1], 40 - rif.x, 1e-4 * 40);
    EXPECT_NEAR(r.PoligonoY[1][p2], 40 - rif.x, 1e-4 * 40);
    EXPECT_LT(r.PoligonoX[1][p1], r.PoligonoX[1][p2]);
    // Equilibrium of the plane: no axial force, the moment given.
    const double yn = 40 - rif.x;
    EXPECT_NEAR(r.PianoR0[1] + r.PianoRy[1] * yn, 0.0, 1e-6);
}

TEST(TensioniSLE, TurnedSectionGivesTheSameStressesAtTheTurnedPoints) {
    const Rif rif;
    const double t = std::numbers::pi / 6, c = std::cos(t), s = std::sin(t);
    const auto gira = [c, s](double x, double y) { return std::pair{x * c - y * s, x * s + y * c}; };
    CasoSLE caso = RettangoloSLE();
    for (auto& p : caso.sez1) p = gira(p.first, p.second);
    for (auto& b : caso.barreA) std::tie(b.x, b.y) = gira(b.x, b.y);
    // (-My, Mx) is the first moment of the stresses about the origin: it
    // turns with the section.
    caso.azioni.push_back({0, 0, 0, -4e6 * c, -4e6 * s});
    EXPECT_NEAR(caso.azioni[1].Mx, -3.4641e6, 100);
    EXPECT_NEAR(caso.azioni[1].My, -2e6, 1);
    const auto r = caso.Calcola(1);
    const double sc = -4e6 * rif.x / rif.Icr, ss = 15 * 4e6 * (rif.d - rif.x) / rif.Icr;
    EXPECT_NEAR(r.TensioniVertici1[1][2], sc, 1e-6 * std::fabs(sc));
    EXPECT_NEAR(r.TensioniVertici1[1][3], sc, 1e-6 * std::fabs(sc));
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r.TensioniArmA[1][i], ss, 1e-6 * ss) << i;
    EXPECT_NEAR(r.JAsseNeutro[1], rif.Icr, 1e-6 * rif.Icr);
    EXPECT_NEAR(r.BAsseNeutro[1], 25, 1e-6);
}

TEST(TensioniSLE, AxialCompressionLeavesTheSectionUncracked) {
    const Rif rif;
    CasoSLE c = RettangoloSLE();
    const double N = -500000;
    c.azioni.push_back({N, 0, 0, 0, 0});
    const auto r = c.Calcola(1);
    const double e = 20 - rif.yGh;
    EXPECT_NEAR(e, 1.353, 1e-3);
    const auto sigma = [&](double y) { return N / rif.Ah + N * e * (y - rif.yGh) / rif.Jxh; };
    EXPECT_NEAR(sigma(0), -376.34, 0.01);
    EXPECT_NEAR(sigma(40), -550.92, 0.01);
    EXPECT_NEAR(15 * sigma(4), -5906.9, 0.1);
    EXPECT_EQ(r.NPuntiAsse[1], 0);
    EXPECT_NEAR(r.TensioniVertici1[1][1], sigma(0), 1e-6);
    EXPECT_NEAR(r.TensioniVertici1[1][2], sigma(40), 1e-6);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r.TensioniArmA[1][i], 15 * sigma(4), 1e-5) << i;
    EXPECT_NEAR(r.TensMaxCls1[1], sigma(0), 1e-6);
    EXPECT_NEAR(r.TensMinCls1[1], sigma(40), 1e-6);
    EXPECT_EQ(r.SAsseNeutro[1], 0.0);
    EXPECT_EQ(r.JAsseNeutro[1], 0.0);
}

TEST(TensioniSLE, ConcreteResistingTensionKeepsItsTensileStresses) {
    const Rif rif;
    CasoSLE c = RettangoloSLE();
    c.reagente = true;
    c.azioni.push_back({0, 0, 0, -4e6, 0});
    const auto r = c.Calcola(1);
    const auto sigma = [&](double y) { return -4e6 * (y - rif.yGh) / rif.Jxh; };
    EXPECT_NEAR(r.TensioniVertici1[1][1], sigma(0), 1e-6);
    EXPECT_GT(r.TensioniVertici1[1][1], 0);
    EXPECT_NEAR(r.TensioniVertici1[1][2], sigma(40), 1e-6);
    EXPECT_NEAR(r.TensMaxCls1[1], sigma(0), 1e-6);
    EXPECT_NEAR(r.MaxTensioneCls, std::max(std::fabs(sigma(0)), std::fabs(sigma(40))), 1e-6);
}

TEST(TensioniSLE, ForcedStraightBendingIgnoresMy) {
    CasoSLE c = RettangoloSLE();
    c.forzata = true;
    c.azioni.push_back({0, 0, 0, -4e6, 1e6});
    c.azioni.push_back({0, 0, 0, -4e6, 0});
    const auto r = c.Calcola(1);
    EXPECT_EQ(r.PianoRx[1], 0.0);
    EXPECT_NEAR(r.PianoRy[1], r.PianoRy[2], 1e-9 * std::fabs(r.PianoRy[2]));
    EXPECT_NEAR(r.PianoR0[1], r.PianoR0[2], 1e-9 * std::fabs(r.PianoR0[2]));
}

TEST(TensioniSLE, CrossingsOnOneVerticalAreSortedByY) {
    CasoSLE c = RettangoloSLE();
    c.barreA = {{4, 4, AreaBarra14}, {21, 4, AreaBarra14}, {4, 36, AreaBarra14}, {21, 36, AreaBarra14}};
    c.azioni.push_back({0, 0, 0, 0, 2e6});  // compresses the side x = 25
    const auto r = c.Calcola(1);
    ASSERT_EQ(r.NPuntiAsse[1], 2);
    const int p1 = r.PuntiAsse[1][1], p2 = r.PuntiAsse[1][2];
    EXPECT_NEAR(r.PoligonoX[1][p1], r.PoligonoX[1][p2], 1e-8);
    EXPECT_EQ(r.PoligonoY[1][p1], 0.0);
    EXPECT_EQ(r.PoligonoY[1][p2], 40.0);
    EXPECT_NEAR(r.BAsseNeutro[1], 40, 1e-9);
    EXPECT_LT(r.TensioniVertici1[1][3], 0);  // (25, 40) compressed
}

TEST(TensioniSLE, FailingCombinationsAreListedInOneBox) {
    test::RegistroMessaggi registro;
    // Anticlockwise: every loaded or unloaded combination fails.
    CasoSLE c = RettangoloSLE();
    c.sez1 = {{0, 0}, {25, 0}, {25, 40}, {0, 40}};
    c.azioni.push_back({0, 0, 0, -4e6, 0});
    c.azioni.push_back({-1000, 0, 0, 0, 0});
    const auto r = c.Calcola(1);
    ASSERT_EQ(registro.testi.size(), 1u);
    EXPECT_EQ(registro.bip, 1);
    const std::string area = suite::TestoNumerato("0605Area negativa o nulla.") + " " +
                             suite::TestoNumerato("0606Descrivere la sezione in senso orario e i fori in senso antiorario");
    const std::string comb = suite::TestoNumerato("0340comb.");
    EXPECT_EQ(registro.testi[0], comb + " 1 : " + area + "\n" + comb + " 2 : " + area);
    EXPECT_EQ(r.PianoR0[2], 0.0);

    // No bars in pure tension: the reacting part vanishes and the solve fails.
    test::RegistroMessaggi secondo;
    CasoSLE t = RettangoloSLE();
    t.barreA.clear();
    t.azioni.push_back({1000, 0, 0, 0, 0});
    t.Calcola(1);
    ASSERT_EQ(secondo.testi.size(), 1u);
    EXPECT_EQ(secondo.testi[0], comb + " 1 : proc. AUX2: " + suite::TestoNumerato("0603errore interno") + " 001");
}

TEST(TensioniSLE, BarsInPureTensionCarryTheForce) {
    test::RegistroMessaggi registro;
    CasoSLE c = RettangoloSLE();
    c.barreA = {{4, 4, AreaBarra14}, {21, 4, AreaBarra14}, {4, 36, AreaBarra14}, {21, 36, AreaBarra14}};
    const double N = 100000;
    c.azioni.push_back({N, 0, 0, 0, 0});  // at the centroid of gross section and bars
    const auto r = c.Calcola(1);
    EXPECT_TRUE(registro.testi.empty());
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r.TensioniArmA[1][i], N / (4 * AreaBarra14), 1e-6) << i;
    // The concrete is all in tension: its extremes read 0 like its vertices.
    EXPECT_EQ(r.TensMinCls1[1], 0.0);
    EXPECT_EQ(r.TensMaxCls1[1], 0.0);
    EXPECT_EQ(r.TensioniVertici1[1][1], 0.0);
}

TEST(TensioniSLE, TheMostStressedBarsKeepTheirTypeAndNumber) {
    // Three bars of each type in the rectangle under a moment that
    // compresses the top: the lowest bar is the most stretched, the highest
    // the most compressed. Each row puts them first or last of a type.
    struct Riga {
        const char* nome;
        bool massimoInA;
        int massimo;  // 1..3 within its type
        bool minimoInA;
        int minimo;
    };
    const Riga righe[] = {
        {"largest first of A, smallest last of B", true, 1, false, 3},
        {"largest last of A, smallest first of B", true, 3, false, 1},
        {"largest first of B, smallest last of A", false, 1, true, 3},
        {"largest last of B, smallest first of A", false, 3, true, 1},
    };
    for (const Riga& riga : righe) {
        SCOPED_TRACE(riga.nome);
        CasoSLE c = RettangoloSLE();
        c.barreA = {{5, 12, AreaBarra14}, {12, 10, AreaBarra14}, {19, 14, AreaBarra14}};
        c.barreB = {{6, 16, AreaBarra14}, {13, 18, AreaBarra14}, {20, 20, AreaBarra14}};
        (riga.massimoInA ? c.barreA : c.barreB)[static_cast<std::size_t>(riga.massimo - 1)].y = 3;
        (riga.minimoInA ? c.barreA : c.barreB)[static_cast<std::size_t>(riga.minimo - 1)].y = 37;
        c.azioni.push_back({0, 0, 0, -3e6, 0});
        const auto r = c.Calcola(1);
        const auto& tA = r.TensioniArmA[1];
        const auto& tB = r.TensioniArmB[1];
        // The extremes over the per-bar stresses of the run.
        double massimo = tA[1], minimo = tA[1];
        for (int i = 1; i <= 3; ++i)
            for (const auto* t : {&tA, &tB}) {
                massimo = std::max(massimo, (*t)[static_cast<std::size_t>(i)]);
                minimo = std::min(minimo, (*t)[static_cast<std::size_t>(i)]);
            }
        const auto& tMax = riga.massimoInA ? tA : tB;
        const auto& tMin = riga.minimoInA ? tA : tB;
        ASSERT_EQ(tMax[static_cast<std::size_t>(riga.massimo)], massimo);
        ASSERT_EQ(tMin[static_cast<std::size_t>(riga.minimo)], minimo);
        ASSERT_GT(massimo, 0);
        ASSERT_LT(minimo, 0);
        // The type holding the extreme names it; the other keeps its cleared 0.
        EXPECT_EQ(riga.massimoInA ? r.TensMaxArmA[1] : r.TensMaxArmB[1], massimo);
        EXPECT_EQ(riga.massimoInA ? r.BarraMaxArmA[1] : r.BarraMaxArmB[1], riga.massimo);
        EXPECT_EQ(riga.massimoInA ? r.TensMaxArmB[1] : r.TensMaxArmA[1], 0.0);
        EXPECT_EQ(riga.massimoInA ? r.BarraMaxArmB[1] : r.BarraMaxArmA[1], 0);
        EXPECT_EQ(riga.minimoInA ? r.TensMinArmA[1] : r.TensMinArmB[1], minimo);
        EXPECT_EQ(riga.minimoInA ? r.BarraMinArmA[1] : r.BarraMinArmB[1], riga.minimo);
        EXPECT_EQ(riga.minimoInA ? r.TensMinArmB[1] : r.TensMinArmA[1], 0.0);
        EXPECT_EQ(riga.minimoInA ? r.BarraMinArmB[1] : r.BarraMinArmA[1], 0);
    }
}

TEST(TensioniSLE, TheNeutralAxisAcrossBothWebsOfAUSection) {
    // A U open at the top: a slab 60 x 10 and two webs 10 wide up to y = 50,
    // four bars of 14 mm at y = 4. A moment compressing the top puts the axis
    // in the webs, which it crosses four times: b n-n is the two webs, 20.
    CasoSLE c;
    c.sez1 = {{0, 0}, {0, 50}, {10, 50}, {10, 10}, {50, 10}, {50, 50}, {60, 50}, {60, 0}};
    for (double x : {5.0, 20.0, 40.0, 55.0}) c.barreA.push_back({x, 4, AreaBarra14});
    const double M = -3e6;
    c.azioni.push_back({0, 0, 0, M, 0});
    const auto r = c.Calcola(1);
    // By hand, the cracked section of width 20: 20 x^2 / 2 = n As (d - x).
    const double b = 20, d = 46, nAs = 15 * 4 * AreaBarra14;
    const double x = (-nAs + std::sqrt(nAs * nAs + 2 * b * nAs * d)) / b;
    const double Icr = b * x * x * x / 3 + nAs * (d - x) * (d - x);
    ASSERT_LT(x, 40);  // the axis lies in the webs
    EXPECT_NEAR(x, 16.5, 0.1);
    ASSERT_EQ(r.NPuntiAsse[1], 4);
    EXPECT_NEAR(r.BAsseNeutro[1], 20, 1e-6);
    for (int j = 1; j <= 4; ++j) {
        const int p = r.PuntiAsse[1][static_cast<std::size_t>(j)];
        EXPECT_NEAR(r.PoligonoY[1][static_cast<std::size_t>(p)], 50 - x, 1e-3) << j;
    }
    EXPECT_NEAR(r.JAsseNeutro[1], Icr, 1e-3 * Icr);
    EXPECT_NEAR(r.TensMinCls1[1], M * x / Icr, 1e-3 * std::fabs(M * x / Icr));
}

TEST(TensioniSLE, TwoCastsStoreEachCastInItsOwnArray) {
    CasoSLE c;
    c.sez1 = {{0, 0}, {0, 40}, {25, 40}, {25, 0}};
    c.sez2 = {{-17.5, 40}, {-17.5, 50}, {42.5, 50}, {42.5, 40}};
    c.reagente = true;
    c.azioni.push_back({0, 0, 0, -1e6, 0});
    const auto r = c.Calcola(0);
    // Gross T: 1000 cm2 at y 20, 600 at y 45.
    const double A = 1600, yG = (1000 * 20 + 600 * 45) / A;
    const double J = 25 * 40 * 40 * 40 / 12.0 + 1000 * (20 - yG) * (20 - yG) + 60 * 1000 / 12.0 + 600 * (45 - yG) * (45 - yG);
    EXPECT_NEAR(r.AreaSezione, A, 1e-9);
    EXPECT_NEAR(r.YGSezione, 29.375, 1e-9);
    EXPECT_NEAR(r.JxSezione, J, 1e-6);
    const auto sigma = [&](double y) { return -1e6 * (y - yG) / J; };
    const double y1[] = {0, 0, 40, 40, 0};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r.TensioniVertici1[1][i], sigma(y1[i]), 1e-6) << i;
    // Position 0: the closing point of section 1, (0, 0).
    EXPECT_NEAR(r.TensioniVertici2[1][0], sigma(0), 1e-6);
    const double y2[] = {0, 40, 50, 50, 40, 40};
    for (int j = 1; j <= 5; ++j) EXPECT_NEAR(r.TensioniVertici2[1][j], sigma(y2[j]), 1e-6) << j;
    // Extremes: the most compressed point is on top of section 2, the most
    // stretched at the bottom of section 1; the other pair stays 0.
    EXPECT_NEAR(r.TensMinCls2[1], sigma(50), 1e-6);
    EXPECT_TRUE(r.VertMinCls2[1] == 2 || r.VertMinCls2[1] == 3);
    EXPECT_EQ(r.TensMinCls1[1], 0.0);
    EXPECT_NEAR(r.TensMaxCls1[1], sigma(0), 1e-6);
    EXPECT_TRUE(r.VertMaxCls1[1] == 1 || r.VertMaxCls1[1] == 4);
    EXPECT_EQ(r.TensMaxCls2[1], 0.0);
}

TEST(TensioniSLE, SizingClearsTheCombinationsOfTheRunOnly) {
    CasoSLE c = RettangoloSLE();
    c.azioni.push_back({0, 0, 0, -4e6, 0});
    RisultatiTensioniSLE r;
    const auto in = c.Ingressi();
    const auto v = c.Dati();
    CalcolaTensioniSLE(in, v, r, 0, 0);
    const double area = r.AreaSezione;
    r.TensioniVertici1[0][2] = 7;  // the shear engine's scratch element
    CalcolaTensioniSLE(in, v, r, 1, 1);
    EXPECT_EQ(r.TensioniVertici1[0][2], 7);
    EXPECT_EQ(r.AreaSezione, area);
    EXPECT_LT(r.TensioniVertici1[1][2], 0);
    DimensionaRisultatiSLE(r, v, 1, 1);
    EXPECT_EQ(r.TensioniVertici1[1][2], 0);
    EXPECT_EQ(r.TensioniVertici1[0][2], 7);
    EXPECT_EQ(r.AreaSezione, area);
    DimensionaRisultatiSLE(r, v, 0, 0);
    EXPECT_EQ(r.PianoR0.size(), 1u);
    EXPECT_EQ(r.AreaSezione, 0);
}

TEST(TensioniSLE, ShearRunStoresElementZeroUnshifted) {
    const Rif rif;
    const CasoSLE c = RettangoloSLE();
    RisultatiTensioniSLE r;
    std::string messaggio;
    ASSERT_TRUE(TensioniSLETaglio(c.Ingressi(), {0, 0, 0, -4e6, 0}, r, messaggio));
    EXPECT_TRUE(messaggio.empty());
    const double sc = -4e6 * rif.x / rif.Icr;
    // Position j holds joined vertex j - 1, position 1 the last vertex (25, 0).
    EXPECT_NEAR(r.TensioniVertici1[0][3], sc, 1e-6 * std::fabs(sc));  // vertex 2 (0, 40)
    EXPECT_GT(r.TensioniVertici1[0][1], 0);                             // tension kept
    EXPECT_NEAR(r.TensMinCls1[0], sc, 1e-6 * std::fabs(sc));
    EXPECT_EQ(r.NPuntiAsse[0], 2);
}

}  // namespace
}  // namespace dorvan

namespace dorvan {
namespace {

// The found plane balances the actions: compressed concrete summed over a
// fine grid of cells, plus the bars.
TEST(TensioniSLE, PlaneOfAnLSectionUnderBiaxialBendingIsInEquilibrium) {
    CasoSLE c;
    c.sez1 = {{0, 0}, {0, 50}, {20, 50}, {20, 20}, {40, 20}, {40, 0}};
    for (const auto& [x, y] : Punti{{4, 4}, {20, 4}, {36, 4}, {36, 16}, {4, 46}, {16, 46}})
        c.barreA.push_back({x, y, AreaBarra14});
    const AzioniSLE az{-200000, 1.5, -2, -3e6, 1.5e6};
    c.azioni.push_back(az);
    const auto r = c.Calcola(1);
    ASSERT_GT(r.NPuntiAsse[1], 0);  // cracked
    const double R0 = r.PianoR0[1], Rx = r.PianoRx[1], Ry = r.PianoRy[1];
    const auto dentro = [](double x, double y) { return (x < 20 && y < 50) || (x < 40 && y < 20); };
    const double h = 0.05;
    double N = 0, Sx = 0, Sy = 0;
    for (double x = h / 2; x < 40; x += h)
        for (double y = h / 2; y < 50; y += h) {
            if (!dentro(x, y)) continue;
            const double s = std::min(R0 + Rx * x + Ry * y, 0.0) * h * h;
            N += s;
            Sx += s * x;
            Sy += s * y;
        }
    for (const auto& b : c.barreA) {
        const double s = 15 * (R0 + Rx * b.x + Ry * b.y) * b.area;
        N += s;
        Sx += s * b.x;
        Sy += s * b.y;
    }
    // Gross centroid of the L: 1000 cm2 at (10, 25) and 400 at (30, 10).
    const double xG = (1000 * 10 + 400 * 30) / 1400.0, yG = (1000 * 25 + 400 * 10) / 1400.0;
    EXPECT_NEAR(r.XGSezione, xG, 1e-9);
    EXPECT_NEAR(r.YGSezione, yG, 1e-9);
    EXPECT_NEAR(N, az.N, 1e-3 * std::fabs(az.N));
    EXPECT_NEAR(Sx, az.N * (az.Ex + xG) - az.My, 1e-3 * std::fabs(az.Mx));
    EXPECT_NEAR(Sy, az.Mx + az.N * (az.Ey + yG), 1e-3 * std::fabs(az.Mx));
    // Stored stresses follow the plane, tension cleared.
    EXPECT_NEAR(r.TensioniVertici1[1][2], std::min(R0 + Ry * 50, 0.0), 1e-9);
}

}  // namespace
}  // namespace dorvan
