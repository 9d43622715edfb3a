// Default dimension lines of the input views and structural elements of the
// phase models.
#include "kolv/geometry/QuoteElementi.h"

#include "foundation/Initiera.h"
#include "tests/kolv/geometry/geometria_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kolv {
namespace {

class Quote : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::Impostazioni().TabellaTraduzione.clear();
        // The extents are set by hand, 2000 long, because the spacing of the lines is a fraction
        // of that length: a tenth for the longitudinal view, a twentieth for the structural
        // elements.
        p.EstensioniModello[EstMinX] = -100;
        p.EstensioniModello[EstMaxX] = 1900;
    }
    std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
    // Bound to the object above, so it must stay declared after programma: members are initialised
    // in order of declaration.
    ProgettoKOLV& p = programma->progetto;
};

TEST_F(Quote, LongitudinalLinesOfOneBeamOverTwoOrThreeSupports) {
    test::SegmentoRettangolare(p, 1, 1, 0, 1000, 30, 60);
    test::SegmentoRettangolare(p, 1, 2, 1000, 1800, 30, 60);
    p.VerticiPref[1][1][1].Z = 4;
    p.OrigineAssiPref[1].Z = 3;
    const double h = 2000 / 10.0, base = -20;
    p.NAppoggi = 2;
    QuoteDefaultLongitudinale(p, base);
    const ListaQuoteUtente& l = p.QuoteUtente[1];
    ASSERT_EQ(l.N, 4);
    // With h = 200 the offsets are -100, -127, -200 and -100. The second also takes off the height
    // of the beam's first vertex over the base, 4 + 3 + 20 = 27.
    const double offset[4] = {-h / 2, -h / 2 - (4 + 3 - base), -h, -h / 2};
    const std::string testi[4] = {"", "L trave = ", "luce = ", ""};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(l.Quote[k].Offset, offset[k - 1]) << k;
        EXPECT_EQ(l.Quote[k].Text, testi[k - 1]) << k;
        EXPECT_EQ(l.Quote[k].Mode, 0);
    }
    // An end holds kind, element, segment and vertex. Kind 1 is a beam and kind 8 a support, whose
    // number is in Element.
    EXPECT_EQ(l.Quote[1].Ends[0], (EstremoQuota{1, 1, 1, 1}));
    EXPECT_EQ(l.Quote[1].Ends[1].Kind, 8);
    EXPECT_EQ(l.Quote[1].Ends[1].Element, 1);
    // The last segment's number with a minus sign marks the far end of the beam.
    EXPECT_EQ(l.Quote[2].Ends[1], (EstremoQuota{1, 1, -2, 1}));
    EXPECT_EQ(l.Quote[3].Ends[1].Element, 2);
    EXPECT_EQ(l.Quote[4].Ends[0].Element, 2);
    EXPECT_EQ(l.Quote[4].Ends[1], (EstremoQuota{1, 1, -2, 1}));

    // The lines are rebuilt, not appended: l refers to the same list and now counts 5. The single
    // span line becomes one numbered line per span, and the closing line moves to support 3.
    p.NAppoggi = 3;
    QuoteDefaultLongitudinale(p, base);
    ASSERT_EQ(l.N, 5);
    EXPECT_EQ(l.Quote[3].Text, "campata 1 = ");
    EXPECT_EQ(l.Quote[4].Text, "campata 2 = ");
    EXPECT_EQ(l.Quote[5].Ends[0].Element, 3);
}

TEST_F(Quote, CrossSectionLinesFromTheSegmentsStopAtAHundred) {
    test::SegmentoRettangolare(p, 1, 1, 0, 1000, 30, 60);
    p.ListeTrattoPref[1][1].N = 1;
    // The values are the two vertices, the mode and the offset; the generated line takes them over
    // and adds the beam and segment numbers.
    p.ListeTrattoPref[1][1].Quote[1] = {1, 4, 0, -5};
    test::Soletta(p);
    p.ListeTrattoGetto[1][1].N = 1;
    p.ListeTrattoGetto[1][1].Quote[1] = {2, 3, 1, 7};
    QuoteDefaultTrasversale(p);
    const ListaQuoteUtente& l = p.QuoteUtente[2];
    ASSERT_EQ(l.N, 2);
    EXPECT_EQ(l.Quote[1].Ends[0], (EstremoQuota{1, 1, 1, 1}));
    EXPECT_EQ(l.Quote[1].Ends[1], (EstremoQuota{1, 1, 1, 4}));
    EXPECT_EQ(l.Quote[1].Offset, -5);
    EXPECT_EQ(l.Quote[2].Ends[0], (EstremoQuota{5, 1, 1, 2}));
    EXPECT_EQ(l.Quote[2].Mode, 1);
    EXPECT_EQ(l.Quote[2].Text, "");

    // The segments ask for 10 x 6 x 20 = 1200 lines, far over the limit, so the list has to stop
    // at 100 without writing past it.
    for (int b = 1; b <= 10; ++b)
        for (int s = 1; s <= 6; ++s) {
            test::SegmentoRettangolare(p, b, s, 100.0 * s, 100.0 * s + 50, 30, 60);
            p.ListeTrattoPref[b][s].N = 20;
        }
    QuoteDefaultTrasversale(p);
    EXPECT_EQ(l.N, 100);
}

