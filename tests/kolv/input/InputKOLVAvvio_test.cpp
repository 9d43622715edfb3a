// The start-up and project commands of the beam program's main window.
#include "kolv/input/InputKOLVAvvio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "foundation/GeneralProc.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv_input_helpers.h"
#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::MessaggiRegistrati;

struct CasoArgomenti {
    const char* nome;
    std::vector<std::string> argomenti;
    bool collegato;
    long long finestra;
    std::string primo;
    bool fdt;
};

TEST(LeggiArgomenti, LinkedModeOnlyForWholeNumberFollowedByCapitalP) {
    const std::vector<CasoArgomenti> casi = {
        {"none", {"/opt/kolv"}, false, 0, "", false},
        {"linked", {"kolv", "123P"}, true, 123, "123P", false},
        {"letter inside", {"kolv", "12a3P"}, false, 0, "12a3P", false},
        {"P alone", {"kolv", "P"}, false, 0, "P", false},
        {"lower-case p", {"kolv", "123p"}, false, 0, "123p", false},
        {"project file", {"kolv", "ponte.JWX"}, false, 0, "ponte.JWX", false},
        {"FDT only", {"kolv", "FDT"}, false, 0, "", true},
        {"file then FDT", {"kolv", "ponte.JWX", "FDT"}, false, 0, "ponte.JWX", true},
        {"linked then FDT", {"kolv", "77P", "FDT"}, true, 77, "77P", true},
        {"fdt lower case", {"kolv", "fdt"}, false, 0, "fdt", false},
        {"program path FDT", {"FDT"}, false, 0, "", true},
        {"sign is not a digit", {"kolv", "-5P"}, false, 0, "-5P", false},
    };
    for (const CasoArgomenti& c : casi) {
        SCOPED_TRACE(c.nome);
        const ArgomentiKOLV a = LeggiArgomenti(c.argomenti);
        EXPECT_EQ(a.ModoCollegato, c.collegato);
        EXPECT_EQ(a.FinestraOspite, c.finestra);
        EXPECT_EQ(a.PrimoArgomento, c.primo);
        EXPECT_EQ(a.MostraIdTesti, c.fdt);
    }
}

class ProgettoTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        CatalogoMateriali(programma->impostazioni);
        ElenchiNomi(*programma);
        DefaultProgettoJWX(programma->progetto);
        DefaultProgettoKQV(*programma);
        servizi = file.Servizi();
    }
    CartellaTemporanea cartella;
    MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaKOLV> programma;
    test::FileInMemoria file;
    ServiziKOLV servizi;
};

