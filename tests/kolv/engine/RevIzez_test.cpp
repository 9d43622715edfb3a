// Shear resistance against the code's formulas written out here: a 30 x 60 cm
// rectangle with 10 cm2 of bars 5 cm above its bottom (d = 550 mm), in N and cm.
#include "kolv/engine/RevIzez.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace kolv {
namespace {

struct Sezione {
    std::vector<double> x{0, 0, 0, 30, 30, 0}, y{0, 0, 60, 60, 0, 0};
    int n = 5, m = 6;
    std::vector<double> ys{0, 5}, as{0, 10};
    std::vector<double> vuoto{0.0};
    UnitaTaglio unita;
    double bw = 30, aswS = 0, theta = std::numbers::pi / 4;
    double fck = 0.83 * 4000, alphaCC = 0.85, gammaC = 1.5, fyk = 45000, gammaS = 1.15;

    ResistenzaTaglio Calcola(double NEd, double MEd, double VEd = 0) const {
        const GruppoAcciaio g1{static_cast<int>(ys.size()) - 1, ys, as, 15}, g0{0, vuoto, vuoto, 0};
        return RevIzez(n, m, x, y, 1, g1, g0, g0, bw, aswS, theta, fck, alphaCC, gammaC, fyk, gammaS, NEd, MEd,
                       VEd, unita);
    }
};

// The code's resistance without shear reinforcement in N, lengths in mm and
// stresses in N/mm2.
double VRdc(double bwMm, double dMm, double aslMm2, double fckMm, double gammaC, double sigmaCpMm) {
    const double k = std::min(2.0, 1 + std::sqrt(200 / dMm));
    const double rho = std::min(0.02, aslMm2 / (bwMm * dMm));
    const double v = 0.18 / gammaC * k * std::cbrt(100 * rho * fckMm) + 0.15 * sigmaCpMm;
    const double vMin = 0.035 * std::pow(k, 1.5) * std::sqrt(fckMm) + 0.15 * sigmaCpMm;
    return std::max(v, vMin) * bwMm * dMm;
}

TEST(RevIzez, TheMomentsAxisIsTheCentroidWithTheCastWeighted) {
    // A 30 x 60 beam ring closed on itself, then a 100 x 20 slab ring on it.
    const std::vector<double> x{0, -15, -15, 15, 15, -15, -50, -50, 50, 50, -50};
    const std::vector<double> y{0, 0, 60, 60, 0, 0, 60, 80, 80, 60, 60};
    struct Caso {
        double f, atteso;
    };
    const Caso casi[] = {{0.5, (1800 * 30 + 0.5 * 2000 * 70) / 2800.0},
                         {1, (1800 * 30 + 2000 * 70) / 3800.0},
                         {0, 30}};
    for (const Caso& c : casi) EXPECT_NEAR(AsseRevIzez(10, 5, x, y, c.f, -1), c.atteso, 1e-12) << c.f;
    // No concrete: the fallback.
    EXPECT_EQ(AsseRevIzez(0, 1, x, y, 1, 7.5), 7.5);
}

TEST(RevIzez, ConcreteAloneFollowsTheCodeFormula) {
    const Sezione s;
    ResistenzaTaglio r = s.Calcola(0, 1e7, 5e4);
    EXPECT_EQ(r.Messaggio, "");
    EXPECT_DOUBLE_EQ(r.Asl, 10);
    EXPECT_DOUBLE_EQ(r.d, 55);
    const double atteso = VRdc(300, 550, 1000, 33.2, 1.5, 0);
    EXPECT_NEAR(atteso, 86.3e3, 0.1e3);
    EXPECT_NEAR(r.VRdc, atteso, 1e-6 * atteso);
    EXPECT_EQ(r.VRd, r.VRdc);
    EXPECT_EQ(r.VRds, 0);
    EXPECT_EQ(r.VRdmax, 0);
    EXPECT_DOUBLE_EQ(r.alphaC, 1);
    EXPECT_DOUBLE_EQ(r.dFtd, 0.5 * 5e4);

    // No moment: nothing is in tension and the minimum applies.
    r = s.Calcola(0, 0);
    EXPECT_EQ(r.Asl, 0);
    EXPECT_NEAR(r.VRdc, VRdc(300, 550, 0, 33.2, 1.5, 0), 1e-6 * r.VRdc);

    // A tensile force does not lower the resistance.
    EXPECT_DOUBLE_EQ(s.Calcola(1e6, 1e7).VRdc, atteso);
}

TEST(RevIzez, SizeFactorAndSteelRatioAreCapped) {
    Sezione s;
    s.as = {0, 100};
    ResistenzaTaglio r = s.Calcola(0, 1e7);
    EXPECT_DOUBLE_EQ(r.rhoL, 0.02);
    EXPECT_NEAR(r.VRdc, VRdc(300, 550, 10000, 33.2, 1.5, 0), 1e-6 * r.VRdc);

    s.y = {0, 0, 15, 15, 0, 0};
    s.ys = {0, 2};
    s.as = {0, 3};
    r = s.Calcola(0, 1e5);
    EXPECT_DOUBLE_EQ(r.d, 13);
    EXPECT_DOUBLE_EQ(r.k, 2);
    EXPECT_NEAR(r.VRdc, VRdc(300, 130, 300, 33.2, 1.5, 0), 1e-6 * r.VRdc);
}

TEST(RevIzez, MeanCompressionIsLimitedInTheConcreteResistance) {
    const Sezione s;
    const double NEd = -1e6;  // 1000 kN on 1800 cm2
    const ResistenzaTaglio r = s.Calcola(NEd, 1e7);
    const double fcd = 0.85 * 33.2 / 1.5;
    EXPECT_GT(1e6 / 1800 / 100, 0.2 * fcd);
    EXPECT_NEAR(r.VRdc, VRdc(300, 550, 1000, 33.2, 1.5, 0.2 * fcd), 1e-6 * r.VRdc);
    // The factor of the struts and the returned stress keep the full value.
    EXPECT_DOUBLE_EQ(r.sigmaCp, NEd / 1800);
    EXPECT_DOUBLE_EQ(r.alphaC, 1.25);
}

TEST(RevIzez, StrutFactorOverTheMeanCompression) {
    Sezione s;
    s.alphaCC = 1;
    s.gammaC = 0.5;
    s.fck = 3000;  // fcd = 6000 exactly
    s.aswS = 0.05;
    const double fcd = 6000, Ac = 1800;
    struct Caso {
        double s, alphaC;
        const char* messaggio;
    };
    for (const Caso& c : {Caso{0.1 * fcd, 1.1, ""}, Caso{0.25 * fcd, 1.25, ""}, Caso{0.4 * fcd, 1.25, ""},
                          Caso{0.5 * fcd, 1.25, ""}, Caso{0.8 * fcd, 0.5, ""}, Caso{fcd, 0, ""},
                          Caso{1.5 * fcd, 0, "proc. RevIzez: tensione media di compressione troppo alta"}}) {
        const ResistenzaTaglio r = s.Calcola(-c.s * Ac, 1e7);
        EXPECT_NEAR(r.alphaC, c.alphaC, 1e-12) << c.s;
        EXPECT_EQ(r.Messaggio, c.messaggio) << c.s;
        EXPECT_NEAR(r.VRdmax, 0.9 * 30 * 55 * c.alphaC * 0.5 * fcd * 1 / 2, 1e-6 * (r.VRdmax + 1)) << c.s;
    }
}

TEST(RevIzez, StirrupsAndStrutsForAnyAngleUnit) {
    Sezione s;
    s.aswS = 1.005 / 20;  // two legs of 8 mm every 20 cm
    s.theta = 0.5;
    const double cot = 1 / std::tan(0.5), fcd = 0.85 * 3320 / 1.5, fywd = 45000 / 1.15;
    const double vRds = 0.9 * 55 * s.aswS * fywd * cot;
    const double vRdmax = 0.9 * 30 * 55 * 1 * 0.5 * fcd * cot / (1 + cot * cot);
    const ResistenzaTaglio r = s.Calcola(0, 1e7);
    EXPECT_EQ(r.Messaggio, "");
    EXPECT_NEAR(r.VRds, vRds, 1e-9 * vRds);
    EXPECT_NEAR(r.VRdmax, vRdmax, 1e-9 * vRdmax);
    EXPECT_DOUBLE_EQ(r.VRd, std::max(r.VRdc, std::min(vRds, vRdmax)));

    s.unita.FattoriUnita[5] = 180 / std::numbers::pi;
    const ResistenzaTaglio gradi = s.Calcola(0, 1e7);
    EXPECT_DOUBLE_EQ(gradi.VRds, r.VRds);
    EXPECT_DOUBLE_EQ(gradi.VRdmax, r.VRdmax);
}

TEST(RevIzez, WarningsAndFailures) {
    Sezione s;
    s.theta = 0.3;
    ResistenzaTaglio r = s.Calcola(0, 1e7);
    EXPECT_EQ(r.Messaggio, "proc. RevIzez: Att.: inclinazione bielle compresse fuori limite (=0.30000)");
    EXPECT_GT(r.VRdc, 0);
    s.unita.DecimaliAngoli = 2;
    EXPECT_EQ(s.Calcola(0, 1e7).Messaggio,
              "proc. RevIzez: Att.: inclinazione bielle compresse fuori limite (=0.30)");

    // A later failure replaces the warning.
    s.bw = 0;
    r = s.Calcola(0, 1e7);
    EXPECT_EQ(r.Messaggio, "proc. RevIzez: bw = 0");
    EXPECT_EQ(r.VRd, 0);

    Sezione senzaAcciaio;
    senzaAcciaio.ys = {0};
    senzaAcciaio.as = {0};
    r = senzaAcciaio.Calcola(-1e6, 1e7, 5e4);
    EXPECT_EQ(r.Messaggio, "");
    EXPECT_EQ(r.VRd, 0);
    EXPECT_EQ(r.dFtd, 0);

    // A failure of the stress routine is passed on and leaves every result 0.
    Sezione antioraria;
    antioraria.x = {0, 0, 30, 30, 0, 0};
    antioraria.y = {0, 0, 0, 60, 60, 0};
    r = antioraria.Calcola(0, 1e7);
    EXPECT_EQ(r.Messaggio, "proc. KestroRett2: Area getto 1 negativa.");
    EXPECT_EQ(r.Asl, 0);
    EXPECT_EQ(r.d, 0);
}


TEST(RevIzez, HoggingCountsTheTopSteelFromTheBottomFace) {
    // Bottom steel 10 cm2 at 5, top steel 2 cm2 at 55: under a hogging moment
    // only the top steel ties the tension chord, d from the bottom face.
    Sezione s;
    s.ys = {0, 5, 55};
    s.as = {0, 10, 2};
    ResistenzaTaglio r = s.Calcola(0, -1e7);
    EXPECT_EQ(r.Messaggio, "");
    EXPECT_DOUBLE_EQ(r.Asl, 2);
    EXPECT_DOUBLE_EQ(r.d, 55);
    EXPECT_NEAR(r.VRdc, VRdc(300, 550, 200, 33.2, 1.5, 0), 1e-6 * r.VRdc);
    // The same section sagging: the bottom steel, d from the top.
    r = s.Calcola(0, 1e7);
    EXPECT_DOUBLE_EQ(r.Asl, 10);
    EXPECT_DOUBLE_EQ(r.d, 55);
    EXPECT_NEAR(r.VRdc, VRdc(300, 550, 1000, 33.2, 1.5, 0), 1e-6 * r.VRdc);

    // Only bottom steel: hogging finds no tension reinforcement, and the
    // depth to the steel from the compressed bottom face is 5 cm.
    s.ys = {0, 5};
    s.as = {0, 10};
    r = s.Calcola(0, -1e7);
    EXPECT_EQ(r.Asl, 0);
    EXPECT_DOUBLE_EQ(r.d, 5);
    EXPECT_NEAR(r.VRdc, VRdc(300, 50, 0, 33.2, 1.5, 0), 1e-6 * r.VRdc);
}

}  // namespace
}  // namespace kolv
