/*
 * Checks CalcolaFessurazione, which gives crack widths for a concrete section from stress planes,
 * against a closed-form cracked rectangle and a hand computation. Each test builds a Caso, alters
 * its outline, bars or materials, and calls Calcola, which turns them into the engine's inputs and
 * returns its results. Those results are indexed by combination from 1, rare ones before frequent
 * ones, and only the frequent ones get a width. The fixture sets the shared unit factors to cm and
 * N before each test and restores them afterwards.
 */
#include "dorvan/engines/Fessurazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "SupportoMotori.h"
#include "dorvan/core/DatiVerifica.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

using test::Punti;

constexpr double PiFessure = std::numbers::pi;

class Fessurazione : public ::testing::Test {
protected:
    void SetUp() override {
        // The factors are global to the process, so they are saved before being overwritten;
        // otherwise the change made here, or the one in NoCoverInMetres, would leak into later
        // tests.
        salvati_ = suite::Impostazioni().FattoriUnita;
        suite::Impostazioni().FattoriUnita = {1, 1, 1, 1, 1, 1};  // cm, N
    }
    void TearDown() override { suite::Impostazioni().FattoriUnita = salvati_; }

private:
    std::array<double, suite::NumeroTipiUnita> salvati_{};
};

// Position and area follow the section's length unit, while the diameter stays in millimetres
// whatever that unit is.
struct Barra {
    double x, y, diametroMm, area;
};

// Concrete stress at the origin and its slopes, tension positive: with rx = 0 the stress at height
// y is r0 + ry * y.
struct Piano {
    double r0, rx, ry;
};

// The rectangle 25 x 40 with four bars of 14 mm at y = 4, C25/30; each
// combination is given by its stress plane.
struct Caso {
    // Vertices run clockwise and the first is not repeated at the end.
    Punti contorno{{0, 0}, {0, 40}, {25, 40}, {25, 0}};
    std::vector<Barra> barre;
    DatiVerifica v;
    // Handed to the engine as it stands, not derived from contorno, so a test that reshapes the
    // outline sets this too.
    double areaSezione = 1000;

    Caso() {
        // The area is that of a 14 mm bar in cm2: pi * 0.7 * 0.7 = 1.539.
        for (double x : {4.0, 9.667, 15.333, 21.0}) barre.push_back({x, 4, 14, PiFessure * 0.49});
        v.MaterialeSez1.Ecm = 3144716;
        v.MaterialeSez1.Fctm = 255.81;
        v.MaterialeArmatureA.Es = 2e7;
        v.MaterialeArmatureA.N = 15;
    }

    // The first `rare` planes become rare combinations and the rest frequent ones, so `rare` must
    // not exceed the number of planes. With Calcola(1, three planes), results 2 and 3 are frequent
    // combinations 1 and 2.
    RisultatiFessurazione Calcola(int rare, const std::vector<Piano>& piani) {
        IngressiSLE in;
        test::UnisciContorno(contorno, {}, in);
        for (const auto& b : barre) {
            in.Xb.push_back(b.x);
            in.Yb.push_back(b.y);
            in.Area.push_back(b.area);
            in.Diametro.push_back(b.diametroMm);
        }
        in.NBarre = in.NArmatureA = static_cast<int>(barre.size());
        v.NCombRare = rare;
        v.NCombFrequenti = static_cast<int>(piani.size()) - rare;
        RisultatiTensioniSLE sle;
        sle.AreaSezione = areaSezione;
        // One element more than the planes, because the engine counts combinations from 1 and
        // element 0 stays unused.
        sle.PianoR0.assign(piani.size() + 1, 0.0);
        sle.PianoRx = sle.PianoRy = sle.PianoR0;
        for (std::size_t k = 1; k <= piani.size(); ++k) {
            sle.PianoR0[k] = piani[k - 1].r0;
            sle.PianoRx[k] = piani[k - 1].rx;
            sle.PianoRy[k] = piani[k - 1].ry;
        }
        RisultatiFessurazione r;
        CalcolaFessurazione(in, v, sle, r);
        return r;
    }
};