TEST_F(ProgettoTest, TitlesTakeTheFirstTwoNonEmptyLinesAndKeepTheRest) {
    struct Caso {
        const char* nome;
        std::array<std::string, 3> titoli;
        std::array<std::string, 2> attesi;
    };
    const std::vector<Caso> casi = {
        {"all three", {"A", "B", "C"}, {"A", "B"}},
        {"first empty", {"", "B", "C"}, {"B", "C"}},
        {"only the second", {"", "B", ""}, {"B", "vecchio 2"}},
        {"none", {"", "", ""}, {"vecchio 1", "vecchio 2"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoKOLV& p = programma->progetto;
        p.IntestazioneKQV = {"vecchio 1", "vecchio 2"};
        for (int i = 0; i < 3; ++i) p.TitoliLavoro[i] = c.titoli[i];
        AllineaDatiCompagni(*programma, servizi);
        EXPECT_EQ(p.IntestazioneKQV[0], c.attesi[0]);
        EXPECT_EQ(p.IntestazioneKQV[1], c.attesi[1]);
    }
}

TEST_F(ProgettoTest, AlignmentCopiesSectionsTemplatesNamesAndOverhangs) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 2;
    p.SollecitazioniEsterne = true;
    p.LunghezzaPref[1] = 2500;
    p.AscissaRiferimentoPref[1] = 100;
    p.LunghezzaPref[2] = 1800;
    p.AscissaRiferimentoPref[2] = 0;
    p.MascheraTrefoliJWX[2].NLivelliMaschera = 3;
    p.MascheraTrefoliJWX[2].YLivello[3] = 12.5;
    p.ZurivovVerificaJWX.PrimaPagina = 4;
    p.ZurivovVerificaJWX.Gruppi[2].N = 1;
    p.ZurivovVerificaJWX.Gruppi[2].X[1] = 350;
    p.ZurivovVerificaJWX.Gruppi[2].Nome[1] = "S1";
    p.NAppoggi = 2;
    p.NomeAppoggioJWX[2] = "Pila 2";
    int quote = 0;
    servizi.QuoteDefaultTrasversale = [&](ProgrammaKOLV&) { ++quote; };
    servizi.QuoteDefaultLongitudinale = [&](ProgrammaKOLV&) { ++quote; };

    AllineaDatiCompagni(*programma, servizi);

    // Overhang h = (L - reference abscissa) / 2 on both ends.
    EXPECT_DOUBLE_EQ(p.SchemaFase1[1].Lengths[1], (2500.0 - 100.0) / 2);
    EXPECT_DOUBLE_EQ(p.SchemaFase1[1].Lengths[6], 1200.0);
    EXPECT_DOUBLE_EQ(p.LimitiFase1Pref[2][0], 900.0);
    EXPECT_DOUBLE_EQ(p.LimitiFase1Pref[2][1], 900.0);
    EXPECT_EQ(p.MascheraTrefoliPref[2].NLivelliMaschera, 3);
    EXPECT_DOUBLE_EQ(p.MascheraTrefoliPref[2].YLivello[3], 12.5);
    EXPECT_EQ(p.ZurivovVerifica.PrimaPagina, 5);
    EXPECT_EQ(p.ZurivovVerifica.Gruppi[2].N, 1);
    EXPECT_EQ(p.ZurivovVerifica.Gruppi[2].Nome[1], "S1");
    EXPECT_DOUBLE_EQ(p.ZurivovVerifica.Gruppi[2].X[1], 350);
    EXPECT_EQ(p.NomeAppoggio[2], "Pila 2");
    EXPECT_EQ(quote, 2);
}

TEST_F(ProgettoTest, OverhangsUntouchedWithoutForcesFromOutside) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 1;
    p.LunghezzaPref[1] = 2000;
    p.SchemaFase1[1].Lengths[1] = 33;
    AllineaDatiCompagni(*programma, servizi);
    EXPECT_DOUBLE_EQ(p.SchemaFase1[1].Lengths[1], 33);
}

TEST_F(ProgettoTest, SectionCutsFromSupportsAndExtents) {
    ProgettoKOLV& p = programma->progetto;
    p.XAppoggio[1] = 100;
    p.XAppoggio[2] = 900;
    struct Caso {
        double minY, maxY, atteso;
    };
    for (const Caso c : {Caso{-50, 50, 0}, Caso{0, 80, 0}, Caso{10, 30, 20}, Caso{-40, -10, -25}}) {
        p.EstensioniModello[EstMinY] = c.minY;
        p.EstensioniModello[EstMaxY] = c.maxY;
        PosizioniSezioni(*programma);
        EXPECT_DOUBLE_EQ(p.AscissaSezioneTrasversale, 500);
        EXPECT_DOUBLE_EQ(p.PosizioneSezioneLongitudinale, c.atteso);
    }
    p.EstensioniModello[EstMinX] = 600;
    p.EstensioniModello[EstMaxX] = 800;
    LimitaAscissaSezione(*programma);
    EXPECT_DOUBLE_EQ(p.AscissaSezioneTrasversale, 600);
    p.AscissaSezioneTrasversale = 1000;
    LimitaAscissaSezione(*programma);
    EXPECT_DOUBLE_EQ(p.AscissaSezioneTrasversale, 800);
}

