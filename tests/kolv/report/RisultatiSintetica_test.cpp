// Chapter 2 of the summary report over a small solved-looking project: the
// numbering of the check sections, their phases and items, the railway lines
// and the transitional and deformation chapters that follow.
#include <gtest/gtest.h>

#include <algorithm>

#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "report_helpers.h"
#include "tests/support/RegistroMessaggi.h"

namespace kolv {
namespace {

using prova::F;

/// Beam 1 over global 0..1000 with an optional slab (report_helpers.h).
class Risultati : public ::testing::Test {
protected:
    suite::test::RegistroMessaggi messaggi;
    prova::Banco b;
    ProgettoKOLV& p = b.p();
    RisultatiVerifiche& ris = b.calcolo->Verifiche;

    void Prepara(bool soletta) { prova::PreparaTraveSoletta(b, true, soletta); }
    void Ridimensiona() { prova::RidimensionaRisultati(b); }
    void Sezioni(std::initializer_list<double> x) { prova::SezioniProva(p, x); }
    std::vector<std::string> Titoli() {
        RisultatiRelazioneSintetica(*b.r, ContaCombinazioni(p));
        return prova::Titoli(b);
    }
    static bool Ha(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST_F(Risultati, SectionOutsideTheBeamsHasNoFirstPhase) {
    Prepara(true);
    Sezioni({1500});
    p.ZurivovVerifica.Gruppi[1].Nome[1] = "campata";
    const auto t = Titoli();
    EXPECT_EQ(t[0], "2 Risultati delle verifiche");
    EXPECT_EQ(t[1], "2.1 Verifica sezione X=1500.00 - campata");
    EXPECT_EQ(t[2], "2.1.1 Seconda fase: trave + getto in opera");
    // No tendons B, no restraint change: the service checks are item 1.
    EXPECT_EQ(t[3], "2.1.1.1 Verifiche in esercizio");
    EXPECT_FALSE(Ha(t, "2.1.1 Prima fase: sola trave"));
    EXPECT_TRUE(Ha(t, "2.1.1.1.5 Verifica a taglio/torsione"));
    // Outside the beam: no interface item; then the deformations follow.
    EXPECT_FALSE(Ha(t, "2.1.1.1.6 Forze di scorrimento tra i getti"));
    EXPECT_TRUE(Ha(t, "2.2 Deformazioni dell'impalcato"));
}

TEST_F(Risultati, SectionInBeamAndSlab) {
    Prepara(true);
    p.NCaviB = 1;
    Ridimensiona();
    Sezioni({250});
    const auto t = Titoli();
    EXPECT_EQ(t[2], "2.1.1 Prima fase: sola trave");
    EXPECT_TRUE(Ha(t, "2.1.1.1 Verifica tensionale"));
    EXPECT_TRUE(Ha(t, "2.1.1.3 Verifica a rottura per taglio"));
    EXPECT_TRUE(Ha(t, "2.1.2 Seconda fase: trave + getto in opera"));
    EXPECT_TRUE(Ha(t, "2.1.2.1 applicazione della postensione"));
    EXPECT_TRUE(Ha(t, "2.1.2.2 Verifiche in esercizio"));
    EXPECT_TRUE(Ha(t, "2.1.2.2.6 Forze di scorrimento tra i getti"));
}

TEST_F(Risultati, RailwayPrincipalStressAtTheLimitIsMarked) {
    Prepara(false);
    p.SpecificaRFI = false;  // the railway rules apply
    Sezioni({1500});
    const double limite = 0.045 * 5500 * 0.83;
    ris.InterfacciaGettiRis[3] = {0, limite, limite, limite};
    RisultatiRelazioneSintetica(*b.r, ContaCombinazioni(p));
    EXPECT_NE(b.Testo().find(" ( >" + F(limite, 2) + " * )\\par"), std::string::npos);
    prova::Banco c;
    c.CopiaDa(b);
    c.calcolo->Verifiche.InterfacciaGettiRis[3] = {0, 100, 100, 100};
    RisultatiRelazioneSintetica(*c.r, ContaCombinazioni(c.p()));
    EXPECT_NE(c.Testo().find(" ( <" + F(limite, 2) + ")\\par"), std::string::npos);
}

TEST_F(Risultati, TransitionalChecksAndDeformationsNumberOn) {
    Prepara(false);
    Sezioni({250, 750});
    p.SchemaTrasporto.Check[1] = true;
    p.ScelteStampa.Voci[2] = true;
    const auto t = Titoli();
    EXPECT_TRUE(Ha(t, "2.3 Verifiche in fase transitoria"));
    EXPECT_TRUE(Ha(t, "2.3.1 Verifica in fase di trasporto"));
    EXPECT_TRUE(Ha(t, "2.4 Deformazioni dell'impalcato"));
    EXPECT_TRUE(Ha(t, "2.4.1 Prima fase"));
    // Lifting chosen without a lifting scheme adds nothing.
    EXPECT_FALSE(Ha(t, "2.3.1 Verifica in fase di sollevamento"));
}

TEST_F(Risultati, LossTableOfASectionWithoutPrecompressionShowsItsOwnValues) {
    Prepara(false);
    p.NGruppiTrefoli[1] = 1;
    p.GruppoTrefoli[1][1].InitialStress = 100000;
    p.NAcciaiPrec = 1;
    Ridimensiona();
    ris.CaduteCaviValori[1][1] = 0.04;
    // Creep fractions of stages 2 and 3 at the samples of the beam; sample
    // codes 0 (not precompressed).
    for (int j = 1; j <= 3; ++j) {
        ris.CaduteCaviPunti[1][1][std::size_t(j)][2] = 0.01 * j;
        ris.CaduteCaviPunti[1][1][std::size_t(j)][3] = 0.02;
    }
    Sezioni({250});
    RisultatiRelazioneSintetica(*b.r, ContaCombinazioni(p));
    b.doc.TestoFissoRTF = false;
    prova::Banco c;
    c.CopiaDa(b);
    RisultatiRelazioneSintetica(*c.r, ContaCombinazioni(c.p()));
    const std::string& testo = c.Testo();
    const std::size_t i = testo.find("Cadute di tensione nei trefoli pretesi da maturazione soletta a t=inf. :}");
    ASSERT_NE(i, std::string::npos);
    const auto righe = prova::Righe(testo.substr(i));
    // Stage 4: creep share c4 / (c2 + c3 + c4) with c2 interpolated at 250.
    const double c2 = 0.015, c3 = 0.02, c4 = 0.04;
    EXPECT_EQ(righe[3][1], F(c4 / (c2 + c3 + c4) * 100, 1) + "%");
}

}  // namespace
}  // namespace kolv