// The cracked rectangle under Mx = -4e6 N cm (top compressed), closed form:
// neutral axis depth x, cracked inertia, the stress plane.
struct Fessurata {
    // x is measured down from the compressed top edge, yn up from the bottom: about 13.03 and
    // 26.97, together the height of 40.
    double x, yn, sigmaS;
    Piano piano;
};

Fessurata RettangoloFessurato() {
    const double b = 25, d = 36, nAs = 15 * 4 * PiFessure * 0.49, m = 4e6;
    // Positive root of b * x^2 / 2 = nAs * (d - x), the balance of first moments about the neutral
    // axis, with the steel counted 15 times and the stretched concrete left out.
    const double x = (-nAs + std::sqrt(nAs * nAs + 2 * b * nAs * d)) / b;
    const double i = b * x * x * x / 3 + nAs * (d - x) * (d - x);
    const double yn = 40 - x;
    // The plane is m / i * (yn - y): zero at the neutral axis, about 1606 at the bottom face. The
    // steel stress is 15 times its value at the bars, y = 4.
    return {x, yn, 15 * m / i * (yn - 4), {m / i * yn, 0, -m / i}};
}

// EN 1992-1-1 (7.8), (7.9), (7.11) worked for the rectangle.
struct Attesi {
    double ac, rho, eps, sr, wk;
};

// Lengths are in cm and stresses in N/cm2, so the 14 mm bar enters as 1.4 and the width comes out
// in cm. The strain never drops below 0.6 * sigmaS / Es, which governs when the steel stress is
// low.
Attesi AMano(double sigmaS, double hEff, double k2, double c) {
    Attesi a{};
    a.ac = 25 * hEff;
    a.rho = 4 * PiFessure * 0.49 / a.ac;
    const double alfaE = 2e7 / 3144716;
    a.eps = std::max((sigmaS - 0.6 * 255.81 / a.rho * (1 + alfaE * a.rho)) / 2e7, 0.6 * sigmaS / 2e7);
    a.sr = 3.4 * c + 0.425 * 0.8 * k2 * 1.4 / a.rho;
    a.wk = a.sr * a.eps;
    return a;
}

TEST_F(Fessurazione, BentRectangleMatchesTheHandComputation) {
    const auto f = RettangoloFessurato();
    EXPECT_NEAR(f.sigmaS, 20520.2, 1);
    // h from the bars plus 7.5 diameters: 14.5 cm; the effective height is
    // the least of h/2, (h - x)/3 and 2.5 (h - d).
    const double h = 4 + 15 * 0.7;
    // The three candidates are 7.25, about 8.99 and 10, so h/2 governs; f.yn is h - x measured on
    // the full section.
    const double hEff = std::min({h / 2, f.yn / 3, 2.5 * 4});
    EXPECT_DOUBLE_EQ(hEff, 7.25);
    const auto atteso = AMano(f.sigmaS, hEff, 0.5, 3.3);

    struct {
        const char* nome;
        bool soloArea;
    } casi[] = {{"diametro", false}, {"solo area", true}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Caso c;
        // With no diameter given, the engine has to recover it from the area, 2 * sqrt(1.539 / pi)
        // = 1.4 cm, and both the cover and the equivalent diameter must come out unchanged.
        if (caso.soloArea)
            for (auto& b : c.barre) b.diametroMm = 0;
        const auto r = c.Calcola(0, {f.piano});
        EXPECT_EQ(r.MessaggioFessurazione[1], "");
        EXPECT_NEAR(r.Copriferro[1], 3.3, 1e-9);
        EXPECT_NEAR(r.AreaEfficace[1], 181.25, 1e-9);
        EXPECT_NEAR(r.RoEff[1], atteso.rho, 1e-12);
        EXPECT_NEAR(r.RoEff[1], 0.033973, 1e-6);
        // The cracked section has no tension at its far side, so k2 is 0.5 as in pure bending; the
        // minimum stress checked below is exactly 0 for the same reason.
        EXPECT_NEAR(r.CoeffK2[1], 0.5, 1e-12);
        EXPECT_NEAR(r.DiametroEquivalente[1], 14, 1e-9);
        EXPECT_NEAR(r.TensioneArmatura[1], f.sigmaS, 1e-6);
        EXPECT_NEAR(r.TensioneMinFess[1], 0, 0);
        EXPECT_NEAR(r.DeformazioneMedia[1], atteso.eps, 1e-12);
        EXPECT_NEAR(r.DeformazioneMedia[1], 7.513e-4, 1e-7);
        // Shows that the tension stiffening formula decides here, 7.513e-4 against a lower bound
        // of about 6.156e-4.
        EXPECT_GT(r.DeformazioneMedia[1], 0.6 * f.sigmaS / 2e7);
        EXPECT_NEAR(r.SrMax[1], atteso.sr, 1e-9);
        EXPECT_NEAR(r.SrMax[1], 18.226, 1e-3);
        EXPECT_NEAR(r.Wk[1], atteso.wk, 1e-12);
        EXPECT_NEAR(r.Wk[1] * 10, 0.1369, 1e-4);
        // The stored pieces add up to the effective area and lie in it.
        double somma = 0;
        // Pieces and their vertices count from 1; element 0 of a piece's PezziX row holds its
        // area, not a coordinate.
        for (int p = 1; p <= r.NPezziEfficaci[1]; ++p) {
            somma += r.PezziX[1][static_cast<std::size_t>(p)][0];
            for (int i = 1; i <= r.NPuntiPezzo[1][static_cast<std::size_t>(p)]; ++i) {
                const double y = r.PezziY[1][static_cast<std::size_t>(p)][static_cast<std::size_t>(i)];
                EXPECT_GE(y, -1e-9);
                EXPECT_LE(y, 7.25 + 1e-9);
            }
        }
        EXPECT_NEAR(somma, 181.25, 1e-9);
    }
}