TEST_F(ProgettoTest, SaveThenOpenGivesBackTheSameData) {
    programma->stato.NomeFileProgetto = "job.JWX";
    programma->progetto.TitoliLavoro[0] = "Viadotto";
    programma->progetto.CalcestruzzoPref = programma->progetto.CalcestruzzoPref;
    programma->progetto.SviluppoViscosita = {40, 60};
    programma->stato.DatiSalvati = false;
    ASSERT_TRUE(SalvaProgettoKOLV(*programma, servizi));
    EXPECT_TRUE(programma->stato.DatiSalvati);
    const ProgettoKOLV salvato = programma->progetto;

    programma->progetto.TitoliLavoro[0] = "altro";
    programma->progetto.SviluppoViscosita = {1, 2};
    ASSERT_TRUE(ApriProgettoKOLV(*programma, "job.JWX", servizi));
    EXPECT_EQ(programma->progetto.TitoliLavoro[0], "Viadotto");
    EXPECT_EQ(programma->progetto.SviluppoViscosita, salvato.SviluppoViscosita);
    EXPECT_EQ(programma->stato.NomeFileProgetto, "job.JWX");
    EXPECT_TRUE(programma->stato.DatiSalvati);
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(ProgettoTest, FailedMainWriteIsReportedAndLeavesDataUnsaved) {
    struct Caso {
        const char* nome;
        const char* fallisce;
    };
    for (const Caso c : {Caso{"main file", "job.JWX"}, Caso{"companion file", "job.JWX.KQV"}}) {
        SCOPED_TRACE(c.nome);
        messaggi.testi.clear();
        file.ScrittureFallite = {c.fallisce};
        programma->stato.NomeFileProgetto = "job.JWX";
        programma->stato.DatiSalvati = false;
        EXPECT_FALSE(SalvaProgettoKOLV(*programma, servizi));
        EXPECT_FALSE(programma->stato.DatiSalvati);
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], std::string("KOLV - Errore di salvataggio dati nel file ") + c.fallisce);
    }
}

TEST_F(ProgettoTest, SaveAsAdoptsTheNameOnlyWhenBothFilesWereWritten) {
    programma->stato.NomeFileProgetto = "vecchio.JWX";
    programma->stato.DatiSalvati = false;
    file.ScrittureFallite = {"nuovo.JWX"};
    EXPECT_FALSE(SalvaProgettoComeKOLV(*programma, "nuovo.JWX", servizi));
    EXPECT_EQ(programma->stato.NomeFileProgetto, "vecchio.JWX");
    EXPECT_FALSE(programma->stato.DatiSalvati);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_NE(messaggi.testi[0].find("nuovo.JWX"), std::string::npos);

    file.ScrittureFallite.clear();
    EXPECT_TRUE(SalvaProgettoComeKOLV(*programma, "nuovo.JWX", servizi));
    EXPECT_EQ(programma->stato.NomeFileProgetto, "nuovo.JWX");
    EXPECT_TRUE(programma->stato.DatiSalvati);
}

TEST_F(ProgettoTest, UnreadableMainFileLeavesNoNameAndUnsavedData) {
    programma->stato.NomeFileProgetto = "prima.JWX";
    programma->stato.DatiSalvati = true;
    EXPECT_FALSE(ApriProgettoKOLV(*programma, "rotto.JWX", servizi));
    EXPECT_EQ(programma->stato.NomeFileProgetto, "");
    EXPECT_FALSE(programma->stato.DatiSalvati);
}

