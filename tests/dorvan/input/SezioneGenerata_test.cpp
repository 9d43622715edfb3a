// The generated outline taken into the check: the split into the two casts,
// the dimension lines renumbered on them, the concrete's tension.
#include <gtest/gtest.h>

#include <vector>

#include "dorvan/input/SezioneGenerata.h"

namespace dorvan {
namespace {

using sections::DimensionLine;

/// An outline of n vertices at (10 i, 100 + i), split at `giunto`.
sections::SectionEditorState Contorno(int n, double giunto, int tipo = 1) {
    sections::SectionEditorState stato;
    sections::ActiveSection& a = stato.SezioneAttiva;
    a.TipoSezione = tipo;
    // Vertices count from 1, so the arrays must reach index n before the loop writes to them.
    a.ResizeVertices(n);
    for (int i = 1; i <= n; ++i) {
        a.XSezione[static_cast<std::size_t>(i)] = 10.0 * i;
        a.YSezione[static_cast<std::size_t>(i)] = 100.0 + i;
    }
    // Parameter 9 carries the joint as a real number, which is why cases can pass 2.6 or -3.
    a.ParametriSezione[9] = giunto;
    return stato;
}

struct Punto {
    double x, y;
};

// The expected lists count from 0 and the check's arrays from 1, hence i + 1. The count assertions
// come first so that the loops don't compare stale vertices; when one fails it leaves this helper
// only, and the calling test goes on.
void VerticiAttesi(const DatiVerifica& v, const std::vector<Punto>& sez1, const std::vector<Punto>& sez2) {
    ASSERT_EQ(v.NVerticiSez1, static_cast<int>(sez1.size()));
    ASSERT_EQ(v.NVerticiSez2, static_cast<int>(sez2.size()));
    for (std::size_t i = 0; i < sez1.size(); ++i) {
        EXPECT_EQ(v.XVerticiSez1[i + 1], sez1[i].x) << "section 1 vertex " << i + 1;
        EXPECT_EQ(v.YVerticiSez1[i + 1], sez1[i].y) << "section 1 vertex " << i + 1;
    }
    for (std::size_t i = 0; i < sez2.size(); ++i) {
        EXPECT_EQ(v.XVerticiSez2[i + 1], sez2[i].x) << "section 2 vertex " << i + 1;
        EXPECT_EQ(v.YVerticiSez2[i + 1], sez2[i].y) << "section 2 vertex " << i + 1;
    }
}

// Vertices below the joint go to section 1 with their own numbers; those above it go to section 2
// as vertex minus joint, so with joint 3 vertex 4 becomes 1. The joint is first rounded and held
// to 0 .. n + 1, the two ends that leave one section empty.
TEST(PrendiSezioneGenerata, SplitsTheVerticesAtTheJoint) {
    struct Caso {
        const char* nome;
        double giunto;
        std::vector<Punto> sez1, sez2;
    };
    // Five vertices at (10, 101) .. (50, 105).
    const Caso casi[] = {
        {"joint 3: 1-2 and 4-5, vertex 3 in neither", 3, {{10, 101}, {20, 102}}, {{40, 104}, {50, 105}}},
        {"joint 2.6 rounds to 3", 2.6, {{10, 101}, {20, 102}}, {{40, 104}, {50, 105}}},
        {"joint 1: all but the first in section 2", 1, {}, {{20, 102}, {30, 103}, {40, 104}, {50, 105}}},
        {"joint 6 (n + 1): all in section 1", 6, {{10, 101}, {20, 102}, {30, 103}, {40, 104}, {50, 105}}, {}},
        {"joint past the end counts as n + 1", 40, {{10, 101}, {20, 102}, {30, 103}, {40, 104}, {50, 105}}, {}},
        {"joint 0: all in section 2", 0, {}, {{10, 101}, {20, 102}, {30, 103}, {40, 104}, {50, 105}}},
        {"a joint below 0 counts as 0", -3, {}, {{10, 101}, {20, 102}, {30, 103}, {40, 104}, {50, 105}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiVerifica v;
        v.NVerticiSez1 = v.NVerticiSez2 = 7;  // an older outline, replaced
        PrendiSezioneGenerata(Contorno(5, c.giunto), v);
        VerticiAttesi(v, c.sez1, c.sez2);
    }
}

TEST(PrendiSezioneGenerata, KeepsTheShapeForTheNextGeneration) {
    // Joint 5 is n + 1 for four vertices, so the split plays no part here.
    sections::SectionEditorState stato = Contorno(4, 5, 7);
    stato.SezioneAttiva.NomeSezione = "T rovescia";
    // Slot 9 is skipped because it holds the joint; it must come back as 5.0, not as 1.5 * 9 =
    // 13.5.
    for (int i = 1; i <= NumeroParametriGenerazione; ++i)
        if (i != 9) stato.SezioneAttiva.ParametriSezione[static_cast<std::size_t>(i)] = 1.5 * i;
    DatiVerifica v;
    PrendiSezioneGenerata(stato, v);
    EXPECT_EQ(v.GenerazioneSez1.Tipo, 7);
    EXPECT_EQ(v.GenerazioneSez1.Nome, "T rovescia");
    for (int i = 1; i <= NumeroParametriGenerazione; ++i)
        EXPECT_EQ(v.GenerazioneSez1.Parametri[static_cast<std::size_t>(i)], i == 9 ? 5.0 : 1.5 * i) << i;
}

TEST(PrendiSezioneGenerata, RenumbersTheDimensionLinesOnTheTwoSections) {
    // Six vertices, joint 4: section 1 holds 1..3, section 2 holds 5, 6 as 1, 2.
    sections::SectionEditorState stato = Contorno(6, 4);
    // The empty first element fills index 0, as lines are counted from 1.
    stato.SezioneAttiva.SetDimensions({{},
                                       {1, 3, 0, 12.5},   // both on section 1
                                       {2, 5, 1, -4.0},   // across the joint
                                       {4, 6, 2, 3.0},    // on the joint: dropped
                                       {6, 5, 0, 7.0},    // both on section 2
                                       {3, 4, 1, 1.0}});  // on the joint: dropped
    DatiVerifica v;
    // A count left by an older outline, which must be replaced and not added to.
    v.NQuotature = 9;
    PrendiSezioneGenerata(stato, v);
    const Quotatura attese[] = {
        {1, 1, 3, 1, 0, 12.5},
        {2, 1, 1, 6, 1, -4.0},
        {2, 6, 1, 6, 0, 7.0},
    };
    ASSERT_EQ(v.NQuotature, 3);
    for (int q = 1; q <= 3; ++q) EXPECT_EQ(v.Quotature[static_cast<std::size_t>(q)], attese[q - 1]) << q;
}

TEST(PrendiSezioneGenerata, KeepsAtMostTheLinesTheCheckHolds) {
    // Joint 4 is n + 1, so no line is dropped for touching the joint and only the limit can
    // shorten the list.
    sections::SectionEditorState stato = Contorno(3, 4);
    std::vector<DimensionLine> quote(1);
    // The offset equals the line's number, so the last slot shows that the first MaxQuotature
    // lines are kept and the surplus at the end is cut.
    for (int q = 1; q <= MaxQuotature + 5; ++q) quote.push_back({1, 2, 0, static_cast<double>(q)});
    stato.SezioneAttiva.SetDimensions(quote);
    DatiVerifica v;
    PrendiSezioneGenerata(stato, v);
    ASSERT_EQ(v.NQuotature, MaxQuotature);
    EXPECT_EQ(v.Quotature[static_cast<std::size_t>(MaxQuotature)].Offset, static_cast<double>(MaxQuotature));
}

TEST(PrendiSezioneGenerata, TakesTheEndSectionForKind11WithParameter6Equal2) {
    sections::SectionEditorState stato = Contorno(4, 3, 11);
    stato.SezioneAttiva.ParametriSezione[6] = 2;
    // Index 0 is a filler again. The negative x values cannot be mistaken for the outline's own 10
    // .. 40.
    stato.XTestata = {0, -1, -2, -3, -4};
    stato.YTestata = {0, 5, 6, 7, 8};
    // The outline's own line must give way to the end section's two.
    stato.SezioneAttiva.SetDimensions({{}, {1, 2, 0, 99.0}});
    stato.NQuoteTestata = 2;
    stato.QuotaVerticeITestata = {0, 1, 2};
    stato.QuotaVerticeJTestata = {0, 4, 3};
    stato.QuotaTipoTestata = {0, 1, 0};
    stato.QuotaScostamentoTestata = {0, 2.5, 8.0};
    DatiVerifica v;
    PrendiSezioneGenerata(stato, v);
    // The joint splits the end section by the same rule: with joint 3, vertices 1 and 2 go to
    // section 1 and vertex 4 becomes vertex 1 of section 2.
    VerticiAttesi(v, {{-1, 5}, {-2, 6}}, {{-4, 8}});
    ASSERT_EQ(v.NQuotature, 1);  // 2-3 ends on the joint
    EXPECT_EQ(v.Quotature[1], (Quotatura{1, 1, 1, 6, 1, 2.5}));

    // Another sixth parameter keeps the outline itself.
    stato.SezioneAttiva.ParametriSezione[6] = 1;
    // The same check is used again, so this also shows that a second call replaces the vertices
    // and lines of the first.
    PrendiSezioneGenerata(stato, v);
    VerticiAttesi(v, {{10, 101}, {20, 102}}, {{40, 104}});
    ASSERT_EQ(v.NQuotature, 1);
    EXPECT_EQ(v.Quotature[1], (Quotatura{1, 1, 2, 1, 0, 99.0}));
}

TEST(PrendiSezioneGenerata, LetsSection1ResistTensionForKinds8And10And11) {
    struct Caso {
        int tipo;
        bool trazione;
    };
    const Caso casi[] = {{0, false}, {1, false}, {7, false}, {8, true},  {9, false},
                         {10, true}, {11, true}, {12, false}};
    for (const Caso& c : casi) {
        // Both earlier values are tried because the flag must be cleared for the other kinds as
        // well as set for these three; a call that only set it would pass with false alone.
        for (const bool prima : {false, true}) {
            DatiVerifica v;
            v.MaterialeSez1.ReagenteTrazione = prima;
            PrendiSezioneGenerata(Contorno(3, 4, c.tipo), v);
            EXPECT_EQ(v.MaterialeSez1.ReagenteTrazione, c.trazione) << "kind " << c.tipo << ", before " << prima;
        }
    }
}

TEST(PrendiSezioneGenerata, LeavesTheCheckAsItWasWhenTheOutlineDoesNotFit) {
    DatiVerifica v;
    v.NVerticiSez1 = 2;
    v.XVerticiSez1[1] = 3.0;
    v.GenerazioneSez1.Tipo = 4;
    const DatiVerifica prima = v;
    // Split at 3, the parts would count just 2 and MaxVertici - 2 vertices, so the limit holds for
    // the whole outline. Kind 8 would also change the tension flag and the stored kind, so
    // comparing the whole check shows that the refusal comes before anything is written.
    PrendiSezioneGenerata(Contorno(MaxVertici + 1, 3, 8), v);
    EXPECT_TRUE(v == prima);
    // The largest outline that fits is taken.
    PrendiSezioneGenerata(Contorno(MaxVertici, MaxVertici + 1, 8), v);
    ASSERT_EQ(v.NVerticiSez1, MaxVertici);
    EXPECT_EQ(v.XVerticiSez1[MaxVertici], 10.0 * MaxVertici);
}

}  // namespace
}  // namespace dorvan