TEST_F(Fessurazione, UniformTensionAndUniformCompression) {
    Caso c;
    const auto r = c.Calcola(0, {{100, 0, 0}, {-100, 0, 0}});
    // Tension: W is y, the neutral axis far away; k2 = 1.
    EXPECT_NEAR(r.AreaEfficace[1], 25 * std::min(14.5 / 2, 2.5 * 4), 1e-9);
    EXPECT_DOUBLE_EQ(r.CoeffK2[1], 1);
    // The steel stress is 15 * 100 = 1500. The stiffening term alone exceeds it, so the strain is
    // the lower bound, 0.6 * 1500 / 2e7 = 4.5e-5, a branch the bent rectangle does not reach.
    const auto atteso = AMano(1500, 7.25, 1, 3.3);
    EXPECT_NEAR(r.Wk[1], atteso.wk, 1e-12);
    // Compression: the bars are compressed and open no crack.
    EXPECT_LT(r.TensioneArmatura[2], 0);
    EXPECT_DOUBLE_EQ(r.Wk[2], 0);
}

TEST_F(Fessurazione, HoleIsLeftOutAndItsSeamIsNoBoundary) {
    Caso c;
    // A 2 x 2 hole under the bars, joined by a slanted seam that passes under
    // the lowest bar (x = 21) at y = 0.5.
    c.contorno = {{0, 0}, {0, 40}, {25, 40}, {25, 0}, {23, 0}, {19, 1}, {19, 3}, {17, 3}, {17, 1}, {19, 1}, {23, 0}};
    c.areaSezione = 1000 - 4;
    const auto f = RettangoloFessurato();
    const auto r = c.Calcola(0, {f.piano});
    EXPECT_EQ(r.MessaggioFessurazione[1], "");
    // Measured straight down to the seam, the cover of the bar at x = 21 would be 4 - 0.5 - 0.7 =
    // 2.8.
    EXPECT_NEAR(r.Copriferro[1], 3.3, 1e-9);
    // The hole spans y = 1 to 3, wholly inside the 7.25 deep strip, so its full 4 cm2 come off.
    EXPECT_NEAR(r.AreaEfficace[1], 181.25 - 4, 1e-9);
}

