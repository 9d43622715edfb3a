// The compact report over a small project: a 30 x 60 precast beam over
// global 0..1000 under a 100 x 10 slab over 0..2000, with the check sections
// of the first group. Expected values are computed here from the geometry and
// from the store filled by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/GeneralProc.h"
#include "foundation/GeneralProcRTF.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/report/RelazioniKOLV.h"
#include "report_helpers.h"
#include "tests/support/RegistroMessaggi.h"

namespace kolv {
namespace {

using prova::F;
using Righe_t = std::vector<std::vector<std::string>>;
using Celle = std::vector<std::string>;

/// Linear interpolation (or extension) through (xa, va) and (xb, vb).
double Lin(double x, double xa, double va, double xb, double vb) { return va + (vb - va) * (x - xa) / (xb - xa); }

class Compatta : public ::testing::Test {
protected:
    suite::test::RegistroMessaggi messaggi;
    prova::Banco b;
    ProgettoKOLV& p = b.p();
    RisultatiVerifiche& ris = b.calcolo->Verifiche;

    void SetUp() override { b.doc.TestoFissoRTF = false; }

    void Trave() {
        prova::TraveProva(p);
        p.CalcestruzzoPref.E = 3.5e6;
    }
    /// The slab, its modulus 0.8 times the beam's.
    void Soletta() {
        prova::SolettaProva(p);
        p.CalcestruzzoGetto.E = 0.8 * 3.5e6;
    }
    /// Strand group g of beam 1: `n` strands of 1.39 on each of the levels
    /// at Z 5 and 10.
    void Trefoli(int g, int n) {
        p.NGruppiTrefoli[1] = std::max(p.NGruppiTrefoli[1], g);
        MascheraTrefoli& m = p.MascheraTrefoliPref[1];
        m.NLivelliMaschera = 2;
        m.YLivello[1] = 5;
        m.YLivello[2] = 10;
        p.GruppoTrefoli[1][g].Area = 1.39;
        p.LivelliTrefoli[1].Gruppi[g][1].Strands = n;
        p.LivelliTrefoli[1].Gruppi[g][2].Strands = n;
    }
    /// Second-phase tendon t of 4 strands of 1.39 at Z z along 0..2000.
    void Cavo(int t, double duct = 0, double z = 20) {
        p.NCaviB = std::max(p.NCaviB, t);
        p.TracciatoCavoB[t].N = 2;
        p.TracciatoCavoB[t].Points[1] = {0, 0, z};
        p.TracciatoCavoB[t].Points[2] = {2000, 0, z};
        p.CavoB[t].Strands = 4;
        p.CavoB[t].Area = 1.39;
        p.CavoB[t].DuctDiameter = duct;
    }
    void Sezioni(std::initializer_list<double> x) { prova::SezioniProva(p, x); }
    /// Supports, samples at 100, 500, 900 of the beam and 0, 1000, 2000 of
    /// the second phase, the store sized by the engine.
    void Risolvi() {
        p.NAppoggi = 2;
        p.XAppoggio[1] = 0;
        p.XAppoggio[2] = 2000;
        ControllaAppoggi(*b.programma);
        DimensionaPuntiCampione(p, ris);
        if (p.NPref > 0) {
            ris.NPuntiFase1[1] = 3;
            ris.XPuntiFase1[1] = {0, 100, 500, 900};
        }
        ris.NPuntiFase2 = 3;
        ris.XPuntiFase2 = {0, 0, 1000, 2000};
        DimensionaFase1(p, ris);
        DimensionaFase2(p, ris);
        DimensionaCadute(p, ris);
    }
    Righe_t Scrivi() {
        ContenutoRelazioneCompatta(*b.r);
        return prova::Righe(b.Testo());
    }
    /// The rows from the one that starts with `testa`.
    static Righe_t::const_iterator Da(const Righe_t& righe, const Celle& testa) {
        auto it = std::find(righe.begin(), righe.end(), testa);
        EXPECT_NE(it, righe.end()) << testa.front();
        return it;
    }
    const std::string S(int livello) const { return b.doc.StileTitoloRTF(livello); }
};

const std::string Area = "[cm\\'b2]", Momento = "[N\\'b7cm]", Tensione = "[N/cm\\'b2]";

std::string Ds(const char* pedice) { return suite::SimboliRTF("Ds", pedice); }
std::string Sigma(const char* pedice) { return suite::SimboliRTF("s", pedice); }
std::string Delta(const std::string& s) { return suite::SimboliRTF("D", "") + s; }

/// The column headers of the instant tables a) to d).
Celle TitoliIstante(bool incrementi) {
    return {"sezione",
            "M{\\sub d}",
            incrementi ? Delta("M{\\sub p}") : "M{\\sub p}",
            incrementi ? Delta("N{\\sub p}") : "N{\\sub p}",
            Ds("e"),
            Ds("i"),
            Sigma("e"),
            Sigma("i")};
}
const Celle UnitaIstante{"X [cm]", Momento, Momento, "[N]", Tensione, Tensione, Tensione, Tensione};

TEST_F(Compatta, WithoutCheckSectionsHeadingsIntroductionAndHeadersOnly) {
    Trave();
    Risolvi();
    const Righe_t righe = Scrivi();
    const std::string atteso =
        "{" + S(1) + " Risultati\\par}\r\n" + "{" + S(2) + " STATI LIMITE DI ESERCIZIO\\par}\r\n" + "{" + S(3) +
        " Calcolo delle tensioni longitudinali\\par}\r\n" + "PRIMA FASE\r\n" +
        "\\par a) al manifestarsi della precompressione\\par\r\n" + "\\par b) prima del getto in opera\\par\r\n" +
        "\\par c) subito dopo il getto in opera\\par\r\n" + "\\par\r\n" + "SECONDA FASE\r\n" +
        "\\par d) dopo il getto in opera, a maturazione avvenuta\\par\r\n" +
        "\\par e) dopo l'inserimento della postensione e cambio vincoli\\par\r\n" +
        "\\par f) a effetti differiti completati\\par\r\n" +
        "\\par g) impalcato scarico a tempo infinito (SLE comb. Quasi perm.)\\par\r\n" +
        "\\par h) impalcato scarico a tempo infinito (SLE comb. Rara)\\par\r\n" +
        "\\par i) impalcato scarico a tempo infinito (SLE comb. Frequente)\\par\r\n" + "{" + S(4) +
        " Parametri delle sezioni\\par}\r\n" + "<nessuna sezione X selezionata>\\par\r\n" + "{" + S(4) +
        " Prima fase\\par}\r\n";
    EXPECT_EQ(b.Testo().substr(0, atteso.size()), atteso);
    // Nominal prestress (one pair), four instants, the forces and the
    // stresses of e): two header rows each, no data rows.
    const Righe_t attese{{"sezione", "M{\\sub p}", "N{\\sub p}"},
                         {"X [cm]", Momento, "[N]"},
                         TitoliIstante(false),
                         UnitaIstante,
                         TitoliIstante(true),
                         UnitaIstante,
                         TitoliIstante(true),
                         UnitaIstante,
                         TitoliIstante(true),
                         UnitaIstante,
                         {"sezione", "M{\\sub d,max}", "M{\\sub d,min}", Delta("M{\\sub p}")},
                         {"X [cm]", Momento, Momento, Momento},
                         {"sezione", "M{\\sub d,max}", "M{\\sub d,min}", Delta("M{\\sub p}"), Ds("e"), Ds("i"),
                          Sigma("e"), Sigma("i")},
                         {"X [cm]", Momento, Momento, Momento, Tensione, Tensione, Tensione, Tensione}};
    EXPECT_EQ(righe, attese);
    const std::string& t = b.Testo();
    EXPECT_NE(t.find("{" + S(4) + "Precompressione nominale :} \\par"), std::string::npos);
    for (const char* f : {"a", "b", "c", "d"})
        EXPECT_NE(t.find("{" + S(4) + "Fase " + f + ") :} \\par"), std::string::npos) << f;
    const std::size_t s1 = t.find(" Sollecitazioni\\par}"), s2 = t.find(" Tensioni\\par}");
    ASSERT_NE(s1, std::string::npos);
    ASSERT_NE(s2, std::string::npos);
    EXPECT_NE(t.find("{" + S(4) + "Fase e) :} \\par", s1), std::string::npos);
    EXPECT_NE(t.find("{" + S(4) + "Fase e) :} \\par", s2), std::string::npos);
    const std::string fine = "\\pard }\r\n\\par\r\n";
    EXPECT_EQ(t.substr(t.size() - fine.size()), fine);
}

TEST_F(Compatta, PreviewHeadingsAndTheProjectWithoutBeams) {
    Trave();
    Risolvi();
    b.doc.TestoFissoRTF = true;
    ContenutoRelazioneCompatta(*b.r);
    std::vector<std::string> titoli;
    for (const auto& n : b.capitoli.Nodes) titoli.push_back(n.Text);
    EXPECT_EQ(titoli, (std::vector<std::string>{"1 Risultati", "1.4 STATI LIMITE DI ESERCIZIO",
                                                "1.4.1 Calcolo delle tensioni longitudinali",
                                                "1.4.1.1 Parametri delle sezioni", "1.4.1.2 Prima fase",
                                                "1.4.1.3 Seconda fase", "1.4.1.3.1 Sollecitazioni",
                                                "1.4.1.3.2 Tensioni"}));

    // Only a slab: the phase tables give way to one heading, and the
    // properties have the phase-F block alone, without the prefix.
    prova::Banco c;
    c.doc.TestoFissoRTF = true;
    ProgettoKOLV& q = c.p();
    prova::SolettaProva(q);
    prova::SezioniProva(q, {500});
    ControllaAppoggi(*c.programma);
    ContenutoRelazioneCompatta(*c.r);
    EXPECT_EQ(c.capitoli.Nodes.back().Text, "1.4.1.2 Sollecitazioni e tensioni");
    EXPECT_EQ(c.Testo().find("Prima fase"), std::string::npos);
    const std::string& t = c.Testo();
    EXPECT_NE(t.find("FASE F"), std::string::npos);
    EXPECT_EQ(t.find("PREFABB."), std::string::npos);
    EXPECT_EQ(t.find("TRAVE PREFABBRICATA"), std::string::npos);
    // The slab alone: 100 x 10 at Z 60..70, not weighted.
    EXPECT_NE(t.find(F(1000, 2)), std::string::npos);
    EXPECT_NE(t.find(F(100.0 * 1000 / 12, 2)), std::string::npos);
    EXPECT_NE(t.find(F(65, 2)), std::string::npos);
}

TEST_F(Compatta, OneStrandGroupHasNoGroupRow) {
    Trave();
    Trefoli(1, 3);
    Sezioni({500, 1500});
    Risolvi();
    const Righe_t righe = Scrivi();
    ASSERT_GE(righe.size(), 4u);
    EXPECT_EQ(righe[0], (Celle{"", "Armatura di pretensione"}));
    EXPECT_EQ(righe[1], (Celle{"sezione", "trefoli", "A{\\sub s}", "d{\\sub s}"}));
    EXPECT_EQ(righe[2], (Celle{"X [cm]", "attivi", Area, "[cm]"}));
    // Six strands of 1.39 on levels 5 and 10; none off the beam.
    EXPECT_EQ(righe[3], (Celle{"500.00", "6", F(6 * 1.39, 3), F(7.5, 2)}));
    EXPECT_EQ(righe[4], (Celle{"1500.00", "0", F(0, 3), F(0, 2)}));
    // The title spans the one group: 900 + 3000 twips.
    EXPECT_NE(b.Testo().find("\\cellx3900\r\n{\\b \\trhdr \\qc\\intbl \\cell {\\qc Armatura di pretensione\\cell "),
              std::string::npos);

    // Without strands there is no pretension table at all.
    prova::Banco c;
    c.CopiaDa(b);
    c.p().NGruppiTrefoli[1] = 0;
    ContenutoRelazioneCompatta(*c.r);
    EXPECT_EQ(c.Testo().find("Armatura di pretensione"), std::string::npos);
}

TEST_F(Compatta, StrandGroupsBeyondThreeGoInFurtherBlocks) {
    Trave();
    for (int g = 1; g <= 4; ++g) Trefoli(g, g);
    Sezioni({500});
    Risolvi();
    const Righe_t righe = Scrivi();
    ASSERT_GE(righe.size(), 10u);
    EXPECT_EQ(righe[1], (Celle{"", "gruppo 1", "gruppo 2", "gruppo 3"}));
    EXPECT_EQ(righe[4], (Celle{"500.00", "2", F(2 * 1.39, 3), F(7.5, 2), "4", F(4 * 1.39, 3), F(7.5, 2), "6",
                               F(6 * 1.39, 3), F(7.5, 2)}));
    EXPECT_EQ(righe[5], (Celle{"", "Armatura di pretensione"}));
    EXPECT_EQ(righe[6], (Celle{"", "gruppo 4"}));
    EXPECT_EQ(righe[7], (Celle{"sezione", "trefoli", "A{\\sub s}", "d{\\sub s}"}));
    EXPECT_EQ(righe[9], (Celle{"500.00", "8", F(8 * 1.39, 3), F(7.5, 2)}));
}

TEST_F(Compatta, TendonsInBlocksOfThree) {
    Trave();
    Soletta();
    p.NCaviB = 6;
    Cavo(1);
    Cavo(5);
    Sezioni({500, 1500});
    Risolvi();
    const Righe_t righe = Scrivi();
    const std::string as = "A{\\sub s}", ds = "d{\\sub s}";
    const Celle uno{"4", F(4 * 1.39, 3), F(20, 2)}, niente{" - ", " - ", " - "};
    auto it = Da(righe, {"", "Armatura di postensione"});
    ASSERT_GE(std::distance(it, righe.end()), 11);
    EXPECT_EQ(it[1], (Celle{"", "cavo 1", "cavo 2", "cavo 3"}));
    EXPECT_EQ(it[2], (Celle{"sezione", "totale", as, ds, "totale", as, ds, "totale", as, ds}));
    EXPECT_EQ(it[3], (Celle{"X [cm]", "trefoli", Area, "[cm]", "trefoli", Area, "[cm]", "trefoli", Area, "[cm]"}));
    Celle riga{"500.00"};
    for (const Celle* c : {&uno, &niente, &niente}) riga.insert(riga.end(), c->begin(), c->end());
    EXPECT_EQ(it[4], riga);
    // Off the beam the tendons run below the slab, out of its concrete: no
    // steel in that section.
    riga = {"1500.00"};
    for (const Celle* c : {&niente, &niente, &niente}) riga.insert(riga.end(), c->begin(), c->end());
    EXPECT_EQ(it[5], riga);
    // The second block holds tendons 4 and 5.
    EXPECT_EQ(it[6], (Celle{"", "Armatura di postensione"}));
    EXPECT_EQ(it[7], (Celle{"", "cavo 4", "cavo 5"}));
    riga = {"500.00"};
    for (const Celle* c : {&niente, &uno}) riga.insert(riga.end(), c->begin(), c->end());
    EXPECT_EQ(it[10], riga);
    EXPECT_EQ(b.Testo().find("cavo 6"), std::string::npos);

    // Tendons that cross no check section: one block without tendon columns.
    prova::Banco c;
    c.CopiaDa(b);
    c.p().TracciatoCavoB[1].N = 0;
    c.p().TracciatoCavoB[5].N = 0;
    ContenutoRelazioneCompatta(*c.r);
    const Righe_t vuote = prova::Righe(c.Testo());
    auto v = Da(vuote, {""});
    ASSERT_GE(std::distance(v, vuote.end()), 6);
    EXPECT_EQ(v[1], (Celle{""}));
    EXPECT_EQ(v[2], (Celle{"sezione"}));
    EXPECT_EQ(v[3], (Celle{"X [cm]"}));
    EXPECT_EQ(v[4], (Celle{"500.00"}));
    EXPECT_EQ(v[5], (Celle{"1500.00"}));
    EXPECT_EQ(c.Testo().find("cavo 1"), std::string::npos);
}

TEST_F(Compatta, SectionPropertiesOfTheBeamAndTheCompositePhases) {
    b.programma->impostazioni.OpzioniMiscellanea.DecimaliLunghezze = 3;
    Trave();
    Soletta();
    const double duct = 6;
    Cavo(1, duct, 65);
    Sezioni({500, 1500});
    Risolvi();
    const Righe_t righe = Scrivi();
    // The composite section by parallel axes: the beam 30 x 60 centred at
    // 30, the slab 100 x 10 centred at 65 weighted 0.8.
    const double ab = 30 * 60, as = 0.8 * 100 * 10, a = ab + as;
    const double d = (ab * 30 + as * 65) / a;
    const double j = 30 * std::pow(60, 3) / 12 + ab * std::pow(d - 30, 2) + 0.8 * 100 * std::pow(10, 3) / 12 +
                     as * std::pow(65 - d, 2);
    ASSERT_NEAR(a, 2600, 1e-9);
    ASSERT_NEAR(d, 40.769, 5e-4);
    ASSERT_NEAR(j, 1225128.2, 0.05);
    // Phase E: the duct of the tendon (Z 65) is a hole in the slab's weight.
    const double foro = 0.8 * std::numbers::pi * duct * duct / 4;
    const double aE = a - foro, dE = (a * d - foro * 65) / aE;

    auto it = Da(righe, {"", "TRAVE PREFABBRICATA", "PREFABB.+GETTO 2-FASE E", "PREFABB.+GETTO 2-FASE F"});
    ASSERT_EQ(std::distance(it, righe.end()) >= 5, true);
    EXPECT_EQ(it[1], (Celle{"sezione", "AT", "JT", "DT", "ATS", "JTS", "DTS", "ATS", "JTS", "DTS"}));
    const std::string j4 = "[cm{\\super 4}]";
    EXPECT_EQ(it[2], (Celle{"X [cm]", Area, j4, "[cm]", Area, j4, "[cm]", Area, j4, "[cm]"}));
    const Celle& r1 = it[3];
    ASSERT_EQ(r1.size(), 10u);
    EXPECT_EQ(r1[0], "500.000");
    EXPECT_EQ(r1[1], F(1800, 3));
    EXPECT_EQ(r1[2], F(30 * std::pow(60, 3) / 12, 3));
    EXPECT_EQ(r1[3], F(30, 3));
    EXPECT_EQ(r1[4], F(aE, 3));
    EXPECT_EQ(r1[6], F(dE, 3));
    EXPECT_EQ(r1[7], F(a, 3));
    EXPECT_EQ(r1[8], F(j, 3));
    EXPECT_EQ(r1[9], F(d, 3));
    // Off the beam: no precast cells; the slab alone in both phases.
    const double jSoletta = 100 * std::pow(10, 3) / 12;
    ASSERT_EQ(it[4].size(), 10u);
    EXPECT_EQ(it[4], (Celle{"1500.000", " - ", " - ", " - ", F(1000 - foro / 0.8, 3), it[4][5], F(65, 3),
                            F(1000, 3), F(jSoletta, 3), F(65, 3)}));
}

/// Beam 1 with its samples at 100, 500, 900 and the store filled with
/// straight lines in x, so that every value at a check section is known.
class CompattaFasi : public Compatta {
protected:
    static constexpr double xs[] = {0, 100, 500, 900};
    static double V(double x, double a, double k) { return a + k * x; }

