// The reinforcement chapters of the beam report: strand groups, bars,
// stirrups, tendons and the cast part's reinforcement, read back from the
// tables they write.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Numeri.h"
#include "report_helpers.h"
#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

using prova::Righe;

/// The row whose first cell is `primo`, or an empty row.
std::vector<std::string> Riga(const std::vector<std::vector<std::string>>& righe, const std::string& primo) {
    for (const auto& r : righe)
        if (!r.empty() && r[0] == primo) return r;
    return {};
}

class Armature : public ::testing::Test {
protected:
    prova::Banco b;
    ProgettoKOLV& p = b.p();

    void SetUp() override {
        p.NPref = 1;
        p.LunghezzaPref[1] = 2000;
        p.NAcciaiPrec = 1;
        p.AcciaioPrec[1].Name = "Trefolo {1860}";
    }

    /// Strand group 1 of beam 1, straight, of one 1.39 strand at levels 5 and 10.
    GruppoTrefoliProgetto& Gruppo() {
        p.NGruppiTrefoli[1] = 1;
        auto& m = p.MascheraTrefoliPref[1];
        m.NLivelliMaschera = 2;
        m.YLivello[1] = 5;
        m.YLivello[2] = 10;
        auto& l = p.LivelliTrefoli[1].Gruppi[1];
        l[1].Strands = 3;
        l[2].Strands = 1;
        auto& g = p.GruppoTrefoli[1][1];
        g.StrandType = "0.6\"";
        g.Area = 1.39;
        g.Material = 1;
        g.InitialStress = 140000;
        return g;
    }
};

TEST_F(Armature, StrandAreaPrintsInSquareMillimetresWhateverTheLengthUnit) {
    Gruppo();
    CapitoloTrefoliPretesi(*b.r, 1, 1);
    auto righe = Righe(b.Testo());
    const auto area = Riga(righe, "area trefolo = ");
    ASSERT_EQ(area.size(), 3u);
    EXPECT_EQ(area[1], "139.000");  // 2 decimals of length + 1
    EXPECT_EQ(area[2], "[mm\\'b2]");

    // The same strand with lengths in metres: 0.000139 m².
    prova::Banco m;
    suite::Impostazioni().NomiUnita[0] = "m";
    m.CopiaDa(b);
    m.p().GruppoTrefoli[1][1].Area = 0.000139;
    CapitoloTrefoliPretesi(*m.r, 1, 1);
    EXPECT_EQ(Riga(Righe(m.Testo()), "area trefolo = ")[1], "139.000");
    prova::ImpostaSuite();
}