TEST_F(Fessurazione, WarningsOfTheEntryAndTheProcedure) {
    const auto f = RettangoloFessurato();
    const std::string a597 = suite::TestoNumerato("0597Nessuna armatura efficace.");
    {
        SCOPED_TRACE("rare e frequente");
        Caso c;
        const auto r = c.Calcola(1, {f.piano, f.piano});
        ASSERT_EQ(r.Wk.size(), 3u);
        EXPECT_DOUBLE_EQ(r.Wk[1], 0);
        EXPECT_EQ(r.MessaggioFessurazione[1], "");
        EXPECT_EQ(r.NPezziEfficaci[1], 0);
        EXPECT_GT(r.Wk[2], 0);
    }
    {
        SCOPED_TRACE("senza barre");
        Caso c;
        c.barre.clear();
        // Both combinations must carry the same text, so messages do not pile up from one to the
        // next.
        const auto r = c.Calcola(0, {f.piano, f.piano});
        for (int k : {1, 2}) {
            EXPECT_EQ(r.MessaggioFessurazione[static_cast<std::size_t>(k)],
                      "\r\n" + suite::TestoNumerato("0601Armature non presenti.") + "\r\n\r\n" + a597);
            EXPECT_DOUBLE_EQ(r.Wk[static_cast<std::size_t>(k)], 0);
        }
    }
    {
        SCOPED_TRACE("barra fuori");
        Caso c;
        // Index 2 is bar 3 in the message. The bar lies beyond the 25 wide section and is
        // reported, yet the remaining bars still give a width.
        c.barre[2].x = 30;
        const auto r = c.Calcola(0, {f.piano});
        EXPECT_EQ(r.MessaggioFessurazione[1],
                  "\r\nn. 3 : " + suite::TestoNumerato("0602Armatura fuori sezione."));
        EXPECT_GT(r.Wk[1], 0);
    }
    {
        // A new section before its outline is drawn: the outline was closed
        // with a first vertex it does not have.
        SCOPED_TRACE("senza contorno");
        Caso c;
        c.contorno.clear();
        const auto r = c.Calcola(1, {f.piano, f.piano});
        ASSERT_EQ(r.Wk.size(), 3u);
        EXPECT_EQ(r.MessaggioFessurazione[2], "\r\n" + suite::TestoNumerato("0594Sezione non definita"));
        EXPECT_DOUBLE_EQ(r.Wk[2], 0);
        EXPECT_EQ(r.NPezziEfficaci[2], 0);
    }
    // Each row sets one of the two member pointers, and the null one tells the loop which material
    // to leave alone.
    struct {
        const char* nome;
        double MaterialeSezione::*cls;
        double MaterialeArmature::*acciaio;
        std::string testo;
    } moduli[] = {{"Ecm nullo", &MaterialeSezione::Ecm, nullptr, suite::TestoNumerato("0599Modulo elastico calcestruzzo")},
                  {"Es nullo", nullptr, &MaterialeArmature::Es, suite::TestoNumerato("0600Modulo elastico acciaio")}};
    for (const auto& caso : moduli) {
        SCOPED_TRACE(caso.nome);
        Caso c;
        if (caso.cls) c.v.MaterialeSez1.*caso.cls = 0;
        if (caso.acciaio) c.v.MaterialeArmatureA.*caso.acciaio = 0;
        const auto r = c.Calcola(0, {f.piano});
        EXPECT_EQ(r.MessaggioFessurazione[1], "\r\n\r\n" + caso.testo + " = 0.");
        EXPECT_DOUBLE_EQ(r.Wk[1], 0);
    }
}

