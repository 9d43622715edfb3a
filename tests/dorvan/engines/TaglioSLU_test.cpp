#include "dorvan/engines/TaglioSLU.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "SupportoMotori.h"
#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/DxfHandOver.h"
#include "tests/support/FileProva.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

using test::Punti;

constexpr double PiGreco = std::numbers::pi;
constexpr double Gradi = 180 / PiGreco;  // current angle units per radian

// Units cm, N, degrees for the whole suite; restored afterwards.
class TaglioSLU : public ::testing::Test {
protected:
    void SetUp() override {
        salvati_ = suite::Impostazioni().FattoriUnita;
        suite::Impostazioni().FattoriUnita = {1, 1, 1, 1, 1, Gradi};
    }
    void TearDown() override { suite::Impostazioni().FattoriUnita = salvati_; }

private:
    std::array<double, suite::NumeroTipiUnita> salvati_{};
};

struct BarraTaglio {
    double x, y, diametroMm;
};

struct CasoTaglio {
    Punti contorno;
    std::vector<BarraTaglio> barre;
    DatiVerifica v;

    CasoTaglio() {
        v.MaterialeSez1.Resistenza = 3000;  // Rck 30 MPa, fck 24.9 MPa
        v.MaterialeSez1.GammaC = 1.5;
        v.ParametriGenerali.AlphaCC = 0.85;
        v.MaterialeArmatureA.Fyk = 45000;
        v.MaterialeArmatureA.GammaS = 1.15;
        v.ParametriVerifiche.InclinazioneBielle = 45;
        v.ParametriVerifiche.InclinazioneStaffe = 90;
        v.ParametriVerifiche.InclinazionePiegati = 45;
    }

    void Combinazioni(const std::vector<Combinazione>& cc) {
        v.NCombSLU = static_cast<int>(cc.size());
        for (int k = 1; k <= v.NCombSLU; ++k) v.CombSLU[k] = cc[static_cast<std::size_t>(k - 1)];
    }

    IngressiSLE Ingressi() const {
        IngressiSLE in;
        test::UnisciContorno(contorno, {}, in);
        for (const auto& b : barre) {
            in.Xb.push_back(b.x);
            in.Yb.push_back(b.y);
            in.Area.push_back(PiGreco * b.diametroMm * b.diametroMm / 400);
            in.Diametro.push_back(b.diametroMm);
        }
        in.NBarre = in.NArmatureA = static_cast<int>(barre.size());
        return in;
    }

    RisultatiVRd Calcola() const {
        RisultatiVRd r;
        RisultatiTensioniSLE sle;
        CalcolaTaglioSLU(Ingressi(), v, r, sle);
        return r;
    }
};

// Rectangle 25 x 45, three bars of 20 mm at y = 4, C25/30, B450.
CasoTaglio Trave() {
    CasoTaglio c;
    c.contorno = {{0, 0}, {0, 45}, {25, 45}, {25, 0}};
    for (double x : {4.0, 12.5, 21.0}) c.barre.push_back({x, 4, 20});
    return c;
}

Combinazione Azione(double nKN, double mxKNm) {
    Combinazione c;
    c.N = nKN * 1e3;
    c.Mx = mxKNm * 1e5;
    return c;
}

// EN 1992-1-1 (6.2.a), (6.2.b), (6.3N) in N and mm.
double VRdEC2(double bw, double d, double asl, double fck, double gammaC, double sigmaCp) {
    const double k = std::min(2.0, 1 + std::sqrt(200 / d));
    const double rho = std::min(0.02, asl / (bw * d));
    const double vMin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    const double v = 0.18 / gammaC * k * std::cbrt(100 * rho * fck) + 0.15 * sigmaCp;
    return std::max(v, vMin + 0.15 * sigmaCp) * bw * d;
}

constexpr double Fck = 24.9;                  // MPa
constexpr double FcdTaglio = 0.85 * Fck / 1.5;      // MPa
constexpr double FydMPa = 450 / 1.15;            // MPa
const double Asl3 = 3 * PiGreco * 100;             // mm2, three bars of 20 mm