TEST_F(Quote, ChainsEndAtSupportedNodes) {
    TdatiGOLP& t = programma->modelli.ModelliFase1T0[1];
    t.NNodi = 5;
    for (int n = 1; n <= 5; ++n) {
        t.XNodo[n] = 250.0 * (n - 1);
        t.YNodo[n] = 30;
    }
    // Only the end nodes are held vertically, so the four members form a single element from node
    // 1 to node 5.
    t.VincoloYNodo[1] = t.VincoloYNodo[5] = 1;
    t.NAste = 4;
    for (int m = 1; m <= 4; ++m) {
        t.NodoI[m] = m;
        t.NodoJ[m] = m + 1;
    }
    const double D = 2000 / 20.0;
    ElementiStrutturaliFase1(*programma, 1);
    ASSERT_EQ(t.NCampate, 1);
    t.MollaYNodo[3] = 500;  // a spring at the middle node splits the chain
    ElementiStrutturaliFase1(*programma, 1);
    ASSERT_EQ(t.NCampate, 2);
    EXPECT_EQ(t.NodoInizCampata[1], 1);
    EXPECT_EQ(t.NodoFinCampata[1], 3);
    EXPECT_EQ(t.NodoInizCampata[2], 3);
    EXPECT_EQ(t.NodoFinCampata[2], 5);
    // The level is the node height with its sign changed, less a twentieth of the model length:
    // -30 - 100 = -130.
    EXPECT_DOUBLE_EQ(t.QuotaCampata[1], -30 - D);
    EXPECT_EQ(t.DatoCampata[2], 0);

    // Sixty members each ending on a support stop at fifty elements.
    TdatiGOLP& g = programma->modelli.ModelliGettoSoletta[2];
    g.NNodi = 61;
    g.NAste = 60;
    for (int m = 1; m <= 60; ++m) {
        g.NodoI[m] = m;
        g.NodoJ[m] = m + 1;
        // Each member's second node is restrained, so each closes an element of its own and sixty
        // would result without the limit.
        g.VincoloYNodo[m + 1] = 1;
    }
    ElementiStrutturaliGetto(*programma, 2);
    EXPECT_EQ(g.NCampate, 50);
}

TEST_F(Quote, SecondPhaseSkipsVerticalMembers) {
    TdatiGOLP& t = programma->modelli.ModelloFase2;
    // A beam of three members with two vertical links hanging from it.
    t.NNodi = 6;
    const double xy[6][2] = {{0, 50}, {500, 50}, {1000, 50}, {1500, 50}, {500, 0}, {1000, 0}};
    for (int n = 1; n <= 6; ++n) {
        t.XNodo[n] = xy[n - 1][0];
        t.YNodo[n] = xy[n - 1][1];
    }
    // The links 5-2 and 6-3 stand between the beam's members in the list, so skipping them must
    // not disturb the numbering: element 2 is the third member, from node 2 to node 3.
    const int aste[5][2] = {{1, 2}, {5, 2}, {2, 3}, {6, 3}, {3, 4}};
    t.NAste = 5;
    for (int m = 1; m <= 5; ++m) {
        t.NodoI[m] = aste[m - 1][0];
        t.NodoJ[m] = aste[m - 1][1];
    }
    ElementiStrutturaliFase2(*programma);
    ASSERT_EQ(t.NCampate, 3);
    EXPECT_EQ(t.NodoInizCampata[2], 2);
    EXPECT_EQ(t.NodoFinCampata[2], 3);
    EXPECT_DOUBLE_EQ(t.QuotaCampata[3], -100 - 50);
}

}  // namespace
}  // namespace kolv
