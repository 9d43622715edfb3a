// DXF import: the reader's subset, the arc pieces, the polygon rebuild, the
// limits and the preview. Expected geometry is worked by hand in each case.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/FileProva.h"
#include "tests/support/LimiteMemoria.h"
#include "tests/support/RegistroMessaggi.h"
#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/DxfHandOver.h"
#include "foundation/Canvas.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

using suite::test::CartellaProva;
using suite::test::RegistroMessaggi;
using sections::ArchivioDxf;
using sections::DaArcoaPoligono;
using sections::DisegnaAnteprimaDxf;
using sections::LeggiEntitaDxf;
using P = ArchivioDxf::Punto;

/// Pairs into the text of a file, each code indented as drawing programs write it.
std::string Coppie(const std::vector<std::pair<int, std::string>>& coppie, const char* fine = "\r\n") {
    // Codes are right-aligned in three columns: 5 becomes "  5" and 90 becomes " 90". The min
    // keeps the unsigned subtraction from wrapping when a code has more than three digits.
    std::string s;
    for (const auto& [c, v] : coppie) {
        std::string codice = std::to_string(c);
        s += std::string(3 - std::min<std::size_t>(3, codice.size()), ' ') + codice + fine + v + fine;
    }
    return s;
}

using Lista = std::vector<std::pair<int, std::string>>;

// Builds a closed polyline (group 70 is 1), with the vertex count in group 90 unless conNovanta is
// false. With the count present, the first x sits at index 5 of the list, which a later test
// relies on. std::to_string writes six decimals, so finer coordinates are rounded here.
Lista Lw(const std::vector<P>& punti, bool conNovanta = true) {
    Lista l{{0, "LWPOLYLINE"}, {5, "2F"}, {8, "0"}};
    if (conNovanta) l.push_back({90, std::to_string(punti.size())});
    l.push_back({70, "1"});
    for (const P& p : punti) {
        l.push_back({10, std::to_string(p.x)});
        l.push_back({20, std::to_string(p.y)});
    }
    return l;
}

Lista Cerchio(double x, double y, double r) {
    return {{0, "CIRCLE"}, {8, "0"}, {10, std::to_string(x)}, {20, std::to_string(y)}, {30, "0.0"},
            {40, std::to_string(r)}};
}

