// The model file: golden files written from the layout, the reader's record
// rules, its messages and its refusal of bad input.
#include <gtest/gtest.h>

#include <filesystem>

#include "fem_helpers.h"

namespace wolb {
namespace {

using suite::test::LeggiFile;
using suite::test::ScriviFile;
using test::Ambiente;

std::string Dati(const std::string& nome) { return LeggiFile(std::string(SUITE_TEST_DATA) + "/" + nome); }

std::string Sostituisci(std::string s, const std::string& da, const std::string& a) {
    const auto p = s.find(da);
    EXPECT_NE(p, std::string::npos) << da;
    if (p != std::string::npos) s.replace(p, da.size(), a);
    return s;
}

struct Lettura : Ambiente {
    DatiVOMA d;
    void Leggi(const std::string& testo, bool soloIntestazione = false) {
        ScriviFile(Nome("M.PBB"), testo);
        LeggiModelloVOMA(d, ctx, Nome("M.PBB"), soloIntestazione);
    }
    std::string ErroreFormato() const { return "Errore di formato nel file " + Nome("M.PBB"); }
};

TEST(ModelloVOMA, GoldenFilesReadAndWriteBackByteForByte) {
    struct Caso {
        const char* file;
        DialettoModello dialetto;
    };
    const Caso casi[] = {{"modello_programma.pbb", DialettoModello::Programma(2)},
                         {"modello_generatore.pbb", DialettoModello::Generatore(3, {0, 1, 1, 2})}};
    for (const auto& caso : casi) {
        Lettura t;
        const std::string originale = Dati(caso.file);
        t.Leggi(originale);
        ASSERT_TRUE(t.ok) << caso.file << t.messaggio;
        EXPECT_TRUE(t.messaggio.empty());
        ASSERT_TRUE(ScriviModelloFile(t.d, caso.dialetto, t.Nome("W.PBB")));
        EXPECT_EQ(LeggiFile(t.Nome("W.PBB")), originale) << caso.file;
    }
}

TEST(ModelloVOMA, ReaderFillsEveryRecordKind) {
    Lettura t;
    t.Leggi(Dati("modello_programma.pbb"));
    ASSERT_TRUE(t.ok);
    const DatiVOMA& d = t.d;
    EXPECT_EQ(d.TitoloModello[0], "Solaio di prova");
    EXPECT_EQ(d.NNodi, 16);
    EXPECT_EQ(d.NRigheVincoli, 2);
    EXPECT_EQ(d.ModelloTerreno.Parola, "W");
    EXPECT_EQ(d.ModelloTerreno.Costanti[0], 0.5);
    EXPECT_EQ(d.NomiCondizioniCalcolo[2], "Accidentali");
    EXPECT_EQ(d.CoordX[15], 300.0);
    EXPECT_EQ(d.ElNumNodi[3], 6);
    EXPECT_EQ(d.ElRegola[3], 2);
    EXPECT_EQ(d.ElMateriale[3], 2);
    EXPECT_EQ(d.ElNodi[2][1], 13);
    EXPECT_EQ(d.ElNodi[2][8], 10);
    EXPECT_EQ(d.ValoriMateriali[2][3], 25.0);
    EXPECT_EQ((d.CodiciVincolo[3]), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ((d.CodiciVincolo[4]), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(d.CostantiMolla[15][0], 1000.0);
    EXPECT_EQ(d.CostantiMolla[16][0], 0.0);
    EXPECT_EQ(d.RecSpostImposti[1].Componente, " WZ");
    EXPECT_EQ(d.RecSpostImposti[1].Valore, -0.25);
    EXPECT_EQ(d.RecCarichiNodali[2].My, -75.0);
    EXPECT_EQ(d.RecCarichiLinea[1].NumNodi, 3);
    EXPECT_EQ(d.RecCarichiLinea[1].Nodi[3], 13);
    EXPECT_EQ(d.RecCarichiLinea[1].Valori[1], -20.0);
    EXPECT_EQ(d.RecCarichiSuperficie[1].Pressione, 1.5);
    EXPECT_EQ(d.RecCarichiVariabili[1].Pressioni[3], 4.0);
    EXPECT_EQ(d.RecCarichiTermici[1].Ultimo, 16);
}

TEST(ModelloVOMA, ReadsTheModelFileTheSlabProgramWrites) {
    // The slab program's own golden model file, as its writer gives it.
    Lettura t;
    t.Leggi(LeggiFile(std::string(SUITE_SOURCE_DIR) + "/tests/wolb/core/data/modello.PBB"));
    ASSERT_TRUE(t.ok) << t.messaggio;
    const DatiVOMA& d = t.d;
    EXPECT_EQ(d.TitoloModello[1], "P-01");
    EXPECT_EQ(d.NNodi, 3);
    EXPECT_EQ(d.NElementi, 1);
    EXPECT_EQ(d.NMateriali, 1);
    EXPECT_EQ(d.NCondizioni, 2);
    EXPECT_EQ(d.NomiCondizioniCalcolo[2], "Neve è");
    EXPECT_EQ(d.CoordY[3], -1.25);
    EXPECT_EQ(d.ElNumNodi[1], 6);
    EXPECT_EQ(d.ElRegola[1], 7);
    EXPECT_EQ(d.ElNodi[1][6], 3);
    EXPECT_EQ(d.ValoriMateriali[1][0], 3e10);
    EXPECT_EQ(d.ValoriMateriali[1][11], 0.5);
    EXPECT_EQ((d.CodiciVincolo[1]), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ((d.CodiciVincolo[2]), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(d.CostantiMolla[3][0], 1000.5);
    EXPECT_EQ(d.RecSpostImposti[1].Componente, " RY");
    EXPECT_EQ(d.RecSpostImposti[1].Primo, 3);
    EXPECT_EQ(d.RecSpostImposti[1].Ultimo, 3);
    EXPECT_EQ(d.RecSpostImposti[1].Valore, 0.001);
    EXPECT_EQ(d.RecCarichiNodali[1].Fz, -1000.0);
    EXPECT_EQ(d.RecCarichiNodali[1].My, 50.0);
    EXPECT_EQ(d.RecCarichiLinea[1].Nodi[2], 2);
    EXPECT_EQ(d.RecCarichiLinea[1].Valori[1], -20.0);
    EXPECT_EQ(d.RecCarichiSuperficie[1].Primo, 1);
    EXPECT_EQ(d.RecCarichiSuperficie[1].Pressione, -5000.0);
    EXPECT_EQ(d.RecCarichiVariabili[1].Pressioni[3], 4.0);
    EXPECT_EQ(d.RecCarichiTermici[1].DeltaT, 10.0);
}

TEST(ModelloVOMA, RangesWithLastZeroAndStepZero) {
    Lettura t;
    const std::string base = Dati("modello_programma.pbb");
    t.Leggi(Sostituisci(Sostituisci(base, "\r\n1 13 13 1\r\n", "\r\n1 10 0 0\r\n"), "2 10 10 1\r\n",
                        "2 4 16 6\r\n"));
    ASSERT_TRUE(t.ok);
    const auto& a = t.d.RecCarichiNodali[1];
    const auto& b = t.d.RecCarichiNodali[2];
    EXPECT_EQ((std::array<int, 3>{a.Primo, a.Ultimo, a.Passo}), (std::array<int, 3>{10, 10, 1}));
    EXPECT_EQ((std::array<int, 3>{b.Primo, b.Ultimo, b.Passo}), (std::array<int, 3>{4, 16, 6}));
}

TEST(ModelloVOMA, FirstLineIsNotCompared) {
    Lettura a, b;
    a.Leggi(Dati("modello_programma.pbb"));
    b.Leggi(Sostituisci(Dati("modello_programma.pbb"), "VOMA input file 4.0", "qualcosa d'altro"));
    ASSERT_TRUE(b.ok);
    ASSERT_TRUE(ScriviModelloFile(a.d, DialettoModello::Programma(2), a.Nome("A.PBB")));
    ASSERT_TRUE(ScriviModelloFile(b.d, DialettoModello::Programma(2), a.Nome("B.PBB")));
    EXPECT_EQ(LeggiFile(a.Nome("A.PBB")), LeggiFile(a.Nome("B.PBB")));
}

TEST(ModelloVOMA, WriterCompressesRestraintsIntoRuns) {
    Ambiente t;
    DatiVOMA d;
    d.NNodi = 20;
    test::DimensionaProva(d);
    for (int i = 7; i <= 12; ++i) d.CodiciVincolo[i] = {1, 1, 1};
    ASSERT_TRUE(ScriviModelloFile(d, DialettoModello::Programma(0), t.Nome("R.PBB")));
    const std::string testo = LeggiFile(t.Nome("R.PBB"));
    const std::string zeri = "  0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000";
    EXPECT_NE(testo.find("*********** CONSTRAINS ***********\r\n6 0 0 0" + zeri + "\r\n12 1 1 1" +
                         zeri + "\r\n20 0 0 0" + zeri + "\r\n******** IMPOSED"),
              std::string::npos);
}

TEST(ModelloVOMA, FailedWriteIsReportedToTheCaller) {
    Lettura t;
    t.Leggi(Dati("modello_programma.pbb"));
    std::filesystem::create_directory(t.Nome("CARTELLA"));
    EXPECT_FALSE(ScriviModelloFile(t.d, DialettoModello::Programma(2), t.Nome("MANCA/X.PBB")));
    EXPECT_FALSE(ScriviModelloFile(t.d, DialettoModello::Programma(2), t.Nome("CARTELLA")));
    EXPECT_TRUE(std::filesystem::is_directory(t.Nome("CARTELLA")));
    EXPECT_TRUE(t.box.testi.empty());
}

TEST(ModelloVOMA, LineLoadPathOf30NodesIsReadAnd31Refused) {
    for (int k : {30, 31}) {
        Lettura t;
        std::string nodi;
        for (int i = 0; i < k; ++i) nodi += (i % 2 ? "8\r\n" : "3\r\n");
        t.Leggi(Sostituisci(Dati("modello_programma.pbb"), "2\r\n3\r\n3\r\n8\r\n13\r\n",
                            "2\r\n" + std::to_string(k) + "\r\n" + nodi));
        if (k == 30) {
            EXPECT_TRUE(t.ok) << t.messaggio;
            EXPECT_EQ(t.d.RecCarichiLinea[1].NumNodi, 30);
            continue;
        }
        EXPECT_FALSE(t.ok);
        const std::string atteso =
            "Troppi nodi nella sequenza del carico di linea 1\r\nElaborazione impossibile.";
        EXPECT_EQ(t.messaggio, atteso);
        ASSERT_EQ(t.box.testi.size(), 1u);
        EXPECT_EQ(t.box.testi[0], atteso);
        EXPECT_EQ(t.box.icone[0], suite::IconaMessaggio::Errore);
        EXPECT_EQ(t.box.bip, 1);
    }
}

TEST(ModelloVOMA, MissingFileGivesOneBox) {
    Lettura t;
    LeggiModelloVOMA(t.d, t.ctx, t.Nome("NONE.PBB"), false);
    EXPECT_FALSE(t.ok);
    ASSERT_EQ(t.box.testi.size(), 1u);
    EXPECT_EQ(t.box.testi[0], "Impossibile aprire il file " + t.Nome("NONE.PBB"));
}

TEST(ModelloVOMA, HeaderOnlyReadsLinesOneToFourteen) {
    Lettura t;
    const std::string tutto = Dati("modello_programma.pbb");
    std::size_t p = 0;
    for (int riga = 0; riga < 14; ++riga) p = tutto.find("\r\n", p) + 2;
    t.Leggi(tutto.substr(0, p), true);
    EXPECT_TRUE(t.ok);
    EXPECT_TRUE(t.messaggio.empty());
    EXPECT_EQ(t.d.NNodi, 16);
    EXPECT_EQ(t.d.NCarTermici, 1);
    EXPECT_TRUE(t.d.CoordX.empty());
    EXPECT_TRUE(t.box.testi.empty());
}

// Every case is a format error with the reader's one box; what was read before
// the error stays.
TEST(ModelloVOMA, BadInputIsAFormatError) {
    const std::string base = Dati("modello_programma.pbb");
    struct Caso {
        const char* nome;
        std::string testo;
    };
    const Caso casi[] = {
        {"restraint line past node N", Sostituisci(base, "\r\n16 0 0 0", "\r\n17 0 0 0")},
        {"restraint line below the current node", Sostituisci(base, "\r\n15 0 0 0", "\r\n13 0 0 0")},
        {"file cut in the middle", base.substr(0, base.find("******** IMPOSED") + 20)},
        {"negative count", Sostituisci(base, "\r\n16\r\n3\r\n", "\r\n-16\r\n3\r\n")},
        {"count above the file length", Sostituisci(base, "\r\n16\r\n3\r\n", "\r\n16\r\n300000\r\n")},
        {"per-condition tables above 50 million",
         Sostituisci(base, "\r\n16\r\n3\r\n2\r\n2\r\n2\r\n", "\r\n16\r\n3\r\n2\r\n2\r\n9000000\r\n")},
        {"element node outside 1..N", Sostituisci(base, "11 12 13 14 15 16 ", "11 12 13 14 15 17 ")},
        {"material outside 1..M", Sostituisci(base, "6 2 2 0", "6 2 3 0")},
        {"element node count 9", Sostituisci(base, "6 2 2 0", "9 2 2 0")},
        {"condition outside 1..C", Sostituisci(base, "\r\n1 13 13 1\r\n", "\r\n3 13 13 1\r\n")},
        {"negative step", Sostituisci(base, "\r\n1 13 13 1\r\n", "\r\n1 13 13 -1\r\n")},
        {"negative line-load node count", Sostituisci(base, "2\r\n3\r\n3\r\n8\r\n", "2\r\n-3\r\n3\r\n8\r\n")},
        {"element number outside 1..E", Sostituisci(base, "\r\n2 3\r\n", "\r\n2 4\r\n")},
        {"real where an integer stands", Sostituisci(base, "\r\n1 1 3 1\r\n", "\r\n1 1.5 3 1\r\n")},
    };
    for (const auto& caso : casi) {
        Lettura t;
        t.Leggi(caso.testo);
        EXPECT_FALSE(t.ok) << caso.nome;
        EXPECT_EQ(t.messaggio, t.ErroreFormato()) << caso.nome;
        ASSERT_EQ(t.box.testi.size(), 1u) << caso.nome;
        EXPECT_EQ(t.box.testi[0], t.ErroreFormato());
    }
    Lettura t;
    t.Leggi(casi[0].testo);
    EXPECT_EQ(t.d.CoordX[15], 300.0);  // read before the error, kept
    EXPECT_EQ(t.d.CodiciVincolo[2][0], 1);
}

}  // namespace
}  // namespace wolb