TEST_F(Armature, StraightGroupLevelTableTotalsAndCentroid) {
    GruppoTrefoliProgetto& g = Gruppo();
    g.Description = "Gruppo {A}";
    auto& l = p.LivelliTrefoli[1].Gruppi[1];
    l[1].Sheathed = 2;
    l[1].SheathLength = 150;
    CapitoloTrefoliPretesi(*b.r, 1, 1);
    const std::string& t = b.Testo();
    EXPECT_NE(t.find("Gruppo \\{A\\}\\par"), std::string::npos);
    EXPECT_NE(t.find("Trefolo \\{1860\\}"), std::string::npos);
    auto righe = Righe(t);
    // Ap = 4 x 1.39, Np = Ap x 140000, Zg = (3 x 5 + 1 x 10) / 4.
    const double ap = 4 * 1.39;
    EXPECT_EQ(Riga(righe, "area totale A{\\sub p} = ")[1], suite::FormatoFisso(ap, 15, 3));
    EXPECT_EQ(Riga(righe, "precompressione totale N{\\sub p} = ")[1], suite::FormatoFisso(ap * 140000, 15, 1));
    EXPECT_EQ(Riga(righe, "quota baricentro Z{\\sub g,p} = ")[1], "6.25");
    EXPECT_EQ(Riga(righe, "tensione di tesatura = ")[2], "[N/cm\\'b2]");
    // The level table: the top level first, a blank row, the totals; no
    // sheath starts above 0, so four columns.
    const auto intestazione = Riga(righe, "quota Z");
    EXPECT_EQ(intestazione, (std::vector<std::string>{"quota Z", "n. trefoli", "n. guaine", "L guaine"}));
    const auto dopo = [&](const std::string& primo, int k) {
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (!righe[i].empty() && righe[i][0] == primo) return righe[i + std::size_t(k)];
        return std::vector<std::string>{};
    };
    EXPECT_EQ(dopo("quota Z", 1), (std::vector<std::string>{"10.00", "1", "", ""}));
    EXPECT_EQ(dopo("quota Z", 2), (std::vector<std::string>{"5.00", "3", "2", "150.00"}));
    EXPECT_EQ(dopo("quota Z", 3), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(dopo("quota Z", 4), (std::vector<std::string>{"N. trefoli=", "4", "L tot guaine=", "300.00"}));
}

TEST_F(Armature, SheathStartingAboveZeroBringsItsColumn) {
    Gruppo();
    auto& l = p.LivelliTrefoli[1].Gruppi[1];
    l[2].Sheathed = 1;
    l[2].SheathLength = 100;
    l[2].LeftSheathDistance = 50;
    CapitoloTrefoliPretesi(*b.r, 1, 1);
    auto righe = Righe(b.Testo());
    EXPECT_EQ(Riga(righe, "quota Z").size(), 5u);
    EXPECT_EQ(Riga(righe, "quota Z").back(), "x guaine");
    EXPECT_EQ(Riga(righe, "10.00"), (std::vector<std::string>{"10.00", "1", "1", "100.00", "50.00"}));
}

TEST_F(Armature, GroupWithoutStrandsPrintsDashForTheCentroid) {
    Gruppo();
    p.LivelliTrefoli[1].Gruppi[1][1].Strands = 0;
    p.LivelliTrefoli[1].Gruppi[1][2].Strands = 0;
    CapitoloTrefoliPretesi(*b.r, 1, 1);
    auto righe = Righe(b.Testo());
    EXPECT_EQ(Riga(righe, "quota baricentro Z{\\sub g,p} = "),
              (std::vector<std::string>{"quota baricentro Z{\\sub g,p} = ", "-", "-"}));
    EXPECT_EQ(Riga(righe, "area totale A{\\sub p} = ")[1], "0.000");
}

TEST_F(Armature, DeviatedGroupPrintsItsStrandsAndNoLevelTable) {
    GruppoTrefoliProgetto& g = Gruppo();
    g.Straight = false;
    p.GuaineTrefoli[1][1].Deviated = 6;
    CapitoloTrefoliPretesi(*b.r, 1, 1);
    auto righe = Righe(b.Testo());
    EXPECT_EQ(righe.size(), 7u);  // the data block alone
    EXPECT_EQ(Riga(righe, "area totale A{\\sub p} = ")[1], suite::FormatoFisso(6 * 1.39, 15, 3));
    EXPECT_EQ(Riga(righe, "precompressione totale N{\\sub p} = ")[1],
              suite::FormatoFisso(6 * 1.39 * 140000, 15, 1));
    EXPECT_EQ(Riga(righe, "quota baricentro Z{\\sub g,p} = ")[1], "-");
}

TEST_F(Armature, SymmetricBarAddsTheMirroredRow) {
    suite::Impostazioni().NomiUnita[0] = "m";
    p.LunghezzaPref[1] = 20;
    p.NBarreLongPref[1] = 1;
    BarraLongitudinale& g = p.BarraLongPref[1][1];
    g.Description = "inferiori";
    g.Count = 2;
    g.Diameter = 0;  // no anchorage: the ends are the offsets
    g.StartRef = g.EndRef = 1;
    g.StartDistance = 1.2;
    g.EndDistance = 6.0;
    g.Y = 10;
    g.Symmetric = true;
    CapitoloArmaturaLongitudinale(*b.r, 1);
    prova::ImpostaSuite();
    auto righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"pos.", "", "armatura", "y", "z", "x iniziale", "x finale"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"P1-L1", "inferiori", "2\\'d80", "10.00", "0.00", "1.20", "6.00"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"P1-L1", "(simmetrica)", "", "", "", suite::FormatoFisso(20 - 6.0, 15, 2),
                                                  suite::FormatoFisso(20 - 1.2, 15, 2)}));
    EXPECT_EQ(righe[2][5], "14.00");
}