TEST_F(TaglioSLU, BendingWithStirrupsMatchesTheEurocode) {
    auto c = Trave();
    c.v.ParametriVerifiche.BracciStaffe = 2;
    c.v.ParametriVerifiche.DiametroStaffe = 8;
    c.v.ParametriVerifiche.PassoStaffe = 20;
    c.Combinazioni({Azione(0, -100)});
    const auto r = c.Calcola();

    EXPECT_DOUBLE_EQ(r.LarghezzaAnima, 25);
    EXPECT_NEAR(r.AltezzaUtile[1], 41, 1e-12);
    EXPECT_NEAR(r.CoeffDimensionale[1], 1 + std::sqrt(200.0 / 410), 1e-12);
    EXPECT_NEAR(r.CoeffDimensionale[1], 1.6984, 1e-4);
    EXPECT_NEAR(r.RapportoArmaturaTesa[1], Asl3 / (250 * 410), 1e-12);
    EXPECT_NEAR(r.AreaArmaturaTesa[1], Asl3 / 100, 1e-9);
    const double vrd = VRdEC2(250, 410, Asl3, Fck, 1.5, 0);
    EXPECT_NEAR(r.VRd[1], vrd, 1e-6 * vrd);
    EXPECT_NEAR(r.VRd[1], 59320, 10);
    // The minimum would be lower here.
    EXPECT_GT(r.VRd[1], 0.035 * std::pow(1.6984, 1.5) * std::sqrt(Fck) * 250 * 410);

    // (6.8) and (6.9), theta 45 degrees, vertical stirrups.
    const double asw = 2 * PiGreco * 8 * 8 / 4;  // mm2
    EXPECT_NEAR(r.AreaStaffe, asw / 100, 1e-12);
    EXPECT_NEAR(r.AreaStaffe, 1.0053, 1e-4);
    EXPECT_NEAR(r.VRsd[1], asw / 200 * 0.9 * 410 * FydMPa * 1.0, 1e-3);
    EXPECT_NEAR(r.VRsd[1], 72580, 10);
    EXPECT_NEAR(r.VRcd[1], 0.9 * 250 * 410 * 1.0 * 0.5 * FcdTaglio / (1 + 1), 1e-3);
    EXPECT_NEAR(r.VRcd[1], 325410, 10);
    EXPECT_DOUBLE_EQ(r.CoeffSforzoAssiale[1], 1);
    EXPECT_EQ(r.MessaggiTaglio, "");
}

TEST_F(TaglioSLU, AxialForceRaisesTheResistances) {
    auto c = Trave();
    c.v.ParametriVerifiche.BracciStaffe = 2;
    c.v.ParametriVerifiche.DiametroStaffe = 8;
    c.v.ParametriVerifiche.PassoStaffe = 20;
    c.Combinazioni({Azione(-300, -150), Azione(-300, 0), Azione(100, -100)});
    const auto r = c.Calcola();

    // Compression with the bars still in tension.
    const double sigmaCp = 300e3 / (250 * 450);
    EXPECT_NEAR(r.TensioneMediaCompressione[1], sigmaCp * 100, 1e-9);
    EXPECT_NEAR(r.AreaArmaturaTesa[1], Asl3 / 100, 1e-9);
    EXPECT_NEAR(r.VRd[1], VRdEC2(250, 410, Asl3, Fck, 1.5, sigmaCp), 1e-3);
    EXPECT_NEAR(r.VRd[1], 100320, 10);
    EXPECT_NEAR(r.CoeffSforzoAssiale[1], 1 + sigmaCp / FcdTaglio, 1e-12);
    EXPECT_NEAR(r.CoeffSforzoAssiale[1], 1.18899, 1e-5);
    EXPECT_NEAR(r.VRcd[1], 0.9 * 250 * 410 * (1 + sigmaCp / FcdTaglio) * 0.5 * FcdTaglio / 2, 1e-3);

    // Pure compression: no bar in tension, d the smaller candidate (4 cm
    // from the bars to the bottom), k = 2, the minimum governs.
    EXPECT_DOUBLE_EQ(r.AreaArmaturaTesa[2], 0);
    EXPECT_DOUBLE_EQ(r.RapportoArmaturaTesa[2], 0);
    EXPECT_NEAR(r.AltezzaUtile[2], 4, 1e-12);
    EXPECT_DOUBLE_EQ(r.CoeffDimensionale[2], 2);
    const double minimo = (0.035 * std::pow(2.0, 1.5) * std::sqrt(Fck) + 0.15 * sigmaCp) * 250 * 40;
    EXPECT_NEAR(r.VRd[2], minimo, 1e-6);
    EXPECT_NEAR(r.VRd[2], 8940, 5);

    // Axial tension counts as no axial force.
    EXPECT_DOUBLE_EQ(r.TensioneMediaCompressione[3], 0);
    EXPECT_DOUBLE_EQ(r.CoeffSforzoAssiale[3], 1);
    EXPECT_NEAR(r.VRd[3], VRdEC2(250, 410, r.AreaArmaturaTesa[3] * 100, Fck, 1.5, 0), 1e-3);
}