TEST_F(ProgettoTest, MissingCompanionFileResetsCompanionDataFromTheMainData) {
    ProgettoKOLV& p = programma->progetto;
    p.TitoliLavoro[0] = "Titolo nuovo";
    p.NAppoggi = 1;
    p.NomeAppoggioJWX[1] = "Spalla A";
    programma->stato.NomeFileProgetto = "solo.JWX";
    ASSERT_TRUE(servizi.ScriviProgettoJWX(*programma, "solo.JWX"));

    // The previous project's companion data must not survive.
    p.SviluppoViscosita = {5, 95};
    p.IntestazioneKQV = {"vecchio", "vecchio"};
    p.NomeAppoggio[1] = "vecchio";
    ASSERT_TRUE(ApriProgettoKOLV(*programma, "solo.JWX", servizi));

    auto predefinito = std::make_unique<ProgrammaKOLV>();
    DefaultProgettoKQV(*predefinito);
    EXPECT_EQ(p.SviluppoViscosita, predefinito->progetto.SviluppoViscosita);
    EXPECT_EQ(p.IntestazioneKQV[0], "Titolo nuovo");
    EXPECT_EQ(p.NomeAppoggio[1], "Spalla A");
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_NE(messaggi.testi[0].find("solo.JWX.KQV"), std::string::npos);
    EXPECT_TRUE(programma->stato.DatiSalvati);
}

TEST_F(ProgettoTest, StartWithoutArgumentsAsksForDotKQVSilently) {
    AvvioDatiKOLV(*programma, {"kolv"}, servizi);
    EXPECT_EQ(programma->stato.NomeFileProgetto, "");
    EXPECT_EQ(file.Letti, std::vector<std::string>{".KQV"});
    for (const std::string& t : messaggi.testi) EXPECT_EQ(t.find("KQV"), std::string::npos) << t;
}

TEST_F(ProgettoTest, StartOpensTheProjectOnTheCommandLine) {
    programma->progetto.TitoliLavoro[1] = "Da file";
    ASSERT_TRUE(servizi.ScriviProgettoJWX(*programma, "ponte.JWX"));
    ASSERT_TRUE(servizi.ScriviProgettoKQV(*programma, "ponte.JWX.KQV"));
    AvvioDatiKOLV(*programma, {"kolv", "ponte.JWX", "FDT"}, servizi);
    EXPECT_EQ(programma->stato.NomeFileProgetto, "ponte.JWX");
    EXPECT_EQ(programma->progetto.TitoliLavoro[1], "Da file");
    EXPECT_EQ(file.Letti, (std::vector<std::string>{"ponte.JWX", "ponte.JWX.KQV"}));
    for (const std::string& t : messaggi.testi) EXPECT_EQ(t.find("KQV"), std::string::npos) << t;
    EXPECT_TRUE(suite::Impostazioni().MostraIdTesti);
    suite::Impostazioni().MostraIdTesti = false;
}

// A project named on the command line whose companion file is missing is
// announced as when it is opened from the menu, by the file's name: its
// companion data stay at their defaults, which are another beam.
TEST_F(ProgettoTest, StartAndOpenBothNameAMissingCompanionFile) {
    programma->progetto.TitoliLavoro[1] = "Da file";
    ASSERT_TRUE(servizi.ScriviProgettoJWX(*programma, "s7.JWX"));
    ASSERT_FALSE(std::filesystem::exists("s7.JWX.KQV"));

    AvvioDatiKOLV(*programma, {"kolv", "s7.JWX"}, servizi);
    EXPECT_EQ(programma->stato.NomeFileProgetto, "s7.JWX");
    EXPECT_EQ(programma->progetto.TitoliLavoro[1], "Da file");
    EXPECT_EQ(file.Letti, std::vector<std::string>{"s7.JWX"});
    std::vector<std::string> avvisi;
    for (const std::string& t : messaggi.testi)
        if (t.find("KQV") != std::string::npos) avvisi.push_back(t);
    ASSERT_EQ(avvisi.size(), 1u);
    const std::string avvio = avvisi[0];
    EXPECT_NE(avvio.find("s7.JWX.KQV"), std::string::npos) << avvio;
    EXPECT_NE(avvio.find("non trovato"), std::string::npos) << avvio;

    messaggi.testi.clear();
    ASSERT_TRUE(ApriProgettoKOLV(*programma, "s7.JWX", servizi));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], avvio);
}