TEST_F(Armature, BarsAreAnchoredByFortyDiameters) {
    p.NBarreLongPref[1] = 1;
    BarraLongitudinale& g = p.BarraLongPref[1][1];
    g.Count = 4;
    g.Diameter = 16;
    g.StartRef = 1;
    g.EndRef = 3;
    CapitoloArmaturaLongitudinale(*b.r, 1);
    auto righe = Righe(b.Testo());
    // 40 diameters of 16 mm in cm: 64 from each end of the 2000 beam.
    const double a = 40 * 16 / 10.0;
    EXPECT_EQ(righe[1][5], suite::FormatoFisso(a, 15, 2));
    EXPECT_EQ(righe[1][6], suite::FormatoFisso(2000 - a, 15, 2));
    EXPECT_EQ(righe[1][2], "4\\'d816");
}

TEST_F(Armature, NoBarsNoZonesWriteNothing) {
    CapitoloArmaturaLongitudinale(*b.r, 1);
    CapitoloZoneStaffe(*b.r, 1);
    CapitoloArmatureSoletta(*b.r);
    EXPECT_EQ(b.Testo(), "");
}

TEST_F(Armature, TablesLongerThanAHundredRowsAreWrittenWhole) {
    p.NBarreLongPref[1] = MaxBarreLong;
    for (int i = 1; i <= MaxBarreLong; ++i) {
        p.BarraLongPref[1][i].Symmetric = true;
        p.BarraLongPref[1][i].Count = i;
    }
    CapitoloArmaturaLongitudinale(*b.r, 1);
    auto righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 1u + 2 * MaxBarreLong);
    EXPECT_EQ(righe[2 * MaxBarreLong - 1][0], "P1-L70");
    EXPECT_EQ(righe[2 * MaxBarreLong - 1][2], "70\\'d816");
    EXPECT_EQ(righe[2 * MaxBarreLong][1], "(simmetrica)");
}

TEST_F(Armature, StirrupZonesWithTheirPartAndMirror) {
    p.XInizioPref[1] = 100;
    p.OrigineAssiPref[1].X = 100;
    p.NZoneStaffePref[1] = 2;
    ZonaStaffe& z1 = p.ZonaStaffePref[1][1];
    z1.Legs = 2;
    z1.Diameter = 8;
    z1.Spacing = 15;
    z1.StartRef = 1;
    z1.StartDistance = 10;
    z1.EndRef = 1;
    z1.EndDistance = 210;
    z1.Roles = 3;
    z1.Symmetric = true;
    ZonaStaffe& z2 = p.ZonaStaffePref[1][2];
    z2 = z1;
    z2.Roles = 0;
    z2.Symmetric = false;
    CapitoloZoneStaffe(*b.r, 1);
    auto righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[1], (std::vector<std::string>{"P1-S1", "", "2\\'d88/15.00", "10.00", "210.00",
                                                  "trave+colleg. con soletta"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"P1-S1", "(simmetrica)", "", "1790.00", "1990.00", ""}));
    // A zone with neither mark has an empty part cell after one that had it.
    EXPECT_EQ(righe[3].back(), "");
}

