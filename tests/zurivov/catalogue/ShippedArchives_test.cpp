// The build step that lays the shipped archives into the installation folder
// (the installer's media): written when missing or out of date, never over an
// archive the user customised.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sections/ZurivovArchivi.h"
#include "tests/foundation/Supporto.h"
#include "zurivov/catalogue/ShippedArchives.h"

namespace zurivov::catalogue {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::ScriviFile;

TEST(ShippedArchives, WrittenIntoAFolderWithoutThemAndLeftAloneWhenCurrent) {
    CartellaTemporanea c;
    const std::string cartella = c.Percorso().string() + "/";
    EXPECT_EQ(InstallShippedArchives(cartella).size(), 2u);
    const auto prima = std::filesystem::last_write_time(c.Percorso() / "ZURIVOV.ACC");
    EXPECT_TRUE(InstallShippedArchives(cartella).empty());
    EXPECT_EQ(std::filesystem::last_write_time(c.Percorso() / "ZURIVOV.ACC"), prima);
    EXPECT_EQ(LeggiFile(c.Percorso() / "ZURIVOV.CAP").substr(0, 12), "vuxcap0910\r\n");
}

// The empty archives that earlier builds laid are replaced; an archive whose
// header carries a mark after its ten characters was saved by the user and
// stays byte for byte, as the installer keeps it.
TEST(ShippedArchives, ReplaceOlderArchivesButKeepCustomisedOnes) {
    struct Caso {
        const char* acc;
        const char* cap;
        bool accSostituito, capSostituito;
    };
    for (const Caso& k : {Caso{"vuxacc1104\r\n0\r\n", "vuxcap0910\r\n0\r\n", true, true},
                          Caso{"vuxacc1104*\r\n0\r\n", "vuxcap0910\r\n0\r\n", false, true},
                          Caso{"vuxacc1104\r\n0\r\n", "vuxcap0910 mio\r\n0\r\n", true, false},
                          Caso{"something else\r\n", "vuxcap1107\r\n", true, true}}) {
        SCOPED_TRACE(k.acc + std::string(" / ") + k.cap);
        CartellaTemporanea c;
        ScriviFile(c.Percorso() / "ZURIVOV.ACC", k.acc);
        ScriviFile(c.Percorso() / "ZURIVOV.CAP", k.cap);
        InstallShippedArchives(c.Percorso().string() + "/");
        EXPECT_EQ(LeggiFile(c.Percorso() / "ZURIVOV.ACC") != k.acc, k.accSostituito);
        EXPECT_EQ(LeggiFile(c.Percorso() / "ZURIVOV.CAP") != k.cap, k.capSostituito);
    }
}

// A fresh build's installation folder, the media the installer copies from,
// holds both archives full: no error at the first start and something to pick.
TEST(ShippedArchives, TheBuildsInstallationFolderHoldsThemFull) {
    sections::SteelArchive acciaio;
    sections::PrecastArchive cap;
    ASSERT_EQ(sections::LeggiArchivioAcciaio(SUITE_BIN_DIR "/", acciaio), sections::ArchiveStatus::Read);
    ASSERT_EQ(sections::LeggiArchivioCAP(SUITE_BIN_DIR "/", cap), sections::ArchiveStatus::Read);
    EXPECT_GT(acciaio.GroupCount(), 0u);
    EXPECT_GT(cap.GroupCount(), 0u);
}

}  // namespace
}  // namespace zurivov::catalogue
