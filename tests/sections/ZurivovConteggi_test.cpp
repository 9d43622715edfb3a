// Counts in damaged files: after a Ctrl-Z every read gives an empty value
// without failing, so a loop driven by a count must stop there by itself, and no
// list may be sized from a count before the count was checked against the file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>

#include "foundation/TxtFls.h"
#include "sections/ZurivovArchivi.h"
#include "sections/ZurivovDatiSezione.h"
#include "sections_helpers.h"

namespace sections {
namespace {

using test::Lines;
using test::ScratchFolder;

std::string FixtureConteggi(const char* name) { return test::Fixture(std::string("conteggi/") + name); }

// The peak resident memory of the process so far, in MiB.
long PeakMiB() {
    rusage uso{};
    ::getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024;
}

// A growth of the peak beyond this means a list was sized from a count.
constexpr long SmallMiB = 64;

bool ReadRecordFails(const ScratchFolder& dir, const std::string& bytes) {
    suite::FileTesto f(dir.Write("record.txt", bytes));
    f.ApriTesto();
    TdatiKOLV d;
    try {
        LeggiDatiSezione(f, d);
    } catch (const suite::ErroreIO&) {
        EXPECT_LE(d.NLivelliMaschera + 1, static_cast<int>(d.XForo.size()));
        return true;
    }
    return false;
}

TEST(CountedReads, StrandTemplateRecordStopsAtTheEndOfTheData) {
    ScratchFolder dir;
    const long prima = PeakMiB();
    const std::string record56 = FixtureConteggi("record56.txt");
    ASSERT_EQ(record56.size(), 56u);
    EXPECT_TRUE(ReadRecordFails(dir, record56));
    const std::string ten = "0 0 0 0\r\n\r\n\r\n\r\n\r\n0 0 0 0\r\n\r\n\r\n\r\n\r\n";
    struct Case {
        const char* name;
        std::string tail;
    };
    const Case cases[] = {
        {"level count beyond the file", "2000000000\r\n\x1a"},
        {"levels end at a Ctrl-Z, padding after it", "3\r\n1 5 7\r\n\x1a                              "},
        {"holes end at a Ctrl-Z", "1\r\n6 5 1 2\x1a                         "},
    };
    for (const Case& c : cases) EXPECT_TRUE(ReadRecordFails(dir, ten + c.tail)) << c.name;
    EXPECT_FALSE(ReadRecordFails(dir, ten + "1\r\n2 5 1 2\r\n0\r\n\x1a"));  // a Ctrl-Z after the data is fine
    EXPECT_LT(PeakMiB() - prima, SmallMiB);
}

TEST(CountedReads, ArchivesStopAtTheEndOfTheData) {
    ScratchFolder dir;
    const long prima = PeakMiB();
    dir.Write("ZURIVOV.ACC", FixtureConteggi("checkpoints.acc"));
    SteelArchive acciaio;
    EXPECT_EQ(LeggiArchivioAcciaio(dir.Folder(), acciaio), ArchiveStatus::FormatError);
    dir.Write("ZURIVOV.CAP", FixtureConteggi("levels.cap"));
    PrecastArchive cap;
    EXPECT_EQ(LeggiArchivioCAP(dir.Folder(), cap), ArchiveStatus::FormatError);

    // Counts that fit the bytes left, over data that end at a Ctrl-Z: the
    // entries read stay, the loop stops at the first one missing.
    const std::string pad(60, ' ');
    dir.Write("ZURIVOV.ACC", Lines({"vuxacc1104", "5", "primo", "0"}) + "\x1a" + pad);
    EXPECT_EQ(LeggiArchivioAcciaio(dir.Folder(), acciaio), ArchiveStatus::FormatError);
    EXPECT_EQ(acciaio.GroupCount(), 1u);
    EXPECT_EQ(acciaio.Groups[1].Name, "primo");
    dir.Write("ZURIVOV.ACC", Lines({"vuxacc1104", "1", "g", "1", "t", "1", "s", "", "0", "0 0", "1 1 1 1",
                                    "1 1 1 0 1 3"}) + "1 2\x1a" + pad);
    EXPECT_EQ(LeggiArchivioAcciaio(dir.Folder(), acciaio), ArchiveStatus::FormatError);
    ASSERT_NE(acciaio.Find(1, 1, 1), nullptr);
    EXPECT_EQ(acciaio.Find(1, 1, 1)->CheckX, (std::vector<double>{0, 1}));
    EXPECT_LT(PeakMiB() - prima, SmallMiB);
}

TEST(ArchiveCounts, ADamagedHundredMegabyteArchiveStaysSmall) {
    // Counts that a 100 MB file could hold by their bytes, over lines that are
    // not the entries: the lists grow only with what is really read.
    ScratchFolder dir;
    const std::string path = dir.Path("ZURIVOV.ACC");
    {
        std::ofstream out(path, std::ios::binary);
        out << Lines({"vuxacc1104", "30000000", "g", "1", "t", "3000000"});
        std::string blocco;
        for (int i = 0; i < (1 << 19); ++i) blocco += "\r\n";
        for (int i = 0; i < 100; ++i) out << blocco;
    }
    const long prima = PeakMiB();
    SteelArchive a;
    EXPECT_EQ(LeggiArchivioAcciaio(dir.Folder(), a), ArchiveStatus::FormatError);
    EXPECT_EQ(a.GroupCount(), 1u);
    EXPECT_LT(PeakMiB() - prima, 300);
}

}  // namespace
}  // namespace sections