TEST_F(TaglioSLU, CombinationZeroIsGovernedByTheMinimum) {
    auto c = Trave();
    c.Combinazioni({Azione(0, -100)});
    const auto r = c.Calcola();
    ASSERT_EQ(r.VRd.size(), 2u);
    EXPECT_DOUBLE_EQ(r.AreaArmaturaTesa[0], 0);
    EXPECT_NEAR(r.AltezzaUtile[0], 4, 1e-12);
    EXPECT_NEAR(r.VRd[0], 0.035 * std::pow(2.0, 1.5) * std::sqrt(Fck) * 250 * 40, 1e-6);
    // No shear reinforcement at all.
    EXPECT_DOUBLE_EQ(r.VRsd[1], 0);
    EXPECT_DOUBLE_EQ(r.VRcd[1], 0);
    EXPECT_DOUBLE_EQ(r.AreaStaffe, 0);
    EXPECT_DOUBLE_EQ(r.AreaPiegati, 0);
}

TEST_F(TaglioSLU, StrutInclinationOutsideItsLimitsWarnsAndIsUsed) {
    const std::string avviso = "\r\n" + suite::TestoNumerato("0611Attenzione: inclinazione bielle compresse fuori limite");
    const struct {
        double theta;
        bool avvisa;
    } casi[] = {{45, false}, {22, false}, {21.5, true}, {50, true}, {0, true}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.theta);
        auto c = Trave();
        c.v.ParametriVerifiche.BracciStaffe = 2;
        c.v.ParametriVerifiche.DiametroStaffe = 8;
        c.v.ParametriVerifiche.PassoStaffe = 20;
        c.v.ParametriVerifiche.InclinazioneBielle = caso.theta;
        c.Combinazioni({Azione(0, -100)});
        const auto r = c.Calcola();
        EXPECT_EQ(r.MessaggiTaglio, caso.avvisa ? avviso : "");
        const double cot = caso.theta == 0 ? 0 : 1 / std::tan(caso.theta / Gradi);
        const double asw = 2 * PiGreco * 16;
        EXPECT_NEAR(r.VRsd[1], asw / 200 * 0.9 * 410 * FydMPa * cot, 1e-3);
        EXPECT_NEAR(r.VRcd[1], 0.9 * 250 * 410 * 0.5 * FcdTaglio * cot / (1 + cot * cot), 1e-3);
    }
}

TEST_F(TaglioSLU, CompressionAboveFcdLeavesNoStrutResistance) {
    auto c = Trave();
    c.v.ParametriVerifiche.BracciStaffe = 2;
    c.v.ParametriVerifiche.DiametroStaffe = 8;
    c.v.ParametriVerifiche.PassoStaffe = 20;
    const double nKN = -1.01 * FcdTaglio * 250 * 450 / 1e3;
    c.Combinazioni({Azione(nKN, 0)});
    const auto r = c.Calcola();
    EXPECT_EQ(r.MessaggiTaglio, "\r\n" + suite::TestoNumerato("0380Combinazione") + " 1 : " +
                                     suite::TestoNumerato("0612tensione media di compressione troppo alta"));
    EXPECT_DOUBLE_EQ(r.CoeffSforzoAssiale[1], 0);
    EXPECT_DOUBLE_EQ(r.VRcd[1], 0);
    // The minimum term counts the compression up to 0.2 fcd only.
    EXPECT_NEAR(r.TensioneMediaCompressione[1], 1.01 * FcdTaglio * 100, 1e-9);
    EXPECT_NEAR(r.VRd[1], (0.035 * std::pow(2.0, 1.5) * std::sqrt(Fck) + 0.15 * 0.2 * FcdTaglio) * 250 * 40, 1e-3);
    EXPECT_NEAR(r.VRsd[1], 2 * PiGreco * 16 / 200 * 0.9 * 40 * FydMPa, 1e-3);
}