TEST_F(Armature, TendonPathSegmentsAndLength) {
    CavoPostesoA& c = p.CavoA[1][1];
    c.Description = "";
    c.Area = 1.5;
    c.Strands = 7;
    c.Material = 1;
    c.ReportInteger = 28;
    c.InitialStress = 130000;
    c.JackingEnd = 0;
    c.Path.N = 3;
    c.Path.Points[2] = {300, 0, 40};
    c.Path.Points[3] = {600, 0, 0};
    RisultatiCavo ris;
    ris.Angolo = {0, 0.1333, -0.1333};
    ris.Tensione = {0, 120000, 110000};
    ris.ForzaX = {0, 1, 2, 3};
    ris.ForzaZ = {0, 4, 5, 6};
    b.calcolo->Risultati.CaviA.resize(2);
    b.calcolo->Risultati.CaviA[1].resize(2);
    b.calcolo->Risultati.CaviA[1][1] = ris;
    DatiCavoRelazione d = DatiCavo(*b.r, 1, 1);
    EXPECT_EQ(d.Titolo, "Cavo 1");
    CapitoloCavoPostTeso(*b.r, d);
    const std::string& t = b.Testo();
    EXPECT_NE(t.find("{\\i Cavo 1}\\par\r\n\\par\r\n"), std::string::npos);
    auto righe = Righe(t);
    const double l = 2 * std::sqrt(300.0 * 300.0 + 40.0 * 40.0);
    EXPECT_EQ(Riga(righe, "lunghezza totale cavo = ")[1], suite::FormatoFisso(l, 15, 2));
    EXPECT_EQ(Riga(righe, "lato di tesatura : "), (std::vector<std::string>{"lato di tesatura : ", "", ""}));
    EXPECT_EQ(Riga(righe, "giorno di tesatura : ")[1], "28");
    EXPECT_EQ(Riga(righe, "coefficiente di attrito trefoli-guaina = ")[2], "[1/rad]");
    // Path table: row 1 has no segment, segment j is on the row of point j + 1.
    EXPECT_EQ(Riga(righe, "punto"),
              (std::vector<std::string>{"punto", "X", "Y", "Z", "Qx", "Qz", "tratto", "angolo", "N", "tens."}));
    EXPECT_EQ(Riga(righe, "1"), (std::vector<std::string>{"1", "0.00", "0.00", "0.00", "1.0", "4.0", "", "", "", ""}));
    EXPECT_EQ(Riga(righe, "2"), (std::vector<std::string>{"2", "300.00", "0.00", "40.00", "2.0", "5.0", "T1",
                                                          "0.1333", suite::FormatoFisso(1.5 * 120000, 15, 1),
                                                          "120000.00"}));
    EXPECT_EQ(Riga(righe, "3")[6], "T2");
    // The extents: 600, 0, 40.
    const auto& estensioni = righe.back();
    EXPECT_EQ(estensioni, (std::vector<std::string>{"600.00", "0.00", "40.00"}));
}

TEST_F(Armature, TendonWithoutPathAndItsSides) {
    p.NCaviB = 1;
    p.CavoB[1].Description = "Cavo {B}";
    p.CavoB[1].JackingEnd = 3;
    CapitoloCavoPostTeso(*b.r, DatiCavo(*b.r, 0, 1));
    const std::string& t = b.Testo();
    EXPECT_NE(t.find("{\\i Cavo \\{B\\}}\\par"), std::string::npos);
    EXPECT_NE(t.find("<tracciato non definito>\\par"), std::string::npos);
    EXPECT_EQ(Riga(Righe(t), "lato di tesatura : ")[1], "sinistro e destro");
    EXPECT_EQ(Riga(Righe(t), "lunghezza totale cavo = ")[1], "0.00");
}

