#include "kolv/project/KOLVProcFileJWX.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "file_progetto_test.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "kolv/project/KOLVProcImpostazioni.h"
#include "tests/support/LimiteMemoria.h"

namespace kolv {
namespace {

using test::LeggiByte;
using test::ScriviByte;

const std::string Golden = std::string(SUITE_TEST_DATA) + "/ponte.JWX";

// The project the golden file describes, on top of a started program's defaults.
void RiempiPonte(ProgrammaKOLV& programma) {
    ProgettoKOLV& p = programma.progetto;
    p.TitoliLavoro = {"Ponte A", "Lavoro B", "", "", ""};
    p.ZurivovVerificaJWX.PrimaPagina = 1;
    p.ZurivovVerificaJWX.Gruppi[1].N = 1;
    p.ZurivovVerificaJWX.Gruppi[1].X[1] = 250;
    p.ZurivovVerificaJWX.Gruppi[1].Nome[1] = "mezzeria";
    p.Normativa = 3;
    p.SpecificaRFI = true;
    p.ModuloElasticoPrefJWX = 350000;
    p.NPref = 1;
    p.NomePref[1] = "Trave 1";
    p.NVerticiPref[1] = 3;
    p.NTrattiPref[1] = 1;
    p.XTrattoPref[1][1] = {0, 500};
    p.VerticiPref[1][1][1] = {-20, 0};
    p.VerticiPref[1][1][2] = {20, 0};
    p.VerticiPref[1][1][3] = {0, 50};
    p.ListeTrattoPref[1][1].SezioneCampata = true;
    p.ListeTrattoPref[1][1].N = 1;
    p.ListeTrattoPref[1][1].Quote[1] = {1, 2, 0, 5};
    MascheraTrefoli& m = p.MascheraTrefoliJWX[1];
    const double dati[] = {0, 1000, 30, 2, 10, 200, 1200, 40, 2, 12, 220};
    for (int i = 1; i <= 10; ++i) m.DatiMaschera[i] = dati[i];
    m.NLivelliMaschera = 1;
    m.NForiLivello[1] = 2;
    m.YLivello[1] = 5;
    m.XForo[1][1] = -10;
    m.XForo[1][2] = 10;
    m.ChiusuraMaschera = 0;
    p.OrigineAssiPref[1] = {};
    p.TabellaLunghezzePref[1].N = 0;
    p.ModuloElasticoGettoJWX = 300000;
    p.NGetti = 2;
    p.NomeGetto[1] = "Soletta";
    p.NVerticiGetto[1] = 2;
    p.NTrattiGetto[1] = 1;
    p.XTrattoGetto[1][1] = {0, 1000};
    p.VerticiGetto[1][1][1] = {-100, 50};
    p.VerticiGetto[1][1][2] = {100, 50};
    p.NomeGetto[2] = "Traverso";
    p.OrigineAssiGetto[2] = {500, 0, 0};
    p.NAppoggi = 2;
    p.XAppoggio[1] = 0;
    p.NomeAppoggio[1] = "A";
    p.VincoloAppoggio[1] = {true, true, false};
    p.MollaAppoggio[1] = {0, 0, 1000};
    p.XAppoggio[2] = 1000;
    p.NomeAppoggio[2] = "B";
    p.VincoloAppoggio[2] = {false, true, false};
    p.MollaAppoggio[2] = {0, 0, 0};
    p.SollecitazioniEsterne = false;
    p.CoeffCarichiFase1 = {1.35, 1.0};
    p.NPuntiCampione = 2;
    for (int k = 1; k <= 13; ++k) p.TabellaAppoggiCalcolo[1][k] = k;
    p.XPuntoCampione[1] = 0;
    p.XPuntoCampione[2] = 1000;
    p.NCombinazioni = 1;
    p.DescrCombinazione[1] = "SLU";
    p.TipoCombinazione[1] = 1;
    p.SottocasoCombinazione[1] = 3;
    p.CombAttivaTinf[1] = true;
    const double set1[] = {100, -10, 0, 0, 0.5};
    const double set2[] = {-50, 10, 0, 0, -0.5};
    for (int k = 0; k < 5; ++k) {
        p.SollPuntoComb.Imposta(k + 1, 1, 1, set1[k]);
        p.SollPuntoComb.Imposta(k + 6, 1, 1, set2[k]);
    }
    p.ValoriAppoggioComb[1][1] = {25, 0};
    p.ModoInputSoll = 0;
    p.SituazioniAttive = {true, true, true, true, true, true, true, false, true};
    p.SezioneArchivio[1].Tipo = 3;
    p.SezioneArchivio[1].Nome = "CAP 120";
    p.SezioneArchivio[1].Parametri[1] = 120;
    p.SezioneArchivio[1].Parametri[2] = 60;
}

class FileJWX : public test::ProvaFileProgetto {
protected:
    // The golden file with one line replaced (0-based index), or cut after a line.
    static std::string GoldenModificato(const std::function<void(std::vector<std::string>&)>& modifica) {
        const std::string byte = LeggiByte(Golden);
        std::vector<std::string> righe;
        std::size_t inizio = 0;
        for (std::size_t fine; (fine = byte.find("\r\n", inizio)) != std::string::npos; inizio = fine + 2)
            righe.push_back(byte.substr(inizio, fine - inizio));
        modifica(righe);
        std::string out;
        for (const std::string& r : righe) out += r + "\r\n";
        return out;
    }
};

// A project or settings file of one 2 GB line, or of 2 GB of NULs, is a damaged
// file: every reader refuses it quickly, in memory that stays small, never
// ending the program with an allocation failure.
TEST_F(FileJWX, HugeFilesAreRefusedInLittleMemory) {
    if (suite::test::ConSanitizer()) GTEST_SKIP() << "a sanitizer's shadow memory defeats the address-space limit";
    const std::string byte = LeggiByte(Golden);
    // The huge line comes deep inside the file, where the counted lists begin.
    const std::string inizio = byte.substr(0, byte.find("\r\n", byte.size() / 3) + 2);
    ASSERT_TRUE(suite::test::FileEnormi("p", inizio));
    ASSERT_TRUE(suite::test::FileEnormi("ini", "vuxkolvini0809\r\nMaximized\r\n"));
    for (const char* tipo : {".riga", ".nul"}) {
        SCOPED_TRACE(tipo);
        const std::string p = std::string("p") + tipo;
        EXPECT_EQ(suite::test::ConLimiteMemoria([&] { return LeggiProgettoJWX(*programma_, p) ? 1 : 0; }), 0);
        EXPECT_EQ(suite::test::ConLimiteMemoria([&] { return LeggiProgettoKQV(*programma_, p) ? 1 : 0; }), 0);
        std::filesystem::create_directory("impostazioni");
        std::filesystem::rename(std::string("ini") + tipo, "impostazioni/KOLV.INI");
        EXPECT_EQ(suite::test::ConLimiteMemoria([&] {
                      LeggiImpostazioniKOLV(*programma_, "impostazioni");
                      return 0;
                  }),
                  0);
    }
}

TEST_F(FileJWX, WritesTheHandWrittenFileByteForByte) {
    RiempiPonte(*programma_);
    ASSERT_TRUE(ScriviProgettoJWX(*programma_, "ponte.JWX"));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(LeggiByte("ponte.JWX"), LeggiByte(Golden));
}

TEST_F(FileJWX, ReadsTheHandWrittenFileIntoTheSameProject) {
    auto atteso = test::ProgrammaAvviato();
    RiempiPonte(*atteso);
    ASSERT_TRUE(LeggiProgettoJWX(*programma_, Golden));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(programma_->stato.NomeFileProgetto, "ponte.JWX");
    EXPECT_EQ(programma_->progetto.NomeAppoggioJWX[1], "A");
    EXPECT_EQ(programma_->progetto.NomeAppoggioJWX[2], "B");
    // The program start copies the labels read into the support labels.
    programma_->progetto.NomeAppoggio = programma_->progetto.NomeAppoggioJWX;
    atteso->progetto.NomeAppoggioJWX = atteso->progetto.NomeAppoggio;
    EXPECT_TRUE(static_cast<DatiProgettoJWX&>(programma_->progetto) == static_cast<DatiProgettoJWX&>(atteso->progetto));
}

TEST_F(FileJWX, ReadThenWriteGivesTheSameBytes) {
    ASSERT_TRUE(LeggiProgettoJWX(*programma_, Golden));
    programma_->progetto.NomeAppoggio = programma_->progetto.NomeAppoggioJWX;
    ASSERT_TRUE(ScriviProgettoJWX(*programma_, "ponte.JWX"));
    EXPECT_EQ(LeggiByte("ponte.JWX"), LeggiByte(Golden));
}

TEST_F(FileJWX, SavingInOtherUnitsWritesBaseUnitsAndKeepsTheData) {
    test::UnitaCorrenti("m", "kN", "deg");
    RiempiPonte(*programma_);
    ProgettoKOLV& p = programma_->progetto;
    p.XAppoggio[2] = 10;  // 1000 cm in metres
    const ProgettoKOLV prima = p;
    ASSERT_TRUE(ScriviProgettoJWX(*programma_, "m.JWX"));
    EXPECT_NE(LeggiByte("m.JWX").find("\r\n 1.00000000000000E+0003\r\nB\r\n"), std::string::npos);
    EXPECT_NEAR(p.XAppoggio[2], 10, 1e-12);
    EXPECT_NEAR(p.ModuloElasticoPrefJWX, prima.ModuloElasticoPrefJWX, 1e-6);
}

TEST_F(FileJWX, EnvelopeCombinationsHaveTwoLinesPerPoint) {
    RiempiPonte(*programma_);
    programma_->progetto.CombAttivaTinf[1] = false;
    ASSERT_TRUE(ScriviProgettoJWX(*programma_, "ponte.JWX"));
    // Two points: one line of five reals each instead of two; "False" for "True".
    EXPECT_EQ(LeggiByte("ponte.JWX").size() + 2 * (5 * 23 + 4 + 2) - 1, LeggiByte(Golden).size());
}

// A combination that is not an envelope has one set of values in the file;
// read back, the calculation finds it as maximum and minimum alike, as the
// combinations dialog left it before the saving.
TEST_F(FileJWX, ASingleSetReadsBackAsBothSets) {
    RiempiPonte(*programma_);
    ProgettoKOLV& p = programma_->progetto;
    p.CombAttivaTinf[1] = false;
    for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 5; ++k) p.SollPuntoComb.Imposta(k + 5, 1, j, p.SollPuntoComb.Valore(k, 1, j));
    const TabellaSollPuntoComb prima = p.SollPuntoComb;
    ASSERT_TRUE(ScriviProgettoJWX(*programma_, "uno.JWX"));
    auto letto = test::ProgrammaAvviato();
    ASSERT_TRUE(LeggiProgettoJWX(*letto, "uno.JWX"));
    for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(letto->progetto.SollPuntoComb.Valore(k, 1, j), prima.Valore(k, 1, j)) << j << " " << k;
}

TEST_F(FileJWX, ExternalForcesCarryTheTablesInsteadOfTheLoadFactors) {
    RiempiPonte(*programma_);
    ProgettoKOLV& p = programma_->progetto;
    p.SollecitazioniEsterne = true;
    p.TabelleFase1Pref[1].Set1.NPunti = 2;
    p.TabelleFase1Pref[1].Set1.X[2] = 500;
    p.TabelleFase1Pref[1].Set1.Blocchi[6].Valori[1][2] = -7;
    p.TabelleFase1Pref[1].Set1.Blocchi[6].Estremi = {3, 4};
    p.TabelleFase1Pref[1].Set2.NPunti = 1;
    p.TabelleFase1Pref[1].Set2.Blocchi[8].Valori[4][1] = 9;
    p.AscissaRiferimentoPref[1] = 480;
    p.SchemaSollevamento.Check[1] = false;
    p.SchemaTrasporto.Check[1] = true;
    p.SchemaTrasporto.Lengths[1] = {0, 1, 2, 3, 4};
    p.SchemaTrasporto.DynamicIncrement = 0.25;
    ASSERT_TRUE(ScriviProgettoJWX(*programma_, "e.JWX"));
    const std::string byte = LeggiByte("e.JWX");
    EXPECT_EQ(byte.find(" 1.35000000000000E+0000  1.00000000000000E+0000\r\n"), std::string::npos);
    // 2 + 1 abscissae, 2 x 13 flags, 6 x 2 + 8 x 1 rows, 6 extremes lines, 14 flags, 7 scheme lines, minus the factors
    auto letto = test::ProgrammaAvviato();
    letto->progetto.CombFase1.FirstPhase[3] = false;  // the file's flags are not applied
    ASSERT_TRUE(LeggiProgettoJWX(*letto, "e.JWX"));
    const ProgettoKOLV& q = letto->progetto;
    EXPECT_FALSE(q.CombFase1.FirstPhase[3]);
    EXPECT_TRUE(q.TabelleFase1Pref[1] == p.TabelleFase1Pref[1]);
    EXPECT_EQ(q.AscissaRiferimentoPref[1], 480);
    EXPECT_FALSE(q.SchemaSollevamento.Check[1]);
    EXPECT_TRUE(q.SchemaTrasporto.Check[1]);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(q.SchemaTrasporto.Lengths[1][k], k) << k;
    EXPECT_EQ(q.SchemaTrasporto.DynamicIncrement, 0.25);
}

TEST_F(FileJWX, TenBeamsAndTenSupportsLoad) {
    RiempiPonte(*programma_);
    ProgettoKOLV& p = programma_->progetto;
    p.NPref = 10;
    p.NAppoggi = 10;
    for (int a = 1; a <= 10; ++a) p.TabellaAppoggiCalcolo[a][13] = 100 + a;
    ASSERT_TRUE(ScriviProgettoJWX(*programma_, "dieci.JWX"));
    auto letto = test::ProgrammaAvviato();
    ASSERT_TRUE(LeggiProgettoJWX(*letto, "dieci.JWX"));
    EXPECT_EQ(letto->progetto.NPref, 10);
    EXPECT_EQ(letto->progetto.TabellaAppoggiCalcolo[10][13], 110);
}

struct CasoLimite {
    const char* nome;
    std::function<void(std::vector<std::string>&)> modifica;
    bool esito;
    std::string messaggio;  // expected MessaggioCalcolo ("" untouched)
};

TEST_F(FileJWX, LimitsAndDamagedFiles) {
    auto riga = [](int indice, std::string testo) {
        return [indice, testo](std::vector<std::string>& r) { r[static_cast<std::size_t>(indice)] = testo; };
    };
    const int nPref = 16, nGetti = 43, nPunti = 71, nComb = 76, livello = 38, fileName = 86;
    const std::vector<CasoLimite> casi = {
        {"11 beams", riga(nPref, "11"), false,
         suite::TestoNumerato("0958N. di prefabbricati troppo elevato") + " (=11>10)"},
        {"25 casts", riga(nGetti, "25"), false,
         suite::TestoNumerato("0959N. di getti di 2a fase troppo elevato") + " (=25>24)"},
        {"5001 points", riga(nPunti, "5001"), false,
         suite::TestoNumerato("0960N. di punti campione troppo elevato") + " (=5001>5000)"},
        {"1001 combinations", riga(nComb, "1001"), false,
         suite::TestoNumerato("0961N. di combinazioni di 2a fase troppo elevato") + " (>1000)"},
        {"header with a trailing blank", riga(0, "vuxmervkqv0809 "), false, ""},
        {"other version", riga(0, "vuxmervkqv0810"), false, ""},
        {"second line", riga(1, "D"), false, ""},
        {"bad number", riga(nPunti, "2x"), false, ""},
        {"101 vertices", riga(18, "101"), false, ""},
        {"26 template levels", riga(livello - 1, "26"), false, ""},
        {"ends after the file name", [&](auto& r) { r.resize(fileName + 1); }, true, ""},
        {"ends inside the archive references", [&](auto& r) { r.resize(fileName + 12); }, true, ""},
        {"ends before the file name", [&](auto& r) { r.resize(fileName); }, false, ""},
        {"45 holes", riga(livello, [] {
             std::string s = "45  5.00000000000000E+0000 ";
             for (int h = 1; h <= 45; ++h) s += " " + std::to_string(h) + ".5 ";
             return s;
         }()),
         true, suite::TestoNumerato("0965N. fori fermagetto troppo elevato")},
    };
    for (const CasoLimite& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriviByte("caso.JWX", GoldenModificato(c.modifica));
        auto p = test::ProgrammaAvviato();
        p->progetto.ModoInputSoll = 1;
        EXPECT_EQ(LeggiProgettoJWX(*p, "caso.JWX"), c.esito);
        EXPECT_EQ(suite::Condivisi().EsitoOK, c.esito);
        EXPECT_EQ(p->stato.MessaggioCalcolo, c.messaggio);
        EXPECT_TRUE(messaggi_.testi.empty());
        if (std::string(c.nome) == "ends after the file name") {
            EXPECT_EQ(p->progetto.ModoInputSoll, 1);
        }
        // A count beyond its array is never left behind for later loops.
        EXPECT_LE(p->progetto.NVerticiPref[1], MaxVertici);
        EXPECT_LE(p->progetto.MascheraTrefoliJWX[1].NLivelliMaschera, MaxLivelliMaschera);
        EXPECT_LE(p->progetto.NPref, MaxPref);
        if (std::string(c.nome) == "45 holes") {
            const MascheraTrefoli& m = p->progetto.MascheraTrefoliJWX[1];
            EXPECT_EQ(m.NForiLivello[1], 40);
            EXPECT_EQ(m.XForo[1][40], 40.5);
            EXPECT_EQ(m.ChiusuraMaschera, 0);
            EXPECT_EQ(p->progetto.OrigineAssiPref[1].X, 0);
        }
    }
}

TEST_F(FileJWX, AnEmptyTemplateLineKeepsTheOldValue) {
    ScriviByte("vuoto.JWX", GoldenModificato([](auto& r) {
                   ASSERT_EQ(r[28], " 2.00000000000000E+0002");
                   r[28] = "";
                   r[33] = "   ";
               }));
    programma_->progetto.MascheraTrefoliJWX[1].DatiMaschera[5] = 77;
    programma_->progetto.MascheraTrefoliJWX[1].DatiMaschera[10] = 88;
    ASSERT_TRUE(LeggiProgettoJWX(*programma_, "vuoto.JWX"));
    EXPECT_EQ(programma_->progetto.MascheraTrefoliJWX[1].DatiMaschera[5], 77);
    EXPECT_EQ(programma_->progetto.MascheraTrefoliJWX[1].DatiMaschera[10], 88);
    EXPECT_EQ(programma_->progetto.MascheraTrefoliJWX[1].DatiMaschera[9], 12);
}

TEST_F(FileJWX, BooleansAreTrueInAnyCase) {
    for (const char* testo : {"TRUE", "True", "true", "tRuE"}) {
        ScriviByte("b.JWX", GoldenModificato([&](auto& r) { r[14] = testo; }));
        programma_->progetto.SpecificaRFI = false;
        ASSERT_TRUE(LeggiProgettoJWX(*programma_, "b.JWX"));
        EXPECT_TRUE(programma_->progetto.SpecificaRFI) << testo;
    }
    ScriviByte("b.JWX", GoldenModificato([&](auto& r) { r[14] = "True "; }));
    ASSERT_TRUE(LeggiProgettoJWX(*programma_, "b.JWX"));
    EXPECT_FALSE(programma_->progetto.SpecificaRFI);
}

TEST_F(FileJWX, AMissingFileIsNamedInTheMessage) {
    programma_->stato.PrimoArgomento = "host";
    EXPECT_FALSE(LeggiProgettoJWX(*programma_, "manca.JWX"));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(programma_->stato.MessaggioCalcolo, suite::TestoNumerato("0962Impossibile aprire il file") + " manca.JWX");
    EXPECT_TRUE(messaggi_.testi.empty());
}

TEST_F(FileJWX, AnEmptyProjectGivesTheShortFile) {
    ASSERT_TRUE(ScriviProgettoJWX(*programma_, "vuoto.JWX"));
    auto letto = test::ProgrammaAvviato();
    ASSERT_TRUE(LeggiProgettoJWX(*letto, "vuoto.JWX"));
    letto->progetto.NomeAppoggio = letto->progetto.NomeAppoggioJWX;
    ASSERT_TRUE(ScriviProgettoJWX(*letto, "vuoto.JWX"));
    const std::string byte = LeggiByte("vuoto.JWX");
    // Header and "d", five titles, page, three empty groups; code, flag,
    // modulus; no beams, modulus, no casts, no supports, external-forces flag,
    // load factors, no points, no combinations, file name, input mode; nine
    // situations.
    int righe = 0;
    for (std::size_t i = byte.find("\r\n"); i != std::string::npos; i = byte.find("\r\n", i + 2)) ++righe;
    EXPECT_EQ(righe, 2 + 5 + 1 + 3 + 3 + 3 + 7 + 9);
}

// A write that fails part way (the file size limit stands for a full disk)
// leaves the previous file as it was and tells the caller.
TEST_F(FileJWX, AFailedWriteKeepsThePreviousFile) {
    RiempiPonte(*programma_);
    ASSERT_TRUE(ScriviProgettoJWX(*programma_, "ponte.JWX"));
    const std::string vecchio = LeggiByte("ponte.JWX");
    programma_->progetto.NPuntiCampione = 5000;
    programma_->progetto.NCombinazioni = 10;
    const ProgettoKOLV prima = programma_->progetto;

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit originale{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &originale), 0);
    rlimit limite = originale;
    limite.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const bool esito = ScriviProgettoJWX(*programma_, "ponte.JWX");
    setrlimit(RLIMIT_FSIZE, &originale);

    EXPECT_FALSE(esito);
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(LeggiByte("ponte.JWX"), vecchio);
    EXPECT_TRUE(programma_->progetto == prima);
    int altri = 0;
    for (const auto& voce : std::filesystem::directory_iterator(".")) altri += voce.path().filename() != "ponte.JWX";
    EXPECT_EQ(altri, 0);
}

TEST_F(FileJWX, AWriteIntoAMissingFolderFails) {
    EXPECT_FALSE(ScriviProgettoJWX(*programma_, "manca/ponte.JWX"));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
}

}  // namespace
}  // namespace kolv
