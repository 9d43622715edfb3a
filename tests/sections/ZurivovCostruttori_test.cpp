/*
 * Checks the builders that turn the selected archive section into a preview, the cut of an outline
 * to a given width, and the step that copies a preview into the active section. Each test starts
 * from a state holding an archive and a selection, runs a builder and compares the preview with
 * closed formulas or with properties recomputed from its outline. Vertices, dimension lines and
 * notes count from 1. Several parts of a section share one vertex list, joined by edges that add
 * no area. Applying needs a preview built beforehand, and a section marked as back from the
 * checker takes its own path through both builders.
 */
#include "sections/ZurivovCostruttori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "sections/ZurivovForme.h"
#include "sections_helpers.h"

namespace sections {
namespace {

// ----------------------------------------------------------------- steel

// The 4 x 10 rectangular profile: A = b h, Ix = b h^3 / 12, Iy = h b^3 / 12.
constexpr double b = 4, h = 10, A = b * h, Ix = b * h * h * h / 12, Iy = h * b * b * b / 12, J = 33;

// Holds one group, one type and one section, each at index 1, already selected. The vertices run
// up the left side and down the right, clockwise with y up, the direction for which the area comes
// out positive. The remaining values differ from each other where possible, so that a swapped
// field would show.
SectionEditorState SteelState() {
    SteelArchiveSection s;
    s.Name = "R 4x10";
    s.X = {0, 0, 0, 4, 4};
    s.Y = {0, 0, 10, 10, 0};
    s.Xg = 2;
    s.Yg = 5;
    s.A = A;
    s.Jx = Ix;
    s.Jy = Iy;
    s.Jt = J;
    s.OmegaClass = 3;
    s.PlasticCoefficient = 1.1;
    s.AeffRatio = 0.95;
    s.Torsion = 1;
    s.Jmin = Iy;
    s.CheckX = {0, 1, 2};
    s.CheckY = {0, 3, 4};
    s.Dimensions = {{}, {1, 2, 2, 5}};
    SectionEditorState st;
    st.ArchivioAcciaio.Groups.resize(2);
    st.ArchivioAcciaio.Groups[1].Types.resize(2);
    st.ArchivioAcciaio.Groups[1].Types[1].Sections = {{}, s};
    st.SelezioneAcciaio = {1, 1, 1, 3};
    return st;
}

// The default gaps are 10 between profiles side by side and 6 between stacked ones.
SteelOptions Composition(SteelComposition c, double a = 10, double bgap = 6) { return {c, a, bgap}; }

// Properties of the preview's outline, recomputed independently of the builder's formulas.
SectionProperties OutlineOf(const SteelPreview& p) { return CaratteristicheSezione(p.VertexCount, p.X, p.Y); }

// The diagonal of the single 4 x 10 profile, 10.770. Dimension lines added for a composition are
// offset by a fifth of it, 2.1541, also when the composed section is larger.
const double D = std::hypot(4, 10);

TEST(CostruisciSezioneAcciaio, SingleProfileKeepsTheArchiveValues) {
    SectionEditorState st = SteelState();
    ASSERT_TRUE(CostruisciSezioneAcciaio(st, Composition(SteelComposition::Single), 1));
    const SteelPreview& p = st.SezioneAcciaio;
    EXPECT_EQ(p.Name, "R 4x10");
    EXPECT_EQ(p.VertexCount, 4);
    // One past the last vertex, because the whole outline is a single part; a slab added to a
    // precast section starts at or after this index.
    EXPECT_EQ(p.SplitIndex, 5);
    EXPECT_DOUBLE_EQ(p.A, A);
    EXPECT_DOUBLE_EQ(p.Ix, Ix);
    EXPECT_DOUBLE_EQ(p.Iy, Iy);
    EXPECT_DOUBLE_EQ(p.J, J);
    EXPECT_DOUBLE_EQ(p.H, 10);
    EXPECT_DOUBLE_EQ(p.B, 4);
    const SteelData& d = p.DatiAcciaio;
    EXPECT_EQ(d.K, 3);
    EXPECT_DOUBLE_EQ(d.R2, 1.1);
    EXPECT_DOUBLE_EQ(d.R3, 0.95);
    EXPECT_TRUE(d.F);
    EXPECT_DOUBLE_EQ(d.R1, Iy);
    EXPECT_DOUBLE_EQ(d.R5, Iy);
    EXPECT_DOUBLE_EQ(d.R4, A);
    EXPECT_EQ(d.NPuntiVerifica, 2);
    EXPECT_DOUBLE_EQ(d.YPunti[2], 4);
}

TEST(CostruisciSezioneAcciaio, TwoProfilesSideBySideBySteiner) {
    SectionEditorState st = SteelState();
    const double a = 10;
    ASSERT_TRUE(CostruisciSezioneAcciaio(st, Composition(SteelComposition::SideBySide, a), 1));
    const SteelPreview& p = st.SezioneAcciaio;
    // The clear gap of 10 lies between x = -5 and x = 5. The right profile is the mirror image of
    // the left with its vertices reversed, so both run clockwise. Each closes on its first point,
    // and the joining edges from (-9, 0) to (9, 0) and back cancel out.
    EXPECT_EQ(p.X, (std::vector<double>{0, -9, -9, -5, -5, -9, 9, 5, 5, 9, 9}));
    EXPECT_EQ(p.Y, (std::vector<double>{0, 0, 10, 10, 0, 0, 0, 0, 10, 10, 0}));
    // The first line spans the gap, from vertex 3 at (-5, 10) to vertex 8 at (5, 10); the second
    // gives the height of the left profile.
    test::ExpectDimensionLines(p.Dimensions, {{}, {3, 8, 0, 0.2 * D}, {1, 2, 1, 0.2 * D}}, "side by side");
    EXPECT_NEAR(p.Dimensions[1].Scostamento, 2.1541, 5e-5);
    // Each profile's centroid lies a/2 + b/2 from the axis.
    const double iy = 2 * (Iy + A * std::pow(a / 2 + b / 2, 2));
    // Worked out: 2 x (53.33 + 40 x 7²) = 2 x 2013.33 = 4026.67. The other axis needs no shift
    // term, as both centroids lie at the same height.
    EXPECT_NEAR(p.Iy, iy, 1e-9);
    EXPECT_NEAR(p.Iy, 4026.67, 5e-3);
    EXPECT_NEAR(p.Ix, 2 * Ix, 1e-9);
    EXPECT_DOUBLE_EQ(p.A, 2 * A);
    EXPECT_DOUBLE_EQ(p.J, 2 * J);
    EXPECT_DOUBLE_EQ(p.B, 18);
    EXPECT_DOUBLE_EQ(p.Xc, 0);
    EXPECT_EQ(p.SplitIndex, 11);
    EXPECT_EQ(p.Name, "2 x R 4x10");
    EXPECT_DOUBLE_EQ(p.DatiAcciaio.R1, p.Iy);
    EXPECT_DOUBLE_EQ(p.DatiAcciaio.R5, Iy);
    // Both profiles run the same way round: the outline's own area and Ix agree.
    const SectionProperties o = OutlineOf(p);
    EXPECT_NEAR(o.A, 2 * A, 1e-9);
    EXPECT_NEAR(o.Ix, 2 * Ix, 1e-9);
}

TEST(CostruisciSezioneAcciaio, TwoProfilesOneAboveTheOther) {
    SectionEditorState st = SteelState();
    const double gap = 6;
    ASSERT_TRUE(CostruisciSezioneAcciaio(st, Composition(SteelComposition::Stacked, 0, gap), 1));
    const SteelPreview& p = st.SezioneAcciaio;
    // The second offset adds the profile width of 4 to the usual 2.1541 and points the other way,
    // hence -6.1541.
    test::ExpectDimensionLines(p.Dimensions, {{}, {2, 9, 1, 0.2 * D}, {1, 10, 1, -4 - 0.2 * D}}, "stacked");
    EXPECT_NEAR(p.Dimensions[2].Scostamento, -6.1541, 5e-5);
    const double ix = 2 * (Ix + A * std::pow(gap / 2 + h / 2, 2));
    // The centroids lie 3 + 5 = 8 from the axis: 2 x (333.33 + 40 x 64) = 5786.67. The height
    // below is 10 + 6 + 10 = 26.
    EXPECT_NEAR(p.Ix, ix, 1e-9);
    EXPECT_NEAR(p.Ix, 5786.67, 5e-3);
    EXPECT_NEAR(p.Iy, 2 * Iy, 1e-9);
    EXPECT_DOUBLE_EQ(p.H, 26);
    EXPECT_DOUBLE_EQ(p.Yc, 0);
    const SectionProperties o = OutlineOf(p);
    EXPECT_NEAR(o.A, 2 * A, 1e-9);
    EXPECT_NEAR(o.Ix, ix, 1e-9);
    EXPECT_NEAR(o.yG, 0, 1e-12);
}

TEST(CostruisciSezioneAcciaio, FourProfiles) {
    SectionEditorState st = SteelState();
    const double a = 10, gap = 6;
    ASSERT_TRUE(CostruisciSezioneAcciaio(st, Composition(SteelComposition::Four, a, gap), 1));
    const SteelPreview& p = st.SezioneAcciaio;
    // Four closed outlines of five points make 20, which leaves two further vertices. The area
    // recomputed at the end shows that they and the joining edges add nothing.
    EXPECT_EQ(p.VertexCount, 22);
    EXPECT_EQ(p.SplitIndex, 23);
    test::ExpectDimensionLines(p.Dimensions, {{}, {20, 15, 0, 10 + 0.2 * D}, {2, 21, 1, 0.2 * D}, {10, 13, 1, -0.2 * D}}, "four");
    const double ix = 4 * (Ix + A * std::pow(gap / 2 + h / 2, 2));
    const double iy = 4 * (Iy + A * std::pow(a / 2 + b / 2, 2));
    // Both shifts apply at once: 4 x (333.33 + 40 x 8²) = 11573.3 here and 4 x (53.33 + 40 x 7²) =
    // 8053.3 about the other axis.
    EXPECT_NEAR(p.Ix, ix, 1e-9);
    EXPECT_NEAR(p.Iy, iy, 1e-9);
    EXPECT_NEAR(p.Ix, 11573.3, 0.05);
    EXPECT_NEAR(p.Iy, 8053.3, 0.05);
    EXPECT_DOUBLE_EQ(p.A, 4 * A);
    EXPECT_DOUBLE_EQ(p.J, 4 * J);
    EXPECT_DOUBLE_EQ(p.H, 26);
    EXPECT_DOUBLE_EQ(p.B, 18);
    EXPECT_EQ(p.Name, "4 x R 4x10");
    const SectionProperties o = OutlineOf(p);
    EXPECT_NEAR(o.A, 4 * A, 1e-9);
    EXPECT_NEAR(o.Ix, ix, 1e-9);
}

TEST(CostruisciSezioneAcciaio, RotationAndMirror) {
    SectionEditorState st = SteelState();
    st.RotazioneAcciaio = std::numbers::pi / 2;
    ASSERT_TRUE(CostruisciSezioneAcciaio(st, Composition(SteelComposition::Single), 1));
    SteelPreview p = st.SezioneAcciaio;
    // The turn is counter-clockwise about the centroid (2, 5): vertex 1 at (0, 0) lies (-2, -5)
    // from it, which turns into (5, -2) and so lands on (7, 3).
    EXPECT_NEAR(p.X[1], 7, 1e-12);
    EXPECT_NEAR(p.Y[1], 3, 1e-12);
    // A quarter turn swaps the two inertias, and the height and width below swap with them.
    EXPECT_DOUBLE_EQ(p.Ix, Iy);
    EXPECT_DOUBLE_EQ(p.Iy, Ix);
    EXPECT_NEAR(p.H, 4, 1e-12);
    EXPECT_NEAR(p.B, 10, 1e-12);
    EXPECT_DOUBLE_EQ(p.A, A);
    // A turned section loses its check points, while the mirrored one further down keeps both.
    EXPECT_EQ(p.DatiAcciaio.NPuntiVerifica, 0);
    // The turned outline still has the archive's area about the same centroid.
    SectionProperties o = OutlineOf(p);
    EXPECT_NEAR(o.A, A, 1e-9);
    EXPECT_NEAR(o.xG, 2, 1e-12);
    EXPECT_NEAR(o.yG, 5, 1e-12);
    EXPECT_NEAR(o.Ix, Iy, 1e-9);

    st = SteelState();
    st.SpecchioAcciaio = true;
    ASSERT_TRUE(CostruisciSezioneAcciaio(st, Composition(SteelComposition::Single), 1));
    p = st.SezioneAcciaio;
    // The mirrored outline repeats its first point at the end, so four vertices become five.
    EXPECT_EQ(p.VertexCount, 5);
    EXPECT_EQ(p.X, (std::vector<double>{0, 4, 0, 0, 4, 4}));
    EXPECT_EQ(p.Y, (std::vector<double>{0, 0, 0, 10, 10, 0}));
    // Reversing the order sends vertex i to 6 - i, so the line from 1 to 2 now runs from 5 to 4.
    // Its offset changes sign to stay on the matching side of the outline.
    test::ExpectDimensionLines(p.Dimensions, {{}, {5, 4, 2, -5}}, "mirror");
    o = OutlineOf(p);
    EXPECT_NEAR(o.A, A, 1e-9);  // still clockwise
    EXPECT_DOUBLE_EQ(p.A, A);
    EXPECT_EQ(p.DatiAcciaio.NPuntiVerifica, 2);

    // An unsymmetric outline moves its centroid to the mirror image.
    st = SteelState();
    // The rectangle is its own mirror image and could not show a wrong axis, so an L takes its
    // place. The reference must be taken after the state is reset, since the reset replaces the
    // archive contents.
    auto& s = st.ArchivioAcciaio.Groups[1].Types[1].Sections[1];
    s.X = {0, 0, 0, 2, 2, 6, 6};  // an L: a 2-wide leg 10 high, a 6-wide foot 2 thick
    s.Y = {0, 0, 10, 10, 2, 2, 0};
    const SectionProperties l = CaratteristicheSezione(6, s.X, s.Y);
    s.Xg = l.xG;
    s.Yg = l.yG;
    st.SpecchioAcciaio = true;
    ASSERT_TRUE(CostruisciSezioneAcciaio(st, Composition(SteelComposition::Single), 1));
    o = OutlineOf(st.SezioneAcciaio);
    EXPECT_NEAR(o.A, l.A, 1e-9);
    EXPECT_NEAR(o.xG, l.xG, 1e-12);  // mirrored about its own centroid line
    EXPECT_NEAR(o.Ix, l.Ix, 1e-9);
    // Six vertices in reverse order put old vertex 6 at 2 and keep 4 at 4, which is why these two
    // indices are compared with x = 6 and x = 2.
    EXPECT_NEAR(st.SezioneAcciaio.X[2], 2 * l.xG - 6, 1e-12);  // the image of the foot's far corner
    EXPECT_NEAR(st.SezioneAcciaio.X[4], 2 * l.xG - 2, 1e-12);
}

// Lengths and dimension offsets grow by 10, the area by 10² and the inertias by 10⁴, while the
// archive values carried along for the checks keep their units.
TEST(CostruisciSezioneAcciaio, ScalesBaseUnitsByTheLengthFactor) {
    SectionEditorState st = SteelState();
    ASSERT_TRUE(CostruisciSezioneAcciaio(st, Composition(SteelComposition::Single), 10));
    const SteelPreview& p = st.SezioneAcciaio;
    EXPECT_DOUBLE_EQ(p.X[3], 40);
    EXPECT_DOUBLE_EQ(p.A, A * 100);
    EXPECT_DOUBLE_EQ(p.Ix, Ix * 1e4);
    EXPECT_DOUBLE_EQ(p.J, J * 1e4);
    EXPECT_DOUBLE_EQ(p.Dimensions[1].Scostamento, 50);
    EXPECT_DOUBLE_EQ(p.DatiAcciaio.R4, A);  // as read
}

TEST(CostruisciSezioneAcciaio, RefusesWithoutSelectionOrWithAGapThatIsNotANumber) {
    struct Case {
        const char* name;
        SteelOptions options;
        bool selected;
        bool built;
    };
    // A gap without a number matters only to a composition that uses it: side by side needs the
    // first, stacked the second, four both and single neither.
    const Case cases[] = {
        {"no selection", Composition(SteelComposition::Single), false, false},
        {"side by side without a", {SteelComposition::SideBySide, std::nullopt, 6}, true, false},
        {"stacked without b", {SteelComposition::Stacked, 10, std::nullopt}, true, false},
        {"four without b", {SteelComposition::Four, 10, std::nullopt}, true, false},
        {"stacked ignores a", {SteelComposition::Stacked, std::nullopt, 6}, true, true},
        {"single ignores both", {SteelComposition::Single, std::nullopt, std::nullopt}, true, true},
    };
    for (const Case& c : cases) {
        SectionEditorState st = SteelState();
        if (!c.selected) st.SelezioneAcciaio = {};
        st.SezioneAcciaio.Name = "previous";
        EXPECT_EQ(CostruisciSezioneAcciaio(st, c.options, 1), c.built) << c.name;
        // The marker name survives exactly when the build was refused, so a refusal must leave the
        // old preview untouched.
        EXPECT_EQ(st.SezioneAcciaio.Name == "previous", !c.built) << c.name;
    }
}

TEST(CostruisciSezioneAcciaio, ASectionBackFromTheCheckerIsTakenAsItIs) {
    SectionEditorState st = SteelState();
    ActiveSection& s = st.SezioneAttiva;
    // A 1 in slot 12 marks a section that came back from the checker. The builder then reads the
    // active section and ignores the archive, the selected composition included: four profiles are
    // requested, yet one four-vertex outline comes out.
    s.ParametriSezione[12] = 1;
    s.NomeSezione = "2 x R 4x10-*";
    s.ResizeVertices(4);
    s.XSezione = {0, 0, 0, 8, 8};
    s.YSezione = {0, 0, 10, 10, 0};
    s.SetDimensions({{}, {1, 2, 1, 3}});
    s.DatiAcciaio.K = 4;
    // An 8 x 10 rectangle has other values than these, so finding them afterwards shows that they
    // are kept from the earlier preview, while area and the other inertia are recomputed from the
    // outline as 80 and 666.67.
    st.SezioneAcciaio.Iy = 123;
    st.SezioneAcciaio.J = 45;
    ASSERT_TRUE(CostruisciSezioneAcciaio(st, Composition(SteelComposition::Four), 1));
    const SteelPreview& p = st.SezioneAcciaio;
    EXPECT_EQ(p.Name, "2 x R 4x10-*");
    EXPECT_EQ(p.VertexCount, 4);
    EXPECT_EQ(p.SplitIndex, 5);
    EXPECT_DOUBLE_EQ(p.A, 80);
    EXPECT_NEAR(p.Ix, 8 * 1000 / 12.0, 1e-9);
    EXPECT_DOUBLE_EQ(p.Xc, 4);
    EXPECT_DOUBLE_EQ(p.Iy, 123);
    EXPECT_DOUBLE_EQ(p.J, 45);
    EXPECT_EQ(p.DatiAcciaio.K, 4);
    test::ExpectDimensionLines(p.Dimensions, {{}, {1, 2, 1, 3}}, "taken back");
}

// ----------------------------------------------------------------- precast

using test::Fixture;

// The archive's I section: flanges 60 x 10, web 20, height 100; its end
// section has 90-wide flanges.
SectionEditorState PrecastState() {
    test::ScratchFolder dir;
    dir.Write("ZURIVOV.CAP", Fixture("precast.cap"));
    SectionEditorState st;
    // ASSERT cannot be used in a function that returns a value. The scratch folder may go when the
    // function ends, as the archive is by then in memory.
    EXPECT_EQ(LeggiArchivioCAP(dir.Folder(), st.ArchivioCAP), ArchiveStatus::Read);
    st.SelezioneCAP = {1, 1, 1, 2, 2};
    return st;
}

// In order: the cut width, the slab's thickness and width, and whether each of the two slab sizes
// gets a dimension line. Zeros mean no cut and no slab.
PrecastOptions Cut(double w, double t = 0, double ws = 0, bool dimT = false, bool dimW = false) {
    return {w, t, ws, dimT, dimW};
}

TEST(TagliaSezione, CutsTheIToItsWebWidthAndMapsTheVertices) {
    std::vector<double> x{0, -30, -30, -10, -10, -30, -30, 30, 30, 10, 10, 30, 30};
    std::vector<double> y{0, 0, 10, 10, 90, 90, 100, 100, 90, 90, 10, 10, 0};
    std::int32_t n = 12;
    double w = 40;
    std::vector<std::int32_t> map;
    TagliaSezione(n, x, w, map, y);
    // The outline crosses x = ±20 eight times: once on each of the four inner flange edges and
    // twice along the top and the bottom. Those points join the 12 vertices, and the vertices
    // outside are moved onto the line.
    EXPECT_EQ(n, 20);
    EXPECT_EQ(w, 40);
    // Gives the new index of each old vertex, so dimension lines can follow the cut. Old vertex 3
    // becomes 4, for example, because a crossing is inserted between 2 and 3.
    EXPECT_EQ(map, (std::vector<std::int32_t>{0, 1, 2, 4, 5, 7, 8, 11, 12, 14, 15, 17, 18}));
    for (int i = 1; i <= n; ++i) EXPECT_LE(std::abs(x[i]), 20) << i;
    EXPECT_DOUBLE_EQ(x[1], -20);
    // The last crossing lies on the closing edge and falls on the moved vertex 1, so the cut
    // outline is already closed by a repeated point.
    EXPECT_DOUBLE_EQ(x[20], x[1]);
    EXPECT_DOUBLE_EQ(y[20], y[1]);
    EXPECT_NEAR(CaratteristicheSezione(n, x, y).A, 2 * 40 * 10 + 20 * 80, 1e-9);
}

TEST(TagliaSezione, NoCutWhenTheWidthIsZeroOrTooWide) {
    // A width equal to the outline's own counts as no cut. The width is also an output: 0, 60 and
    // 75 all come back as 60, and the map stays the identity.
    for (double width : {0.0, 60.0, 75.0}) {
        std::vector<double> x{0, -30, -25, 30}, y{0, 0, 10, 0};
        std::int32_t n = 3;
        double w = width;
        std::vector<std::int32_t> map;
        TagliaSezione(n, x, w, map, y);
        EXPECT_EQ(n, 3) << width;
        EXPECT_EQ(w, 60) << width;  // the full width, twice the largest |x|
        EXPECT_EQ(map, (std::vector<std::int32_t>{0, 1, 2, 3})) << width;
    }
}

// Area of the polygon inside the strip |x| <= w/2 by a fine midpoint sum of
// the horizontal lengths of the polygon, a reference independent of the cut.
double StripAreaByScanLines(const std::vector<double>& x, const std::vector<double>& y, int n, double w,
                            double y0, double y1) {
    const int steps = 200000;
    const double dy = (y1 - y0) / steps;
    double area = 0;
    for (int k = 0; k < steps; ++k) {
        const double yy = y0 + (k + 0.5) * dy;
        std::vector<double> xs;
        for (int i = 1; i <= n; ++i) {
            const int j = i == n ? 1 : i + 1;
            // Testing one end with <= and the other with its negation counts a vertex lying on the
            // scan line for one of its two edges only, and skips horizontal edges, so the division
            // never meets a zero height.
            if ((y[i] <= yy) != (y[j] <= yy)) xs.push_back(x[i] + (yy - y[i]) * (x[j] - x[i]) / (y[j] - y[i]));
        }
        std::sort(xs.begin(), xs.end());
        // Once sorted, crossings pair up as entry and exit, and each inside stretch is clipped to
        // the strip before it is added.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            const double a = std::max(xs[i], -w / 2), b = std::min(xs[i + 1], w / 2);
            if (b > a) area += (b - a) * dy;
        }
    }
    return area;
}

TEST(TagliaSezione, OutlinesNeedingMoreThanTwiceTheirVerticesAreCutWhole) {
    struct Case {
        const char* name;
        std::vector<double> x, y;
        int expectedCount;
    };
    // A plain rectangle wider than the cut already gains four crossings (8 > 2n - 1);
    // a sawtooth whose teeth reach past both lines gains two per tooth edge (3n - 6).
    Case rectangle{"rectangle", {0, -30, -30, 30, 30}, {0, 0, 10, 10, 0}, 8};
    Case saw{"sawtooth", {0}, {0}, 0};
    const int teeth = 8;
    for (int k = 0; k <= teeth; ++k) {
        saw.x.push_back(k % 2 == 0 ? -30 : 30);
        saw.y.push_back(5.0 * k);
    }
    // Back along the far left, so the teeth point right: clockwise with y up
    // once reversed; the cut does not mind the direction.
    saw.x.push_back(-40);
    saw.y.push_back(5.0 * teeth);
    saw.x.push_back(-40);
    saw.y.push_back(0);
    const int n = static_cast<int>(saw.x.size()) - 1;
    // Each of the eight slanted edges runs from -30 to 30 or back and crosses both lines, adding
    // two points: 11 + 16 = 27, against a bound of 2 x 11 - 1 = 21.
    saw.expectedCount = n + 2 * teeth;
    for (Case c : {rectangle, saw}) {
        std::int32_t count = static_cast<std::int32_t>(c.x.size()) - 1;
        // Confirms that the case really exceeds the bound; with a smaller outline the test would
        // pass without proving anything.
        ASSERT_GT(c.expectedCount, 2 * count - 1) << c.name;
        const double reference = StripAreaByScanLines(c.x, c.y, count, 40, 0, 40);
        std::vector<double> x = c.x, y = c.y;
        double w = 40;
        std::vector<std::int32_t> map;
        TagliaSezione(count, x, w, map, y);
        EXPECT_EQ(count, c.expectedCount) << c.name;
        EXPECT_EQ(x.size(), static_cast<std::size_t>(count) + 1) << c.name;
        for (int i = 1; i <= count; ++i) EXPECT_LE(std::abs(x[i]), 20) << c.name << " " << i;
        // The sawtooth runs counter-clockwise and gives a negative area, hence the absolute value.
        // The tolerance leaves room for the midpoint sum.
        EXPECT_NEAR(std::abs(CaratteristicheSezione(count, x, y).A), reference, 1e-3) << c.name;
    }
}

TEST(CostruisciSezioneCAP, CutToTheWebAndGivenASlab) {
    SectionEditorState st = PrecastState();
    ASSERT_TRUE(CostruisciSezioneCAP(st, Cut(40), 1));
    const PrecastPreview& cut = st.SezioneCAP;
    EXPECT_EQ(cut.VertexCount, 20);
    EXPECT_EQ(cut.SplitIndex, 21);
    EXPECT_NEAR(cut.A, 2 * 40 * 10 + 20 * 80, 1e-9);
    test::ExpectDimensionLines(cut.Dimensions, {{}, {1, 18, 1, 5}, {8, 11, 0, -5}}, "cut");

    st = PrecastState();
    ASSERT_TRUE(CostruisciSezioneCAP(st, Cut(40, 5, 80, true, true), 1));
    const PrecastPreview& p = st.SezioneCAP;
    EXPECT_EQ(p.Name, "I 100 testata");
    EXPECT_EQ(p.VertexCount, 25);
    EXPECT_EQ(p.SplitIndex, 21);
    // The slab is a closed rectangle of five points on top of the section at y = 100. It starts
    // right after vertex 20, which already closes the cut outline.
    EXPECT_EQ(std::vector<double>(p.X.begin() + 21, p.X.end()), (std::vector<double>{-40, -40, 40, 40, -40}));
    EXPECT_EQ(std::vector<double>(p.Y.begin() + 21, p.Y.end()), (std::vector<double>{100, 105, 105, 100, 100}));
    test::ExpectDimensionLines(p.Dimensions, {{}, {1, 18, 1, 5}, {8, 11, 0, -5}, {21, 22, 1, 5}, {22, 23, 0, 5}}, "slab");
    const double a = 2400 + 80 * 5;
    EXPECT_NEAR(p.A, a, 1e-9);
    EXPECT_NEAR(p.A, 2800, 1e-9);
    // The centroid is (120000 + 41000) / 2800 = 57.5. It is the telling value here, because the
    // uncut span of the archive also has an area of 2800.
    EXPECT_NEAR(p.Yc, (2400 * 50 + 400 * 102.5) / a, 1e-9);
    EXPECT_NEAR(p.H, 105, 1e-12);
    EXPECT_NEAR(p.B, 80, 1e-12);
    EXPECT_DOUBLE_EQ(p.Ct, 150000);  // not recomputed
    EXPECT_DOUBLE_EQ(st.DatiSezioneCAP.DatiMaschera[5], 240);  // not adjusted
    EXPECT_EQ(p.Notes.size(), 3u);
    EXPECT_EQ(p.ExtraText, "vincolo");
    // The end section gets the same cut and slab.
    const PrecastPreview& e = st.TestataCAP;
    EXPECT_EQ(e.VertexCount, 25);
    EXPECT_NEAR(e.A, 2800, 1e-9);
    test::ExpectDimensionLines(e.Dimensions, {{}, {1, 18, 1, -5}, {21, 22, 1, 5}, {22, 23, 0, 5}}, "end slab");
}

TEST(CostruisciSezioneCAP, WithoutACutTheEndSectionIsCutToTheSpanWidth) {
    SectionEditorState st = PrecastState();
    // For a width of 0 the cut function hands back the full span width, 60, and the wider end
    // section comes out at that width too.
    ASSERT_TRUE(CostruisciSezioneCAP(st, Cut(0, 5, 80), 1));
    const PrecastPreview& p = st.SezioneCAP;
    // Without a cut the outline does not repeat its first point, so a closing vertex is added
    // before the five slab points: 12 + 1 + 5 = 18.
    EXPECT_EQ(p.VertexCount, 18);  // vertex 13 closes the outline, the slab is 14..18
    EXPECT_EQ(p.SplitIndex, 13);
    EXPECT_DOUBLE_EQ(p.X[13], -30);
    EXPECT_DOUBLE_EQ(p.X[14], -40);
    EXPECT_NEAR(p.A, 2 * 60 * 10 + 20 * 80 + 400, 1e-9);
    test::ExpectDimensionLines(p.Dimensions, {{}, {1, 12, 1, 5}, {6, 7, 0, -5}}, "no cut, no slab dims");
    // The 90-wide end section is cut to the span's 60.
    const PrecastPreview& e = st.TestataCAP;
    EXPECT_NEAR(e.B, 80, 1e-12);  // the slab is wider
    double widest = 0;
    // Stops before the split index, because the slab points at x = ±40 would hide the width of the
    // section itself.
    for (int i = 1; i < e.SplitIndex; ++i) widest = std::max(widest, std::abs(e.X[i]));
    EXPECT_DOUBLE_EQ(widest, 30);
    EXPECT_NEAR(e.A, 2 * 60 * 10 + 20 * 80 + 400, 1e-9);
}

TEST(CostruisciSezioneCAP, ScalesTheOutlineButNotTheRecord) {
    SectionEditorState st = PrecastState();
    st.SelezioneCAP = {1, 1, 2, 3, 1};
    ASSERT_TRUE(CostruisciSezioneCAP(st, Cut(0), 10));
    const PrecastPreview& p = st.SezioneCAP;
    EXPECT_EQ(p.Name, "T 80");
    EXPECT_EQ(p.Variants, 1);
    EXPECT_EQ(p.VertexCount, 4);
    EXPECT_DOUBLE_EQ(p.X[1], -100);
    EXPECT_NEAR(p.A, 20 * 80 * 100, 1e-6);
    // The outline is a 20 x 80 rectangle, which the factor 10 turns into 200 x 800.
    EXPECT_NEAR(p.Jx, 200.0 * std::pow(800, 3) / 12, 1e-3);
    EXPECT_DOUBLE_EQ(p.Ct, 50000 * 1e4);
    EXPECT_DOUBLE_EQ(st.DatiSezioneCAP.DatiMaschera[1], 1);
    EXPECT_DOUBLE_EQ(st.DatiSezioneCAP.DatiMaschera[5], 5);
}

TEST(CostruisciSezioneCAP, RefusesEntriesThatAreNotNumbers) {
    SectionEditorState st = PrecastState();
    st.SezioneCAP.Name = "previous";
    EXPECT_FALSE(CostruisciSezioneCAP(st, {std::nullopt, 0.0, 0.0}, 1));
    EXPECT_FALSE(CostruisciSezioneCAP(st, {40.0, std::nullopt, 0.0}, 1));
    EXPECT_FALSE(CostruisciSezioneCAP(st, {40.0, 0.0, std::nullopt}, 1));
    EXPECT_EQ(st.SezioneCAP.Name, "previous");
    // Without a selection nothing is read and the preview stays.
    st.SelezioneCAP = {};
    // The selection is looked at before the entries, so three missing numbers do no harm here.
    // Unlike the steel builder, this one returns true when nothing is selected.
    EXPECT_TRUE(CostruisciSezioneCAP(st, {std::nullopt, std::nullopt, std::nullopt}, 1));
    EXPECT_EQ(st.SezioneCAP.Name, "previous");
}

TEST(CostruisciSezioneCAP, ASectionBackFromTheCheckerIsNeitherCutNorGivenASlab) {
    SectionEditorState st = PrecastState();
    ActiveSection& s = st.SezioneAttiva;
    GeneraRettangolo(s, 30, 60);
    s.NomeSezione = "I 100 testata-*";
    s.ParametriSezione[12] = 1;
    s.ParametriSezione[6] = 1;
    s.ParametriSezione[3] = 1;
    // Slot 9 carries the split index, as the two tests of applying a preview also show, and it
    // must match the four vertices of this rectangle.
    s.ParametriSezione[9] = 5;
    s.Ct = 777;
    s.DatiSezione.DatiMaschera[1] = 42;
    // A cut of 10 and an 80-wide slab are requested on purpose: the result must still be the plain
    // 30 x 60 rectangle, area 1800, with the record taken from the active section.
    ASSERT_TRUE(CostruisciSezioneCAP(st, Cut(10, 5, 80, true, true), 1));
    const PrecastPreview& p = st.SezioneCAP;
    EXPECT_EQ(p.Name, "I 100 testata-*");
    EXPECT_EQ(p.VertexCount, 4);
    EXPECT_EQ(p.SplitIndex, 5);
    EXPECT_NEAR(p.A, 1800, 1e-9);
    EXPECT_NEAR(p.Jx, 30 * std::pow(60, 3) / 12, 1e-6);
    EXPECT_DOUBLE_EQ(p.Ct, 777);
    EXPECT_EQ(p.Dimensions.size(), 3u);
    EXPECT_DOUBLE_EQ(st.DatiSezioneCAP.DatiMaschera[1], 42);
}

TEST(ApplySteelPreview, TheSectionTakesThePreviewAndThePageSettings) {
    SectionEditorState st = SteelState();
    st.RotazioneAcciaio = std::numbers::pi;
    st.SpecchioAcciaio = true;
    const SteelOptions options{SteelComposition::SideBySide, 10, std::nullopt};
    ASSERT_TRUE(CostruisciSezioneAcciaio(st, options, 1));
    // A leftover level count from an earlier precast section; applying a steel preview must clear
    // it.
    st.SezioneAttiva.DatiSezione.NLivelliMaschera = 3;
    ApplySteelPreview(st, options, suite::Materiale{2.1e6, 0.3, 7.85e-3, 1.2e-5});
    const ActiveSection& s = st.SezioneAttiva;
    const SteelPreview& p = st.SezioneAcciaio;
    EXPECT_EQ(s.TipoSezione, 8);
    EXPECT_EQ(s.NomeSezione, "2 x R 4x10");
    EXPECT_EQ(s.NVerticiSezione, p.VertexCount);
    EXPECT_EQ(s.XSezione, p.X);
    EXPECT_EQ(s.Dimensions(), p.Dimensions);
    EXPECT_DOUBLE_EQ(s.InerziaY, p.Iy);
    EXPECT_DOUBLE_EQ(s.InerziaTorsionale, 2 * J);
    EXPECT_DOUBLE_EQ(s.Ct, J);
    EXPECT_DOUBLE_EQ(s.ModuloElastico, 2.1e6);
    EXPECT_EQ(s.DatiSezione.NLivelliMaschera, 0);
    EXPECT_EQ(s.DatiAcciaio.K, 3);
    // Slots 3 to 5 keep the rotation, the mirror flag and the first gap, slot 6 is 0 because the
    // second gap has no number, and slot 9 is the split index, 11. Slot 12 stays 0, so the section
    // does not count as back from the checker.
    const std::array<double, 13> expected{0, 3, 1, std::numbers::pi, 1, 10, 0, 0, 0, 11, 0, 0, 0};
    EXPECT_EQ(s.ParametriSezione, expected);
}

TEST(ApplyPrecastPreview, TheSectionTakesTheSpanPreviewAndItsRecord) {
    SectionEditorState st = PrecastState();
    ASSERT_TRUE(CostruisciSezioneCAP(st, Cut(40), 1));
    // Steel data left from an earlier section, which must be back at its defaults after a precast
    // preview is applied.
    st.SezioneAttiva.DatiAcciaio.K = 2;
    // The cut width is passed again and lands in slot 2, so it should be the width the preview was
    // built with.
    ApplyPrecastPreview(st, 40, suite::Materiale{3e5, 0.2, 2.5e-3, 1e-5});
    const ActiveSection& s = st.SezioneAttiva;
    EXPECT_EQ(s.TipoSezione, 11);
    EXPECT_EQ(s.NomeSezione, "I 100 testata");
    EXPECT_EQ(s.NVerticiSezione, 20);
    EXPECT_DOUBLE_EQ(s.ParametriSezione[9], 21);
    EXPECT_DOUBLE_EQ(s.ParametriSezione[1], 2);
    EXPECT_DOUBLE_EQ(s.ParametriSezione[2], 40);
    EXPECT_DOUBLE_EQ(s.ParametriSezione[3], 2);
    EXPECT_NEAR(s.AreaSezione, 2400, 1e-9);
    EXPECT_DOUBLE_EQ(s.InerziaTorsionale, 300000);
    EXPECT_DOUBLE_EQ(s.Ct, 150000);
    EXPECT_EQ(s.DatiAcciaio.K, 0);
    EXPECT_DOUBLE_EQ(s.DatiAcciaio.R2, 1);
    EXPECT_EQ(s.DatiSezione.NLivelliMaschera, 2);
    EXPECT_EQ(s.DatiSezione.XForo[1], (std::vector<double>{0, -10, 0, 10}));
    // The note count leaves out element 0, so the preview's list of size 3 gives 2.
    EXPECT_EQ(s.NNoteSezione, 2);
    EXPECT_EQ(s.NoteTesto[1], "prima nota");
    EXPECT_DOUBLE_EQ(s.CoeffPoisson, 0.2);
}

}  // namespace
}  // namespace sections
