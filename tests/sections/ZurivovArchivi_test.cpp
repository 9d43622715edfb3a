/*
 * Checks the readers of the steel and precast section archives, the texts shown for a failed read,
 * and the loader that runs both readers. The tests write archive text into a scratch folder, read
 * it into an archive object and then look at the status and at the tree of groups, types and
 * sections. Lists and vertex arrays count from 1 with element 0 unused, so a size of 3 means two
 * entries. A read replaces what the object held before, and after damage the entries read up to
 * that point stay. The loader reports through the globally installed message interface, which a
 * recorder replaces here.
 */
#include "sections/ZurivovArchivi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/Messaggi.h"
#include "sections_helpers.h"

namespace sections {
namespace {

using test::Lines;
using test::ScratchFolder;

using test::Fixture;

// Takes the place of the user interface, counting beeps and keeping message texts. The constructor
// installs the object and the destructor installs null, so it must live in a scope around the call
// under test. Two must not overlap, because the end of one would also uninstall the other.
class Recorder : public suite::InterfacciaMessaggi {
public:
    Recorder() { suite::ImpostaMessaggi(this); }
    ~Recorder() override { suite::ImpostaMessaggi(nullptr); }
    void Bip() override { ++beeps; }
    int Messaggio(suite::IconaMessaggio icona, std::string_view testo, int pulsanti, int predefinito,
                  std::string_view) override {
        // These expectations run inside the call under test, so each message shown is checked to
        // be an error with a single OK button.
        EXPECT_EQ(icona, suite::IconaMessaggio::Errore);
        EXPECT_EQ(pulsanti, suite::PulsanteOK);
        // The argument is only a view, so the text is copied into a string that outlives the call.
        texts.emplace_back(testo);
        return predefinito;
    }
    int beeps = 0;
    std::vector<std::string> texts;
};

TEST(LeggiArchivioAcciaio, ReadsTheThreeLevelTree) {
    ScratchFolder dir;
    dir.Write("ZURIVOV.ACC", Fixture("steel.acc"));
    SteelArchive a;
    ASSERT_EQ(LeggiArchivioAcciaio(dir.Folder(), a), ArchiveStatus::Read);
    // ASSERT guards the sizes and pointers that later lines depend on, so a bad read ends the test
    // instead of indexing past a list.
    ASSERT_EQ(a.GroupCount(), 2u);
    EXPECT_EQ(a.Groups[1].Name, "Profili laminati");
    ASSERT_EQ(a.Groups[1].Types.size(), 3u);
    EXPECT_EQ(a.Groups[1].Types[2].Name, "Vuoto");
    // A size of 1 is an empty list, element 0 alone: this type has no sections, and the second
    // group below has no types.
    EXPECT_EQ(a.Groups[1].Types[2].Sections.size(), 1u);
    EXPECT_EQ(a.Groups[2].Name, "Gruppo senza tipi");
    EXPECT_EQ(a.Groups[2].Types.size(), 1u);

    const SteelArchiveSection* r = a.Find(1, 1, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name, "R 4x10");
    EXPECT_EQ(r->VertexCount(), 4);
    EXPECT_EQ(r->X, (std::vector<double>{0, 0, 0, 4, 4}));
    EXPECT_EQ(r->Y, (std::vector<double>{0, 0, 10, 10, 0}));
    EXPECT_DOUBLE_EQ(r->Xg, 2);
    EXPECT_DOUBLE_EQ(r->Yg, 5);
    EXPECT_DOUBLE_EQ(r->A, 40);
    EXPECT_DOUBLE_EQ(r->Jy, 53.3333333333333);
    EXPECT_DOUBLE_EQ(r->Jt, 33);
    EXPECT_EQ(r->OmegaClass, 2);
    EXPECT_DOUBLE_EQ(r->PlasticCoefficient, 1.05);
    EXPECT_DOUBLE_EQ(r->AeffRatio, 0.9);
    EXPECT_EQ(r->Torsion, 1);
    EXPECT_DOUBLE_EQ(r->Jmin, 53.3333333333333);
    EXPECT_EQ(r->CheckX, (std::vector<double>{0, 1, 3}));
    EXPECT_EQ(r->CheckY, (std::vector<double>{0, 2, 4}));
    ASSERT_EQ(r->Dimensions.size(), 3u);
    EXPECT_EQ(r->Dimensions[1], (DimensionLine{1, 2, 1, 5}));
    EXPECT_EQ(r->Dimensions[2], (DimensionLine{2, 3, 0, -5}));

    const SteelArchiveSection* p = a.Find(1, 1, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Name, "Piatto 2x8");
    EXPECT_EQ(p->CheckPointCount(), 0);
    EXPECT_EQ(p->Dimensions.size(), 1u);
    // Type 2 exists but is empty, and group 0 is the unused element; Find must answer null for
    // both.
    EXPECT_EQ(a.Find(1, 2, 1), nullptr);
    EXPECT_EQ(a.Find(0, 1, 1), nullptr);
}

TEST(LeggiArchivioAcciaio, ReadsSectionsOfTheOlderLayoutWithoutTheSheetPileLines) {
    const std::string head = Lines({"vuxacc1104", "1", "g", "1", "t", "1", "R 4x10", "", "4", "0 0", "0 10", "4 10",
                                    "4 0", "2 5", "40 333.3 53.3 33"});
    // The line before this part ends in 2, the check point count, so the four numbers are the
    // pairs (1, 2) and (3, 4) and the x list becomes {0, 1, 3}. The 1 after the empty line counts
    // the dimension lines that follow.
    const std::string tail = Lines({"1 2 3 4 ", "", "1", "1 2 1 5"});
    // The current layout has three more lines ahead of the one starting "2 1.05". A reader that
    // took a fixed number of lines would lose its place in one of the two layouts, so both texts
    // must give the same section.
    const std::string current = head + Lines({"0.2 1.5 2.5", "7 8 9", "12", "2 1.05 0.9 1 53.3 2"}) + tail;
    const std::string older = head + Lines({"2 1.05 0.9 1 53.3 2"}) + tail;
    ScratchFolder dir;
    for (const std::string& text : {current, older}) {
        dir.Write("ZURIVOV.ACC", text);
        SteelArchive a;
        ASSERT_EQ(LeggiArchivioAcciaio(dir.Folder(), a), ArchiveStatus::Read);
        const SteelArchiveSection* s = a.Find(1, 1, 1);
        EXPECT_EQ(s->OmegaClass, 2);
        EXPECT_DOUBLE_EQ(s->PlasticCoefficient, 1.05);
        EXPECT_DOUBLE_EQ(s->AeffRatio, 0.9);
        EXPECT_EQ(s->Torsion, 1);
        EXPECT_DOUBLE_EQ(s->Jmin, 53.3);
        EXPECT_EQ(s->CheckX, (std::vector<double>{0, 1, 3}));
        ASSERT_EQ(s->Dimensions.size(), 2u);
        EXPECT_EQ(s->Dimensions[1], (DimensionLine{1, 2, 1, 5}));
    }
}

TEST(LeggiArchivioAcciaio, ChecksTheFirstTenCharactersOfTheHeader) {
    struct Case {
        const char* header;
        ArchiveStatus status;
    };
    const Case cases[] = {
        {"vuxacc1104*", ArchiveStatus::Read},
        {"vuxacc1104", ArchiveStatus::Read},
        {"vuxacc1104 anything", ArchiveStatus::Read},
        {"vuxacc1103*", ArchiveStatus::FormatError},
        {"Vuxacc1104*", ArchiveStatus::FormatError},
        {"vuxacc110", ArchiveStatus::FormatError},
        {"", ArchiveStatus::FormatError},
    };
    ScratchFolder dir;
    // Drops the fixture's own eleven-character header, so that each case puts its header in front
    // of the same remaining text.
    const std::string body = Fixture("steel.acc").substr(std::string("vuxacc1104*").size());
    for (const Case& c : cases) {
        dir.Write("ZURIVOV.ACC", c.header + body);
        SteelArchive a;
        EXPECT_EQ(LeggiArchivioAcciaio(dir.Folder(), a), c.status) << c.header;
        // A rejected header must leave no groups at all, unlike damage further down, which keeps
        // the entries already read.
        EXPECT_EQ(a.GroupCount(), c.status == ArchiveStatus::Read ? 2u : 0u) << c.header;
    }
}

TEST(LeggiArchivioAcciaio, ATruncatedArchiveKeepsWhatWasRead) {
    ScratchFolder dir;
    const std::string full = Fixture("steel.acc");
    // The cut falls just before the name of the second section. The fixture must contain that
    // text: if find failed, substr would return the whole file and the read would succeed.
    const std::string cut = full.substr(0, full.find("Piatto 2x8"));
    dir.Write("ZURIVOV.ACC", cut);
    SteelArchive a;
    a.Groups.resize(7);  // a previous content is replaced, not merged
    EXPECT_EQ(LeggiArchivioAcciaio(dir.Folder(), a), ArchiveStatus::FormatError);
    // Only what was read stays: the lists grow as their entries are read, so a
    // count whose entries never come costs nothing.
    ASSERT_EQ(a.GroupCount(), 1u);
    // With element 0 counted, one type and one section are left, and that section is complete down
    // to its dimension lines.
    ASSERT_EQ(a.Groups[1].Types.size(), 2u);
    EXPECT_EQ(a.Groups[1].Types[1].Sections.size(), 2u);
    EXPECT_EQ(a.Find(1, 1, 1)->Name, "R 4x10");
    EXPECT_EQ(a.Find(1, 1, 1)->Dimensions.size(), 3u);
    EXPECT_EQ(a.Find(1, 1, 2), nullptr);
}

TEST(LeggiArchivioAcciaio, DamagedCountsAreFormatErrors) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case damages a count at another depth: groups, vertices, then check points. In the last
    // one the count is the sixth number of its line, 2000000000, with a single pair of coordinates
    // after it.
    const Case cases[] = {
        {"group count beyond the file", Lines({"vuxacc1104", "2000000000", "g"})},
        {"negative group count", Lines({"vuxacc1104", "-1"})},
        {"group count not a number", Lines({"vuxacc1104", "two"})},
        {"vertex count beyond the file", Lines({"vuxacc1104", "1", "g", "1", "t", "1", "s", "", "99999999"})},
        {"check points beyond the data",
         Lines({"vuxacc1104", "1", "g", "1", "t", "1", "s", "", "0", "0 0", "1 1 1 1", "", "", "",
                "1 1 1 0 1 2000000000", "1 2"})},
    };
    ScratchFolder dir;
    for (const Case& c : cases) {
        dir.Write("ZURIVOV.ACC", c.bytes);
        SteelArchive a;
        EXPECT_EQ(LeggiArchivioAcciaio(dir.Folder(), a), ArchiveStatus::FormatError) << c.name;
    }
}

TEST(LeggiArchivioAcciaio, AnEmptyLineWhereANameIsExpectedIsAnEmptyName) {
    ScratchFolder dir;
    // The empty lines are the names of the group and of its type. Skipping them as blanks would
    // shift the counts that follow, and the final 0 would no longer be the section count.
    dir.Write("ZURIVOV.ACC", Lines({"vuxacc1104", "1", "", "1", "", "0"}));
    SteelArchive a;
    ASSERT_EQ(LeggiArchivioAcciaio(dir.Folder(), a), ArchiveStatus::Read);
    EXPECT_EQ(a.Groups[1].Name, "");
    EXPECT_EQ(a.Groups[1].Types[1].Name, "");
}

TEST(LeggiArchivioAcciaio, AnEmptyFolderMeansTheCurrentFolder) {
    ScratchFolder dir;
    dir.Write("ZURIVOV.ACC", Fixture("steel.acc"));
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Folder());
    SteelArchive a;
    const ArchiveStatus status = LeggiArchivioAcciaio("", a);
    // The working directory belongs to the whole process, so it is put back before the results are
    // checked and other tests are not affected.
    std::filesystem::current_path(before);
    EXPECT_EQ(status, ArchiveStatus::Read);
    EXPECT_EQ(a.GroupCount(), 2u);
}