// The HEADER section ahead of ENTITIES makes the reader skip to the section it needs.
std::string Dxf(const std::vector<Lista>& entita) {
    Lista l{{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
            {0, "SECTION"}, {2, "ENTITIES"}};
    for (const Lista& e : entita) l.insert(l.end(), e.begin(), e.end());
    l.push_back({0, "ENDSEC"});
    l.push_back({0, "EOF"});
    return Coppie(l);
}

// Both rings are listed anticlockwise, with y pointing up. The outline therefore has to be turned
// round by the reader, while the hole already has the direction it ends with.
const std::vector<P> Rettangolo{{0, 0}, {10, 0}, {10, 5}, {0, 5}};
const std::vector<P> Foro{{2, 1}, {8, 1}, {8, 4}, {2, 4}};

class DxfTest : public ::testing::Test {
protected:
    // LeggiEntitaDxf writes its copy ENTITIES.dxf into the current folder when no third argument
    // is given, so the tests run inside their own folder. TearDown goes back to the earlier folder
    // before the fixture's members are destroyed.
    void SetUp() override {
        precedente_ = std::filesystem::current_path();
        std::filesystem::current_path(cartella.Percorso());
    }
    void TearDown() override { std::filesystem::current_path(precedente_); }

    // Reads into a new archive on every call, so results don't mix, but prova.dxf and ENTITIES.dxf
    // are overwritten. A test that needs the copy must look at it before the next call. The
    // EXPECT_TRUE makes this helper unfit for files that are to be refused.
    ArchivioDxf Leggi(const std::string& testo) {
        suite::test::ScriviByte(cartella.File("prova.dxf"), testo);
        ArchivioDxf a;
        EXPECT_TRUE(LeggiEntitaDxf(a, cartella.File("prova.dxf")));
        return a;
    }

    CartellaProva cartella;
    RegistroMessaggi messaggi;

private:
    std::filesystem::path precedente_;
};

TEST_F(DxfTest, RectangleRunsClockwiseFromItsLowestLeftmostCorner) {
    const ArchivioDxf a = Leggi(Dxf({Lw(Rettangolo)}));
    EXPECT_EQ(a.Segmenti.size(), 4u);
    // The outline goes up the left side first, and the start is repeated at the end: four corners
    // give four segments but five points.
    EXPECT_EQ(a.Poligono, (std::vector<P>{{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}}));
    EXPECT_TRUE(messaggi.testi.empty());
    // The copy holds the entities section, codes plain, CR LF lines.
    const auto righe = suite::test::Righe(suite::test::LeggiByte(cartella.File("ENTITIES.dxf")));
    // The size must be asserted before the lines are indexed: with fewer than two, size() - 2
    // would wrap round.
    ASSERT_GE(righe.size(), 4u);
    EXPECT_EQ(righe[0], "2");
    EXPECT_EQ(righe[1], "ENTITIES");
    EXPECT_EQ(righe[2], "0");
    EXPECT_EQ(righe[3], "LWPOLYLINE");
    EXPECT_EQ(righe[righe.size() - 2], "0");
    EXPECT_EQ(righe.back(), "ENDSEC");
}

TEST_F(DxfTest, HoleRunsAnticlockwiseJoinedBySeamInEitherFileOrder) {
    // Eleven points in one chain: five for the closed outline, five for the closed hole, then the
    // outline's start again. The seam between (0,0) and (2,1) is thus travelled once each way and
    // encloses no area.
    const std::vector<P> atteso{{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}, {2, 1},
                                {8, 1}, {8, 4}, {2, 4},  {2, 1},  {0, 0}};
    EXPECT_EQ(Leggi(Dxf({Lw(Rettangolo), Lw(Foro)})).Poligono, atteso);
    EXPECT_EQ(Leggi(Dxf({Lw(Foro), Lw(Rettangolo)})).Poligono, atteso);
    // Files written with bare line feeds read the same.
    suite::test::ScriviByte(cartella.File("lf.dxf"), Coppie({{0, "SECTION"}, {2, "ENTITIES"}}, "\n") +
                                                         Coppie(Lw(Foro), "\n") + Coppie(Lw(Rettangolo), "\n") +
                                                         Coppie({{0, "ENDSEC"}}, "\n"));
    ArchivioDxf a;
    ASSERT_TRUE(LeggiEntitaDxf(a, cartella.File("lf.dxf")));
    EXPECT_EQ(a.Poligono, atteso);
}

TEST_F(DxfTest, PreviewFillsTheRingAndDrawsNoSeam) {
    const ArchivioDxf a = Leggi(Dxf({Lw(Rettangolo), Lw(Foro), Cerchio(5, 2.5, 0.5)}));
    suite::RecordingCanvas c;
    const int w = 300, h = 200;
    DisegnaAnteprimaDxf(c, a, w, h);
    // The widened box: diagonal of 10 x 5 over 50, 4 of them each side.
    const double d = std::hypot(10.0, 5.0) / 50;
    // In numbers: d = 11.18 / 50 = 0.2236, so the box measures 11.79 by 6.79. The width allows 270
    // / 11.79 = 22.9 and the height 180 / 6.79 = 26.5; the smaller scale wins, so the drawing fits
    // both ways.
    const double s = std::min(0.9 * w / (10 + 8 * d), 0.9 * h / (5 + 8 * d));
    // The middle of the section, (5, 2.5), falls on the middle of the canvas. The y is negated
    // because canvas rows grow downwards. The rounding has to be the same as in the drawing code,
    // since the points are compared exactly.
    auto px = [&](double x, double y) {
        return suite::Point{static_cast<int>(std::nearbyint((x - 5) * s + w / 2.0)),
                            static_cast<int>(std::nearbyint(-(y - 2.5) * s + h / 2.0))};
    };
    int poligoni = 0, linee = 0, dischi = 0;
    for (const suite::DrawOp& op : c.operations()) {
        if (op.kind == suite::DrawOp::Polygon) {
            ++poligoni;
            EXPECT_EQ(op.brush.color, 8421504u);
            EXPECT_EQ(op.pen.style, suite::PenStyle::Clear);
            // Outline, hole and seam are a single polygon. The two rings run in opposite
            // directions, so the hole stays empty.
            EXPECT_EQ(op.points.size(), 11u);
        } else if (op.kind == suite::DrawOp::Line) {
            ++linee;
            // The seam occurs twice in the chain, once in each direction, so both orders of its
            // ends are looked for.
            const bool seam = (op.points[0] == px(0, 0) && op.points[1] == px(2, 1)) ||
                              (op.points[0] == px(2, 1) && op.points[1] == px(0, 0));
            EXPECT_FALSE(seam);
        } else if (op.kind == suite::DrawOp::Ellipse) {
            ++dischi;
            EXPECT_EQ(op.brush.color, 255u);
            // The radius is scaled and rounded by itself: 0.5 * 22.9 = 11.45 gives 11. The first
            // point of the ellipse is the corner of its box, one radius left of and above the
            // rounded centre.
            const int r = static_cast<int>(std::nearbyint(0.5 * s));
            EXPECT_EQ(op.points[0], (suite::Point{px(5, 2.5).x - r, px(5, 2.5).y - r}));
        }
    }
    EXPECT_EQ(poligoni, 1);
    // Four lines belong to the rectangle and four to the hole; the ninth joins the last point of
    // the chain to the first, both at (0,0).
    EXPECT_EQ(linee, 9);  // 11 edges less the seam and its twin
    EXPECT_EQ(dischi, 1);
}

// The function splits the arc into m pieces and writes the inner points at indices 2 to m, leaving
// out both ends. The points lie outside the true arc, so that the straight pieces enclose as much
// area as the arc does: for bulge 1 they are 5.3604 from the centre instead of 5.
TEST(DaArcoaPoligono, BulgesGiveTheAreaPreservingFan) {
    struct Caso {
        double bulge;
        int m;
        std::vector<P> punti;
    };
    // Bulge 1: centre (5, 0), R 5, half circle below the chord, m = 4.
    // Bulge 0.2: sagitta 1, R 13, centre (5, 12), m = 2.
    const std::vector<Caso> casi{
        {1, 4, {{1.2096, -3.7904}, {5, -5.3604}, {8.7904, -3.7904}}},
        {-1, 4, {{1.2096, 3.7904}, {5, 5.3604}, {8.7904, 3.7904}}},
        {0.2, 2, {{5, -1.3439}}},
    };
    RegistroMessaggi messaggi;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.bulge);
        int m = 0;
        std::array<double, 17> xo{}, yo{};
        // The arc goes from (0,0) to (10,0). The order of the arguments is easy to get wrong: the
        // x results come before the coordinates of the ends and the y results come last.
        DaArcoaPoligono(m, xo, 0, 0, 10, 0, c.bulge, yo);
        ASSERT_EQ(m, c.m);
        for (int i = 2; i <= m; ++i) {
            EXPECT_NEAR(xo[i], c.punti[i - 2].x, 1e-4);
            EXPECT_NEAR(yo[i], c.punti[i - 2].y, 1e-4);
        }
        // The fan from the centre through P1, the points and P2 encloses the sector.
        const double theta = 4 * std::atan(std::fabs(c.bulge));
        const double r = 5 / std::sin(theta / 2);
        // A positive bulge puts the arc below this chord and the centre above it, or on it for a
        // half circle; a negative one mirrors both.
        const double cy = c.bulge > 0 ? r * std::cos(theta / 2) : -r * std::cos(theta / 2);
        std::vector<P> ventaglio{{0, 0}};
        for (int i = 2; i <= m; ++i) ventaglio.push_back({xo[i], yo[i]});
        ventaglio.push_back({10, 0});
        double area = 0;
        // Adds the triangles between the centre (5, cy) and consecutive points, each half a cross
        // product. For bulge 1 the sum must be 25 * pi / 2 = 39.27, the area of the half disc.
        for (std::size_t i = 0; i + 1 < ventaglio.size(); ++i)
            area += std::fabs((ventaglio[i].x - 5) * (ventaglio[i + 1].y - cy) -
                              (ventaglio[i + 1].x - 5) * (ventaglio[i].y - cy)) / 2;
        EXPECT_NEAR(area, r * r * theta / 2, 1e-9);
    }
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(messaggi.bip, 0);

    // Coinciding ends: the message without a beep, nothing written, m kept.
    int m = 0;
    std::array<double, 17> xo{}, yo{};
    DaArcoaPoligono(m, xo, 3, 3, 3, 3, 1, yo);
    EXPECT_EQ(m, 0);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "proc. DaArcoaPoligono(): " + suite::TestoNumerato("0226Dati errati"));
    EXPECT_EQ(messaggi.bip, 0);
}

