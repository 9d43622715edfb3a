// Section rings cut by the plane of the longitudinal view.
#include "kolv/views/ContorniVistaLongitudinale.h"

#include "tests/kolv/geometry/geometria_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace kolv {
namespace {

using Punti = std::vector<std::pair<double, double>>;

// Builds the 1-based arrays the cut expects: element 0 is a dummy, so vertex k sits at index k.
// The start vertex is rotated by inizio, which describes the same polygon from another corner;
// with 12 vertices and inizio 8, the fifth one pushed is anello[0].
ContornoTagliato Taglia(const Punti& anello, double c, int inizio = 0) {
    const int n = static_cast<int>(anello.size());
    std::vector<double> y{0.0}, z{0.0};
    for (int k = 0; k < n; ++k) {
        const auto& pt = anello[static_cast<std::size_t>((k + inizio) % n)];
        y.push_back(pt.first);
        z.push_back(pt.second);
    }
    ContornoTagliato u;
    TagliaContornoLongitudinale(n, y, z, c, u, nullptr);
    return u;
}

// Reads vertices 1 to N and skips the dummy at 0. Closing vertices are kept, so a ring split into
// pieces shows the repeated points too.
Punti Uscita(const ContornoTagliato& u) {
    Punti p;
    for (int k = 1; k <= u.N; ++k) p.emplace_back(u.Y[k], u.Z[k]);
    return p;
}

// A flag at k belongs to the edge from vertex k to vertex k + 1, not to a vertex.
std::vector<int> Tagli(const ContornoTagliato& u) {
    std::vector<int> t;
    for (int k = 1; k < static_cast<int>(u.Taglio.size()); ++k)
        if (u.Taglio[k]) t.push_back(k);
    return t;
}

TEST(TaglioLongitudinale, RectangleCutOnAndBeyondItsSides) {
    const Punti rettangolo = {{0, 1}, {2, 1}, {2, 0}, {0, 0}};
    ContornoTagliato u = Taglia(rettangolo, 1);
    EXPECT_EQ(Uscita(u), (Punti{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
    // The kept part runs (0,1), (1,1), (1,0), (0,0); edge 2, from (1,1) to (1,0), is the one made
    // by the plane.
    EXPECT_EQ(Tagli(u), std::vector<int>{2});
    // Vertices on the plane count as beyond it.
    u = Taglia(rettangolo, 2);
    EXPECT_EQ(Uscita(u), (Punti{{0, 1}, {2, 1}, {2, 0}, {0, 0}}));
    EXPECT_EQ(Tagli(u), std::vector<int>{2});
    // A ring wholly on one side comes back whole with no cut edge, even at -1, where all of it
    // lies beyond the plane.
    for (double c : {3.0, -1.0}) {
        u = Taglia(rettangolo, c);
        EXPECT_EQ(Uscita(u), rettangolo) << c;
        EXPECT_TRUE(Tagli(u).empty());
    }
    // A counter-clockwise ring is reversed before the cut.
    u = Taglia({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 1);
    EXPECT_EQ(u.N, 4);
    EXPECT_EQ(Tagli(u).size(), 1u);
}

TEST(TaglioLongitudinale, ISectionFallsIntoTwoClosedFlangePieces) {
    // Flanges 60 wide and 10 deep, web 5 wide, 100 high; the plane at Y = -5
    // keeps the left halves of the two flanges.
    const Punti sezioneI = {{-30, 0},  {-30, 10}, {-2.5, 10}, {-2.5, 90}, {-30, 90}, {-30, 100},
                            {30, 100}, {30, 90},  {2.5, 90},  {2.5, 10},  {30, 10},  {30, 0}};
    const Punti basso = {{-30, 0}, {-30, 10}, {-5, 10}, {-5, 0}};
    const Punti alto = {{-30, 90}, {-30, 100}, {-5, 100}, {-5, 90}};
    // Starts 0 and 1 are kept vertices, 6 and 8 are beyond the plane.
    for (int inizio : {0, 1, 6, 8}) {  // rings starting on either side of the plane
        const ContornoTagliato u = Taglia(sezioneI, -5, inizio);
        const Punti out = Uscita(u);
        // Two pieces, each closed on its first vertex.
        ASSERT_EQ(out.size(), 10u) << inizio;
        EXPECT_EQ(out[0], out[4]) << inizio;
        EXPECT_EQ(out[5], out[9]) << inizio;
        // Each piece takes five entries, four corners and the repeated first one, which is dropped
        // here so that every corner can be counted once.
        const std::vector<Punti> pezzi = {Punti(out.begin(), out.begin() + 4), Punti(out.begin() + 5, out.end() - 1)};
        for (const Punti* atteso : {&basso, &alto}) {
            bool trovato = false;
            for (const Punti& pezzo : pezzi) {
                bool stessi = true;
                // Corners are matched in any order, because the first vertex of a piece depends on
                // where the ring started.
                for (const auto& angolo : *atteso) stessi = stessi && std::count(pezzo.begin(), pezzo.end(), angolo) == 1;
                trovato = trovato || stessi;
            }
            EXPECT_TRUE(trovato) << inizio;
        }
        // One cut edge per piece, on the plane.
        const std::vector<int> tagli = Tagli(u);
        ASSERT_EQ(tagli.size(), 2u) << inizio;
        for (int k : tagli) {
            // Reading k + 1 needs no wrap-around, since the closing vertex follows the last
            // corner.
            EXPECT_EQ(u.Y[k], -5);
            EXPECT_EQ(u.Y[k + 1], -5);
        }
    }
}

TEST(TaglioLongitudinale, GlobalOutlinesAreShiftedByTheOrigins) {
    auto progetto = std::make_unique<ProgettoKOLV>();
    ProgettoKOLV& p = *progetto;
    test::SegmentoRettangolare(p, 1, 1, 0, 1000, 30, 60);
    p.OrigineAssiPref[1] = {0, 10, 5};
    test::Soletta(p);
    p.OrigineAssiGetto[1] = {0, 0, 2};
    ContorniVistaLongitudinale contorni;
    int chiamate = 0;
    PoligoniGlobali(p, 10, contorni,
                    [&](int n, std::span<const double>, std::span<const double>, std::span<const char>, double e,
                        double f, std::vector<int>& lati) {
                        ++chiamate;
                        EXPECT_EQ(e, 0);
                        EXPECT_EQ(f, 1);
                        // Stands in for the caller's side data: n + 1 entries, 1-based like the
                        // vertices. Four vertices give the five entries checked below.
                        lati.assign(static_cast<std::size_t>(n) + 1, 7);
                    });
    EXPECT_EQ(chiamate, 2);
    const ContornoTagliato& trave = contorni.Pref[1][1];
    // Locally the plane is at Y = 0: the left half, moved by the origin.
    EXPECT_EQ(Uscita(trave), (Punti{{-5, 5}, {-5, 65}, {10, 65}, {10, 5}}));
    EXPECT_EQ(trave.Lati.size(), 5u);
    const ContornoTagliato& getto = contorni.Getto[1][1];
    // The slab has its own origin, raised by 2 and not moved sideways, so the plane stays at 10
    // and cuts Y from -50 to 10.
    EXPECT_EQ(Uscita(getto), (Punti{{-50, 62}, {-50, 72}, {10, 72}, {10, 62}}));
}

}  // namespace
}  // namespace kolv
