// First-phase ultimate checks and deflections of a precast beam alone: the
// bending searches against the stress block, the strut angle, the shear
// check's inputs and messages, and the deflections, shortening and end
// rotations of a prestressed prismatic beam in closed form.
#include "prima_fase_helpers.h"

#include <numbers>

namespace kolv::test {
namespace {

class VerifichePrimaFaseTest : public PrimaFaseTest {
protected:
    /// The web thickness the shear check reads, for span and end sections.
    void Anima(double bw) {
        p.MascheraTrefoliPref[1].DatiMaschera[2] = bw;
        p.MascheraTrefoliPref[1].DatiMaschera[7] = bw;
    }
    double Flessione(int k, int s, int c) const { return r.FlessioneSLUFase1[k][1][s][c - 1]; }
    double Taglio(int k, int s) const { return r.TaglioSLUFase1[k][1][s][3]; }
    bool Messaggio(const std::string& testo) const {
        for (const std::string& m : messaggi)
            if (m.find(testo) != std::string::npos) return true;
        return false;
    }
};

// The parabola-rectangle block of a 30 wide rectangle balancing a tension T at
// ordinate y: depth c = T / (17/21 fcd b), moment T (60 - 99/238 c - y).
double MomentoResistente(double T, double fcd, double y) {
    const double c = T / (17.0 / 21.0 * fcd * 30);
    return T * (60 - 99.0 / 238.0 * c - y);
}

TEST_F(VerifichePrimaFaseTest, BendingSearchesOfAPretensionedRectangle) {
    Trefoli(5, 4, 10000);
    Esegui();
    const int s = S(500);
    const double fpd = 160000 / 1.15, T = 4 * fpd;
    // Search 1 at strand cutting: fck from the cube strength at cutting.
    const double fcdTaglio = 0.85 * 0.83 * 3000 / 1.5;
    const double c = T / (17.0 / 21.0 * fcdTaglio * 30);
    const double prede = r.FlessioneSLUFase1_13[1][1][s][1];
    ASSERT_GT(prede, 0);
    ASSERT_GT(prede + 0.0035 * (55 - c) / c, fpd / 1.95e7);  // the strands yield
    EXPECT_NEAR(Flessione(1, s, 2), MomentoResistente(T, fcdTaglio, 5), 2e-4 * T * 50);
    EXPECT_NEAR(Flessione(2, s, 2), 60 - c, 0.01);
    EXPECT_LE(Flessione(7, s, 2), 0);
    // Searches 2 and 3 with the 28-day strength: a shallower block, a longer lever
    // arm; the strands on their plateau whatever their prestrain.
    EXPECT_GT(Flessione(1, s, 3), Flessione(1, s, 2));
    EXPECT_LT(Flessione(1, s, 3), T * 55);
    EXPECT_NEAR(Flessione(1, s, 4), Flessione(1, s, 3), 1e-3 * Flessione(1, s, 3));
    EXPECT_EQ(r.TaglioSLUFase1[1][1][s][1], 0);
    EXPECT_EQ(r.TaglioSLUFase1[2][1][s][2], 0);
    EXPECT_FALSE(Messaggio("DoziZov"));
}

TEST(PreDeformazioniStrati, EachLayerTakesItsOwnItem) {
    auto progetto = std::make_unique<ProgettoKOLV>();
    ProgettoKOLV& p = *progetto;
    p.NPref = 1;
    p.NGruppiTrefoli[1] = 2;
    p.NCaviA[1] = 3;
    RisultatiVerifiche r;
    r.FlessioneSLUFase1_13.assign(2, {});
    r.FlessioneSLUFase1_13[1].assign(6, std::vector<R3>(2, R3{}));
    for (int k = 1; k <= 5; ++k) r.FlessioneSLUFase1_13[1][k][1] = {0, 0.001 * k, 0.0001 * k};
    // More layers than any fixed buffer held: 130 strand levels, then tendons 3
    // and 1 (tendon 2 does not reach the section) and a second-phase tendon.
    SezioneCorrente s;
    s.NLivelliTrefoliSezione = 130;
    s.GruppoLivelloTrefoli.assign(131, 0);
    for (int j = 1; j <= 130; ++j) s.GruppoLivelloTrefoli[j] = 1 + j % 2;
    s.NCaviSezione = 3;
    s.CodiceCavo = {0, -3, -1, 2};
    const std::vector<double> e = PreDeformazioniStrati(p, r, 1, 1, s, 2);
    ASSERT_EQ(e.size(), 134u);
    EXPECT_EQ(e[1], 0.002);
    EXPECT_EQ(e[130], 0.001);
    EXPECT_EQ(e[131], 0.005);  // tendon 3: item 2 + 3
    EXPECT_EQ(e[132], 0.003);  // tendon 1
    EXPECT_EQ(e[133], 0);      // not an item of the beam
    EXPECT_EQ(PreDeformazioniStrati(p, r, 1, 1, s, 3)[131], 0.0005);
}

TEST_F(VerifichePrimaFaseTest, AFailedSearchIsListedWithTwoBlanks) {
    Trefoli(5, 4, 10000);
    Esegui();
    // A prestrain no strain plane can balance, at t=0 only.
    const int s = S(500);
    calcolo.Verifiche.FlessioneSLUFase1_13[1][1][s][1] = -1;
    LavoroSezioneFase1 w;
    SezioneInAscissa(p, 2, 500, w.Sezione, calcolo.LengthFactor());
    w.Etichetta = EtichettaSezioneVerifica(500);
    messaggi.clear();
    VerificheSLUFase1Sezione(programma, calcolo, 1, s, w);
    // Searches 1 and 2 read that prestrain; search 3 the one after the losses.
    const std::string testo = "(proc. DoziZov) Ricerca dicotomica non possibile!  - sezione X=500  ";
    EXPECT_EQ(messaggi, (std::vector<std::string>{testo + "t=0 dopo taglio trefoli",
                                                  testo + "t=0 dopo applicaz. cavi postesi A"}));
    EXPECT_EQ(Flessione(1, s, 2), 0);
    EXPECT_EQ(Flessione(1, s, 3), 0);
    EXPECT_GT(Flessione(1, s, 4), 0);
}

TEST_F(VerifichePrimaFaseTest, NoSteelGivesZerosWithoutMessages) {
    Esegui();
    const int s = S(500);
    for (int k = 1; k <= 12; ++k)
        for (int c = 2; c <= 4; ++c) EXPECT_EQ(Flessione(k, s, c), 0) << k << " " << c;
    EXPECT_FALSE(Messaggio("DoziZov"));
}

TEST_F(VerifichePrimaFaseTest, StrutAngle) {
    Trefoli(10, 1, 1000);  // a light prestress: the shear governs near the supports
    Anima(30);
    Esegui();
    // Near the support: the angle of the principal stress at the centroid.
    const int s = S(100);
    const double np = calcolo.Np1;
    ASSERT_EQ(np, 6);
    const double Ai = 1800 + np * 1, yG = (1800 * 30 + np * 1 * 10) / Ai;
    const double Ji = 30 * std::pow(60.0, 3) / 12 + 1800 * std::pow(30 - yG, 2) + np * 1 * std::pow(10 - yG, 2);
    const double S0 = 30 * std::pow(60 - yG, 2) / 2;
    const double V = 0.0025 * 1800 * (500 - 100);
    const double sigma = r.SollecitazioniFase1[7][1][s] / Ai, tau = V * S0 / (Ji * 30);
    const double sigma1 = (sigma + std::sqrt(sigma * sigma + 4 * tau * tau)) / 2;
    const double atteso = std::atan(sigma1 / tau);
    ASSERT_GT(atteso, 0.380507);
    ASSERT_LT(atteso, std::numbers::pi / 4);
    EXPECT_NEAR(Taglio(8, s), atteso, 1e-9);
    EXPECT_EQ(Taglio(6, s), 30);
    // Close to mid-span the compression governs: the lower bound, exactly.
    const int m = S(480);
    ASSERT_LT(std::atan(0.0025 * 1800 * 20 * S0 / (Ji * 30) / std::abs(r.SollecitazioniFase1[7][1][m] / Ai)), 0.38);
    EXPECT_EQ(Taglio(8, m), std::atan(0.4));
    // The shear check's own results go to component 4.
    EXPECT_GT(Taglio(1, s), 0);
    EXPECT_EQ(Taglio(1, s), Taglio(3, s));  // no stirrups: the concrete alone
    EXPECT_GT(Taglio(9, s), 0);
}

TEST_F(VerifichePrimaFaseTest, StrutAngleWithoutShearOrWeb) {
    p.CalcestruzzoPref.UnitWeight = 0;  // no load: no shear
    Trefoli(10, 4, 10000);
    Anima(30);
    Esegui();
    EXPECT_DOUBLE_EQ(Taglio(8, S(200)), std::numbers::pi / 4);

    // No web: the angle stays, the width 0 is stored and the check's message follows " - ".
    Anima(0);
    Esegui();
    const int s = S(200);
    EXPECT_DOUBLE_EQ(Taglio(8, s), std::numbers::pi / 4);
    EXPECT_EQ(Taglio(6, s), 0);
    EXPECT_TRUE(Messaggio(" - sezione X=200 - dopo getto in opera"));
}

TEST_F(VerifichePrimaFaseTest, StirrupsOfTheShearFunctionsOnly) {
    Anima(30);
    const auto zona = [&](int z, int funzione) {
        p.NZoneStaffePref[1] = z;
        auto& s = p.ZonaStaffePref[1][z];
        s.Legs = 2, s.Diameter = 10, s.Spacing = 20, s.Roles = funzione;
        s.StartRef = 1, s.StartDistance = 0, s.EndRef = 3, s.EndDistance = 0;
    };
    zona(1, 1);
    zona(2, 2);
    zona(3, 3);
    Esegui();
    const double una = 2 * std::numbers::pi * 0.5 * 0.5 / 20;
    EXPECT_NEAR(Taglio(7, S(500)), 2 * una, 1e-12);
}

TEST_F(VerifichePrimaFaseTest, DeflectionsShorteningAndRotationsOfAPrestressedBeam) {
    Trefoli(10, 4, 10000);
    p.CalcestruzzoPref.Shrinkage = -0.0002;
    p.CalcestruzzoPref.ShrinkageBeforeCutting = 25;
    p.CalcestruzzoPref.ShrinkageToCast = 40;
    p.CalcestruzzoPref.Creep = 2;
    p.SchemaSollevamento.LeftOverhang[1] = p.SchemaSollevamento.RightOverhang[1] = 100;
    p.SchemaSollevamento.DynamicIncrement = 0.2;
    p.TempiCostruzione[3] = 30;  // the slab cast
    Esegui();
    const int s = S(500);
    const auto& zt = calcolo.ZoneTrasferimento[1];
    const double lt = zt.X[1];
    ASSERT_NEAR(1000 - zt.X[2], lt, 1e-9);
    const double L = 1000, E = 300000, J = 30 * 60.0 * 60 * 60 / 12, A = 1800, q = 0.0025 * 1800;
    const double P = 40000, e = 20;
    const double rho1 = 0.25 * 0.0002 * 1.95e7 / 10000, f1 = 1 - rho1;
    const auto& fMax = r.TensioniFase1[9][1];
    const auto& fMin = r.TensioniFase1[10][1];
    const double pesoProprio = -5 * q * std::pow(L, 4) / (384 * E * J);
    const double precompressione = f1 * P * e * (L * L - 4 * lt * lt) / (8 * E * J);
    EXPECT_NEAR(fMax[s][0], pesoProprio + precompressione, 1e-6);
    EXPECT_EQ(fMin[s][0], fMax[s][0]);
    EXPECT_NEAR(fMax[s][1], fMax[s][0], 1e-12);  // no tendons
    // Lifting on supports 100 from the ends: w l^2 (5 l^2 - 24 a^2) / (384 EJ) down.
    const double l = 800, a = 100;
    const double sollevamento = -q * l * l * (5 * l * l - 24 * a * a) / (384 * E * J);
    EXPECT_NEAR(fMax[s][2], 0.8 * sollevamento + precompressione, 1e-6);
    EXPECT_NEAR(fMin[s][2], 1.2 * sollevamento + precompressione, 1e-6);
    // Before the cast: creep of the storage on instant 2, and the prestress lost meanwhile.
    const double fb = 1 + 2 * 0.33 * 0.5;
    const auto soll = [&](int c) { return r.SollecitazioniFase1[c][1][s]; };
    EXPECT_NEAR(fMax[s][3], fb * fMax[s][1] + soll(9) - soll(6), 1e-12);
    EXPECT_LT(soll(9), soll(6));  // less prestress, less camber
    // The slab-cast model has two conditions and no cast: nothing more at the cast,
    // and instant 5 is measured from the line through the end supports.
    const int n = r.NPuntiFase1[1];
    const double linea = (fMax[1][3] + fMax[n][3]) / 2;
    EXPECT_NEAR(fMax[s][4], fMax[s][3] - linea, 1e-9);
    EXPECT_NEAR(fMax[1][4], 0, 1e-12);
    EXPECT_NEAR(fMax[n][4], 0, 1e-12);
    EXPECT_EQ(r.SpostamentiFase1_1[1][s], 0);

    // Shortening and end rotations.
    const auto& S2 = r.SpostamentiFase1[2][1];
    const auto& R1 = r.SpostamentiFase1[3][1];
    const auto& R2 = r.SpostamentiFase1[4][1];
    EXPECT_NEAR(S2[0], -f1 * P * (L - 2 * lt) / (E * A), 1e-9);
    EXPECT_NEAR(R1[0], -R2[0], 1e-12);
    EXPECT_NE(R1[0], 0);
    EXPECT_EQ(S2[2], 0);
    EXPECT_EQ(R1[2], 0);
    EXPECT_EQ(R2[2], 0);
    // No creep loss recorded (no tendons, the strand group's is at its sections): before the
    // cast the shrinkage of the beam and the losses of the strands.
    const double rho2 = 0.40 * 0.0002 * 1.95e7 / 10000;
    double media = 0, lunghezza = 0;
    const auto& cadute = r.CaduteCaviPunti[1][1];
    const auto& X = r.XPuntiFase1[1];
    for (int j = 1; j < n; ++j) {
        if (cadute[j][2] == 0 && cadute[j + 1][2] == 0) continue;
        media += (cadute[j][2] + cadute[j + 1][2]) / 2 * (X[j + 1] - X[j]);
        lunghezza += X[j + 1] - X[j];
    }
    media /= lunghezza;
    const double strand = -P * (L - 2 * lt) / (E * A);  // D of the strand condition
    EXPECT_NEAR(S2[3], fb * S2[1] - 0.0002 * 0.40 * L - strand * (rho1 + rho2 + media), 1e-9);
    EXPECT_NEAR(S2[4], S2[3], 1e-15);
    const double c28 = 0.67 * 28 / (10000 - 30.0), sDopo = 100 - 25 - 40;
    EXPECT_NEAR(S2[5], (1 + 2 * c28 * 0.5) * S2[4] - 0.0002 * sDopo / 100 * 28 / (10000 - 30.0) * L, 1e-12);
}

TEST_F(VerifichePrimaFaseTest, WithoutCreepLossesTheMeanIsZero) {
    Trefoli(10, 4, 10000);  // no creep coefficient: no creep share anywhere
    Esegui();
    const auto& S2 = r.SpostamentiFase1[2][1];
    EXPECT_NEAR(S2[3], S2[1], 1e-15);
}

TEST_F(VerifichePrimaFaseTest, ASlabCastOnDay10000TakesTheWholeShareAfterIt) {
    Trefoli(10, 4, 10000);
    p.CalcestruzzoPref.Shrinkage = -0.0002;
    p.CalcestruzzoPref.Creep = 2;
    p.TempiCostruzione[3] = 10000;
    Esegui();
    const auto& S2 = r.SpostamentiFase1[2][1];
    ASSERT_TRUE(std::isfinite(S2[5]));
    EXPECT_NEAR(calcolo.C28, 0.67, 1e-15);
    EXPECT_NEAR(S2[5], (1 + 2 * 0.67 * 0.5) * S2[4] - 0.0002 * 1000, 1e-12);
}

TEST_F(VerifichePrimaFaseTest, AtTheCastDeflectionsAreMeasuredFromTheSupports) {
    Trefoli(10, 4, 10000);
    p.CalcestruzzoPref.Creep = 2;
    p.SchemaFase1[1].Lengths[1] = 100;
    p.SchemaFase1[1].Lengths[6] = 100;
    Esegui();
    const auto& f = r.TensioniFase1[9][1];
    const int a = S(100), b = S(900), m = S(500);
    ASSERT_NE(f[a][3], 0);
    EXPECT_NEAR(f[a][4], 0, 1e-12);
    EXPECT_NEAR(f[b][4], 0, 1e-12);
    EXPECT_NEAR(f[m][4], f[m][3] - (f[a][3] + f[b][3]) / 2, 1e-12);
    // The 28 days after the cast: creep on that and the prestress lost meanwhile.
    const double fa = 1 + 2 * calcolo.C28 * 0.5;
    EXPECT_NEAR(f[m][5], fa * f[m][4] + r.SollecitazioniFase1[12][1][m] - r.SollecitazioniFase1[9][1][m], 1e-12);
}

TEST_F(VerifichePrimaFaseTest, ACastAndExtraLoadsAtTheSlabCast) {
    Trefoli(10, 4, 10000);
    Getto(1, 0, 1000, 100, 10, 60);
    auto& extra = p.CarichiDistrFase1[1];
    extra.N = 1;
    extra.Carichi[1].Start = 0, extra.Carichi[1].End = 1000, extra.Carichi[1].Intensity = -1.5;
    Esegui();
    const int s = S(500), n = r.NPuntiFase1[1];
    const double E = 300000, J = 30 * 60.0 * 60 * 60 / 12, L = 1000;
    const double getto = -5 * 2.5 * std::pow(L, 4) / (384 * E * J), carichi = -5 * 1.5 * std::pow(L, 4) / (384 * E * J);
    EXPECT_NEAR(r.SpostamentiFase1_1[1][s], getto, 1e-9);
    const auto& f = r.TensioniFase1[9][1];
    const auto soll = [&](int c) { return r.SollecitazioniFase1[c][1][s]; };
    const double fb = 1 + 0;  // no creep coefficient
    EXPECT_NEAR(f[s][3], fb * f[s][1] + soll(9) - soll(6) + carichi, 1e-9);
    const double linea = (f[1][3] + f[n][3]) / 2;
    EXPECT_NEAR(f[s][4], f[s][3] + getto - linea, 1e-9);
    EXPECT_EQ(r.TensioniFase1[10][1][s][4], f[s][4]);
}

}  // namespace
}  // namespace kolv::test