TEST_F(DxfTest, BulgeOfTheReaderBecomesRoundedArcPoints) {
    // (0,0) -> (10,0) with bulge 1, then (10,0) -> back to the start straight.
    Lista l{{0, "LWPOLYLINE"}, {90, "2"}, {10, "0"}, {20, "0"}, {42, "1"}, {10, "10"}, {20, "0"}};
    const ArchivioDxf a = Leggi(Dxf({l}));
    ASSERT_EQ(a.Polilinee.size(), 1u);
    // The points are compared exactly, so this holds just because the reader rounds arc points to
    // four decimals. The bulge belongs to the piece that starts at its vertex. Without a group 70
    // the start isn't repeated at the end.
    EXPECT_EQ(a.Polilinee[0],
              (std::vector<P>{{0, 0}, {1.2096, -3.7904}, {5, -5.3604}, {8.7904, -3.7904}, {10, 0}}));
}

TEST_F(DxfTest, FormatCasesOfTheSubset) {
    struct Caso {
        const char* nome;
        Lista entita;
        std::vector<P> punti;
    };
    // The first two cases keep a single point: a group 42 of 0 after the first vertex, or a
    // missing vertex count, ends the polyline there. In the POLYLINE case the header's own 10 and
    // 20 add no vertex. In the last case the arc back brings the start in again as sixth point,
    // although there is no group 70.
    const std::vector<Caso> casi{
        {"42 of 0 after the first vertex",
         {{0, "LWPOLYLINE"}, {90, "3"}, {10, "0"}, {20, "0"}, {42, "0"}, {10, "5"}, {20, "0"}, {10, "5"}, {20, "5"}},
         {{0, 0}}},
        {"no 90", Lw({{0, 0}, {5, 0}, {5, 5}}, false), {{0, 0}}},
        {"POLYLINE bulges ignored",
         {{0, "POLYLINE"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"},   {0, "VERTEX"}, {10, "0"},
          {20, "0"},       {30, "0"}, {42, "1"}, {0, "VERTEX"}, {10, "4"}, {20, "0"},    {30, "0"},
          {42, "1"},       {0, "VERTEX"}, {10, "4"}, {20, "3"}, {30, "0"}, {0, "SEQEND"}},
         {{0, 0}, {4, 0}, {4, 3}}},
        {"bulge on the last vertex arcs back to the first",
         {{0, "LWPOLYLINE"}, {90, "2"}, {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"}, {42, "1"}},
         {{0, 0}, {10, 0}, {8.7904, 3.7904}, {5, 5.3604}, {1.2096, 3.7904}, {0, 0}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const ArchivioDxf a = Leggi(Dxf({c.entita}));
        ASSERT_EQ(a.Polilinee.size(), 1u);
        EXPECT_EQ(a.Polilinee[0], c.punti);
    }
    Lista storta = Lw({{1, 1}, {4, 0}});
    // Index 5 comes after groups 0, 5, 8, 90 and 70. A coordinate that isn't a number counts as 0
    // and the vertex is kept: (1,1) becomes (0,1).
    storta[5].second = "abc";  // the first x
    const ArchivioDxf a = Leggi(Dxf({storta}));
    ASSERT_EQ(a.Polilinee.size(), 1u);
    EXPECT_EQ(a.Polilinee[0], (std::vector<P>{{0, 1}, {4, 0}}));
}

TEST_F(DxfTest, CircleBecomesBarGivenByArea) {
    const ArchivioDxf a = Leggi(Dxf({Cerchio(3, 4, 2)}));
    ASSERT_EQ(a.Cerchi.size(), 1u);
    EXPECT_TRUE(a.Poligono.empty());
    DatiVerifica v;
    // The counts are set beforehand to show what the hand-over replaces. Section 1 drops to 0
    // vertices because the file has no outline, and list A goes from 7 bars to 1, while list B
    // keeps its 2.
    v.NVerticiSez1 = 4;
    v.NArmatureA = 7;
    v.NArmatureB = 2;
    ConsegnaDxf(a, v);
    EXPECT_EQ(v.NVerticiSez1, 0);
    ASSERT_EQ(v.NArmatureA, 1);
    EXPECT_EQ(v.ArmatureA[1].X, 3);
    EXPECT_EQ(v.ArmatureA[1].Y, 4);
    // Radius 2 gives 4 pi. The bar carries its area, with diameter and number at 0; the list is
    // counted from 1.
    EXPECT_NEAR(v.ArmatureA[1].Area, 4 * std::numbers::pi, 1e-12);
    EXPECT_EQ(v.ArmatureA[1].Diametro, 0);
    EXPECT_EQ(v.ArmatureA[1].Numero, 0);
    EXPECT_EQ(v.NArmatureB, 2);

    // The preview of circles alone is the "nothing found" text, centred.
    suite::RecordingCanvas c;
    DisegnaAnteprimaDxf(c, a, 300, 200);
    ASSERT_EQ(c.operations().size(), 1u);
    const suite::DrawOp& op = c.operations()[0];
    EXPECT_EQ(op.kind, suite::DrawOp::Text);
    EXPECT_EQ(op.text, suite::TestoNumerato("0225Nessuna polilinea trovata nei layers attivi!"));
    const suite::Size dim = c.textExtent(op.text);
    // Just the width of the text is taken into account: y is half the canvas height, 100, with no
    // correction for the height of the text.
    EXPECT_EQ(op.points[0], (suite::Point{static_cast<int>(std::nearbyint((300 - dim.width) / 2.0)), 100}));
}

TEST_F(DxfTest, LimitsKeepWhatWasReadAndReportTheLastKind) {
    {
        std::vector<Lista> undici;
        // The triangles are 10 wide and start 20 apart, so none touches its neighbour and each
        // remains a ring of its own. The eleventh exceeds the limit of ten.
        for (int i = 0; i < 11; ++i) undici.push_back(Lw({{i * 20.0, 0}, {i * 20.0 + 10, 0}, {i * 20.0 + 10, 5}}));
        const ArchivioDxf a = Leggi(Dxf(undici));
        EXPECT_EQ(a.Polilinee.size(), 10u);
        EXPECT_EQ(a.InizioAnelli.size(), 10u);
        EXPECT_EQ(a.TipoErrore, 1);
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], suite::TestoNumerato("0230Numero poligoni eccessivo"));
        EXPECT_EQ(messaggi.bip, 1);
    }
    {
        // The recorder belongs to the fixture and keeps collecting through the blocks, so it is
        // emptied before each count of messages.
        messaggi.testi.clear();
        std::vector<Lista> cerchi;
        for (int i = 0; i < 1001; ++i) cerchi.push_back(Cerchio(i, 0, 0.1));
        const ArchivioDxf a = Leggi(Dxf(cerchi));
        EXPECT_EQ(a.Cerchi.size(), 1000u);
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], suite::TestoNumerato("0232Numero armature eccessivo"));
    }
    {
        // 201 points: the 201st stops the reading; 200 points make 200 segments
        // of which 199 are kept, and the open chain is closed on its start.
        messaggi.testi.clear();
        std::vector<P> punti;
        for (int i = 0; i < 201; ++i) {
            const double t = 2 * std::numbers::pi * i / 201;
            // The minus sign on the sine makes the circle run clockwise. Neighbouring points are
            // about 3.1 apart, well clear of each other.
            punti.push_back({100 * std::cos(t), -100 * std::sin(t)});
        }
        const ArchivioDxf a = Leggi(Dxf({Lw(punti)}));
        EXPECT_EQ(a.Polilinee[0].size(), 200u);
        EXPECT_EQ(a.Segmenti.size(), 199u);
        EXPECT_EQ(a.TipoErrore, 2);
        EXPECT_LE(a.Poligono.size(), 200u);
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], suite::TestoNumerato("0231Numero vertici eccessivo"));
    }
    {
        // The steel archive's limit of 170.
        messaggi.testi.clear();
        std::vector<P> punti;
        for (int i = 0; i < 171; ++i) punti.push_back({static_cast<double>(i), i % 2 ? 1.0 : 0.0});
        suite::test::ScriviByte(cartella.File("z.dxf"), Dxf({Lw(punti)}));
        ArchivioDxf a;
        // The limit has to be set before the reading, which applies it to the polyline and to the
        // rebuilt outline alike.
        a.LimiteVertici = 170;
        ASSERT_TRUE(LeggiEntitaDxf(a, cartella.File("z.dxf")));
        EXPECT_EQ(a.Polilinee[0].size(), 170u);
        EXPECT_LE(a.Poligono.size(), 170u);
        EXPECT_EQ(a.TipoErrore, 2);
    }
}

