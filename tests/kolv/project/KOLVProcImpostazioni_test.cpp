/*
 * Runs the settings reader and writer over KOLV.INI in a scratch folder, often after changing a
 * line of a hand-written golden file. Each test starts from the default catalogue: values read
 * before a bad line replace the defaults, and those after it keep them. The session counter stands
 * near the end of the file, so it shows whether the reading got there (7) or stopped earlier (0).
 * Amounts are read in base units; ImpostaUnitaCorrenti and then ConvertiUnitaImpostazioni bring
 * them to the current ones, which is what the writer expects to find in memory.
 */
#include "kolv/project/KOLVProcImpostazioni.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/project/KOLVProcUnita.h"
#include "kolv_project_helpers.h"

namespace kolv {
namespace {

const std::string GoldenImpostazioni = std::string(SUITE_TEST_DATA) + "/KOLV.INI";

using suite::test::Righe;
using suite::test::Unisci;

class FileImpostazioni : public ::testing::Test {
protected:
    // The unit names and factors live in suite-wide settings that a reading changes, so they are
    // set again before each test. The catalogue is filled first so that a file that ends early has
    // defaults to fall back on.
    void SetUp() override {
        test::ImpostazioniSuiteProva();
        CatalogoMateriali(programma->impostazioni);
    }
    // Puts a settings file into the scratch folder and reads it.
    void Leggi(const std::string& byte) {
        test::ScriviByte(File(), byte);
        LeggiImpostazioniKOLV(*programma, cartella.Percorso());
    }
    std::string File() const { return cartella.Percorso() + "/KOLV.INI"; }

