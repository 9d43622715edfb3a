// The slab project file: the golden layout, reading rules, failures and the
// safe save.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Initiera.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/core/ProgettoPiastra.h"
#include "tests/support/LimiteMemoria.h"
#include "wolb_core_helpers.h"

namespace wolb {
namespace {

using test::CartellaProva;
using test::LeggiByte;
using test::ProgrammaAvviato;
using test::RegistroMessaggi;
using test::Righe;
using test::ScriviByte;
using test::Unisci;

const std::string GoldenPiastra = std::string(SUITE_TEST_DATA) + "/golden.WLB";

/// Index of the first line equal to `testo` at or after `da`.
std::size_t Trova(const std::vector<std::string>& righe, const std::string& testo, std::size_t da = 0) {
    for (std::size_t i = da; i < righe.size(); ++i)
        if (righe[i] == testo) return i;
    ADD_FAILURE() << "line not found: " << testo;
    return 0;
}

/// Every count within its capacity and every list able to hold its count.
void ControllaConti(const ProgettoPiastra& p) {
    EXPECT_LE(p.NumZone, MaxZone);
    EXPECT_LE(p.NumFori, MaxFori);
    EXPECT_LE(p.NumNervature, MaxNervature);
    EXPECT_LE(p.NumPilastri, MaxPilastri);
    EXPECT_LE(p.NumPareti, MaxPareti);
    EXPECT_LE(p.NumCondizioni, MaxCondizioni);
    EXPECT_LE(p.NumCombinazioni, MaxCombinazioni);
    EXPECT_LE(p.CombinazioniTA.Num, MaxCombinazioni);
    EXPECT_LE(p.CategorieAzioni.Num, MaxCategorieAzioni);
    EXPECT_LT(p.NumNodi, static_cast<int>(p.NodoX.size()));
    EXPECT_LT(p.NumElementi, static_cast<int>(p.ElemNodi.size()));
    EXPECT_LT(p.NumElementi, static_cast<int>(p.EtichetteVOMA[EtElementi].size()));
    for (int t = 0; t < 6; ++t) EXPECT_LE(p.NumeriCarichiVOMA[t], CapacitaCarichiVOMA[t]);
    EXPECT_LT(p.NumeriCarichiVOMA[CarTermici], static_cast<int>(p.CarichiTermici.size()));
    EXPECT_LE(p.ElementiStrutturali.Num, MaxElementiStrutturali);
}

class FilePiastra : public ::testing::Test {
protected:
    void SetUp() override {
        programma = ProgrammaAvviato();
        suite::Condivisi().EsitoOK = false;
    }
    /// Reads a file as Open does: over a fresh project.
    void Leggi(const std::string& nome) {
        AzzeraDatiPiastra(*programma);
        ImpostaElenchiNomi(*programma);
        LeggiFilePiastra(*programma, nome);
    }