    void Riempi() {
        for (int i = 1; i <= 3; ++i) {
            const double x = xs[i];
            for (int k = 1; k <= p.NGruppiTrefoli[1]; ++k) {
                ris.ValoriFase1Punti[1][1][k][i] = V(x, -100 * k, 1);   // N
                ris.ValoriFase1Punti[2][1][k][i] = V(x, 50 * k, -0.5);  // M
            }
            for (int m : {1, 2, 7, 8, 10, 11}) ris.SollecitazioniFase1[m][1][i] = V(x, 10 * m, m);
            for (int c : {0, 3, 4, 5}) {
                ris.TensioniFase1[5][1][i][c] = V(x, c + 1, 0.01 * (c + 1));
                ris.TensioniFase1[7][1][i][c] = V(x, -c - 1, 0.02);
            }
        }
        for (int i = 1; i <= 3; ++i) {
            const double x = ris.XPuntiFase2[i];
            for (int m : {13, 14, 17}) ris.SollecitazioniFase2[m][i] = V(x, m, 0.1 * m);
            ris.TensioniFase2[9][i][0] = V(x, 7, 0.003);
            ris.TensioniFase2[11][i][0] = V(x, -9, 0.004);
        }
        // The rare external moments of release (block 3) and after the
        // cast (block 6) in the first-phase tables: 0..1000.
        auto& t = p.TabelleFase1Pref[1].Set1;
        t.NPunti = 2;
        t.X[1] = 0;
        t.X[2] = 1000;
        t.Blocchi[3].Valori[1][1] = 100;
        t.Blocchi[3].Valori[1][2] = 300;
        t.Blocchi[6].Valori[1][1] = 1000;
        t.Blocchi[6].Valori[1][2] = 3000;
    }
    /// A first-phase value at x as the report reads it: the samples j - 1
    /// and j, j the first at or beyond x, at least 2, at most 3.
    static double L1(double x, double a, double k) {
        int j = 1;
        while (j < 3 && x > xs[j]) ++j;
        j = std::max(j, 2);
        return Lin(x, xs[j - 1], V(xs[j - 1], a, k), xs[j], V(xs[j], a, k));
    }
};

TEST_F(CompattaFasi, InstantsAToEAtTheSamplesAndBeyond) {
    Trave();
    Soletta();
    Trefoli(1, 3);
    // At the first sample, between samples, before the first and after the
    // last sample (on the beam), off the beam.
    Sezioni({100, 300, 50, 950, 1500});
    Risolvi();
    Riempi();
    const Righe_t righe = Scrivi();
    const int ds = 2, df = 1, dp = 2;
    const std::vector<double> x{100, 300, 50, 950};

    auto it = Da(righe, {"sezione", "M{\\sub p}", "N{\\sub p}"});
    ASSERT_GE(std::distance(it, righe.end()), 7 * 7);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(it[2 + i], (Celle{F(x[i], 2), F(L1(x[i], 50, -0.5), ds), F(L1(x[i], -100, 1), df)})) << x[i];
    EXPECT_EQ(it[6], (Celle{"1500.00", " - ", " - "}));

    // Components: the prestress N of array m is 10 m + m x (m odd: 1, 7, 10),
    // M likewise; edge stresses per field.
    const auto f = [](int m, double xi) { return L1(xi, 10 * m, m); };
    const auto se = [](int c, double xi) { return L1(xi, c + 1, 0.01 * (c + 1)); };
    const auto si = [](int c, double xi) { return L1(xi, -c - 1, 0.02); };
    const std::array<int, 4> campo{0, 3, 4, 5};
    it += 7;
    for (int istante = 0; istante < 4; ++istante, it += 7) {
        EXPECT_EQ(it[0], TitoliIstante(istante > 0));
        for (int i = 0; i < 4; ++i) {
            const double xi = x[i];
            const int c = campo[std::size_t(istante)];
            Celle atteso{F(xi, 2)};
            switch (istante) {
                case 0:
                    atteso.push_back(F(Lin(xi, 0, 100, 1000, 300), ds));
                    atteso.push_back(F(f(2, xi), ds));
                    atteso.push_back(F(f(1, xi), ds));
                    atteso.push_back(" - ");
                    atteso.push_back(" - ");
                    break;
                case 1:
                    atteso.push_back(F(0, ds));
                    atteso.push_back(F(f(2, xi) - f(8, xi), ds));
                    atteso.push_back(F(f(1, xi) - f(7, xi), df));
                    break;
                case 2:
                    atteso.push_back(F(Lin(xi, 0, 1000, 1000, 3000), ds));
                    atteso.push_back(F(0, ds));
                    atteso.push_back(F(0, df));
                    break;
                default:
                    atteso.push_back(F(0, ds));
                    atteso.push_back(F(f(8, xi) - f(11, xi), ds));
                    atteso.push_back(F(f(7, xi) - f(10, xi), df));
                    break;
            }
            if (istante > 0) {
                const int prima = campo[std::size_t(istante - 1)];
                atteso.push_back(F(se(c, xi) - se(prima, xi), dp));
                atteso.push_back(F(si(c, xi) - si(prima, xi), dp));
            }
            atteso.push_back(F(se(c, xi), dp));
            atteso.push_back(F(si(c, xi), dp));
            EXPECT_EQ(it[2 + i], atteso) << "instant " << istante << " x " << xi;
        }
        // Off the beam: nothing but the Md of d).
        Celle fuori(8, " - ");
        fuori[0] = "1500.00";
        if (istante == 3) fuori[1] = F(0, ds);
        EXPECT_EQ(it[6], fuori) << istante;
    }

    // Instant e): the restraint-change moment, the post-tensioning moment
    // and axial force, over the second-phase samples 0, 1000, 2000.
    const auto f2 = [](int m, double xi) { return V(xi, m, 0.1 * m); };
    std::vector<double> tutte = x;
    tutte.push_back(1500);
    for (int i = 0; i < 5; ++i) {
        const double xi = tutte[std::size_t(i)];
        EXPECT_EQ(it[2 + i], (Celle{F(xi, 2), F(f2(17, xi), ds), F(f2(14, xi), ds), F(f2(13, xi), df)})) << xi;
    }
    it += 7;
    for (int i = 0; i < 5; ++i) {
        const double xi = tutte[std::size_t(i)];
        const double e = V(xi, 7, 0.003), in = V(xi, -9, 0.004);
        // Increments from instant d), from zero off the beam.
        const double e0 = i < 4 ? se(5, xi) : 0, i0 = i < 4 ? si(5, xi) : 0;
        EXPECT_EQ(it[2 + i], (Celle{F(xi, 2), F(f2(17, xi), ds), F(f2(14, xi), ds), F(f2(13, xi), df),
                                    F(e - e0, dp), F(in - i0, dp), F(e, dp), F(in, dp)}))
            << xi;
    }
}

TEST_F(CompattaFasi, TwoGroupsShowThreePairsAndASingleSampleIsReadAsIs) {
    Trave();
    Trefoli(1, 3);
    Trefoli(2, 2);
    Sezioni({300});
    Risolvi();
    Riempi();
    const Righe_t righe = Scrivi();
    auto it = Da(righe, {"", "Gruppo 1", "Gruppo 2", "Totale"});
    ASSERT_GE(std::distance(it, righe.end()), 4);
    EXPECT_EQ(it[1], (Celle{"sezione", "M{\\sub p}", "N{\\sub p}", "M{\\sub p}", "N{\\sub p}", "M{\\sub p}",
                            "N{\\sub p}"}));
    const double m1 = L1(300, 50, -0.5), n1 = L1(300, -100, 1), m2 = L1(300, 100, -0.5), n2 = L1(300, -200, 1);
    EXPECT_EQ(it[3], (Celle{"300.00", F(m1, 2), F(n1, 1), F(m2, 2), F(n2, 1), F(m1 + m2, 2), F(n1 + n2, 1)}));
    // The caption stands over the group row, not over the column headers.
    const std::string& t = b.Testo();
    const std::size_t didascalia = t.find("Precompressione nominale :}");
    ASSERT_NE(didascalia, std::string::npos);
    EXPECT_LT(didascalia, t.find("Gruppo 1"));
    EXPECT_EQ(t.find("Precompressione nominale", didascalia + 1), std::string::npos);

    // One sample on the beam: its values, without interpolation.
    prova::Banco c;
    c.CopiaDa(b);
    RisultatiVerifiche& r1 = c.calcolo->Verifiche;
    r1.NPuntiFase1[1] = 1;
    ContenutoRelazioneCompatta(*c.r);
    const Righe_t una = prova::Righe(c.Testo());
    auto u = Da(una, {"", "Gruppo 1", "Gruppo 2", "Totale"});
    ASSERT_GE(std::distance(u, una.end()), 4);
    EXPECT_EQ(u[3][1], F(V(100, 50, -0.5), 2));
    EXPECT_EQ(u[3][2], F(V(100, -100, 1), 1));
}

TEST_F(Compatta, AReportThatCannotReadItsSamplesIsNotWritten) {
    Trave();
    Sezioni({500});
    Risolvi();
    ris.NPuntiFase1[1] = 0;
    const std::string nome = ::testing::TempDir() + "kolv_compatta.rtf";
    suite::ReportChapters capitoli;
    EXPECT_FALSE(RelazioneCompatta(nome, *b.programma, *b.calcolo, capitoli));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    ris.NPuntiFase1[1] = 3;
    EXPECT_TRUE(RelazioneCompatta(nome, *b.programma, *b.calcolo, capitoli));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
}

}  // namespace
}  // namespace kolv
