// The archive file: the golden layout, reading back, the agreement with the
// section editor's reader, the limits, the older layout and the safe writer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/GeneralProc.h"
#include "sections/ZurivovArchivi.h"
#include "tests/foundation/Supporto.h"
#include "tests/zurivov/Supporto.h"
#include "zurivov/ZURIVOVProc.h"
#include "zurivov/catalogue/SteelProfiles.h"

namespace zurivov {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::MessaggiRegistrati;
using suite::test::ScriviFile;

using test::Golden;
using test::Righe;

// The archive of golden.acc, built from its values.
ArchivioZurivov ArchivioGolden() {
    ArchivioZurivov a;
    // Groups, types and sections are inserted from the outside in, since each insertion addresses
    // its parent by an index that must already exist.
    InserisciGruppo(a, 1);
    InserisciGruppo(a, 2);
    a.Gruppi[1].Nome = "Profili IPE";
    a.Gruppi[2].Nome = "Palancole";
    InserisciTipo(a, 1, 1);
    InserisciTipo(a, 1, 2);
    a.Gruppi[1].Tipi[1].Nome = "IPE";
    // This type stays without sections and group 2 without types, so the golden file also holds
    // counts of zero at both levels.
    a.Gruppi[1].Tipi[2].Nome = "Vuoto";
    InserisciSezione(a, 1, 1, 1);
    InserisciSezione(a, 1, 1, 2);
    // The reference is taken after the last insertion, because inserting shifts the entries of the
    // lists and could leave it pointing elsewhere. Fields not set below keep the values a new
    // section starts with, such as 0.1 for Accostamento and 4 for ClasseOmega.
    SezioneZurivov& s1 = a.Sezione(1, 1, 1);
    s1.Nome = "IPE 100";
    s1.DimensionaVertici(4);
    // Five entries make four vertices, as entry 0 is not a vertex.
    s1.XVertici = {0, 0, 0, 5, 5};
    s1.YVertici = {0, 0, 10, 10, 0};
    s1.Xg = 2.5;
    s1.Yg = 5;
    s1.A = 50;
    // Second moments about the centroid of a rectangle 5 wide and 10 high: 5 x 10^3 / 12 = 416.67
    // and 10 x 5^3 / 12 = 104.17.
    s1.Jx = 5.0 * 1000 / 12;
    s1.Jy = 10.0 * 125 / 12;
    SezioneZurivov& s2 = a.Sezione(1, 1, 2);
    s2.Nome = "HEA 200";
    s2.XVertici = {0, 0, 0, 10};
    s2.YVertici = {0, 0, 20, 0};
    // A right triangle with base 10 and height 20: the centroid lies at a third of each side, the
    // area is 100, Jx is 10 x 20^3 / 36 = 2222.2 and Jy is 20 x 10^3 / 36 = 555.6.
    s2.Xg = 10.0 / 3;
    s2.Yg = 20.0 / 3;
    s2.A = 100;
    s2.Jx = 10.0 * 8000 / 36;
    s2.Jy = 20.0 * 1000 / 36;
    // From here to Jmin the values differ from one another, so two fields exchanged by the writer
    // change the bytes and show up against the golden file.
    s2.Jt = 12.5;
    s2.Accostamento = 0.2;
    s2.Delta = 1.5;
    s2.Sigma = -2.25;
    s2.AParete = 120.5;
    s2.JParete = 3000;
    s2.YParete = 10;
    s2.Passo = 60;
    s2.ClasseOmega = 2;
    s2.CoeffPlastico = 1.1;
    s2.RapportoAeff = 0.9;
    s2.Torsione = 1;
    s2.Jmin = 250;
    s2.NPuntiVerifica = 3;
    // Check points also count from 1, so the three points are 0, 10 and 20 with the coefficients
    // at the same positions in CoeffPunto.
    s2.QuotaPunto = {0, 0, 10, 20};
    s2.CoeffPunto = {0, 0.001, -0.0025, 0.004};
    s2.NQuotature = 2;
    s2.Quotature[1] = {1, 2, 0, 0.5};
    s2.Quotature[2] = {2, 3, 2, -1};
    return a;
}

// Starts from reset settings and collects the messages in messaggi, so a test can require both
// their exact text and their absence.
class Archivio : public ::testing::Test {
protected:
    void SetUp() override { suite::test::AzzeraImpostazioni(); }
    CartellaTemporanea cartella;
    MessaggiRegistrati messaggi;
};

TEST_F(Archivio, WritesTheGoldenLayoutByteForByte) {
    ASSERT_TRUE(ScriviArchivioZurivov("ZURIVOV.ACC", ArchivioGolden()));
    // The result is reported twice, as the return value and in the shared EsitoOK, and the two
    // must agree.
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(LeggiFile("ZURIVOV.ACC"), Golden());
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(Archivio, ReadsTheGoldenAndWritesItAgainIdentically) {
    ScriviFile("in.acc", Golden());
    ArchivioZurivov a;
    ASSERT_TRUE(LeggiArchivioZurivov("in.acc", a));
    ASSERT_EQ(a.NGruppi(), 2);
    // The empty type and the empty group must survive the reading, because they are entries in
    // their own right and later indices depend on them.
    EXPECT_EQ(a.Gruppi[1].NTipi(), 2);
    EXPECT_EQ(a.Gruppi[1].Tipi[2].NZurivov(), 0);
    EXPECT_EQ(a.Gruppi[2].NTipi(), 0);
    const SezioneZurivov& s = a.Sezione(1, 1, 2);
    EXPECT_EQ(s.Nome, "HEA 200");
    EXPECT_EQ(s.NVertici(), 3);
    EXPECT_EQ(s.NPuntiVerifica, 3);
    EXPECT_DOUBLE_EQ(s.CoeffPunto[2], -0.0025);
    EXPECT_EQ(s.NQuotature, 2);
    EXPECT_EQ(s.Quotature[2], (sections::DimensionLine{2, 3, 2, -1}));
    EXPECT_EQ(a.Sezione(1, 1, 1).NPuntiVerifica, 0);
    // The totals run over the whole archive: both types belong to group 1, and both sections to
    // its first type.
    const TotaliArchivio t = ContaArchivio(a);
    EXPECT_EQ(t.Gruppi, 2);
    EXPECT_EQ(t.Tipi, 2);
    EXPECT_EQ(t.Sezioni, 2);
    // Writing the archive again covers the fields not compared one by one above: a value lost or
    // misplaced in reading would change the bytes.
    ASSERT_TRUE(ScriviArchivioZurivov("out.acc", a));
    EXPECT_EQ(LeggiFile("out.acc"), Golden());
}

// The section editor's reader and this one must see the same archive.
TEST_F(Archivio, AgreesWithTheSectionEditorsReader) {
    ArchivioZurivov a;
    ASSERT_TRUE(LeggiArchivioZurivov(std::string(SUITE_SOURCE_DIR) + "/tests/sections/data/steel.acc", a));
    // The other reader is not told a file name, so the archive must first be saved here as
    // ZURIVOV.ACC. This also makes the comparison cover what this writer produces, not just the
    // data file.
    ASSERT_TRUE(ScriviArchivioZurivov("ZURIVOV.ACC", a));
    sections::SteelArchive b;
    ASSERT_EQ(sections::LeggiArchivioAcciaio("", b), sections::ArchiveStatus::Read);
    ASSERT_EQ(static_cast<int>(b.GroupCount()), a.NGruppi());
    int sezioni = 0;
    for (int g = 1; g <= a.NGruppi(); ++g) {
        EXPECT_EQ(b.Groups[g].Name, a.Gruppi[g].Nome);
        // Both lists keep an unused entry 0, hence the size less one. The counts are asserted
        // rather than expected, because the loops below index both archives with the same numbers.
        ASSERT_EQ(static_cast<int>(b.Groups[g].Types.size()) - 1, a.Gruppi[g].NTipi());
        for (int t = 1; t <= a.Gruppi[g].NTipi(); ++t) {
            EXPECT_EQ(b.Groups[g].Types[t].Name, a.Gruppi[g].Tipi[t].Nome);
            ASSERT_EQ(static_cast<int>(b.Groups[g].Types[t].Sections.size()) - 1, a.Gruppi[g].Tipi[t].NZurivov());
            for (int k = 1; k <= a.Gruppi[g].Tipi[t].NZurivov(); ++k, ++sezioni) {
                const SezioneZurivov& s = a.Sezione(g, t, k);
                // The position exists in both archives, as the group, type and section counts have
                // just been found equal.
                const sections::SteelArchiveSection& e = *b.Find(g, t, k);
                EXPECT_EQ(e.Name, s.Nome);
                ASSERT_EQ(e.VertexCount(), s.NVertici());
                for (int i = 1; i <= s.NVertici(); ++i) {
                    EXPECT_DOUBLE_EQ(e.X[i], s.XVertici[i]);
                    EXPECT_DOUBLE_EQ(e.Y[i], s.YVertici[i]);
                }
                EXPECT_DOUBLE_EQ(e.A, s.A);
                EXPECT_DOUBLE_EQ(e.Jx, s.Jx);
                EXPECT_DOUBLE_EQ(e.Jy, s.Jy);
                EXPECT_DOUBLE_EQ(e.Jt, s.Jt);
                EXPECT_DOUBLE_EQ(e.Xg, s.Xg);
                EXPECT_EQ(e.OmegaClass, s.ClasseOmega);
                EXPECT_EQ(e.Torsion, s.Torsione);
                EXPECT_DOUBLE_EQ(e.Jmin, s.Jmin);
                ASSERT_EQ(e.CheckPointCount(), s.NPuntiVerifica);
                for (int i = 1; i <= s.NPuntiVerifica; ++i) EXPECT_DOUBLE_EQ(e.CheckX[i], s.QuotaPunto[i]);
                ASSERT_EQ(static_cast<int>(e.Dimensions.size()) - 1, s.NQuotature);
                for (int i = 1; i <= s.NQuotature; ++i) EXPECT_EQ(e.Dimensions[i], s.Quotature[i]);
            }
        }
    }
    // Equal but empty archives would pass all the comparisons above; this makes sure that at least
    // two sections were really compared.
    EXPECT_GT(sezioni, 1);
}

// An archive with `n` groups, the last `extra` levels at their limit.
std::string ArchivioAlLimite(int gruppi, int tipi, int sezioni, int vertici, int punti, int quote) {
    // Just the last entry of each level gets children, which keeps the text small. With 5, 15 and
    // 80 there are four empty groups, then fourteen empty types, then 79 triangles and one section
    // that carries the requested vertices, check points and dimension lines.
    std::string s = "vuxacc1104\r\n" + std::to_string(gruppi) + "\r\n";
    for (int g = 1; g <= gruppi; ++g) {
        s += "G" + std::to_string(g) + "\r\n" + std::to_string(g == gruppi ? tipi : 0) + "\r\n";
        if (g != gruppi) continue;
        for (int t = 1; t <= tipi; ++t) {
            s += "T" + std::to_string(t) + "\r\n" + std::to_string(t == tipi ? sezioni : 0) + "\r\n";
            if (t != tipi) continue;
            for (int k = 1; k <= sezioni; ++k) {
                const bool ultima = k == sezioni;
                s += "S" + std::to_string(k) + "\r\n\r\n" + std::to_string(ultima ? vertici : 3) + "\r\n";
                // The coordinates just cycle through small numbers. They do not form a sensible
                // outline, which is enough because reading does not depend on the shape.
                for (int i = 0; i < (ultima ? vertici : 3); ++i) s += std::to_string(i % 7) + " " + std::to_string(i % 5) + "\r\n";
                // In order: the centroid, the area with the moments of inertia, then Accostamento,
                // Delta and Sigma, the three wall values, and the pitch.
                s += "0 0\r\n1 2 3 4\r\n0.1 0 0\r\n0 0 0\r\n0\r\n";
                // The number of check points closes the line of coefficients, and their pairs of
                // position and coefficient follow together on the next line.
                s += "4 1.05 1 0 0 " + std::to_string(ultima ? punti : 0) + "\r\n";
                for (int i = 0; i < (ultima ? punti : 0); ++i) s += "1 2 ";
                s += "\r\n\r\n" + std::to_string(ultima ? quote : 0) + "\r\n";
                for (int i = 0; i < (ultima ? quote : 0); ++i) s += "1 2 0 1.5\r\n";
            }
        }
    }
    return s;
}

TEST_F(Archivio, LimitsReadExactlyAndOneMoreStopsWithItsMessage) {
    // The first row puts all six counts at their limits and must read. Each other row takes one
    // count a single step beyond, for example 171 vertices against 170, so its message can come
    // from that limit alone.
    struct Caso {
        const char* nome;
        int g, t, s, v, p, q;
        std::string atteso;  // after "File <name> :" CR LF; empty = reads
    } casi[] = {
        {"all at their limits", 5, 15, 80, 170, 10, 4, ""},
        {"six groups", 6, 1, 1, 3, 0, 0,
         "Numero gruppi sezioni troppo elevato.\r\nValore letto: 6 , valore massimo: 5"},
        {"sixteen types", 1, 16, 1, 3, 0, 0,
         "Numero tipi di sezioni troppo elevato nel gruppo \"G1\". \r\nValore letto: 16 , valore massimo: 15"},
        {"81 sections", 1, 1, 81, 3, 0, 0,
         "Numero sezioni troppo elevato nel gruppo \"G1\" , sezioni tipo \"T1\". \r\nValore letto: 81 , valore "
         "massimo: 80"},
        {"171 vertices", 1, 1, 1, 171, 0, 0,
         "Numero vertici troppo elevato nella sezione \"S1\".\r\nValore letto: 171 , valore massimo: 170"},
        {"11 check points", 1, 1, 1, 3, 11, 0,
         "Numero punti di verifica troppo elevato nella sezione \"S1\".\r\nValore letto: 11 , valore massimo: 10"},
        {"5 dimension lines", 1, 1, 1, 3, 0, 5,
         "Numero quotature troppo elevato nella sezione \"S1\".\r\nValore letto: 5 , valore massimo: 4"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        messaggi.testi.clear();
        ScriviFile("a.acc", ArchivioAlLimite(c.g, c.t, c.s, c.v, c.p, c.q));
        ArchivioZurivov a;
        const bool letto = LeggiArchivioZurivov("a.acc", a);
        EXPECT_EQ(letto, c.atteso.empty());
        EXPECT_EQ(suite::Condivisi().EsitoOK, letto);
        if (c.atteso.empty()) {
            EXPECT_TRUE(messaggi.testi.empty());
            // Section 80 of type 15 in group 5 is the last one, and the one that carries 170
            // vertices, 10 check points and 4 dimension lines.
            const SezioneZurivov& s = a.Sezione(5, 15, 80);
            EXPECT_EQ(s.NVertici(), 170);
            EXPECT_EQ(s.NPuntiVerifica, 10);
            EXPECT_EQ(s.NQuotature, 4);
            continue;
        }
        // A count over its limit gives one message; no general format error follows it.
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], "File a.acc :\r\n" + c.atteso);
        // No count beyond its limit stays.
        EXPECT_LE(a.NGruppi(), MaxGruppi);
        // The loops start at the unused entry 0 as well, so the limits are required of all that is
        // stored.
        for (const auto& g : a.Gruppi) {
            EXPECT_LE(g.NTipi(), MaxTipi);
            for (const auto& t : g.Tipi) {
                EXPECT_LE(t.NZurivov(), MaxZurivov);
                for (const auto& s : t.Sezioni) {
                    EXPECT_LE(s.NVertici(), MaxVertici);
                    EXPECT_LE(s.NPuntiVerifica, MaxPuntiVerifica);
                    EXPECT_LE(s.NQuotature, MaxQuotature);
                }
            }
        }
    }
}

TEST_F(Archivio, HeaderRuleAndTruncatedFiles) {
    // The shortest valid content after the header: one group named G with no types. The outcome of
    // each case therefore depends on the header alone.
    const std::string corpo = Righe({"1", "G", "0"});
    // The first ten characters must match exactly, upper and lower case included, while the text
    // after them in the second case is ignored. A different last digit or a header one character
    // short is refused.
    struct Caso {
        std::string contenuto;
        bool letto;
    } casi[] = {
        {Righe({"vuxacc1104"}) + corpo, true},
        {Righe({"vuxacc1104* anything"}) + corpo, true},
        {Righe({"vuxacc1105*"}) + corpo, false},
        {Righe({"vuxacc110"}) + corpo, false},
        {Righe({"VUXACC1104"}) + corpo, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.contenuto);
        messaggi.testi.clear();
        ScriviFile("h.acc", c.contenuto);
        ArchivioZurivov a;
        EXPECT_EQ(LeggiArchivioZurivov("h.acc", a), c.letto);
        if (!c.letto) {
            ASSERT_EQ(messaggi.testi.size(), 1u);
            EXPECT_EQ(messaggi.testi[0], "File h.acc :\r\nErrore di formato nel file h.acc");
        }
    }
    // Cut in the middle of the second section: the first stays as read, the
    // section cut short and the group not reached are not there.
    const std::string g = Golden();
    // Twenty characters from the name take in the name with its line end (9), the blank line (2)
    // and the vertex count 3 with its line end (3); the remaining 6 end inside the first vertex.
    ScriviFile("t.acc", g.substr(0, g.find("HEA 200") + 20));
    ArchivioZurivov a;
    bool interrotta = false;
    EXPECT_FALSE(LeggiArchivioZurivov("t.acc", a, &interrotta));
    EXPECT_TRUE(interrotta);
    ASSERT_EQ(a.NGruppi(), 1);
    EXPECT_EQ(a.Sezione(1, 1, 1).Nome, "IPE 100");
    // The file keeps fifteen significant digits, so the value read is 416.666666666667 and not
    // exactly 5000 / 12.
    EXPECT_DOUBLE_EQ(a.Sezione(1, 1, 1).Jx, 416.666666666667);
    // The second type and the second group come after the cut, so they may not appear, not even as
    // empty entries.
    EXPECT_EQ(a.Gruppi[1].NTipi(), 1);
    EXPECT_EQ(a.Gruppi[1].Tipi[1].NZurivov(), 1);
}

// The shipped archive cut anywhere: what is read is a prefix of the whole
// archive, every section in it whole, with no group, type or section that the
// file did not give before the cut. A missing file is not a read cut short.
TEST_F(Archivio, AnArchiveCutShortHoldsExactlyWhatWasRead) {
    ASSERT_TRUE(ScriviArchivioZurivov("intero.acc", catalogue::SteelArchive()));
    ArchivioZurivov intero;
    // The reference is the archive read back from the file, not the catalogue itself. Its numbers
    // have been through the same decimal text as those of the cut files, which is why the exact
    // comparisons of A and Jx below can hold.
    ASSERT_TRUE(LeggiArchivioZurivov("intero.acc", intero));
    const std::string file = LeggiFile("intero.acc");
    const TotaliArchivio tutti = ContaArchivio(intero);
    // With several groups the cuts can fall after a complete group, so the rule that earlier
    // groups keep all their types is really exercised.
    ASSERT_GE(tutti.Gruppi, 3);
    // The cuts run from 1/40 to 39/40 of the file. 40/40 is left out, since that is the whole file
    // and would read successfully.
    for (int k = 1; k < 40; ++k) {
        // Multiplying before dividing keeps the cuts evenly spread: for 1010 characters and k = 39
        // it gives 984, where dividing first would give 975.
        const std::size_t taglio = file.size() * static_cast<std::size_t>(k) / 40;
        SCOPED_TRACE(taglio);
        ScriviFile("cut.acc", file.substr(0, taglio));
        ArchivioZurivov a;
        bool interrotta = false;
        EXPECT_FALSE(LeggiArchivioZurivov("cut.acc", a, &interrotta));
        EXPECT_TRUE(interrotta);
        const TotaliArchivio letti = ContaArchivio(a);
        EXPECT_LE(letti.Sezioni, tutti.Sezioni);
        ASSERT_LE(a.NGruppi(), intero.NGruppi());
        for (int gi = 1; gi <= a.NGruppi(); ++gi) {
            const GruppoZurivov& gruppo = a.Gruppi[static_cast<std::size_t>(gi)];
            const GruppoZurivov& pieno = intero.Gruppi[static_cast<std::size_t>(gi)];
            EXPECT_EQ(gruppo.Nome, pieno.Nome);
            // A group whose first type was not reached must be dropped, not kept with a count of
            // zero. The same holds for types and their sections below.
            EXPECT_GT(gruppo.NTipi(), 0);
            ASSERT_LE(gruppo.NTipi(), pieno.NTipi());
            // Only the last group may have lost types, only the last type sections.
            if (gi < a.NGruppi()) {
                EXPECT_EQ(gruppo.NTipi(), pieno.NTipi());
            }
            for (int t = 1; t <= gruppo.NTipi(); ++t) {
                const TipoZurivov& tipo = gruppo.Tipi[static_cast<std::size_t>(t)];
                const TipoZurivov& tipoPieno = pieno.Tipi[static_cast<std::size_t>(t)];
                EXPECT_EQ(tipo.Nome, tipoPieno.Nome);
                EXPECT_GT(tipo.NZurivov(), 0);
                ASSERT_LE(tipo.NZurivov(), tipoPieno.NZurivov());
                // A type may be short of sections just when it is the last type of the last group
                // read, the place where the cut fell.
                if (gi < a.NGruppi() || t < gruppo.NTipi()) {
                    EXPECT_EQ(tipo.NZurivov(), tipoPieno.NZurivov());
                }
                for (int k2 = 1; k2 <= tipo.NZurivov(); ++k2) {
                    const SezioneZurivov& s = tipo.Sezioni[static_cast<std::size_t>(k2)];
                    const SezioneZurivov& sp = tipoPieno.Sezioni[static_cast<std::size_t>(k2)];
                    EXPECT_EQ(s.Nome, sp.Nome);
                    EXPECT_EQ(s.NVertici(), sp.NVertici());
                    EXPECT_EQ(s.A, sp.A);
                    EXPECT_EQ(s.Jx, sp.Jx);
                    EXPECT_EQ(s.NQuotature, sp.NQuotature);
                }
            }
        }
    }
    ArchivioZurivov vuoto;
    // Starts as true so that the check below proves the call itself clears the flag.
    bool interrotta = true;
    EXPECT_FALSE(LeggiArchivioZurivov("assente.acc", vuoto, &interrotta));
    EXPECT_FALSE(interrotta);
}

// Past a Ctrl-Z every read gives empty text or 0 without failing: a count the
// data end inside is a format error, never so many empty entries read as an
// archive. What was read whole before it stays.
TEST_F(Archivio, ACountTheDataEndInsideIsAFormatError) {
    const std::string g = Golden();
    // Keeps the golden text up to and including the first place where segno occurs, then adds the
    // Ctrl-Z. The text of segno must occur in the golden file, otherwise the cut position has no
    // meaning.
    const auto finoA = [&](const std::string& segno) { return g.substr(0, g.find(segno) + segno.size()) + "\x1a"; };
    // Each file ends right after a count that is within its limit, such as 80 sections, so no
    // limit message can take the place of the format error. The cuts at check points and dimension
    // lines fall in HEA 200, after IPE 100 was read whole, hence one section.
    const struct {
        const char* caso;
        std::string file;
        int sezioni;  ///< the sections read whole before the count
    } casi[] = {
        {"sections promised, then a Ctrl-Z", Righe({"vuxacc1104", "1", "G", "1", "T", "80"}) + "\x1a", 0},
        {"types promised, then a Ctrl-Z", Righe({"vuxacc1104", "1", "G", "3"}) + "\x1a", 0},
        {"groups promised, then a Ctrl-Z", Righe({"vuxacc1104", "2"}) + "\x1a", 0},
        {"vertices promised, then a Ctrl-Z", finoA("IPE 100\r\n\r\n4\r\n"), 0},
        {"check points promised, then a Ctrl-Z", finoA("2.50000000000000E+0002 3\r\n"), 1},
        {"dimension lines promised, then a Ctrl-Z", finoA("4.00000000000000E-0003 \r\n\r\n2\r\n"), 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        messaggi.testi.clear();
        ScriviFile("z.acc", c.file);
        ArchivioZurivov a;
        bool interrotta = false;
        EXPECT_FALSE(LeggiArchivioZurivov("z.acc", a, &interrotta));
        // The file exists and was opened, so this counts as a reading cut short, unlike a missing
        // file.
        EXPECT_TRUE(interrotta);
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], "File z.acc :\r\nErrore di formato nel file z.acc");
        EXPECT_EQ(ContaArchivio(a).Sezioni, c.sezioni);
        // Section 1 may be addressed just when it was kept; in the other cases there is nothing at
        // that position.
        if (c.sezioni > 0) {
            EXPECT_EQ(a.Sezione(1, 1, 1).Nome, "IPE 100");
        }
    }
}