TEST_F(TaglioSLU, AlphaCFollowsItsFourRanges) {
    const double rapporti[] = {0.1, 0.3, 0.7};
    for (double q : rapporti) {
        SCOPED_TRACE(q);
        auto c = Trave();
        c.Combinazioni({Azione(-q * FcdTaglio * 250 * 450 / 1e3, 0)});
        const auto r = c.Calcola();
        const double atteso = q < 0.25 ? 1 + q : q < 0.5 ? 1.25 : 2.5 * (1 - q);
        EXPECT_NEAR(r.CoeffSforzoAssiale[1], atteso, 1e-9);
    }
}

TEST_F(TaglioSLU, BothGroupsShareOneStrut) {
    auto c = Trave();
    auto& p = c.v.ParametriVerifiche;
    p.BracciStaffe = 2;
    p.DiametroStaffe = 8;
    p.PassoStaffe = 20;
    p.FerriPiegati = 2;
    p.DiametroPiegati = 16;
    p.PassoPiegati = 40;
    c.Combinazioni({Azione(0, -100)});
    const auto r = c.Calcola();
    // Vertical stirrups: cot alpha 0; bent bars at 45 degrees: cot alpha 1.
    const double base = 0.9 * 250 * 410 * 0.5 * FcdTaglio / 2;
    EXPECT_NEAR(r.VRcd[1], std::min(base * 1, base * 2), 1e-3);
    const double staffe = 2 * PiGreco * 16 / 200 * 0.9 * 410 * FydMPa;
    const double piegati = 2 * PiGreco * 64 / 400 * 0.9 * 410 * FydMPa * 2 * std::sin(PiGreco / 4);
    EXPECT_NEAR(r.VRsd[1], staffe + piegati, 1e-3);
    EXPECT_NEAR(r.AreaPiegati, 2 * PiGreco * 0.64, 1e-12);
}

TEST_F(TaglioSLU, LimitsOfKAndRho) {
    // A slab 15 cm thick: d = 120 mm gives k = 1 + sqrt(200/120) > 2.
    CasoTaglio soletta = Trave();
    soletta.contorno = {{0, 0}, {0, 15}, {100, 15}, {100, 0}};
    soletta.barre = {{10, 3, 12}, {50, 3, 12}, {90, 3, 12}};
    soletta.Combinazioni({Azione(0, -20)});
    auto r = soletta.Calcola();
    EXPECT_DOUBLE_EQ(r.CoeffDimensionale[1], 2);
    EXPECT_NEAR(r.VRd[1], VRdEC2(1000, 120, 3 * PiGreco * 36, Fck, 1.5, 0), 1e-3);

    // Six bars of 30 mm in a 25 cm web: rho above 2 %.
    auto c = Trave();
    c.barre.clear();
    for (double x : {4.0, 8.0, 12.0, 14.0, 17.0, 21.0}) c.barre.push_back({x, 4, 30});
    c.Combinazioni({Azione(0, -150)});
    r = c.Calcola();
    EXPECT_DOUBLE_EQ(r.RapportoArmaturaTesa[1], 0.02);
    EXPECT_NEAR(r.VRd[1], VRdEC2(250, 410, 6 * PiGreco * 225, Fck, 1.5, 0), 1e-3);
}