    std::unique_ptr<ProgrammaWOLB> programma;
    CartellaProva cartella;
    RegistroMessaggi messaggi;
};

// A plate file of one 2 GB line, or of 2 GB of NULs, is a damaged file read in
// little memory, in both formats' readers.
TEST_F(FilePiastra, HugeFilesAreRefusedInLittleMemory) {
    if (suite::test::ConSanitizer()) GTEST_SKIP() << "a sanitizer's shadow memory defeats the address-space limit";
    const std::string base = cartella.File("p");
    ASSERT_TRUE(suite::test::FileEnormi(base, std::string(IntestazioneWLB) + "\r\n"));
    ASSERT_TRUE(suite::test::FileEnormi(base + "vecchio", "Titolo\r\n"));
    for (const std::string& nome : {base + ".riga", base + ".nul", base + "vecchio.riga"}) {
        EXPECT_EQ(suite::test::ConLimiteMemoria([&] {
                      Leggi(nome);
                      return OperazioneRiuscita() ? 1 : 0;
                  }),
                  0)
            << nome;
    }
}

TEST_F(FilePiastra, WritesTheGoldenLayoutAndReadsItBack) {
    test::ProgettoEsempio(*programma);
    const ProgettoPiastra atteso = programma->progetto;
    const std::string nome = cartella.File("p.WLB");
    ScriviFilePiastra(*programma, nome);
    ASSERT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(LeggiByte(nome), LeggiByte(GoldenPiastra));

    Leggi(GoldenPiastra);
    ASSERT_TRUE(OperazioneRiuscita());
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_TRUE(programma->progetto == atteso);
    ScriviFilePiastra(*programma, nome);
    EXPECT_EQ(LeggiByte(nome), LeggiByte(GoldenPiastra));
    // 1.2 of the general data: a blank before the field, whose sign place is a blank.
    EXPECT_NE(LeggiByte(nome).find("  1.20000000000000E+0000"), std::string::npos);
}

TEST_F(FilePiastra, ReadsRealsInAnyFormAndBooleansByTheirTrimmedWord) {
    auto righe = Righe(LeggiByte(GoldenPiastra));
    const std::size_t spessore = 11;   // thickness of zone 1
    ASSERT_EQ(righe[spessore], " 2.50000000000000E-0001");
    righe[spessore] = "0.25";
    const std::size_t generali = Trova(righe, "Nerv") + 1;
    righe[generali] = " 1 0 0 0 0 3000000 0.2 1 1.5 0.025 1e-5 0 10 10 2 5";
    const std::string nome = cartella.File("a.WLB");
    const std::size_t peso = generali + 1;
    ASSERT_EQ(righe[peso], "TRUE");

    struct Caso {
        const char* riga;
        bool atteso;
    };
    for (const Caso& c : {Caso{"TRUE", true}, Caso{" true ", true}, Caso{"True", true}, Caso{"1", false},
                          Caso{"T", false}, Caso{"", false}, Caso{"TRUE1", false}}) {
        SCOPED_TRACE(c.riga);
        righe[peso] = c.riga;
        ScriviByte(nome, Unisci(righe));
        Leggi(nome);
        ASSERT_TRUE(OperazioneRiuscita());
        const ProgettoPiastra& p = programma->progetto;
        EXPECT_EQ(p.PesoProprioAutomatico, c.atteso);
        EXPECT_EQ(p.Zone[1].Spessore, 0.25);
        EXPECT_EQ(p.DatiGeneraliPiastra[8], 1.5);
        EXPECT_EQ(p.DatiGeneraliPiastra[10], 0.00001);
    }
}

TEST_F(FilePiastra, WritesTheConditionPairsAndTheElementSelectionByTheirCounts) {
    const std::string nome = cartella.File("c.WLB");
    auto righe = [&](int condizioni) {
        AzzeraDatiPiastra(*programma);
        programma->progetto.NumCondizioni = condizioni;
        ScriviFilePiastra(*programma, nome);
        EXPECT_TRUE(OperazioneRiuscita());
        return Righe(LeggiByte(nome));
    };
    const auto zero = righe(0);
    // One condition: its name and code, and its visibility in six view slots; no pair.
    EXPECT_EQ(righe(1).size(), zero.size() + 2 + 6);
    // Two: one pair line more, and a second visibility per slot.
    EXPECT_EQ(righe(2).size(), zero.size() + 4 + 12 + 1);
    // Without structural elements and finite elements the file ends with the
    // reference-case count.
    EXPECT_EQ(zero.back(), "0");
    EXPECT_EQ(zero[zero.size() - 2], "");   // the last imposed-displacement description (entry 0)

    test::ProgettoEsempio(*programma);
    ScriviFilePiastra(*programma, nome);
    const auto esempio = Righe(LeggiByte(nome));
    programma->progetto.NumElementi = 0;
    programma->progetto.EtichetteVOMA[EtElementi].resize(1);
    ScriviFilePiastra(*programma, nome);
    // One element: its two lines, the element number of H.17, its label (7
    // lines) and 6 selection lines.
    EXPECT_EQ(Righe(LeggiByte(nome)).size(), esempio.size() - 3 - 1 - 7 - 6);
}

TEST_F(FilePiastra, TooManyZonesIsAFormatErrorWithNoCountAboveItsCapacity) {
    auto righe = Righe(LeggiByte(GoldenPiastra));
    ASSERT_EQ(righe[8], "2 1 1 1 1");
    righe[8] = "11 1 1 1 1";
    // Eleven zones in the file: nine more of zone 2's shape after it.
    const std::size_t dopoZone = Trova(righe, "Zona 2") + 1;
    std::vector<std::string> zona(righe.begin() + Trova(righe, "Zona 1") + 1, righe.begin() + dopoZone);
    for (int k = 0; k < 9; ++k) righe.insert(righe.begin() + dopoZone, zona.begin(), zona.end());
    const std::string nome = cartella.File("z.WLB");
    ScriviByte(nome, Unisci(righe));
    Leggi(nome);
    EXPECT_FALSE(OperazioneRiuscita());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Errore di formato nel file " + nome);
    EXPECT_EQ(messaggi.bip, 1);
    const ProgettoPiastra& p = programma->progetto;
    EXPECT_EQ(p.NumZone, 10);
    // Lists whose items come after the zones were never reached.
    EXPECT_EQ(p.NumFori, 0);
    EXPECT_EQ(p.NumPilastri, 0);
    EXPECT_EQ(p.NumCondizioni, 0);
    ControllaConti(p);
}

TEST_F(FilePiastra, AFileCutAtAnyLineEndReadsWhatItHoldsAndFails) {
    test::ProgettoEsempio(*programma);
    const ProgettoPiastra completo = programma->progetto;
    const std::string byte = LeggiByte(GoldenPiastra);
    const std::string nome = cartella.File("t.WLB");
    std::size_t fine = 0;
    int tagli = 0;
    while ((fine = byte.find("\r\n", fine)) != std::string::npos) {
        fine += 2;
        if (fine == byte.size()) break;
        ScriviByte(nome, byte.substr(0, fine));
        Leggi(nome);
        SCOPED_TRACE(fine);
        EXPECT_FALSE(OperazioneRiuscita());
        const ProgettoPiastra& p = programma->progetto;
        ControllaConti(p);
        EXPECT_LE(p.NumZone, completo.NumZone);
        EXPECT_LE(p.NumCondizioni, completo.NumCondizioni);
        EXPECT_LE(p.CarichiLineari.Num, completo.CarichiLineari.Num);
        EXPECT_LE(p.NumNodi, completo.NumNodi);
        ++tagli;
    }
    EXPECT_GT(tagli, 1000);
}

// Past a Ctrl-Z every read gives an empty value without failing: a list whose
// count the data end after is a format error, never so many empty entries
// read as a whole project.
TEST_F(FilePiastra, AListTheDataEndBeforeIsAFormatError) {
    const std::string byte = LeggiByte(GoldenPiastra);
    const std::string nome = cartella.File("z.WLB");
    const struct {
        const char* caso;
        std::string prima;    ///< the golden file's lines the Ctrl-Z follows
        int carichiPilastri;  ///< the column loads read whole before it
    } casi[] = {
        {"a column load promised", "Accidentale\r\n6\r\n5\r\n1\r\n", 0},
        {"the model's nodes promised", "Seconda riga\r\n4\r\n1\r\n1\r\n1 1 1 1 1 1\r\n", 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const std::size_t fine = byte.find(c.prima);
        ASSERT_NE(fine, std::string::npos);
        ScriviByte(nome, byte.substr(0, fine + c.prima.size()) + "\x1a");
        messaggi.testi.clear();
        Leggi(nome);
        EXPECT_FALSE(OperazioneRiuscita());
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], "Errore di formato nel file " + nome);
        const ProgettoPiastra& p = programma->progetto;
        ControllaConti(p);
        EXPECT_EQ(p.CarichiPilastri.Num, c.carichiPilastri);
        EXPECT_EQ(p.NumNodi, 0);
    }
}

TEST_F(FilePiastra, AFailedSaveKeepsThePreviousFileAndTheCurrentUnits) {
    auto& imp = suite::Impostazioni();
    imp.Unita[suite::Lunghezza].N = 1;
    imp.Unita[suite::Lunghezza].Nomi[1] = "mm";
    imp.Unita[suite::Lunghezza].Fattori[1] = 10;
    imp.NomiUnita[suite::Lunghezza] = "mm";
    suite::ImpostaUnitaCorrenti();
    test::ProgettoEsempio(*programma);
    const std::string nome = cartella.File("s.WLB");
    ScriviByte(nome, LeggiByte(GoldenPiastra));
    const ProgettoPiastra prima = programma->progetto;

    ScriviFilePiastra(*programma, nome, [](char sezione) {
        if (sezione == 'E') throw suite::ErroreIO(101);
    });
    EXPECT_FALSE(OperazioneRiuscita());
    EXPECT_EQ(LeggiByte(nome), LeggiByte(GoldenPiastra));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Errore di formato nel file " + nome);
    const ProgettoPiastra& p = programma->progetto;
    EXPECT_DOUBLE_EQ(p.Zone[1].Spessore, prima.Zone[1].Spessore);
    EXPECT_DOUBLE_EQ(p.Zone[2].Vertici[2].X, prima.Zone[2].Vertici[2].X);
    EXPECT_DOUBLE_EQ(p.NodoX[3], prima.NodoX[3]);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.Percorso()),
                            std::filesystem::directory_iterator()),
              1);

    // A successful save in millimetres writes base units.
    ScriviFilePiastra(*programma, nome);
    EXPECT_TRUE(OperazioneRiuscita());
    Leggi(nome);
    EXPECT_DOUBLE_EQ(programma->progetto.Zone[1].Spessore, prima.Zone[1].Spessore / 10);
    imp.NomiUnita[suite::Lunghezza] = "cm";
    imp.Unita[suite::Lunghezza].N = 0;
    suite::ImpostaUnitaCorrenti();
}

TEST_F(FilePiastra, ReportsAFolderThatDoesNotExistAndAMissingFile) {
    const std::string nome = cartella.File("manca/p.WLB");
    ScriviFilePiastra(*programma, nome);
    EXPECT_FALSE(OperazioneRiuscita());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file " + nome);

    Leggi(nome);
    EXPECT_FALSE(OperazioneRiuscita());
    ASSERT_EQ(messaggi.testi.size(), 2u);
    EXPECT_EQ(messaggi.testi[1], "Impossibile aprire il file " + nome);
    EXPECT_EQ(messaggi.bip, 2);
}

}  // namespace
}  // namespace wolb
