// The first-phase tables of a check section over a beam the engine has just
// calculated: each row prints what the engine stored for its instant.
#include <gtest/gtest.h>

#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/report/KOLVRTF.h"
#include "report_helpers.h"
#include "tests/kolv/engine/prima_fase_helpers.h"

namespace kolv {
namespace {

using prova::F;

class SollecitazioniCalcolate : public test::PrimaFaseTest {
protected:
    /// The three first-phase tables of the section at x, at sample s.
    std::vector<std::vector<std::string>> Tabelle(int s, double x) {
        suite::DocumentoRTF doc;
        suite::ReportChapters capitoli;
        RelazioneKOLV rel(doc, capitoli, programma, calcolo);
        CapitoloSollecitazioniFase1(rel, 1, s, s, 1, x, x, x);
        CapitoloTensioniClsFase1(rel, 1, s, s, 1, x, x, x);
        CapitoloTensioniAcciaiFase1(rel, 1, s, s, 1, x, x, x, 1, 0);
        return prova::Righe(doc.Testo());
    }
};

TEST_F(SollecitazioniCalcolate, BeforeTheCastThePrecastBeamCarriesItsWeightAndItsPrestress) {
    // The beam of 1000 on its ends with four strands at 10, carried to no
    // site: before the cast it carries its self weight and the prestress
    // after the losses up to the cast.
    const int s = TrefoliARitiroInMezzeria();
    const auto righe = Tabelle(s, 500);
    const auto& o = programma.impostazioni.OpzioniMiscellanea;
    const double Msw = 0.0025 * 1800 * 1000.0 * 1000 / 8;
    // Forces: the header, the cut, before the cast, after the cast.
    ASSERT_GE(righe.size(), 4u);
    const std::vector<std::string>& forze = righe[2];
    ASSERT_EQ(forze.size(), 4u);
    EXPECT_EQ(forze[0], "prima del getto in opera");
    EXPECT_EQ(forze[1], F(Msw, o.DecimaliForze));
    EXPECT_EQ(forze[2], F(r.SollecitazioniFase1[7][1][s], o.DecimaliSollecitazioni));
    EXPECT_EQ(forze[3], F(r.SollecitazioniFase1[8][1][s], o.DecimaliSollecitazioni));
    // Concrete and strands: the stresses of that instant, compressions.
    ASSERT_EQ(righe.size(), 12u);
    const std::vector<std::string>& cls = righe[6];
    const std::vector<std::string>& acciai = righe[10];
    EXPECT_EQ(cls[0], "prima del getto in opera");
    EXPECT_EQ(acciai[0], "prima del getto in opera");
    const double se = Tens(5, s)[3], si = Tens(7, s)[3], sp = Acciaio(3, 1, s)[3];
    ASSERT_LT(si, -1);
    ASSERT_LT(se, 0);
    ASSERT_GT(sp, 5000);
    EXPECT_EQ(cls[1], F(se, o.DecimaliPressioni));
    EXPECT_EQ(cls[3], F(si, o.DecimaliPressioni));
    EXPECT_EQ(acciai[1], F(sp, o.DecimaliPressioni));
    // The bottom stress on the transformed section (np = 6) about its own
    // centroid: N/A + M y/I with the moment of N taken from the gross
    // centroid at 30 and the frame's sagging moments.
    const double N = r.SollecitazioniFase1[7][1][s], Mp = r.SollecitazioniFase1[8][1][s];
    const double Ai = 1800 + 6 * 4, yi = (1800 * 30 + 6 * 4 * 10.0) / Ai;
    const double Ii = 30 * 60.0 * 60 * 60 / 12 + 1800 * (30 - yi) * (30 - yi) + 6 * 4 * (10 - yi) * (10 - yi);
    const double Mi = Mp + Msw + N * (yi - 30);  // sagging positive, about yi
    const double inferiore = N / Ai + Mi * yi / Ii;
    EXPECT_NEAR(si, inferiore, 1e-6 * std::abs(inferiore));
}

}  // namespace
}  // namespace kolv
