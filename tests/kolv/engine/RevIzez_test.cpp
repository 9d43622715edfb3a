// Shear resistance against the code's formulas written out here: a 30 x 60 cm
// rectangle with 10 cm2 of bars 5 cm above its bottom (d = 550 mm), in N and cm.
#include "kolv/engine/RevIzez.h"

#include <gtest/gtest.h>

#include <algorithm>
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


// The section's own steps written out for a section of stacked concrete
// layers (width linear over each, weighted by the cast's ratio) and steel
// items: the cracked plane of the design moment alone, the steel it stretches,
// the depth, then the resistances.
struct Strato {
    double y0, y1, b0, b1, peso = 1;
};
struct Voce {
    double y, a, n;
};

// The neutral axis of the cracked section under a pure moment (no axial
// force): compressed below it when `inferioreCompresso`, above it otherwise.
// The resultant of the stresses (y - x) over what reacts vanishes there;
// Simpson's rule is exact for the quadratic integrand of a layer.
double AsseNeutro(const std::vector<Strato>& strati, const std::vector<Voce>& acciai, bool inferioreCompresso) {
    const double segno = inferioreCompresso ? 1 : -1;
    const auto risultante = [&](double x) {
        double somma = 0;
        for (const Strato& s : strati) {
            const double a = inferioreCompresso ? s.y0 : std::max(s.y0, x);
            const double b = inferioreCompresso ? std::min(s.y1, x) : s.y1;
            if (b <= a) continue;
            const auto f = [&](double y) {
                const double larghezza = s.b0 + (s.b1 - s.b0) * (y - s.y0) / (s.y1 - s.y0);
                return s.peso * larghezza * segno * (y - x);
            };
            somma += (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b));
        }
        for (const Voce& v : acciai) somma += v.n * v.a * segno * (v.y - x);
        return somma;  // falls as x rises when the bottom is compressed, rises otherwise
    };
    double basso = -1000, alto = 1000;
    for (int i = 0; i < 200; ++i) {
        const double medio = (basso + alto) / 2;
        if ((risultante(medio) > 0) == inferioreCompresso) basso = medio;
        else alto = medio;
    }
    return (basso + alto) / 2;
}

struct Atteso {
    double Asl, d, VRdc, VRdmax, VRds, VRd;
};

// Steps 5 to 13 in N and cm, the code's formulas in N and mm: web bw, stirrups
// aswS, strut angle theta, the fixture's concrete and stirrup steel.
Atteso Resistenza(const std::vector<Strato>& strati, const std::vector<Voce>& acciai, double bw, double aswS,
                  double theta, double NEd, double MEd) {
    const double fck = 0.83 * 4000, fcd = 0.85 * fck / 1.5, fywd = 45000 / 1.15;
    Atteso r{};
    // A hogging moment compresses the bottom.
    const double x = AsseNeutro(strati, acciai, MEd < 0);
    double yMinS = 1e30, yMaxS = -1e30, yMinC = 1e30, yMaxC = -1e30, Ac = 0;
    for (const Voce& v : acciai) {
        if ((MEd < 0 ? v.y - x : x - v.y) > 0) r.Asl += v.a;
        yMinS = std::min(yMinS, v.y), yMaxS = std::max(yMaxS, v.y);
    }
    for (const Strato& s : strati) {
        yMinC = std::min(yMinC, s.y0), yMaxC = std::max(yMaxC, s.y1);
        Ac += s.peso * (s.b0 + s.b1) / 2 * (s.y1 - s.y0);
    }
    r.d = std::max(yMaxC - yMinS, yMaxS - yMinC);
    const double sigmaCp = std::min(NEd / Ac, 0.0), s = -sigmaCp;
    r.VRdc = VRdc(bw * 10, r.d * 10, r.Asl * 100, fck / 100, 1.5, std::min(s, 0.2 * fcd) / 100);
    const double alphaC = s == 0 ? 1 : s < 0.25 * fcd ? 1 + s / fcd : s < 0.5 * fcd ? 1.25 : 2.5 * (1 - s / fcd);
    const double cot = 1 / std::tan(theta);
    r.VRdmax = 0.9 * bw * r.d * alphaC * 0.5 * fcd * cot / (1 + cot * cot);
    r.VRds = 0.9 * r.d * aswS * fywd * cot;
    r.VRd = std::max(r.VRdc, std::min(r.VRdmax, r.VRds));
    return r;
}