    test::RegistroMessaggi messaggi;
    test::CartellaProva cartella;
    std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
    // Goes through programma at each call, so it follows when a test puts a new program there; a
    // reference kept across that change would dangle.
    ImpostazioniKOLV& k() { return programma->impostazioni; }
};

TEST_F(FileImpostazioni, HandWrittenFileReadsIntoTheExpectedValues) {
    Leggi(test::LeggiByte(GoldenImpostazioni));
    const ImpostazioniKOLV& s = k();
    EXPECT_EQ(s.PosizioneFinestre[WindowMain].State, 2);
    EXPECT_EQ(s.PosizioneFinestre[WindowMain].Width, 800);
    EXPECT_EQ(s.PosizioneFinestre[WindowPreview].State, 1);
    EXPECT_EQ(s.PosizioneFinestre[WindowDetails].Height, 300);
    // Still a base value although the file asks for metres: the reading takes over the unit names
    // but leaves this amount unconverted.
    EXPECT_EQ(s.GriglieGrafici[2].XMin, -200);
    EXPECT_EQ(s.GriglieGrafici[2].Step, 25);
    EXPECT_FALSE(s.GriglieGrafici[2].Draw);
    EXPECT_FALSE(s.OpzioniMiscellanea.ZoomButtons);
    EXPECT_TRUE(s.OpzioniMiscellanea.SnapBox);
    EXPECT_TRUE(s.OpzioniMiscellanea.StampanteBN);
    EXPECT_EQ(s.OpzioniMiscellanea.DecimaliLunghezze, 3);
    EXPECT_EQ(s.OpzioniMiscellanea.DecimaliAngoli, 5);
    EXPECT_TRUE(s.OpzioniMiscellanea.CaptionDateTime);
    EXPECT_EQ(s.PartizioneDefault.CrossSectionPercent, 40);
    EXPECT_TRUE(s.PartizioneDefault.StaticSchemeShown);
    EXPECT_EQ(s.PassoSnap, 2.5);
    EXPECT_EQ(s.DimensioneMirino, 25);
    EXPECT_FALSE(s.AvanzamentoAutomaticoCursore);
    EXPECT_EQ(s.ScaleDiagrammiDefault[8], 15);
    EXPECT_EQ(s.ScaleDiagrammiDefault[9], 20);  // the ninth is not in the file
    EXPECT_EQ(s.FileProgettoIniziale, "C:\\Progetti\\Trave A.JWX");
    EXPECT_EQ(s.FileRelazione[1], "C:\\Relazioni\\rel.rtf");
    EXPECT_EQ(s.ColoreSfondoOutput, 15790320);
    EXPECT_EQ(s.ColoriKOLV.Tendons[4], 65280);
    EXPECT_EQ(s.ColoriKOLV.Fonts[8].Name, "Caf\xc3\xa9 Sans");
    EXPECT_EQ(s.ColoriKOLV.Fonts[8].Style, 1);
    EXPECT_EQ(s.NClassiCls, 2);
    ASSERT_EQ(s.NomeClasseCls.size(), 3u);
    EXPECT_EQ(s.NomeClasseCls[2], "C45/55");
    EXPECT_EQ(s.EClasseCls[1], 3100000);
    EXPECT_EQ(s.NTipiTrefolo, 2);
    ASSERT_EQ(s.GeometriaTipoTrefolo.size(), 3u);
    EXPECT_EQ(s.GeometriaTipoTrefolo[1].OutlineCount, 1);
    EXPECT_EQ(s.GeometriaTipoTrefolo[1].Outlines[1].PointCount, 3);
    EXPECT_EQ(s.GeometriaTipoTrefolo[1].Outlines[1].Y[3], 1);
    EXPECT_EQ(s.GeometriaTipoTrefolo[2].DFilo[1], 2.6);
    EXPECT_EQ(s.CodiceTipoTrefolo[2], 2);
    const auto& nomi = suite::Impostazioni().NomiUnita;
    EXPECT_EQ(nomi[suite::Lunghezza], "m");
    EXPECT_EQ(nomi[suite::Forza], "kN");
    EXPECT_EQ(nomi[suite::Angolo], "deg");
    EXPECT_EQ(suite::Impostazioni().FattoriUnita[suite::Lunghezza], 0.01);
    EXPECT_EQ(s.ContatoreSessioni, 7);
    EXPECT_EQ(s.VersioneIgnorata, 3);
    EXPECT_EQ(s.CodiceVersioneIgnorata, "9.4.3");
    EXPECT_EQ(s.NotiziaIgnorata, "news-12");
    EXPECT_EQ(s.LarghezzaIndiceAnteprima, 200);
    EXPECT_EQ(s.FontRelazione, "Times New Roman");
    EXPECT_EQ(s.ColoreFontRelazione, 255);
    EXPECT_EQ(s.StileFontRelazione, 3);
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(FileImpostazioni, WrittenBackByteForByteExceptTheSessionCounter) {
    const std::string originale = test::LeggiByte(GoldenImpostazioni);
    Leggi(originale);
    // As at start-up: the settings go to the current units (m, kN, deg) and the
    // writer takes them back to base units.
    suite::ImpostaUnitaCorrenti();
    // The conversion works with the current units, so it comes after the call that takes them from
    // the names just read. With the factor 0.01, an XMax of 4000 cm becomes 40 m.
    ConvertiUnitaImpostazioni(k());
    EXPECT_DOUBLE_EQ(k().GriglieGrafici[1].XMax, 40.0);
    std::filesystem::remove(File());
    ScriviImpostazioniKOLV(*programma, cartella.Percorso());

    std::vector<std::string> attese = Righe(originale);
    // Takes the first line that is exactly "7", so no earlier line of the golden file may be a
    // lone 7.
    const auto contatore = std::find(attese.begin(), attese.end(), "7");
    ASSERT_NE(contatore, attese.end());
    *contatore = "8";
    EXPECT_EQ(test::LeggiByte(File()), Unisci(attese));
    EXPECT_DOUBLE_EQ(k().GriglieGrafici[1].XMax, 40.0);  // memory back in current units
    // The writer puts the counter plus one in the file but leaves memory alone, so two writes in
    // one session give the same number.
    EXPECT_EQ(k().ContatoreSessioni, 7);
}

TEST_F(FileImpostazioni, OpenProjectNameIsOfferedNextTimeExceptInLinkedMode) {
    Leggi(test::LeggiByte(GoldenImpostazioni));
    suite::ImpostaUnitaCorrenti();
    ConvertiUnitaImpostazioni(k());
    programma->stato.NomeFileProgetto = "/home/u/ponte.JWX";
    ScriviImpostazioniKOLV(*programma, cartella.Percorso());
    EXPECT_EQ(Righe(test::LeggiByte(File()))[33], "/home/u/ponte.JWX");

    // NomeFileProgetto is still set, so the flag alone brings the old name back.
    programma->stato.ModoCollegato = true;
    ScriviImpostazioniKOLV(*programma, cartella.Percorso());
    EXPECT_EQ(Righe(test::LeggiByte(File()))[33], "C:\\Progetti\\Trave A.JWX");

    programma->stato.ModoCollegato = false;
    programma->stato.NomeFileProgetto.clear();
    ScriviImpostazioniKOLV(*programma, cartella.Percorso());
    EXPECT_EQ(Righe(test::LeggiByte(File()))[33], "C:\\Progetti\\Trave A.JWX");
}

TEST_F(FileImpostazioni, HeaderInAnotherCaseIsNotRead) {
    std::string byte = test::LeggiByte(GoldenImpostazioni);
    // The header has 14 characters and the comparison heeds their case. On a mismatch nothing is
    // taken over, neither settings nor units.
    byte.replace(0, 14, "VUXKOLVINI0809");
    const ImpostazioniKOLV prima = k();
    Leggi(byte);
    EXPECT_TRUE(k() == prima);
    EXPECT_EQ(suite::Impostazioni().NomiUnita[suite::Lunghezza], "cm");
}

TEST_F(FileImpostazioni, UnknownUnitNameWarnsWith0957AndFallsBackToTheBase) {
    std::vector<std::string> righe = Righe(test::LeggiByte(GoldenImpostazioni));
    const auto m = std::find(righe.begin(), righe.end(), "m");
    ASSERT_NE(m, righe.end());
    *m = "furlong";
    Leggi(Unisci(righe));
    EXPECT_EQ(messaggi.bip, 1);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Unità di misura non riconosciute");
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Avviso);
    EXPECT_EQ(suite::Impostazioni().NomiUnita[suite::Lunghezza], "cm");
    EXPECT_EQ(suite::Impostazioni().FattoriUnita[suite::Lunghezza], 1.0);
    EXPECT_EQ(k().ContatoreSessioni, 7);  // the rest of the file was read
}

TEST_F(FileImpostazioni, FileEndingAfterTheColoursKeepsTheDefaultsOfTheRest) {
    std::vector<std::string> righe = Righe(test::LeggiByte(GoldenImpostazioni));
    righe.resize(40);
    ImpostazioniKOLV predefinite;
    CatalogoMateriali(predefinite);
    Leggi(Unisci(righe));
    EXPECT_EQ(k().ColoreSfondoOutput, 15790320);
    EXPECT_EQ(k().ColoriKOLV.Tendons[4], 65280);
    EXPECT_TRUE(k().ColoriKOLV.Fonts == predefinite.ColoriKOLV.Fonts);
    EXPECT_EQ(k().NClassiCls, 17);
    EXPECT_TRUE(k().EClasseCls == predefinite.EClasseCls);
    EXPECT_EQ(k().FontRelazione, "Arial");
    EXPECT_EQ(k().ContatoreSessioni, 0);
    EXPECT_EQ(suite::Impostazioni().NomiUnita[suite::Lunghezza], "cm");
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(FileImpostazioni, StrandTypeWithEightWiresStopsTheReadingAtThatType) {
    std::vector<std::string> righe = Righe(test::LeggiByte(GoldenImpostazioni));
    // The name is found first because the wire count stands two lines below it, and that is the
    // line changed to 8.
    const auto tipo2 = std::find(righe.begin(), righe.end(), "D26-835/1030 - 334KN");
    ASSERT_NE(tipo2, righe.end());
    *(tipo2 + 2) = "8";
    ImpostazioniKOLV predefinite;
    CatalogoMateriali(predefinite);
    Leggi(Unisci(righe));
    EXPECT_EQ(k().NTipiTrefolo, 2);
    EXPECT_EQ(k().NomeTipoTrefolo[1], "6/10\"C");
    EXPECT_EQ(k().GeometriaTipoTrefolo[1].Outlines[1].PointCount, 3);
    EXPECT_EQ(k().NomeTipoTrefolo[2], "D26-835/1030 - 334KN");  // read before the count
    // Entries change one by one as they are read, so after the stop type 2 has the file's name
    // over the catalogue's geometry. Reading the count must therefore not empty the list.
    EXPECT_TRUE(k().GeometriaTipoTrefolo[2] == predefinite.GeometriaTipoTrefolo[2]);
    EXPECT_EQ(k().ContatoreSessioni, 0);
    EXPECT_EQ(k().FontRelazione, "Arial");
}

TEST_F(FileImpostazioni, BadCatalogueCountsStopTheReadingBeforeTheList) {
    // A negative count, one just over a hundred thousand, one past the largest 32-bit int
    // (2147483647) and one that is no number.
    for (const char* conteggio : {"-1", "100001", "2147483648", "x"}) {
        std::vector<std::string> righe = Righe(test::LeggiByte(GoldenImpostazioni));
        const auto classi = std::find(righe.begin(), righe.end(), "C25/30") - 1;
        *classi = conteggio;
        // Without a new program, the background colour read in the first round would satisfy the
        // check in the later ones.
        auto nuovo = std::make_unique<ProgrammaKOLV>();
        CatalogoMateriali(nuovo->impostazioni);
        programma = std::move(nuovo);
        Leggi(Unisci(righe));
        EXPECT_EQ(k().NClassiCls, 17) << conteggio;
        EXPECT_EQ(k().NomeClasseCls.size(), 18u) << conteggio;
        EXPECT_EQ(k().ColoreSfondoOutput, 15790320) << conteggio;  // read before the count
        EXPECT_EQ(k().ContatoreSessioni, 0) << conteggio;
    }
    // A count of classes the data end right after (a Ctrl-Z where the list
    // is): past it every read gives an empty value, and the catalogue would
    // hold as many empty classes in place of its own.
    std::vector<std::string> righe = Righe(test::LeggiByte(GoldenImpostazioni));
    // The cut starts at the first class name, so a valid count of 2 stays as the last line before
    // the mark.
    righe.erase(std::find(righe.begin(), righe.end(), "C25/30"), righe.end());
    righe.push_back("\x1a");
    auto nuovo = std::make_unique<ProgrammaKOLV>();
    CatalogoMateriali(nuovo->impostazioni);
    ImpostazioniKOLV predefinite;
    CatalogoMateriali(predefinite);
    programma = std::move(nuovo);
    Leggi(Unisci(righe));
    // 17 rather than 2: a count of classes whose list cannot be read does not replace the old one.
    EXPECT_EQ(k().NClassiCls, 17);
    EXPECT_TRUE(k().NomeClasseCls == predefinite.NomeClasseCls);
    EXPECT_EQ(k().ColoreSfondoOutput, 15790320);  // read before the count
}

TEST_F(FileImpostazioni, MissingFileKeepsTheDefaultsAndCloseWritesACompleteFile) {
    ImpostazioniKOLV predefinite;
    CatalogoMateriali(predefinite);
    LeggiImpostazioniKOLV(*programma, cartella.Percorso());
    EXPECT_TRUE(k() == predefinite);
    ScriviImpostazioniKOLV(*programma, cartella.Percorso());
    const std::vector<std::string> righe = Righe(test::LeggiByte(File()));
    ASSERT_GE(righe.size(), 61u);
    EXPECT_EQ(righe[0], "vuxkolvini0809");
    EXPECT_EQ(righe[1], "Normal");
    EXPECT_EQ(righe[2], "20  20  580  400");
    // Numbers have 15 significant digits and a four-digit exponent, with a blank where a plus sign
    // would stand: 4000 is written as 4.00000000000000E+0003.
    EXPECT_EQ(righe[9], "-1.00000000000000E+0002   0.00000000000000E+0000   4.00000000000000E+0003   "
                        "3.00000000000000E+0002   1.00000000000000E+0002");
    EXPECT_EQ(righe[20], "2  4  2  2  2  2  5  4");
    EXPECT_EQ(righe[29], " 1.00000000000000E+0000 2.50000000000000E+0001");
    // A sign place and 22 characters make 23 for each number, and two numbers make 46, so no blank
    // follows the last digit.
    EXPECT_EQ(righe[29].size(), 46u);
    EXPECT_EQ(righe[37], "16777215  16777215  8421504  12632256  8421504  8421504  32768  0");
    EXPECT_EQ(righe[60], " 1.50000000000000E+0000   1.50000000000000E+0000   1.15000000000000E+0000   "
                         "1.15000000000000E+0000");
    EXPECT_EQ(righe.back(), "0  10  0");
    EXPECT_EQ(righe[righe.size() - 2], "Arial");
    EXPECT_EQ(righe[righe.size() - 7], "1");  // the session counter, 0 read plus one
    // Read back, it gives the catalogue again (moduli to the file's 15 digits).
    auto altro = std::make_unique<ProgrammaKOLV>();
    // altro does not go through CatalogoMateriali, so its classes and strand types have to come
    // from the file.
    LeggiImpostazioniKOLV(*altro, cartella.Percorso());
    EXPECT_EQ(altro->impostazioni.NTipiTrefolo, 12);
    EXPECT_EQ(altro->impostazioni.NomeClasseCls, predefinite.NomeClasseCls);
    EXPECT_NEAR(altro->impostazioni.EClasseCls[11], 3641611.39, 0.01);
    EXPECT_EQ(altro->impostazioni.GeometriaTipoTrefolo[4].NFili, 7);
    EXPECT_EQ(altro->impostazioni.ContatoreSessioni, 1);
}

TEST_F(FileImpostazioni, AFailedWriteLeavesTheValuesInMemoryInTheCurrentUnits) {
    Leggi(test::LeggiByte(GoldenImpostazioni));
    suite::ImpostaUnitaCorrenti();
    ConvertiUnitaImpostazioni(k());
    // Taken after the conversion, because the writer brings the values in memory to base units and
    // has to turn them back on the failing path as well.
    const ImpostazioniKOLV prima = k();
    ScriviImpostazioniKOLV(*programma, cartella.Percorso() + "/missing-folder");
    EXPECT_FALSE(std::filesystem::exists(cartella.Percorso() + "/missing-folder"));
    EXPECT_TRUE(k() == prima);
}

}  // namespace
}  // namespace kolv