TEST_F(TaglioSLU, WebWidthIsTheNarrowestScannedChord) {
    struct {
        const char* nome;
        Punti contorno;
        std::vector<BarraTaglio> barre;
        double bw;
    } casi[] = {
        // T: flange 60 x 10 on a web 20 wide.
        {"T", {{20, 0}, {20, 35}, {0, 35}, {0, 45}, {60, 45}, {60, 35}, {40, 35}, {40, 0}}, {{24, 4, 16}, {36, 4, 16}, {30, 40, 16}}, 20},
        // Notches at y = 30 narrow the section only there, off mid-height.
        {"intagli",
         {{0, 0}, {0, 20}, {10, 30}, {0, 40}, {0, 45}, {40, 45}, {40, 40}, {30, 30}, {40, 20}, {40, 0}},
         {{5, 4, 16}, {35, 4, 16}, {20, 42, 16}},
         20},
        // A bar above the top: its level goes to the bottom and says nothing.
        {"barra sopra", {{0, 0}, {0, 45}, {25, 45}, {25, 0}}, {{4, 4, 20}, {12, 50, 20}}, 25},
        {"barra sopra, altro inizio", {{25, 0}, {0, 0}, {0, 45}, {25, 45}}, {{4, 4, 20}, {12, 50, 20}}, 25},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto c = Trave();
        c.contorno = caso.contorno;
        c.barre = caso.barre;
        c.Combinazioni({Azione(0, -50)});
        EXPECT_DOUBLE_EQ(c.Calcola().LarghezzaAnima, caso.bw);
    }
    // A given web width is taken as it stands.
    auto c = Trave();
    c.v.ParametriVerifiche.FlagLarghezzaAnima = true;
    c.v.ParametriVerifiche.LarghezzaAnima = 18;
    c.Combinazioni({Azione(0, -100)});
    const auto r = c.Calcola();
    EXPECT_DOUBLE_EQ(r.LarghezzaAnima, 18);
    EXPECT_NEAR(r.VRd[1], VRdEC2(180, 410, Asl3, Fck, 1.5, 0), 1e-3);
}

TEST_F(TaglioSLU, CurrentUnitsScaleTheResults) {
    // Metres and kilonewtons: L = 0.01 m per cm, F = 0.001 kN per N.
    suite::Impostazioni().FattoriUnita = {0.01, 1, 0.001, 1, 1, Gradi};
    auto c = Trave();
    for (auto& [x, y] : c.contorno) x /= 100, y /= 100;
    c.v.MaterialeSez1.Resistenza = 3000 * 0.001 / 1e-4;
    c.v.MaterialeArmatureA.Fyk = 45000 * 0.001 / 1e-4;
    auto in = c.Ingressi();
    for (int i = 1; i <= in.NBarre; ++i) {
        in.Xb[static_cast<std::size_t>(i)] /= 100;
        in.Yb[static_cast<std::size_t>(i)] /= 100;
        in.Area[static_cast<std::size_t>(i)] *= 1e-4;
    }
    c.v.ParametriVerifiche.BracciStaffe = 2;
    c.v.ParametriVerifiche.DiametroStaffe = 8;
    c.v.ParametriVerifiche.PassoStaffe = 0.2;
    c.Combinazioni({Azione(0, -100)});
    c.v.CombSLU[1].N = 0;
    c.v.CombSLU[1].Mx = -100;  // kN m
    RisultatiVRd r;
    RisultatiTensioniSLE sle;
    CalcolaTaglioSLU(in, c.v, r, sle);
    EXPECT_NEAR(r.AltezzaUtile[1], 0.41, 1e-12);
    EXPECT_NEAR(r.VRd[1], VRdEC2(250, 410, Asl3, Fck, 1.5, 0) / 1e3, 1e-6);
    EXPECT_NEAR(r.VRsd[1], 2 * PiGreco * 16 / 200 * 0.9 * 410 * FydMPa / 1e3, 1e-6);
    EXPECT_NEAR(r.AreaStaffe, 2 * PiGreco * 16 * 1e-6, 1e-15);
}

// A drawing in metres: the closed polylines and the circles of bars, as a
// drawing program writes its ENTITIES section.
std::string DisegnoDxf(const std::vector<Punti>& polilinee, const std::vector<std::pair<double, double>>& barre,
                       double raggioBarre) {
    std::ostringstream f;
    f.precision(17);
    const auto coppia = [&f](int codice, const auto& valore) { f << codice << "\r\n" << valore << "\r\n"; };
    coppia(0, "SECTION");
    coppia(2, "ENTITIES");
    for (const Punti& p : polilinee) {
        coppia(0, "LWPOLYLINE");
        coppia(8, "0");
        coppia(90, p.size());
        coppia(70, 1);
        for (const auto& [x, y] : p) {
            coppia(10, x);
            coppia(20, y);
        }
    }
    for (const auto& [x, y] : barre) {
        coppia(0, "CIRCLE");
        coppia(8, "0");
        coppia(10, x);
        coppia(20, y);
        coppia(30, 0);
        coppia(40, raggioBarre);
    }
    coppia(0, "ENDSEC");
    coppia(0, "EOF");
    return f.str();
}