TEST_F(Archivio, MissingFileIsReportedAsUnavailable) {
    ArchivioZurivov a;
    EXPECT_FALSE(LeggiArchivioZurivov("nothing.acc", a));
    // A missing file gives a beep and a message without the "File ... :" line that the format and
    // limit errors carry.
    EXPECT_EQ(messaggi.bip, 1);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Archivio sezioni in acciaio non disponibile");
    EXPECT_EQ(a.NGruppi(), 0);
}

// Builds an archive with one section in the older layout, where the line of coefficients follows
// directly after the area and the moments of inertia. The header is the same as in the current
// layout, so the reader has to tell the two apart from the lines themselves. Just the first
// character of valore is used: 2 becomes "2.000000" and then "2", so it must be a single digit.
std::string SezioneVecchia(double valore, const char* vertici) {
    return Righe({"vuxacc1104", "1", "G", "1", "T", "1", "Old", "", "4"}) + vertici +
           Righe({"20 2.5", "20 500 60 7"}) + std::to_string(valore).substr(0, 1) +
           Righe({" 1.05 0.9 1 100 1", "5 1", "", "0"});
}

TEST_F(Archivio, OlderLayoutDerivesTheSheetPileValues) {
    // An outline 40 wide: pitch 40, the wall per metre A / 40 x 100, Jx / 40 x 100.
    ScriviFile("old.acc", SezioneVecchia(2, "0 0\r\n0 5\r\n40 5\r\n40 0\r\n"));
    ArchivioZurivov a;
    ASSERT_TRUE(LeggiArchivioZurivov("old.acc", a));
    const SezioneZurivov& s = a.Sezione(1, 1, 1);
    EXPECT_EQ(s.ClasseOmega, 2);
    // The pitch is not in the old file; it comes from the outline, whose x runs from 0 to 40. The
    // area 20 then gives 50 per metre and the Jx of 500 gives 1250.
    EXPECT_DOUBLE_EQ(s.Passo, 40);
    EXPECT_DOUBLE_EQ(s.AParete, 20.0 / 40 * 100);
    EXPECT_DOUBLE_EQ(s.JParete, 500.0 / 40 * 100);
    EXPECT_DOUBLE_EQ(s.YParete, 2.5);
    // The old layout has no place for this value, so it gets the same 0.1 as a newly inserted
    // section, while Delta and Sigma become 0.
    EXPECT_DOUBLE_EQ(s.Accostamento, 0.1);
    EXPECT_EQ(s.Delta, 0);
    EXPECT_EQ(s.Sigma, 0);
    EXPECT_DOUBLE_EQ(s.CoeffPlastico, 1.05);
    EXPECT_DOUBLE_EQ(s.RapportoAeff, 0.9);
    EXPECT_EQ(s.Torsione, 1);
    EXPECT_DOUBLE_EQ(s.Jmin, 100);
    ASSERT_EQ(s.NPuntiVerifica, 1);
    EXPECT_DOUBLE_EQ(s.QuotaPunto[1], 5);

    // Saved in the current layout, which reads back the same.
    ASSERT_TRUE(ScriviArchivioZurivov("new.acc", a));
    const std::string scritto = LeggiFile("new.acc");
    // The derived values are now stored: 0.1 with two zeros, then the wall values 50, 1250 and
    // 2.5, then the pitch 40 and the class 2.
    EXPECT_NE(scritto.find(" 1.00000000000000E-0001  0.00000000000000E+0000  0.00000000000000E+0000\r\n"
                           " 5.00000000000000E+0001  1.25000000000000E+0003  2.50000000000000E+0000\r\n"
                           " 4.00000000000000E+0001\r\n2 "),
              std::string::npos);
    ArchivioZurivov b;
    ASSERT_TRUE(LeggiArchivioZurivov("new.acc", b));
    EXPECT_DOUBLE_EQ(b.Sezione(1, 1, 1).JParete, 1250);

    // A zero pitch gives no wall.
    ScriviFile("flat.acc", SezioneVecchia(2, "3 0\r\n3 5\r\n3 5\r\n3 0\r\n"));
    // All vertices have x = 3, so the pitch is 0. The wall values must come out as 0 instead of
    // the result of a division by zero.
    ArchivioZurivov c;
    ASSERT_TRUE(LeggiArchivioZurivov("flat.acc", c));
    EXPECT_EQ(c.Sezione(1, 1, 1).Passo, 0);
    EXPECT_EQ(c.Sezione(1, 1, 1).AParete, 0);
    EXPECT_EQ(c.Sezione(1, 1, 1).JParete, 0);
}