TEST_F(ProgettoTest, StartInLinkedModeGoesToTheLinkedStart) {
    long long host = 0;
    servizi.AvvioCollegato = [&](ProgrammaKOLV& p) { host = p.stato.FinestraOspite; };
    AvvioDatiKOLV(*programma, {"kolv", "4711P"}, servizi);
    EXPECT_TRUE(programma->stato.ModoCollegato);
    EXPECT_EQ(host, 4711);
    EXPECT_TRUE(std::find(file.Letti.begin(), file.Letti.end(), "4711P") == file.Letti.end());
}

TEST_F(ProgettoTest, ModelFileIsNamedAfterTheProjectAndTheInstant) {
    EXPECT_EQ(NomeFileModello("job.JWX", 6), "job.JWX.KQV6.TEL");
    EXPECT_EQ(NomeFileModello("", 6), ".KQV6.TEL");
}

TEST_F(ProgettoTest, ModelOfTheInstantFollowsThePhaseTable) {
    programma->progetto.PrefVisualizzato = 2;
    ModelliTelaioKOLV& m = programma->modelli;
    const std::vector<std::pair<int, TdatiGOLP*>> casi = {
        {0, &m.ModelliFase1T0[2]},      {1, &m.ModelliFase1T0[2]}, {2, &m.ModelliSollevamento[2]},
        {3, &m.ModelliTrasporto[2]},    {4, &m.ModelliGettoSoletta[2]}, {5, &m.ModelloFase2},
        {6, &m.ModelloFase2},           {7, &m.ModelloFase2}};
    for (const auto& [istante, atteso] : casi) {
        programma->stato.IstanteVisualizzato = istante;
        EXPECT_EQ(&ModelloIstante(*programma), atteso) << istante;
    }
}

TEST_F(ProgettoTest, ExportWritesTheModelFileAndStartsTheFrameProgram) {
    programma->stato.NomeFileProgetto = "job.JWX";
    programma->stato.IstanteVisualizzato = 6;
    std::vector<std::string> avviati;
    servizi.AvviaProgramma = [&](const std::string& p, const std::vector<std::string>& a) {
        avviati.push_back(p);
        avviati.insert(avviati.end(), a.begin(), a.end());
    };
    ASSERT_TRUE(EsportaModelloKOLV(*programma, servizi));
    const std::string testo = suite::test::LeggiFile("job.JWX.KQV6.TEL");
    EXPECT_EQ(testo.substr(0, 12), "vuxtel0508\r\n");
    EXPECT_EQ(avviati, (std::vector<std::string>{"GOLP", "job.JWX.KQV6.TEL"}));
}

TEST_F(ProgettoTest, ExportThatCannotWriteReportsAndStartsNothing) {
    programma->stato.NomeFileProgetto = "cartella-assente/job.JWX";
    programma->stato.IstanteVisualizzato = 3;
    bool avviato = false;
    servizi.AvviaProgramma = [&](const std::string&, const std::vector<std::string>&) { avviato = true; };
    EXPECT_FALSE(EsportaModelloKOLV(*programma, servizi));
    EXPECT_FALSE(avviato);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "KOLV - Impossibile scrivere il file \"cartella-assente/job.JWX.KQV3.TEL\"");
}

TEST_F(ProgettoTest, ChangeMarksUnsavedOnlyOutsideLinkedMode) {
    int notifiche = 0;
    servizi.NotificaModificaHostCollegato = [&](ProgrammaKOLV&) { ++notifiche; };
    programma->stato.DatiSalvati = true;
    NotificaModificaHost(*programma, servizi);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    programma->stato.DatiSalvati = true;
    programma->stato.ModoCollegato = true;
    NotificaModificaHost(*programma, servizi);
    EXPECT_TRUE(programma->stato.DatiSalvati);
    EXPECT_EQ(notifiche, 1);
}

}  // namespace
}  // namespace kolv