TEST_F(TaglioSLU, SeamsToTheVoidsOfAPierWallBoundNoWidth) {
    // Metres and kilonewtons.
    suite::Impostazioni().FattoriUnita = {0.01, 1, 0.001, 1, 1, Gradi};
    // A pier wall 2.00 x 0.60 with two round voids of 0.30 drawn as 72-gons
    // with a vertex at each end of their horizontal diameter, and 16 bars of
    // 20 mm near each face. The import chains the voids to the outline through
    // seams, the one between the voids lying on y = 0.30, where the concrete
    // is narrowest: 2.00 - 2 x 0.30.
    const double r = 0.15;
    Punti muro{{0, 0}, {0, 0.6}, {2, 0.6}, {2, 0}};
    std::vector<Punti> polilinee{muro};
    for (double xc : {0.5, 1.5}) {
        Punti vuoto;
        for (int k = 0; k < 72; ++k) {
            const double a = 2 * PiGreco * k / 72;
            vuoto.push_back({xc + r * std::cos(a), 0.3 + r * std::sin(a)});
        }
        polilinee.push_back(vuoto);
    }
    std::vector<std::pair<double, double>> barre;
    for (double y : {0.05, 0.55})
        for (int k = 0; k < 16; ++k) barre.push_back({0.1 + 1.8 * k / 15, y});
    suite::test::CartellaProva cartella;
    suite::test::ScriviByte(cartella.File("pila.dxf"), DisegnoDxf(polilinee, barre, 0.01));
    RegistroMessaggi messaggi;
    sections::ArchivioDxf archivio;
    ASSERT_TRUE(LeggiEntitaDxf(archivio, cartella.File("pila.dxf"), cartella.File("ENTITIES.dxf")));
    ASSERT_TRUE(messaggi.testi.empty());

    auto c = Trave();
    ConsegnaDxf(archivio, c.v);
    ASSERT_EQ(c.v.NArmatureA, 32);
    // The seam between the voids: two vertex pairs on y = 0.30, run once each way.
    int suLivello = 0;
    for (int i = 1; i <= c.v.NVerticiSez1; ++i) {
        const int j = i < c.v.NVerticiSez1 ? i + 1 : 1;
        if (c.v.YVerticiSez1[i] == 0.3 && c.v.YVerticiSez1[j] == 0.3 &&
            std::abs(c.v.XVerticiSez1[i] - c.v.XVerticiSez1[j]) > 0.5)
            ++suLivello;
    }
    ASSERT_EQ(suLivello, 2);
    // C30/37 (Rck 37 MPa) and B450 in kN/m2.
    c.v.MaterialeSez1.Resistenza = 37000;
    c.v.MaterialeArmatureA.Fyk = 450000;
    c.Combinazioni({Azione(0, 0), Azione(-2000, 0), Azione(0, 0)});
    c.v.CombSLU[1].Mx = -500;  // kN m, the lower face in tension
    c.v.CombSLU[2].N = -2000;
    c.v.CombSLU[2].Mx = -800;
    c.v.CombSLU[3].N = -8000;  // a mean compression above 0.2 fcd
    c.v.CombSLU[3].Mx = -800;
    RisultatiVRd risultati;
    RisultatiTensioniSLE sle;
    CalcolaTaglioSLU(IngressiDaVerifica(c.v), c.v, risultati, sle);

    EXPECT_NEAR(risultati.LarghezzaAnima, 1.40, 1e-12);
    // In N and mm: d from the top to the lower bars; in bending alone the 16
    // lower bars are in tension; the mean compression over the net area.
    const double fck = 0.83 * 37, d = 550, areaBarre = 16 * PiGreco * 100;
    const double vuoto = 72 / 2.0 * r * r * std::sin(2 * PiGreco / 72);
    const double ac = (2 * 0.6 - 2 * vuoto) * 1e6;
    EXPECT_NEAR(risultati.AltezzaUtile[1], 0.55, 1e-12);
    EXPECT_NEAR(risultati.AreaArmaturaTesa[1], areaBarre * 1e-6, 1e-12);
    const double vrd1 = VRdEC2(1400, d, areaBarre, fck, 1.5, 0) / 1e3;
    EXPECT_NEAR(risultati.VRd[1], vrd1, 1e-6 * vrd1);
    const double sigmaCp = 2000e3 / ac;
    EXPECT_NEAR(risultati.TensioneMediaCompressione[2], sigmaCp * 1e3, 1e-6);
    const double vrd2 = VRdEC2(1400, d, risultati.AreaArmaturaTesa[2] * 1e6, fck, 1.5, sigmaCp) / 1e3;
    EXPECT_NEAR(risultati.VRd[2], vrd2, 1e-6 * vrd2);

    // Under 8,000 kN the mean compression, 7.55 MPa, exceeds 0.2 fcd = 3.48 MPa:
    // (6.2.a) and (6.2.b) count 3.48 MPa, alpha_c the whole 7.55 MPa. The
    // section is compressed all over: no bar in tension, the minimum governs.
    const double fcd = 0.85 * fck / 1.5, sigmaCpAlta = 8000e3 / ac;
    EXPECT_NEAR(0.2 * fcd, 3.48, 0.01);
    EXPECT_NEAR(sigmaCpAlta, 7.55, 0.01);
    EXPECT_NEAR(risultati.TensioneMediaCompressione[3], sigmaCpAlta * 1e3, 1e-6);
    EXPECT_DOUBLE_EQ(risultati.AreaArmaturaTesa[3], 0);
    EXPECT_NEAR(risultati.AltezzaUtile[3], 0.55, 1e-12);
    const double kAlta = 1 + std::sqrt(200 / d);
    const double vrd3 = (0.035 * std::pow(kAlta, 1.5) * std::sqrt(fck) + 0.15 * 0.2 * fcd) * 1400 * d / 1e3;
    EXPECT_NEAR(vrd3, 705.1, 0.1);
    EXPECT_NEAR(risultati.VRd[3], vrd3, 1e-6 * vrd3);
    EXPECT_NEAR(risultati.VRd[3], VRdEC2(1400, d, 0, fck, 1.5, 0.2 * fcd) / 1e3, 1e-6 * vrd3);
    EXPECT_DOUBLE_EQ(risultati.CoeffSforzoAssiale[3], 1.25);
}