/// The vertex list of stacked layers with their widths centred on x = 0: the
/// precast layers as one ring, the cast layers (weight != 1) as a second, each
/// clockwise and closed with a copy of its first vertex.
struct Contorno {
    std::vector<double> x{0}, y{0};
    int n = 0, m = 0;
    explicit Contorno(const std::vector<Strato>& strati) {
        for (bool getto : {false, true}) {
            std::vector<const Strato*> anello;
            for (const Strato& s : strati)
                if ((s.peso != 1) == getto) anello.push_back(&s);
            if (anello.empty()) continue;
            // The cast begins at the closing copy of the precast ring.
            if (getto) m = n;
            const std::size_t primo = x.size();
            inizio = primo;
            for (const Strato* s : anello) {  // up the left side
                Punto(-s->b0 / 2, s->y0);
                Punto(-s->b1 / 2, s->y1);
            }
            for (auto it = anello.rbegin(); it != anello.rend(); ++it) {  // down the right side
                Punto((*it)->b1 / 2, (*it)->y1);
                Punto((*it)->b0 / 2, (*it)->y0);
            }
            Punto(x[primo], y[primo]);
        }
        if (m == 0) m = n + 1;
    }
    std::size_t inizio = 1;
    // Two layers meeting give the same vertex twice: it is written once.
    void Punto(double px, double py) {
        if (x.size() > inizio && x.back() == px && y.back() == py) return;
        x.push_back(px), y.push_back(py), ++n;
    }
};

struct CasoFlessione {
    const char* nome;
    std::vector<Strato> strati;
    std::vector<Voce> barre, trefoli;  // ratio 15 and 6
    double bw, aswS, NEd, MEd;
    std::vector<double> compressi;  // ordinates of steel the plane must leave out
};

TEST(RevIzez, TensionSteelAndDepthFollowThePlaneOfTheDesignMoment) {
    const std::vector<Strato> rettangolo60{{0, 60, 30, 30}}, rettangolo80{{0, 80, 30, 30}};
    // An I girder 100 deep (flanges 60 and 50, web 16, tapers) under a
    // 200 x 20 slab of ratio 0.8.
    const std::vector<Strato> trave{{0, 15, 60, 60},      {15, 25, 60, 16}, {25, 85, 16, 16},
                                    {85, 95, 16, 50},     {95, 100, 50, 50}, {100, 120, 200, 200, 0.8}};
    const std::vector<Voce> trefoliTrave{{5, 8 * 1.39, 6}, {10, 8 * 1.39, 6}, {15, 4 * 1.39, 6}};
    const std::vector<Voce> barreSoletta{{110, 10 * std::numbers::pi * 0.36, 15}};
    const double staffe = 2 * std::numbers::pi * 0.25 / 15;  // two 10 mm legs every 15
    const CasoFlessione casi[] = {
        // Bars at both faces: hogging stretches the top ones, the bottom ones
        // lie in the compressed zone.
        {"bars hogging", rettangolo60, {{5, 10, 15}, {55, 2, 15}}, {}, 30, 0, 0, -1e7, {5}},
        {"bars sagging", rettangolo60, {{5, 10, 15}, {55, 2, 15}}, {}, 30, 0, 0, 1e7, {55}},
        // No top steel: under a hogging moment the plane still stretches the
        // bottom bars, the only steel there is to tie it.
        {"bottom bars hogging", rettangolo60, {{5, 10, 15}}, {}, 30, 0, 0, -1e7, {}},
        // An 80 deep rectangle with two levels of strands and nothing else,
        // prestressed and hogging near its support: d runs from the top to
        // the lowest strands, not 10 from the bottom face to the highest.
        {"strands only", rettangolo80, {}, {{5, 7 * 1.39, 6}, {10, 5 * 1.39, 6}}, 30, staffe, -1.2e6, -4e6, {}},
        // The girder with the slab bars: hogging stretches the bars; every
        // strand lies in the compressed bottom flange.
        {"girder hogging", trave, barreSoletta, trefoliTrave, 16, staffe, -2e6, -3e7, {5, 10, 15}},
        // Sagging, the bars lie in the compressed slab.
        {"girder sagging", trave, barreSoletta, trefoliTrave, 16, staffe, -2e6, 6e7, {110}},
    };
    for (const CasoFlessione& c : casi) {
        SCOPED_TRACE(c.nome);
        const Contorno contorno(c.strati);
        std::vector<double> yb{0}, ab{0}, yp{0}, ap{0};
        std::vector<Voce> acciai;
        for (const Voce& v : c.barre) yb.push_back(v.y), ab.push_back(v.a), acciai.push_back(v);
        for (const Voce& v : c.trefoli) yp.push_back(v.y), ap.push_back(v.a), acciai.push_back(v);
        const std::vector<double> vuoto{0.0};
        const GruppoAcciaio barre{int(c.barre.size()), yb, ab, 15}, trefoli{int(c.trefoli.size()), yp, ap, 6},
            nessuno{0, vuoto, vuoto, 0};
        const double peso = c.strati.back().peso;
        const ResistenzaTaglio r =
            RevIzez(contorno.n, contorno.m, contorno.x, contorno.y, peso, barre, trefoli, nessuno, c.bw, c.aswS,
                    std::numbers::pi / 4, 0.83 * 4000, 0.85, 1.5, 45000, 1.15, c.NEd, c.MEd, 0, UnitaTaglio{});
        const Atteso a = Resistenza(c.strati, acciai, c.bw, c.aswS, std::numbers::pi / 4, c.NEd, c.MEd);
        ASSERT_EQ(r.Messaggio, "");
        // The steel the plane compresses is not tension steel.
        double compressa = 0;
        for (const Voce& v : acciai)
            if (std::find(c.compressi.begin(), c.compressi.end(), v.y) != c.compressi.end()) compressa += v.a;
        double tutta = 0;
        for (const Voce& v : acciai) tutta += v.a;
        EXPECT_NEAR(a.Asl, tutta - compressa, 1e-12);
        EXPECT_NEAR(r.Asl, a.Asl, 1e-12);
        EXPECT_DOUBLE_EQ(r.d, a.d);
        EXPECT_NEAR(r.VRdc, a.VRdc, 1e-9 * a.VRdc);
        EXPECT_NEAR(r.VRdmax, c.aswS > 0 ? a.VRdmax : 0, 1e-9 * a.VRdmax);
        EXPECT_NEAR(r.VRds, c.aswS > 0 ? a.VRds : 0, 1e-9 * a.VRds);
        EXPECT_NEAR(r.VRd, c.aswS > 0 ? a.VRd : a.VRdc, 1e-9 * a.VRd);
    }
}