TEST(LeggiArchivioCAP, ReadsSpanEndTemplateAndNotes) {
    ScratchFolder dir;
    dir.Write("ZURIVOV.CAP", Fixture("precast.cap"));
    PrecastArchive a;
    ASSERT_EQ(LeggiArchivioCAP(dir.Folder(), a), ArchiveStatus::Read);
    ASSERT_EQ(a.GroupCount(), 1u);
    EXPECT_EQ(a.Groups[1].Types[1].Name, "Travi a I");

    const PrecastArchiveSection* i = a.Find(1, 1, 1);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Name, "I 100 testata");
    EXPECT_EQ(i->EndFlag, 2);
    EXPECT_EQ(i->VertexCount, 12);
    EXPECT_DOUBLE_EQ(i->Span.X[12], 30);
    EXPECT_DOUBLE_EQ(i->Span.H, 100);
    EXPECT_DOUBLE_EQ(i->Span.B, 60);
    EXPECT_DOUBLE_EQ(i->Span.Yg, 50);
    EXPECT_DOUBLE_EQ(i->Span.A, 2800);
    EXPECT_DOUBLE_EQ(i->Span.Ct, 150000);
    EXPECT_EQ(i->Span.Dimensions.size(), 3u);
    EXPECT_EQ(i->Span.Dimensions[2], (DimensionLine{6, 7, 0, -5}));
    EXPECT_DOUBLE_EQ(i->End.X[1], -45);
    EXPECT_DOUBLE_EQ(i->End.B, 90);
    EXPECT_DOUBLE_EQ(i->End.A, 3500);
    ASSERT_EQ(i->End.Dimensions.size(), 2u);
    EXPECT_EQ(i->End.Dimensions[1], (DimensionLine{1, 12, 1, -5}));
    // Element 0 is unused; 1 to 5 come from the span and 6 to 10 from the end section.
    const std::array<double, 11> dati{0, 3500, 20, 1, 8, 240, 5000, 20, 1, 9, 0};
    EXPECT_EQ(i->Dati.DatiMaschera, dati);  // the empty uk line of the end section keeps 0
    EXPECT_EQ(i->Dati.NLivelliMaschera, 2);
    EXPECT_EQ(i->Dati.XForo[1], (std::vector<double>{0, -10, 0, 10}));
    EXPECT_DOUBLE_EQ(i->Dati.YLivello[2], 12);
    EXPECT_EQ(i->Dati.ChiusuraMaschera, 7);
    EXPECT_EQ(i->ExtraText, "vincolo");
    ASSERT_EQ(i->Notes.size(), 3u);
    EXPECT_EQ(i->Notes[2].Data, "03/04/2019");
    EXPECT_EQ(i->Notes[2].Ora, "11:30");
    EXPECT_EQ(i->Notes[2].Testo, "seconda nota");

    // End flag 1: no end block, the template's level count follows the dimensions.
    const PrecastArchiveSection* t = a.Find(1, 1, 2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Name, "T 80");
    EXPECT_EQ(t->EndFlag, 1);
    // Only the unused element 0 is there, so no end vertices were read.
    EXPECT_EQ(t->End.X.size(), 1u);
    EXPECT_DOUBLE_EQ(t->Dati.DatiMaschera[5], 5);
    EXPECT_EQ(t->Dati.NLivelliMaschera, 0);
    EXPECT_EQ(t->Notes.size(), 1u);
}