TEST_F(TaglioSLU, SeamsOfEveryKindLeaveTheWidthOfTheLoops) {
    // A box 60 x 100 with a hole 30 x 40 from y = 30 to 70, the hole joined by
    // a seam along y = 50 (mid-height), along its bottom edge's level, or by a
    // slanting one; bars at y = 5 and 95. The narrowest width is 30.
    const Punti esterno{{0, 0}, {0, 100}, {60, 100}, {60, 0}};
    struct {
        const char* nome;
        Punti contorno;
    } casi[] = {
        {"seam along mid-height",
         {{0, 0}, {0, 50}, {15, 50}, {15, 30}, {45, 30}, {45, 70}, {15, 70}, {15, 50}, {0, 50}, {0, 100}, {60, 100},
          {60, 0}}},
        {"seam along the level of the hole's bottom",
         {{0, 0}, {0, 30}, {15, 30}, {45, 30}, {45, 70}, {15, 70}, {15, 30}, {0, 30}, {0, 100}, {60, 100}, {60, 0}}},
        {"slanting seam from the first point",
         {{0, 0}, {0, 100}, {60, 100}, {60, 0}, {0, 0}, {15, 30}, {45, 30}, {45, 70}, {15, 70}, {15, 30}, {0, 0}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto c = Trave();
        c.contorno = caso.contorno;
        c.barre = {{10, 5, 16}, {50, 5, 16}, {10, 95, 16}, {50, 95, 16}};
        c.Combinazioni({Azione(0, -50)});
        EXPECT_DOUBLE_EQ(c.Calcola().LarghezzaAnima, 30);
    }
}

TEST(AreaPoligonoPesata, ClockwisePositiveAndWeighted) {
    const double X[] = {0, 0, 0, 25, 25};
    const double Y[] = {0, 0, 45, 45, 0};
    EXPECT_DOUBLE_EQ(AreaPoligonoPesata(4, 5, X, Y, 1), 1125);
    // Edges 3 and 4 weighted: (25·45 + 0)/2 of edge 3, 0 of edges 1 and 4.
    EXPECT_DOUBLE_EQ(AreaPoligonoPesata(4, 3, X, Y, 2), 562.5 + 2 * 562.5);
}

}  // namespace
}  // namespace dorvan
