#include "sections/ZurivovDatiSezione.h"

#include <gtest/gtest.h>

#include "foundation/TxtFls.h"
#include "sections_helpers.h"

namespace sections {
namespace {

using test::Lines;
using test::ScratchFolder;

TdatiKOLV TwoLevelRecord() {
    TdatiKOLV d;
    for (int i = 1; i <= 10; ++i) d.DatiMaschera[i] = 1.5 * i;
    d.NLivelliMaschera = 2;
    d.NForiLivello = {0, 3, 0};
    d.YLivello = {0, 5, 12.5};
    d.XForo = {{0}, {0, -10, 0, 10}, {0}};
    d.ChiusuraMaschera = 7;
    return d;
}

TdatiKOLV ReadRecord(const ScratchFolder& dir, std::string_view bytes, TdatiKOLV start = {}) {
    const std::string path = dir.Write("record.txt", bytes);
    suite::FileTesto f(path);
    f.ApriTesto();
    LeggiDatiSezione(f, start);
    return start;
}

TEST(SectionRecordText, IsWrittenLineByLineWithEmptySkippedLines) {
    ScratchFolder dir;
    {
        suite::ScritturaTesto w(dir.Path("out.txt"));
        WriteSectionRecord(w, TwoLevelRecord());
        w.Conferma();
    }
    const std::string expected = Lines({
        " 1.50000000000000E+0000  3.00000000000000E+0000  4.50000000000000E+0000  6.00000000000000E+0000",
        " 7.50000000000000E+0000",
        "", "", "",
        " 9.00000000000000E+0000  1.05000000000000E+0001  1.20000000000000E+0001  1.35000000000000E+0001",
        " 1.50000000000000E+0001",
        "", "", "",
        "2",
        "3  5.00000000000000E+0000 -1.00000000000000E+0001  0.00000000000000E+0000  1.00000000000000E+0001 ",
        "0  1.25000000000000E+0001 ",
        "7",
    });
    EXPECT_EQ(dir.Read("out.txt"), expected);
}

TEST(SectionRecordText, ReadsBackWhatWasWrittenAndStopsAfterTheRecord) {
    ScratchFolder dir;
    {
        suite::ScritturaTesto w(dir.Path("out.txt"));
        WriteSectionRecord(w, TwoLevelRecord());
        w.ScriviRiga("next");
        w.Conferma();
    }
    suite::FileTesto f(dir.Path("out.txt"));
    f.ApriTesto();
    TdatiKOLV d;
    LeggiDatiSezione(f, d);
    EXPECT_EQ(f.LeggiRiga(), "next");
    const TdatiKOLV e = TwoLevelRecord();
    EXPECT_EQ(d.DatiMaschera, e.DatiMaschera);
    EXPECT_EQ(d.NLivelliMaschera, 2);
    EXPECT_EQ(d.NForiLivello, e.NForiLivello);
    EXPECT_EQ(d.YLivello, e.YLivello);
    EXPECT_EQ(d.XForo, e.XForo);
    EXPECT_EQ(d.ChiusuraMaschera, 7);
}

TEST(LeggiDatiSezione, RecordWithoutLevelsGivesArraysOfLengthOne) {
    ScratchFolder dir;
    TdatiKOLV start = TwoLevelRecord();
    const TdatiKOLV d = ReadRecord(dir, Lines({"1 2 3 4", "5", "", "", "", "6 7 8 9", "10", "", "", "",
                                                "0", "-3"}), start);
    EXPECT_EQ(d.NLivelliMaschera, 0);
    EXPECT_EQ(d.NForiLivello.size(), 1u);
    EXPECT_EQ(d.YLivello.size(), 1u);
    EXPECT_EQ(d.XForo.size(), 1u);
    EXPECT_EQ(d.ChiusuraMaschera, -3);
    EXPECT_DOUBLE_EQ(d.DatiMaschera[10], 10);
}

TEST(LeggiDatiSezione, EmptyFifthAndTenthLinesKeepThePreviousValues) {
    struct Case {
        const char* name;
        std::string_view line2, line7;
        double expected5, expected10;
    };
    const Case cases[] = {
        {"both empty", "", "", 55, 110},
        {"blanks only", "   ", " ", 55, 110},
        {"both given", "5", "10.5", 5, 10.5},
        {"text after the number", "5 uk", "2.5E1 end", 5, 25},
    };
    ScratchFolder dir;
    for (const Case& c : cases) {
        TdatiKOLV start;
        start.DatiMaschera[5] = 55;
        start.DatiMaschera[10] = 110;
        const TdatiKOLV d = ReadRecord(
            dir, Lines({"1 2 3 4", c.line2, "", "", "", "6 7 8 9", c.line7, "", "", "", "0", "0"}), start);
        EXPECT_DOUBLE_EQ(d.DatiMaschera[5], c.expected5) << c.name;
        EXPECT_DOUBLE_EQ(d.DatiMaschera[10], c.expected10) << c.name;
        EXPECT_DOUBLE_EQ(d.DatiMaschera[9], 9) << c.name;
    }
}

TEST(LeggiDatiSezione, LevelsWithoutHolesAndAbscissaeOnTheNextLine) {
    ScratchFolder dir;
    const TdatiKOLV d = ReadRecord(dir, Lines({"1 2 3 4 ignored", "5", "x", "y", "z", "6 7 8 9", "10",
                                                "", "", "", "3", "0 4.5 ", "2 9 -7", "7 trailing", "4 11 1 2",
                                                " 3 4", "12"}));
    ASSERT_EQ(d.NLivelliMaschera, 3);
    EXPECT_EQ(d.NForiLivello, (std::vector<std::int32_t>{0, 0, 2, 4}));
    EXPECT_EQ(d.YLivello, (std::vector<double>{0, 4.5, 9, 11}));
    EXPECT_EQ(d.XForo[1].size(), 1u);
    EXPECT_EQ(d.XForo[2], (std::vector<double>{0, -7, 7}));
    EXPECT_EQ(d.XForo[3], (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(d.ChiusuraMaschera, 12);
}

TEST(LeggiDatiSezione, FaultsThrowTheirIoCode) {
    struct Case {
        const char* name;
        std::string bytes;
        int code;
        std::int32_t levelsKept;
    };
    const std::string head = Lines({"1 2 3 4", "5", "", "", "", "6 7 8 9", "10", "", "", ""});
    const Case cases[] = {
        {"bad real", Lines({"1 2 x 4"}), 106, 0},
        {"bad optional real", Lines({"1 2 3 4", "uk"}), 106, 0},
        {"truncated in the levels", head + Lines({"3", "1 5 0", "2 6 1"}), 100, 1},
        {"huge level count", head + Lines({"2000000000", "1 5 0"}), 100, 0},
        {"negative level count", head + Lines({"-1", "0"}), 106, 0},
        {"negative hole count", head + Lines({"1", "-2 5", "0"}), 106, 0},
        {"missing closing value", head + Lines({"0"}), 100, 0},
    };
    ScratchFolder dir;
    for (const Case& c : cases) {
        TdatiKOLV partial;
        try {
            const std::string path = dir.Write("record.txt", c.bytes);
            suite::FileTesto f(path);
            f.ApriTesto();
            LeggiDatiSezione(f, partial);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const suite::ErroreIO& e) {
            EXPECT_EQ(e.Codice(), c.code) << c.name;
        }
        // Whatever the count says, the arrays hold every level it promises.
        EXPECT_EQ(partial.NLivelliMaschera, c.levelsKept) << c.name;
        EXPECT_EQ(partial.NForiLivello.size(), static_cast<std::size_t>(partial.NLivelliMaschera) + 1)
            << c.name;
    }
}

TEST(CopiaDatiSezione, GivesTheDestinationArraysOfItsOwnSizedByTheCounts) {
    TdatiKOLV source = TwoLevelRecord();
    source.NForiLivello.push_back(9);  // beyond the count: not copied
    TdatiKOLV copy;
    CopiaDatiSezione(copy, source);
    copy.XForo[1][1] = 99;
    copy.YLivello[2] = 99;
    EXPECT_DOUBLE_EQ(source.XForo[1][1], -10);
    EXPECT_DOUBLE_EQ(source.YLivello[2], 12.5);
    EXPECT_EQ(copy.NForiLivello.size(), 3u);
    EXPECT_EQ(copy.XForo[1].size(), 4u);
    EXPECT_EQ(copy.XForo[2].size(), 1u);
    EXPECT_EQ(copy.DatiMaschera, source.DatiMaschera);
    EXPECT_EQ(copy.ChiusuraMaschera, 7);
}

TEST(CopiaDatiSezione, PadsArraysShorterThanTheirCounts) {
    TdatiKOLV source;
    source.NLivelliMaschera = 2;  // arrays still of length 1
    TdatiKOLV copy;
    CopiaDatiSezione(copy, source);
    ASSERT_EQ(copy.NForiLivello.size(), 3u);
    EXPECT_EQ(copy.NForiLivello[2], 0);
    EXPECT_EQ(copy.XForo[2].size(), 1u);
}

TEST(InizializzaDatiSezione, ZeroesTheCountsButLeavesTheArrays) {
    TdatiKOLV d = TwoLevelRecord();
    InizializzaDatiSezione(d);
    EXPECT_EQ(d.NLivelliMaschera, 0);
    EXPECT_EQ(d.ChiusuraMaschera, 0);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(d.DatiMaschera[i], 0);
    EXPECT_EQ(d.NForiLivello.size(), 3u);
    EXPECT_DOUBLE_EQ(d.XForo[1][3], 10);
}

}  // namespace
}  // namespace sections