TEST_F(Archivio, AFailedWriteLeavesThePreviousFile) {
    ScriviFile("ZURIVOV.ACC", Golden());
    std::filesystem::create_directory("ro");
    std::filesystem::permissions("ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The superuser may write into a folder without write permission, so this half is skipped for
    // that user. The missing folder below fails for any user.
    if (::geteuid() != 0) {
        EXPECT_FALSE(ScriviArchivioZurivov("ro/ZURIVOV.ACC", ArchivioGolden()));
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], "Impossibile aprire il file ro/ZURIVOV.ACC");
    }
    EXPECT_FALSE(ScriviArchivioZurivov("missing/ZURIVOV.ACC", ArchivioGolden()));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    // The last message is taken because the list may already hold the one from the read-only
    // folder, depending on the user.
    EXPECT_EQ(messaggi.testi.back(), "Impossibile aprire il file missing/ZURIVOV.ACC");
    // The write permission is given back so that the temporary folder can be emptied and removed
    // afterwards.
    std::filesystem::permissions("ro", std::filesystem::perms::owner_all);
    EXPECT_EQ(LeggiFile("ZURIVOV.ACC"), Golden());
}

TEST_F(Archivio, FileNameFollowsTheArchiveFolderSetting) {
    // The folder already ends in a slash, and no second one is added.
    EXPECT_EQ(NomeFileArchivio("/data/acc/"), "/data/acc/ZURIVOV.ACC");
    EXPECT_EQ(NomeFileArchivio(""), std::filesystem::current_path().string() + "/ZURIVOV.ACC");
}

}  // namespace
}  // namespace zurivov