TEST_F(Fessurazione, ABarWithNoCoverGetsNoWidthAndOneWarningNamingItAndTheCombination) {
    // Bar 2 (14 mm) lowered towards the stretched bottom face: its cover is
    // its height less its radius.
    const auto f = RettangoloFessurato();
    // The cover is y - 0.7. A cover of exactly 0 is refused like a negative one, while 0.75 leaves
    // 0.05 and a width; -0.700000001 is written as -0.7.
    struct {
        const char* nome;
        double y;
        const char* copriferro;  ///< as the warning writes it; nullptr: a width is computed
    } casi[] = {{"centre on the face", 0, "-0.7"},
                {"centre a hair beyond the face", -1e-9, "-0.7"},
                {"beyond the face", -2, "-2.7"},
                {"edge on the face", 0.7, "0"},
                {"just inside", 0.75, nullptr}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Caso c;
        c.barre[1].y = caso.y;
        // Frequent combination 2 is result 3, since one rare combination comes first; its name
        // follows its number in the warning.
        c.v.CombFrequenti[2].Nome = "vento";
        const auto r = c.Calcola(1, {f.piano, f.piano, f.piano});
        ASSERT_EQ(r.Wk.size(), 4u);
        if (!caso.copriferro) {
            EXPECT_EQ(r.MessaggioFessurazione[3], "");
            EXPECT_NEAR(r.Copriferro[3], 0.05, 1e-9);
            EXPECT_GT(r.Wk[3], 0);
            EXPECT_EQ(r.BarraSenzaCopriferro[3], 0);
            continue;
        }
        const std::string avviso = "n. 2 : " + suite::TestoNumerato("0624Copriferro nullo o negativo") + " (c = " +
                                   caso.copriferro + "), ";
        // The whole text is compared, so the bar at y = -2 must not add the outside-the-section
        // warning as well.
        EXPECT_EQ(r.MessaggioFessurazione[2], "\r\n\r\n" + avviso + "Frequenti: 1");
        EXPECT_EQ(r.MessaggioFessurazione[3], "\r\n\r\n" + avviso + "Frequenti: 2 vento");
        for (std::size_t k : {2u, 3u}) {
            EXPECT_DOUBLE_EQ(r.Wk[k], 0);
            EXPECT_DOUBLE_EQ(r.SrMax[k], 0);
            EXPECT_EQ(r.NPezziEfficaci[k], 0);
            EXPECT_EQ(r.BarraSenzaCopriferro[k], 2);
        }
    }
}

TEST_F(Fessurazione, NoCoverInMetres) {
    // The same rectangle in metres: the bars' radius follows the unit, the
    // cover is written in it.
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 0.01;
    // The plane keeps its slope per cm. Over a height of 0.4 the stress stays near 1600, tension
    // throughout, which is enough because only the warning and a zero width are expected.
    const auto f = RettangoloFessurato();
    Caso c;
    for (auto& [x, y] : c.contorno) x /= 100, y /= 100;
    // The diameter stays at 14 mm; the unit factor turns its radius into 0.007, hence the cover of
    // -0.007 at y = 0.
    for (auto& b : c.barre) b.x /= 100, b.y /= 100, b.area /= 10000;
    c.barre[1].y = 0;
    c.areaSezione = 0.1;
    const auto r = c.Calcola(0, {f.piano});
    EXPECT_EQ(r.MessaggioFessurazione[1],
              "\r\n\r\nn. 2 : " + suite::TestoNumerato("0624Copriferro nullo o negativo") + " (c = -0.007), Frequenti: 1");
    EXPECT_DOUBLE_EQ(r.Wk[1], 0);
}

TEST_F(Fessurazione, PieceLimitStopsTheAreaAndSaysSo) {
    // 200 large bars on a diagonal: the grid has far more covered cells than
    // the list may hold.
    Caso c;
    c.contorno = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    c.areaSezione = 1e6;
    c.barre.clear();
    // Centres advance by 0.5 both ways, and the small i % 7 term moves them slightly off a
    // straight line; no two bars share an x or a y.
    for (int i = 0; i < 200; ++i) c.barre.push_back({500 + 0.5 * i, 300 + 0.5 * i + 0.001 * (i % 7), 100, PiFessure * 25});
    const auto r = c.Calcola(0, {{100, 0, 0}});
    EXPECT_EQ(r.NPezziEfficaci[1], MaxPezziFessurazione);
    EXPECT_EQ(r.MessaggioFessurazione[1], "\r\nproc. NDQYfess: " + suite::TestoNumerato("0086Errore interno") + " 004");
    double somma = 0;
    for (int p = 1; p <= r.NPezziEfficaci[1]; ++p) somma += r.PezziX[1][static_cast<std::size_t>(p)][0];
    // The area covers just the pieces kept before the limit, so it still agrees with the stored
    // list, and a width is computed from it despite the error message.
    EXPECT_NEAR(r.AreaEfficace[1], somma, 1e-6 * somma);
    EXPECT_GT(r.Wk[1], 0);
}

}  // namespace
}  // namespace dorvan