TEST(RevIzez, APrestressedBeamKeepsItsShearResistanceUnderAHoggingMoment) {
    // The 80 deep rectangle with strands only, hogging: the depth is 70 from
    // the top to the strands, not 10 from the compressed bottom face to them,
    // and the strands the plane stretches are the tension steel.
    Sezione s;
    s.y = {0, 0, 80, 80, 0, 0};
    s.ys = {0, 10};
    s.as = {0, 7 * 1.39};
    const ResistenzaTaglio r = s.Calcola(-1.2e6, -4e6);
    EXPECT_DOUBLE_EQ(r.d, 70);
    EXPECT_DOUBLE_EQ(r.Asl, 7 * 1.39);
    const double fcd = 0.85 * 33.2 / 1.5, sigma = std::min(1.2e6 / 2400 / 100, 0.2 * fcd);
    const double atteso = VRdc(300, 700, 7 * 139, 33.2, 1.5, sigma);
    EXPECT_NEAR(r.VRdc, atteso, 1e-9 * atteso);
    // Measured from the compressed face to the steel the beam would keep a
    // seventh of its depth and well under half of the resistance.
    EXPECT_LT(VRdc(300, 100, 0, 33.2, 1.5, sigma), 0.5 * atteso);
}

// Design actions below the run's tolerances are rounding noise: a moment
// smaller than its tolerance stretches no steel, whatever its sign, and the
// code's minimum applies; an axial force smaller than its tolerance gives no
// mean stress. A value equal to its tolerance counts, and with no tolerance
// every value does: the tension side follows the moment's sign, whatever its
// size. The rectangle with 10 cm2 of bars at 5 and 2 cm2 at 55.
TEST(RevIzez, ActionsBelowTheRunsTolerancesCountAsZero) {
    Sezione s;
    s.ys = {0, 5, 55};
    s.as = {0, 10, 2};
    struct Caso {
        double tolleranzaN, tolleranzaM, NEd, MEd, Asl, sigmaCp;
    };
    const Caso casi[] = {
        {0.5, 2, 0, 1.999, 0, 0}, {0.5, 2, 0, -1.999, 0, 0},     {0.5, 2, 0, 2, 10, 0},
        {0.5, 2, 0, -2, 2, 0},    {0.5, 2, -0.4999, 1e7, 10, 0}, {0.5, 2, -0.5, 1e7, 10, -0.5 / 1800},
        {0, 0, 0, 1e-9, 10, 0},   {0, 0, 0, -1e-9, 2, 0},        {0, 0, -1e-9, 1e7, 10, -1e-9 / 1800},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "tolerances " << c.tolleranzaN << ", " << c.tolleranzaM << "; NEd " << c.NEd
                                        << ", MEd " << c.MEd);
        s.unita.ToleranzaSforzoNormale = c.tolleranzaN;
        s.unita.ToleranzaMomento = c.tolleranzaM;
        const ResistenzaTaglio r = s.Calcola(c.NEd, c.MEd);
        EXPECT_EQ(r.Messaggio, "");
        EXPECT_DOUBLE_EQ(r.Asl, c.Asl);
        EXPECT_DOUBLE_EQ(r.sigmaCp, c.sigmaCp);
        EXPECT_DOUBLE_EQ(r.d, 55);
        const double atteso = VRdc(300, 550, 100 * c.Asl, 33.2, 1.5, -c.sigmaCp / 100);
        EXPECT_NEAR(r.VRdc, atteso, 1e-9 * atteso);
    }
}

}  // namespace
}  // namespace kolv
