// Slab project files of the older layout, built here line by line.
#include <gtest/gtest.h>

#include "foundation/Numeri.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb_core_helpers.h"

namespace wolb {
namespace {

using test::RegistroMessaggi;

/// Writes an older-layout file: what the test sets, lines in file order.
struct FilePrecedente {
    // These five counts go into the heading in this order, but the items follow in another: zones,
    // columns, walls, ribs, holes.
    int zone = 1, fori = 1, nervature = 1, pilastri = 1, pareti = 1;
    // Two conditions by default, so a combination has two different coefficients and a mix-up of
    // the indices shows.
    int distribuiti = 1, lineari = 1, concentrati = 1, combinazioni = 1, condizioni = 2;
    // By index from 0: 0 and 1 choose the soil word, 2 to 4 become the soil constants, 11 is the
    // minimum spacing, and 12 and 13 are the mesh line counts, given as halves to exercise the
    // rounding.
    std::array<double, 16> generali = {0, 0, 5, 6, 7, 3000000, 0.2, 1, 1.2, 0.025, 0, 0.5, 10.5, 11.5, 2, 5};
    // Index of a rib's last vertex in the second part: a positive n writes n + 1 points, numbered
    // from 0.
    int verticiNervatura = 2;
    bool secondaParte = true;

    // The heading counts and the item loops use the same members, so changing one keeps the text
    // consistent. The load lists of the second part have fixed counts of 1 and do not follow the
    // members.
    std::string Testo() const {
        std::string s;
        auto L = [&](const std::string& r) { s += r + "\r\n"; };
        auto R = [](double x) { return suite::RealeFile(x); };
        auto I = [](int n) { return std::to_string(n); };
        L("vecchia intestazione");
        L("Opera vecchia");
        L("C-9");
        for (int n : {zone, fori, nervature, pilastri, pareti}) L(I(n));
        L("77");
        for (int n : {distribuiti, lineari, concentrati}) L(I(n));
        L(I(combinazioni));
        L(I(condizioni));
        // c1, c2 and c3 size the block of values written after the combinations. They are fixed at
        // 1 here, which the block's length below relies on.
        L("1");   // c1
        L("1");   // c2
        L("1");   // c3
        for (int i = 1; i <= condizioni; ++i) L("Cond " + I(i));
        // The value encodes its place: combination 1 with condition 2 gives 1 + 2 / 10 = 1.2, so a
        // test can tell which coefficient it got.
        for (int j = 1; j <= combinazioni; ++j)
            for (int i = 1; i <= condizioni; ++i) L(R(j + i / 10.0));
        // With the default two conditions this is 8 * 2 = 16 lines. The reader has to pass exactly
        // these to find the general data next.
        for (int k = 0; k < (3 + 4 + 1) * condizioni; ++k) L(R(9));
        for (double g : generali) L(R(g));
        for (int i = 1; i <= zone; ++i) {
            L(R(0.2) + " 3");
            L(R(0) + " " + R(0));
            L(R(4) + " " + R(0));
            L(R(4) + " " + R(3));
            L("0");
            L("Zona " + I(i));
        }
        for (int i = 1; i <= pilastri; ++i) {
            L(R(1) + " " + R(2));
            L(R(0.3) + " " + R(0.4));
            L(R(0) + " 1 " + R(3000000) + " " + R(3) + " 5");
            L("Pil " + I(i));
        }
        // The leading 1 is the index of the last vertex, not the number of points: two point lines
        // follow, for vertices 0 and 1.
        for (int i = 1; i <= pareti; ++i) {
            L("1");
            L(R(0) + " " + R(3) + " " + R(0.2) + " 0");
            L(R(4) + " " + R(3) + " " + R(0.2) + " 0");
            L("2 " + R(2800000) + " " + R(3));
            L("Parete " + I(i));
        }
        // The first part's form of a rib. Its description differs from the one in the second part,
        // so a test can see which of the two was kept.
        for (int i = 1; i <= nervature; ++i) {
            L(R(1) + " " + R(1));
            L(R(2) + " " + R(2));
            for (int k = 0; k < 4; ++k) L(R(3));
            L("vecchia nervatura");
        }
        // Here the leading 3 is the plain number of points, numbered from 1, unlike the walls.
        for (int i = 1; i <= fori; ++i) {
            L("3");
            L(R(1) + " " + R(1));
            L(R(2) + " " + R(1));
            L(R(2) + " " + R(2));
            L("Foro " + I(i));
        }
        // This list and the two after it hold loads in their first-part form. The loads a project
        // ends up with come from the second part, and stay at zero without it.
        for (int i = 1; i <= distribuiti; ++i) {
            L("1");
            L(R(1) + " " + R(1));
            L("1");
            L("vecchio distribuito");
        }
        for (int i = 1; i <= lineari; ++i) {
            L(R(1) + " " + R(1));
            L(R(2) + " " + R(2));
            L(R(3));
            L("1");
            L("vecchio lineare");
        }
        for (int i = 1; i <= concentrati; ++i) {
            L(R(1) + " " + R(1));
            L("1");
            L("vecchio concentrato");
        }
        if (!secondaParte) return s;
        // No count comes before the ribs here: their number is the one in the heading, so both
        // parts must use the same member.
        for (int i = 1; i <= nervature; ++i) {
            L("Nervatura " + I(i));
            L(I(verticiNervatura));
            // Zero vertices means no point line at all, not a single point 0. Otherwise X equals
            // the vertex index, so vertex 2 has X = 2.
            if (verticiNervatura > 0)
                for (int k = 0; k <= verticiNervatura; ++k) L(R(k) + " " + R(1));
            L("1");
            L(R(0.3));
            L(R(0.6));
        }
        L("1");
        L("Profilo");
        L(R(1) + " " + R(2) + " " + R(3) + " 4");
        L("0");
        L("0");
        L("1");
        L("Carico zona");
        L("1 " + R(2.5) + " 1");
        L("1");
        L("Carico pilastro");
        L("1 " + R(10) + " " + R(1) + " " + R(2) + " 2");
        L("1");
        L("Carico parete");
        L("1 2");
        L(R(1) + " " + R(2) + " " + R(3) + " " + R(4));
        L("1");
        L("Carico distribuito");
        // The closing 2 is the number of vertices, matched by the two point lines that follow.
        L(R(1.5) + " 1 2");
        L(R(0) + " " + R(0));
        L(R(1) + " " + R(1));
        L("1");
        L("Carico lineare");
        L(R(0.5) + " 2");
        L(R(1) + " " + R(2) + " " + R(3) + " " + R(4));
        // Both X values come before both Y values: 10 and 20 are X1 and X2, 30 and 40 are Y1 and
        // Y2.
        L(R(10) + " " + R(20) + " " + R(30) + " " + R(40));
        L("1");
        L("Carico concentrato");
        // The load values start at the third number, so index 2 holds the 5.
        L(R(1) + " " + R(2) + " " + R(3) + " " + R(4) + " " + R(5) + " 1");
        for (const char* r : {"1 2 3 4 5 6", "1 2 3", "1 2 3 4 5", "1 2 3", "1 2 3 4 5", "1 2 3", "1 2 3 4 5", "1 2 3",
                              "1 2 3 4 5", "1 2 3"})
            L(r);
        return s;
    }
};

class FilePiastraPrecedente : public ::testing::Test {
protected:
    void SetUp() override { programma = test::ProgrammaAvviato(); }
    // Clears the project and sets its name lists before reading, so nothing from an earlier read
    // remains. The result refers to the live project: another call changes what an earlier
    // reference shows.
    const ProgettoPiastra& Leggi(const FilePrecedente& f) {
        test::ScriviByte(nome, f.Testo());
        AzzeraDatiPiastra(*programma);
        ImpostaElenchiNomi(*programma);
        LeggiFilePiastra(*programma, nome);
        return programma->progetto;
    }
    std::unique_ptr<ProgrammaWOLB> programma;
    test::CartellaProva cartella;
    // Must stay declared after the folder, since members are initialised in declaration order and
    // this path is made from it.
    std::string nome = cartella.File("vecchio.WLB");
    RegistroMessaggi messaggi;
};

TEST_F(FilePiastraPrecedente, ReadsBothPartsAndDerivesTheCurrentData) {
    const ProgettoPiastra& p = Leggi(FilePrecedente{});
    ASSERT_TRUE(OperazioneRiuscita());
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(p.IntestazioneModello[1], "vecchia intestazione");
    EXPECT_EQ(p.Opera, "Opera vecchia");
    EXPECT_EQ(p.NumCondizioni, 2);
    EXPECT_EQ(p.NomiCondizioni[2], "Cond 2");
    EXPECT_EQ(p.NumCombinazioni, 1);
    // The coefficients land in this table while its own count stays 0; the number of combinations
    // is held separately.
    EXPECT_EQ(p.CombinazioniTA.Num, 0);
    EXPECT_DOUBLE_EQ(p.CombinazioniTA.Coefficienti[1][2], 1.2);
    EXPECT_EQ(p.NumZone, 1);
    EXPECT_EQ(p.Zone[1].NumVertici, 3);
    EXPECT_EQ(p.Zone[1].Vertici[3].Y, 3);
    EXPECT_EQ(p.Zone[1].Descrizione, "Zona 1");
    EXPECT_EQ(p.ElencoPilastri[1].Tipo, 1);
    EXPECT_EQ(p.ElencoPilastri[1].Riservato, 0);
    EXPECT_EQ(p.Pareti[1].NumVertici, 1);
    EXPECT_EQ(p.Pareti[1].Vertici[1].X, 4);
    EXPECT_EQ(p.Pareti[1].Tipo, 2);
    EXPECT_EQ(p.Fori[1].Vertici[3].Y, 2);
    EXPECT_EQ(p.NumNervature, 1);
    EXPECT_EQ(p.ElencoNervature[1].Descrizione, "Nervatura 1");
    EXPECT_EQ(p.ElencoNervature[1].Vertici[2].X, 2);
    EXPECT_EQ(p.ElencoNervature[1].Altezza, 0.6);
    EXPECT_EQ(p.ProfiloParametriScelto, 4);
    EXPECT_EQ(p.ProfiliParametri.Valori[1][2], 3);
    EXPECT_EQ(p.CarichiZone.Num, 1);
    EXPECT_EQ(p.CarichiPilastri.Voci[1].Condizione, 2);
    EXPECT_EQ(p.CarichiPareti.Voci[1].Valori[1][3], 4);
    EXPECT_EQ(p.CarichiDistribuiti.Voci[1].NumVertici, 2);
    EXPECT_EQ(p.CarichiConcentrati.Voci[1].Valori[2], 5);
    // Four distinct coordinates make a swap of X2 and Y1 visible.
    const CaricoLineare& l = p.CarichiLineari.Voci[1];
    EXPECT_EQ(l.X1, 10);
    EXPECT_EQ(l.X2, 20);
    EXPECT_EQ(l.Y1, 30);
    EXPECT_EQ(l.Y2, 40);
    // 10.5 rounds to the even 10, 11.5 to 12.
    EXPECT_EQ(p.ParametriCreazione.LineeX, 10);
    EXPECT_EQ(p.ParametriCreazione.LineeY, 12);
    EXPECT_EQ(p.ParametriCreazione.SpaziaturaMinima, 0.5);
    EXPECT_EQ(p.NumGruppiProprieta, 1);
    EXPECT_EQ(p.TerrenoModello.Tipo, "W");
    EXPECT_EQ(p.TerrenoModello.Costanti, (std::array<double, 3>{5, 6, 7}));
    EXPECT_EQ(p.CategoriaCondizione[2], 0);
}

TEST_F(FilePiastraPrecedente, TheSoilWordFollowsStructureKindAndSoilModel) {
    struct Caso {
        double tipo, suolo;
        const char* parola;
    };
    // The soil model matters only for kind 0 among these cases: 0 gives W and 1 gives B, while
    // kinds 1 and 2 give a dash.
    for (const Caso& c : {Caso{0, 0, "W"}, Caso{0, 1, "B"}, Caso{1, 0, "-"}, Caso{2, 1, "-"}}) {
        FilePrecedente f;
        f.generali[0] = c.tipo;
        f.generali[1] = c.suolo;
        EXPECT_EQ(Leggi(f).TerrenoModello.Tipo, c.parola);
    }
}

TEST_F(FilePiastraPrecedente, CountsAboveTheirCapacityStopTheReadWithTheLastWord) {
    FilePrecedente f;
    // Two counts are too high at once, yet one message is expected. Conditions come after zones in
    // the heading, so theirs is the word that remains.
    f.zone = 11;
    f.condizioni = 60;
    const ProgettoPiastra& p = Leggi(f);
    EXPECT_FALSE(OperazioneRiuscita());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Numero condizioni troppo elevato in file " + nome);
    EXPECT_EQ(messaggi.bip, 1);
    // Counts are cut to their capacities, 11 to 10 and 60 to 48, even though the read fails. The
    // empty condition name below shows that the lists themselves were not read.
    EXPECT_EQ(p.NumZone, 10);
    EXPECT_EQ(p.NumCondizioni, 48);
    EXPECT_EQ(p.NomiCondizioni[2], "");
    // The derivations run in every case, here from the general data's defaults.
    EXPECT_EQ(p.ParametriCreazione.LineeY, 10);
    EXPECT_EQ(p.TerrenoModello.Tipo, "-");
}

TEST_F(FilePiastraPrecedente, AFileEndingAfterTheFirstPartReadsWithoutItsLaterLists) {
    FilePrecedente f;
    f.secondaParte = false;
    const ProgettoPiastra& p = Leggi(f);
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(p.NumZone, 1);
    // The first part did announce one rib and one load of each kind; the zeros show that those
    // entries are not carried over.
    EXPECT_EQ(p.NumNervature, 0);
    EXPECT_EQ(p.CarichiDistribuiti.Num, 0);
    EXPECT_EQ(p.CarichiLineari.Num, 0);
    EXPECT_EQ(p.CarichiConcentrati.Num, 0);
    EXPECT_EQ(p.CarichiZone.Num, 0);
}

TEST_F(FilePiastraPrecedente, ARibWithoutVerticesHasNoVertexLine) {
    FilePrecedente f;
    f.verticiNervatura = 0;
    const ProgettoPiastra& p = Leggi(f);
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(p.ElencoNervature[1].NumVertici, 0);
    // A reader that expected a point line would take the next line for it and shift all that
    // follows. The height and the last load list would reveal that.
    EXPECT_EQ(p.ElencoNervature[1].Altezza, 0.6);
    EXPECT_EQ(p.CarichiConcentrati.Num, 1);
}

TEST_F(FilePiastraPrecedente, ACutFileNeverKeepsCountsAboveTheItemsRead) {
    const std::string byte = FilePrecedente{}.Testo();
    std::size_t fine = 0;
    while ((fine = byte.find("\r\n", fine)) != std::string::npos) {
        // Steps past the line end, so the cut includes it and the next search moves on. The last
        // cut is the whole file, and one falls exactly between the parts, so success or failure is
        // not checked here.
        fine += 2;
        test::ScriviByte(nome, byte.substr(0, fine));
        AzzeraDatiPiastra(*programma);
        LeggiFilePiastra(*programma, nome);
        const ProgettoPiastra& p = programma->progetto;
        SCOPED_TRACE(fine);
        EXPECT_LE(p.NumZone, 1);
        EXPECT_LE(p.NumNervature, 1);
        EXPECT_LE(p.CarichiConcentrati.Num, 1);
        EXPECT_LE(p.NumCondizioni, 2);
        // A counted rib must already have its second-part description, so a cut between the two
        // parts may not leave a rib counted.
        if (p.NumNervature == 1) {
            EXPECT_EQ(p.ElencoNervature[1].Descrizione, "Nervatura 1");
        }
        if (p.NumZone == 1) {
            EXPECT_EQ(p.Zone[1].Descrizione, "Zona 1");
        }
    }
}

// Past a Ctrl-Z every read gives an empty value without failing: a block of
// older data promised by billions and ended by a Ctrl-Z is a format error at
// once, not a skip over billions of nothing.
TEST_F(FilePiastraPrecedente, OlderDataTheDataEndInsideIsAFormatErrorAtOnce) {
    const std::string byte = FilePrecedente{}.Testo();
    const std::string blocchi = "1\r\n1\r\n1\r\nCond 1\r\nCond 2\r\n";  // c1, c2, c3 and the conditions
    const std::size_t inizio = byte.find(blocchi);
    ASSERT_NE(inizio, std::string::npos);
    // Dropping the first character of the block replaces c1 alone with two billion. The Ctrl-Z
    // stands where the combination coefficients would begin.
    const std::string tagliato = byte.substr(0, inizio) + "2000000000" + blocchi.substr(1) + "\x1a";
    test::ScriviByte(nome, tagliato);
    LeggiFilePiastra(*programma, nome);
    EXPECT_FALSE(OperazioneRiuscita());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Errore di formato nel file " + nome);
}

TEST_F(FilePiastraPrecedente, AMeshCountBeyondAnIntegerIsAFormatError) {
    FilePrecedente f;
    // Index 12 is the X line count. 5e12 is a valid real, so reading the number works; it is its
    // conversion to an integer, whose 32-bit limit is 2147483647, that cannot.
    f.generali[12] = 5e12;
    Leggi(f);
    EXPECT_FALSE(OperazioneRiuscita());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Errore di formato nel file " + nome);
}

}  // namespace
}  // namespace wolb