TEST_F(Armature, CastPartBarsAndStirrups) {
    p.NAppoggi = 2;
    p.XAppoggio[1] = 0;
    p.XAppoggio[2] = 1000;
    p.NBarreLongGetto = 1;
    BarraLongitudinale& g = p.BarraLongGetto[1];
    g.Count = 5;
    g.Diameter = 12;
    g.StartRef = 1;
    g.EndRef = 2;
    g.StartDistance = 0;
    g.EndDistance = 0;
    p.NZoneStaffeGetto = 1;
    ZonaStaffe& z = p.ZonaStaffeGetto[1];
    z.Legs = 2;
    z.Diameter = 10;
    z.Spacing = 20;
    z.StartRef = 1;
    z.StartDistance = 50;
    z.EndRef = 2;
    z.EndDistance = -50;
    z.Roles = 4;
    CapitoloArmatureSoletta(*b.r);
    auto righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 4u);
    const double a = 40 * 12 / 10.0;
    EXPECT_EQ(righe[1], (std::vector<std::string>{"S-L1", "", "5\\'d812", "0.00", "0.00",
                                                  suite::FormatoFisso(a, 15, 2),
                                                  suite::FormatoFisso(1000 - a, 15, 2)}));
    EXPECT_EQ(righe[2][0], "pos.");
    EXPECT_EQ(righe[2][5], " funzione");  // the text as numbered, blank included
    EXPECT_EQ(righe[3], (std::vector<std::string>{"S-S1", "", "2\\'d810/20.00", "50.00", "950.00",
                                                  " getto in opera"}));
}

TEST(NomiRelazione, BeamAndPartNames) {
    prova::Banco b;
    b.p().NomePref[2] = "Trave di bordo";
    EXPECT_EQ(NomeTrave(b.p(), 2), "Trave di bordo");
    EXPECT_EQ(NomeTrave(b.p(), 3), "trave 3");
    const std::pair<int, const char*> casi[] = {{1, "anima trave"},
                                                {2, "collegamento trave-soletta"},
                                                {3, "trave+colleg. con soletta"},
                                                {4, "getto in opera"},
                                                {0, ""},
                                                {5, ""}};
    for (const auto& [codice, testo] : casi) EXPECT_EQ(NomeParteSezione(codice), testo) << codice;
}

// The tendon's data in any unit system: a wobble or a friction too small for
// their decimals (rad/mm) print with their exponent, never as 0.
TEST_F(Armature, TendonCoefficientsAreNeverPrintedAsZero) {
    struct Caso {
        double ondulazione, attrito, area;
    };
    for (const Caso& c : {Caso{1e-5, 0.19, 1.5}, Caso{0.001, 0.19, 0.00015}, Caso{0.01, 0.0004, 150},
                          Caso{-2.5e-7, 0.2, 1.5}}) {
        SCOPED_TRACE(testing::Message() << c.ondulazione << " " << c.attrito << " " << c.area);
        prova::Banco m;
        m.CopiaDa(b);
        CavoPostesoA& cavo = m.p().CavoA[1][1];
        cavo.Wobble = c.ondulazione;
        cavo.Friction = c.attrito;
        cavo.Area = c.area;
        cavo.Path.N = 2;
        cavo.Path.Points[2] = {600, 0, 0};
        m.calcolo->Risultati.CaviA.resize(2);
        m.calcolo->Risultati.CaviA[1].resize(2);
        CapitoloCavoPostTeso(*m.r, DatiCavo(*m.r, 1, 1));
        const auto righe = Righe(m.Testo());
        const std::string ondulazione = Riga(righe, "ondulazione convenzionale = ").at(1);
        const std::string attrito = Riga(righe, "coefficiente di attrito trefoli-guaina = ").at(1);
        const std::string area = Riga(righe, "area = ").at(1);
        EXPECT_TRUE(suite::test::MostraIlValore(ondulazione, c.ondulazione)) << ondulazione;
        EXPECT_TRUE(suite::test::MostraIlValore(attrito, c.attrito)) << attrito;
        EXPECT_TRUE(suite::test::MostraIlValore(area, c.area)) << area;
    }
}

}  // namespace
}  // namespace kolv