TEST_F(DxfTest, UnreadableFilesLeaveThePreviousResult) {
    ArchivioDxf a = Leggi(Dxf({Lw(Rettangolo), Cerchio(1, 1, 0.5)}));
    const std::vector<P> rettangolo = a.Poligono;

    // A group code that is not a whole number: the store stays exactly as it was.
    suite::test::ScriviByte(cartella.File("rotto.dxf"), Coppie({{0, "SECTION"}, {2, "ENTITIES"}}) + Coppie(Lw(Foro)) +
                                                            "xx\r\nLWPOLYLINE\r\n" + Coppie({{0, "ENDSEC"}}));
    EXPECT_FALSE(LeggiEntitaDxf(a, cartella.File("rotto.dxf")));
    EXPECT_EQ(a.Poligono, rettangolo);
    EXPECT_EQ(a.Cerchi.size(), 1u);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], suite::TestoNumerato("0228Impossibile leggere il file") + " " +
                                     cartella.File("rotto.dxf"));

    // A file that cannot be opened: the outline stays, the bars go.
    EXPECT_TRUE(LeggiEntitaDxf(a, cartella.File("manca.dxf")));
    EXPECT_EQ(a.Poligono, rettangolo);
    EXPECT_TRUE(a.Cerchi.empty());
    EXPECT_EQ(messaggi.testi.back(),
              suite::TestoNumerato("0228Impossibile leggere il file") + " " + cartella.File("manca.dxf"));
    // One beep for each of the two messages so far.
    EXPECT_EQ(messaggi.bip, 2);

    // A file cut off inside its entities: what was read is used, silently.
    messaggi.testi.clear();
    const std::string intero = Dxf({Lw(Rettangolo), Lw(Foro)});
    // The cut falls right after the second LWPOLYLINE, 10 characters long, so that entity has a
    // type but no vertices and the rectangle alone is left.
    const ArchivioDxf b = Leggi(intero.substr(0, intero.find("LWPOLYLINE", intero.find("LWPOLYLINE") + 1) + 10));
    EXPECT_EQ(b.Poligono, (std::vector<P>{{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}}));
    EXPECT_TRUE(messaggi.testi.empty());
    // The copy cannot be created: the box, and nothing read.
    messaggi.testi.clear();
    suite::test::ScriviByte(cartella.File("c.dxf"), Dxf({Lw(Foro)}));
    ArchivioDxf c;
    // The third argument names the copy; its folder doesn't exist, so the copy can't be created.
    // The result is still true.
    EXPECT_TRUE(LeggiEntitaDxf(c, cartella.File("c.dxf"), cartella.File("manca/ENTITIES.dxf")));
    EXPECT_TRUE(c.Poligono.empty());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], suite::TestoNumerato("0229Impossibile eseguire l'operazione"));
    // No entities section: nothing at all.
    EXPECT_TRUE(Leggi(Coppie({{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}, {0, "EOF"}})).Poligono.empty());
}