TEST(LeggiArchivioCAP, HeaderAndTruncation) {
    ScratchFolder dir;
    const std::string full = Fixture("precast.cap");
    // The steel header has the same ten-character length, so only the header differs from a good
    // precast file.
    dir.Write("ZURIVOV.CAP", "vuxacc1104" + full.substr(10));
    PrecastArchive a;
    EXPECT_EQ(LeggiArchivioCAP(dir.Folder(), a), ArchiveStatus::FormatError);
    EXPECT_EQ(a.GroupCount(), 0u);

    // Reads into the same object again, now with text that ends where the second section's name
    // would begin.
    dir.Write("ZURIVOV.CAP", full.substr(0, full.find("T 80")));
    EXPECT_EQ(LeggiArchivioCAP(dir.Folder(), a), ArchiveStatus::FormatError);
    // The first section is complete up to its last note, so the cut cost nothing that came before
    // it.
    EXPECT_EQ(a.Find(1, 1, 1)->Notes[2].Testo, "seconda nota");
    EXPECT_EQ(a.Find(1, 1, 2), nullptr);
}

TEST(ArchiveMessages, FormatErrorAndUnavailableTexts) {
    struct Case {
        const char* name;
        std::string message, expected;
    };
    // The folder goes in front of the file name as it stands, so it must carry its own trailing
    // slash; an empty folder leaves the bare file name. A successful read gives an empty text.
    const Case cases[] = {
        {"steel format", MessaggioArchivioAcciaio(ArchiveStatus::FormatError, "/dati/"),
         "Errore di formato nel file /dati/ZURIVOV.ACC"},
        {"precast format", MessaggioArchivioCAP(ArchiveStatus::FormatError, ""),
         "Errore di formato nel file ZURIVOV.CAP"},
        {"steel unavailable", MessaggioArchivioAcciaio(ArchiveStatus::Unavailable, "/dati/"),
         "Archivio sezioni in acciaio non disponibile nel percorso  \"/dati/\""},
        {"precast unavailable, empty folder", MessaggioArchivioCAP(ArchiveStatus::Unavailable, ""),
         "Archivio sezioni in C.A.P. non disponibile nel percorso  \"\""},
        {"read", MessaggioArchivioAcciaio(ArchiveStatus::Read, "/dati/"), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.message, c.expected) << c.name;
}

TEST(CaricaArchivi, ReportsEachFailureWithABeepAndReadsTheOtherArchive) {
    ScratchFolder dir;
    // The header is good but the count of 3 has no groups after it, which makes this a format
    // error and not an unavailable file.
    dir.Write("ZURIVOV.ACC", "vuxacc1104\r\n3\r\n");
    ScratchFolder precast;
    precast.Write("ZURIVOV.CAP", Fixture("precast.cap"));
    suite::ImpostazioniSuite settings;
    settings.CartellaArchivioAcciaio = dir.Folder();
    settings.CartellaArchivioPrecompresso = precast.Folder();
    SteelArchive steel;
    PrecastArchive cap;
    {
        // The recorder's own scope ends the installation before the next one starts, and each
        // recorder counts from zero.
        Recorder r;
        CaricaArchivi(steel, cap, settings);
        EXPECT_EQ(r.beeps, 1);
        ASSERT_EQ(r.texts.size(), 1u);
        EXPECT_EQ(r.texts[0], "Errore di formato nel file " + dir.Folder() + "ZURIVOV.ACC");
    }
    EXPECT_EQ(steel.GroupCount(), 0u);  // a count with nothing after it stores nothing
    EXPECT_EQ(cap.GroupCount(), 1u);

    // A folder that does not exist makes both archives unavailable, so two beeps and two messages
    // are due, steel first.
    settings.CartellaArchivioAcciaio = dir.Folder() + "missing/";
    settings.CartellaArchivioPrecompresso = dir.Folder() + "missing/";
    {
        Recorder r;
        CaricaArchivi(steel, cap, settings);
        EXPECT_EQ(r.beeps, 2);
        ASSERT_EQ(r.texts.size(), 2u);
        EXPECT_EQ(r.texts[0], "Archivio sezioni in acciaio non disponibile nel percorso  \"" + dir.Folder() +
                                  "missing/\"");
        EXPECT_EQ(r.texts[1], "Archivio sezioni in C.A.P. non disponibile nel percorso  \"" + dir.Folder() +
                                  "missing/\"");
    }
    EXPECT_EQ(steel.GroupCount(), 0u);
    // The precast archive held one group from the first load, so zero here shows that an
    // unavailable file also clears the old content.
    EXPECT_EQ(cap.GroupCount(), 0u);
}

}  // namespace
}  // namespace sections