// A DXF of one 2 GB text value inside its entities, or of 2 GB of NULs, is an
// unreadable file found in little memory: the store stays as it was, one box
// says so, and no copy of the huge value is written.
TEST_F(DxfTest, HugeFilesAreRefusedInLittleMemory) {
    if (suite::test::ConSanitizer()) GTEST_SKIP() << "a sanitizer's shadow memory defeats the address-space limit";
    ArchivioDxf a = Leggi(Dxf({Lw(Rettangolo)}));
    const std::vector<P> rettangolo = a.Poligono;
    const std::string copia = suite::test::LeggiByte(cartella.File("ENTITIES.dxf"));
    const std::string base = cartella.File("enorme");
    // The prefix ends with the group code 1 of a TEXT entity, so the huge line is that entity's
    // value, after a polyline that would be valid by itself.
    ASSERT_TRUE(suite::test::FileEnormi(
        base, Coppie({{0, "SECTION"}, {2, "ENTITIES"}}) + Coppie(Lw(Foro)) + Coppie({{0, "TEXT"}}) + "  1\r\n"));
    for (const std::string& nome : {base + ".riga", base + ".nul"}) {
        messaggi.testi.clear();
        EXPECT_EQ(suite::test::ConLimiteMemoria([&] {
                      const bool letto = LeggiEntitaDxf(a, nome);
                      const bool unBox = messaggi.testi.size() == 1 &&
                                         messaggi.testi[0] == suite::TestoNumerato("0228Impossibile leggere il file") +
                                                                  " " + nome;
                      // Gives 0 when the reading is refused, there is exactly one box with the
                      // expected text and the old outline is still in place; otherwise 1.
                      return !letto && unBox && a.Poligono == rettangolo ? 0 : 1;
                  }),
                  0)
            << nome;
        EXPECT_EQ(suite::test::LeggiByte(cartella.File("ENTITIES.dxf")), copia) << nome;
    }
}

}  // namespace
}  // namespace dorvan
