/*
 * Checks LeggiConfigurazione by writing a vux.ini, reading it and comparing the return code, the
 * recorded beeps and messages and the shared settings with what that text should give. Most tests
 * start from one complete set of lines, damage, cut or replace a few of them by index, and join
 * them into a file. The return code is a sum: 65536 when the main read fails, plus one bit for
 * each kind of measure whose current unit is unknown. Settings live in one global object, so a
 * test that reads several files resets it between reads wherever old values could hide a fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Supporto.h"
#include "tests/support/LimiteMemoria.h"
#include "foundation/Initiera.h"
#include "foundation/TxtFls.h"

namespace suite {
namespace {

using RigheFile = std::vector<std::string>;

// Every line gets its CR LF, the last one too, so a list cut short with resize still ends in a
// complete line and an empty list gives an empty file.
std::string Unisci(const RigheFile& righe) {
    std::string s;
    for (const std::string& r : righe) s += r + "\r\n";
    return s;
}

// A complete settings file written line by line from the file's layout: every
// item, the extension block, alternative units in three kinds.
RigheFile FileCompleto() {
    // The number before a unit name is the size of that unit in base units, and the reader stores
    // its reciprocal: "100 m" over the base cm gives a factor of 0.01. The coefficients carry
    // their own index, so a value stored in the wrong slot shows at once: number 12 is 112 for
    // code 1, 212 for code 2 and 312 for code 3. Stray blanks around some texts tell apart the
    // items that are trimmed from those kept as written.
    return {
        "vuxcfg0100",
        "ITA",
        // unit groups: length, mass, force, pressure, temperature, angle
        "2", " 1.00000000000000E+0002 m", "0.1 mm",
        "0",
        "1", " 1.00000000000000E+0003 kN",
        "1", "1E6 MPa",
        "0",
        "1", "0.0174532925199433 deg",
        // current units
        "m", "Kg", " kN ", "MPa", "C", "deg",
        // user texts
        "dropped", "Mario Rossi ", " Studio Tecnico",
        // materials
        "3000000 0.15 0.025 0.000012",
        "20000000 0.25 0.078 0.000011",
        "1100000 0.4 0.005 0.000005",
        // bar position
        "120 45",
        // archive folders
        "  /srv/archivi  ", "",
        // code 0, codes 1 and 2
        "DM 09/01/1996 ",
        "Norma uno",
        "1 2 3 4 5 6 7 8 9 10 11",
        "2", "Cat uno ", "0.1 0.2 0.3", "Cat due", "0.4 0.5 0.6",
        "Norma due",
        "21 22 23 24 25 26 27 28 29 30 31",
        "0",
        // notice state
        "3 -7", " avviso uno", "avviso due ",
        // codes 1 and 2, coefficients 12..37
        "112 113 114 115 116 117 118 119 120 121",
        "122 123 124 125 126 127 128 129 130 131",
        "132 133 134 135 136 137",
        "212 213 214 215 216 217 218 219 220 221",
        "222 223 224 225 226 227 228 229 230 231",
        "232 233 234 235 236 237",
        // extension block: code 3
        "*********** VUX 9.4 extension ***********",
        "Norma tre",
        "301 302 303 304 305 306 307 308 309 310 311",
        "312 313 314 315 316 317 318 319 320 321",
        "322 323 324 325 326 327 328 329 330 331",
        "332 333 334 335 336 337",
        "1", "Cat tre", "0.7 0.8 0.9",
    };
}

// Index of a line of FileCompleto, so the cases below name the item they damage.
int Riga(const std::string& testo) {
    // Finds the first line equal to the whole text, blanks included. A text that is not there
    // gives the number of lines, an index past the end, so a line reworded in FileCompleto must be
    // reworded in the constants below as well.
    const RigheFile r = FileCompleto();
    return static_cast<int>(std::find(r.begin(), r.end(), testo) - r.begin());
}

// These indexes hold for the undamaged file. A test that inserts or erases lines must use an index
// lying after the change before it makes that change, or allow for the shift.
const int RigaLingua = 1;
const int RigaGruppoLunghezza = 2;
const int RigaGruppoMassa = Riga("0.1 mm") + 1;
const int RigaUnitaCorrenti = Riga("0.0174532925199433 deg") + 1;
const int RigaMateriali = Riga("3000000 0.15 0.025 0.000012");
const int RigaCategorieNorma1 = Riga("Norma uno") + 2;
const int RigaNorma2 = Riga("Norma due");
const int RigaAvvisi = Riga("3 -7");
const int RigaEstensione = Riga("*********** VUX 9.4 extension ***********");

// The settings are reached through a reference to one shared object, so without the reset in SetUp
// a test would see what the previous one had read, and the checks on kept defaults would mean
// nothing.
class LeggiConfigurazioneTest : public ::testing::Test {
protected:
    void SetUp() override { test::AzzeraImpostazioni(); }
    // Replaces vux.ini on each call, so a test can loop over several contents. The empty folder
    // argument makes the reader look in the current directory.
    int Leggi(const RigheFile& righe, bool silenzioso = false) {
        test::ScriviFile("vux.ini", Unisci(righe));
        return LeggiConfigurazione({}, silenzioso);
    }
    // Only the words before the bracket go through translation: with an English table the same
    // message still ends in "(VUX.INI)".
    const char* messaggioErrore = "Errore lettura file di configurazione (VUX.INI)";
    test::CartellaTemporanea cartella;
    test::MessaggiRegistrati messaggi;
    ImpostazioniSuite& imp = Impostazioni();
};

TEST_F(LeggiConfigurazioneTest, ReadsEveryItemOfACompleteFile) {
    EXPECT_EQ(Leggi(FileCompleto()), 0);
    EXPECT_TRUE(messaggi.eventi.empty());

    EXPECT_EQ(imp.CodiceLingua, "ITA");
    EXPECT_TRUE(imp.TabellaTraduzione.empty());
    ASSERT_EQ(imp.Unita[Lunghezza].N, 2);
    EXPECT_EQ(imp.Unita[Lunghezza].Nomi[1], "m");
    EXPECT_DOUBLE_EQ(imp.Unita[Lunghezza].Fattori[1], 0.01);
    EXPECT_EQ(imp.Unita[Lunghezza].Nomi[2], "mm");
    // One mm is 0.1 cm, so the stored factor is 1 / 0.1 = 10, the number of mm in a base unit.
    EXPECT_DOUBLE_EQ(imp.Unita[Lunghezza].Fattori[2], 10);
    EXPECT_EQ(imp.Unita[Massa].N, 0);
    EXPECT_EQ(imp.Unita[Forza].Nomi[1], "kN");
    EXPECT_DOUBLE_EQ(imp.Unita[Forza].Fattori[1], 0.001);
    EXPECT_DOUBLE_EQ(imp.Unita[Pressione].Fattori[1], 1e-6);
    EXPECT_EQ(imp.Unita[Temperatura].N, 0);
    // The file gives the degree in radians to 15 significant digits, so its reciprocal can differ
    // slightly from 180 / pi and needs a tolerance.
    EXPECT_NEAR(imp.Unita[Angolo].Fattori[1], 180 / 3.14159265358979323846, 1e-12);

    // Current unit names are trimmed before they are matched: " kN " in the file finds the kN of
    // the force group and takes its factor 0.001. Kg is the base unit of mass, which has no
    // alternatives here, so its factor is 1.
    EXPECT_EQ(imp.NomiUnita, (std::array<std::string, 6>{"m", "Kg", "kN", "MPa", "C", "deg"}));
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Lunghezza], 0.01);
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Forza], 0.001);
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Massa], 1);

    // User texts keep their outer blanks, whereas the archive folders further down lose theirs.
    EXPECT_EQ(imp.NomeUtente, "Mario Rossi ");
    EXPECT_EQ(imp.NomeSocieta, " Studio Tecnico");
    // The reader leaves the materials in base units.
    EXPECT_EQ(imp.MaterialiBase[1].E, 3000000);
    EXPECT_EQ(imp.MaterialiBase[1].Nu, 0.15);
    EXPECT_EQ(imp.MaterialiBase[1].Peso, 0.025);
    EXPECT_EQ(imp.MaterialiBase[1].Alfa, 0.000012);
    EXPECT_EQ(imp.MaterialiBase[2].E, 20000000);
    EXPECT_EQ(imp.MaterialiBase[3].Alfa, 0.000005);
    EXPECT_EQ(imp.PosizioneBarra[0], 120);
    EXPECT_EQ(imp.PosizioneBarra[1], 45);
    EXPECT_EQ(imp.CartellaArchivioAcciaio, "/srv/archivi");
    EXPECT_EQ(imp.CartellaArchivioPrecompresso, "");

    EXPECT_EQ(imp.NomiNorme[0], "DM 09/01/1996 ");
    EXPECT_EQ(imp.NomiNorme[1], "Norma uno");
    EXPECT_EQ(imp.NomiNorme[2], "Norma due");
    EXPECT_EQ(imp.NomiNorme[3], "Norma tre");
    // Coefficients 1 to 11 follow the name of their code, while 12 to 37 of codes 1 and 2 come
    // after the notice state. The two loops therefore cover two separate places in the file.
    for (int p = 1; p <= 11; ++p) {
        EXPECT_EQ(imp.ParametriNorme[p][1], p);
        EXPECT_EQ(imp.ParametriNorme[p][2], 20 + p);
        EXPECT_EQ(imp.ParametriNorme[p][3], 300 + p);
    }
    for (int p = 12; p <= 37; ++p) {
        EXPECT_EQ(imp.ParametriNorme[p][1], 100 + p);
        EXPECT_EQ(imp.ParametriNorme[p][2], 200 + p);
        EXPECT_EQ(imp.ParametriNorme[p][3], 300 + p);
        EXPECT_EQ(imp.ParametriNorme[p][0], 0);
    }
    ASSERT_EQ(imp.CategorieCarico[1].N, 2);
    EXPECT_EQ(imp.CategorieCarico[1].Nome[1], "Cat uno ");
    EXPECT_EQ(imp.CategorieCarico[1].Psi0[2], 0.4);
    EXPECT_EQ(imp.CategorieCarico[1].Psi2[2], 0.6);
    EXPECT_EQ(imp.CategorieCarico[2].N, 16);  // a block of 0 keeps the defaults
    EXPECT_EQ(imp.CategorieCarico[2].Nome[1], "Cat.A: ambienti residenziali");
    ASSERT_EQ(imp.CategorieCarico[3].N, 1);
    EXPECT_EQ(imp.CategorieCarico[3].Nome[1], "Cat tre");
    EXPECT_EQ(imp.CategorieCarico[3].Psi1[1], 0.8);

    EXPECT_EQ(imp.StatoAvvisi.Valore1, 3);
    EXPECT_EQ(imp.StatoAvvisi.Valore2, -7);
    EXPECT_EQ(imp.StatoAvvisi.Testo1, " avviso uno");
    EXPECT_EQ(imp.StatoAvvisi.Testo2, "avviso due ");
}

// The file may stop just before the extension block: this is no failure, and code 3 keeps its
// default name, coefficients and categories. Coefficient 37 of code 2 shows that the main part was
// read to its last number.
TEST_F(LeggiConfigurazioneTest, FileEndingAfterTheCoefficientsReadsSilently) {
    RigheFile r = FileCompleto();
    r.resize(RigaEstensione);
    EXPECT_EQ(Leggi(r), 0);
    EXPECT_TRUE(messaggi.eventi.empty());
    EXPECT_EQ(imp.NomiNorme[3], "DM 17/01/2018");
    EXPECT_EQ(imp.ParametriNorme[1][3], 1.3);
    EXPECT_EQ(imp.CategorieCarico[3].N, 16);
    EXPECT_EQ(imp.ParametriNorme[37][2], 237);
}

TEST_F(LeggiConfigurazioneTest, DamagedExtensionKeepsWhatItReadAndSaysNothing) {
    RigheFile r = FileCompleto();
    // This line holds coefficients 12 to 21 of code 3. Numbers are stored one at a time, so 312
    // and 313 stay, the x stops the block at number 14, and the categories that follow are never
    // reached.
    r[RigaEstensione + 3] = "312 313 x";
    EXPECT_EQ(Leggi(r), 0);
    EXPECT_TRUE(messaggi.eventi.empty());
    EXPECT_EQ(imp.NomiNorme[3], "Norma tre");
    EXPECT_EQ(imp.ParametriNorme[11][3], 311);
    EXPECT_EQ(imp.ParametriNorme[12][3], 312);
    EXPECT_EQ(imp.ParametriNorme[13][3], 313);
    EXPECT_EQ(imp.ParametriNorme[14][3], 1.0);  // default kept after the failure
    EXPECT_EQ(imp.CategorieCarico[3].N, 16);
}

// Failures of the main read: 65536, a beep and the one message; what was read
// before the failure stays, everything after keeps its default.
struct CasoGuasto {
    // The name becomes part of the test's name, so it must be unique and made of letters, digits
    // or underscores. The first function damages a fresh copy of the complete file, the second
    // checks the settings left by the failed read.
    const char* nome;
    std::function<void(RigheFile&)> guasta;
    std::function<void(const ImpostazioniSuite&)> verifica;
};

class LeggiConfigurazioneGuasti : public LeggiConfigurazioneTest,
                                  public ::testing::WithParamInterface<CasoGuasto> {};

TEST_P(LeggiConfigurazioneGuasti, FailsWithOneMessageAndKeepsWhatWasRead) {
    RigheFile r = FileCompleto();
    GetParam().guasta(r);
    // Tests the failure bit alone, so a damaged file may also raise the bit of an unknown unit
    // without breaking this check.
    EXPECT_EQ(Leggi(r) & 65536, 65536);
    EXPECT_EQ(messaggi.eventi, (std::vector<std::string>{"<bip>", messaggioErrore}));
    EXPECT_EQ(messaggi.icone, std::vector<IconaMessaggio>{IconaMessaggio::Errore});
    GetParam().verifica(imp);
}

const CasoGuasto casiGuasto[] = {
    {"HeaderInUpperCase", [](RigheFile& r) { r[0] = "VUXCFG0100"; },
     [](const ImpostazioniSuite& i) { EXPECT_EQ(i.Unita[Lunghezza].N, 0); }},
    {"HeaderWithTrailingBlank", [](RigheFile& r) { r[0] = "vuxcfg0100 "; },
     [](const ImpostazioniSuite& i) { EXPECT_EQ(i.NomiUnita[Lunghezza], "cm"); }},
    {"HeaderOfAnotherVersion", [](RigheFile& r) { r[0] = "vuxcfg0101"; },
     [](const ImpostazioniSuite& i) { EXPECT_EQ(i.CodiceLingua, "ITA"); }},
    {"EmptyFile", [](RigheFile& r) { r.clear(); },
     [](const ImpostazioniSuite& i) { EXPECT_EQ(i.NomiNorme[1], "DM 14/01/2008"); }},
    {"UnitSoSmallItsFactorOverflows", [](RigheFile& r) { r[RigaGruppoLunghezza + 2] = "1e-320 um"; },
     [](const ImpostazioniSuite& i) {
         // The damaged line is the second unit of length. The reciprocal of 1e-320 exceeds the
         // largest double, so the read fails there instead of storing an infinite factor, and the
         // metre before it stays.
         EXPECT_EQ(i.Unita[Lunghezza].N, 1);
         for (int k = 0; k < NumeroTipiUnita; ++k) EXPECT_TRUE(std::isfinite(i.FattoriUnita[k]));
     }},
    {"NegativeUnitCount", [](RigheFile& r) { r[RigaGruppoMassa] = "-1"; },
     [](const ImpostazioniSuite& i) {
         EXPECT_EQ(i.Unita[Lunghezza].N, 2);  // the group before stays
         EXPECT_EQ(i.Unita[Forza].N, 0);
     }},
    {"BadRealInUnitLine", [](RigheFile& r) { r[RigaGruppoLunghezza + 2] = "0,1 mm"; },
     [](const ImpostazioniSuite& i) {
         // metres were kept before the failure, and the count follows them
         EXPECT_EQ(i.Unita[Lunghezza].N, 1);
         EXPECT_EQ(i.Unita[Lunghezza].Nomi[1], "m");
         // the current unit keeps its default, so no fallback is needed
         EXPECT_EQ(i.NomiUnita[Lunghezza], "cm");
     }},
    {"BadMaterial", [](RigheFile& r) { r[RigaMateriali + 1] = "20000000 0.25 abc 0.000011"; },
     [](const ImpostazioniSuite& i) {
         // A material is stored once its four numbers have been read. The second line starts with
         // a good 20000000 but breaks at its third number, so E keeps the default 21000000, which
         // is 210000 MPa in N/cm2.
         EXPECT_EQ(i.MaterialiBase[1].E, 3000000);
         EXPECT_EQ(i.MaterialiBase[2].E, 21000000);
         EXPECT_EQ(i.NomeSocieta, " Studio Tecnico");
     }},
    {"BarPositionBeyondInteger", [](RigheFile& r) { r[RigaMateriali + 3] = "1 99999999999"; },
     [](const ImpostazioniSuite& i) { EXPECT_EQ(i.CartellaArchivioAcciaio, ""); }},
    {"NegativeCategoryCount", [](RigheFile& r) { r[RigaCategorieNorma1] = "-2"; },
     [](const ImpostazioniSuite& i) {
         // The eleven coefficients stand on the line before the category count, so they are
         // already stored when the negative count stops the read.
         EXPECT_EQ(i.ParametriNorme[11][1], 11);
         EXPECT_EQ(i.CategorieCarico[1].N, 16);
         EXPECT_EQ(i.NomiNorme[2], "UNI EN - Eurocode");
     }},
    {"CategoryBadCoefficient", [](RigheFile& r) { r[RigaCategorieNorma1 + 4] = "0.4 x 0.6"; },
     [](const ImpostazioniSuite& i) {
         EXPECT_EQ(i.CategorieCarico[1].N, 1);  // only the complete one counts
         EXPECT_EQ(i.CategorieCarico[1].Nome[1], "Cat uno ");
     }},
    {"EndsInsideNoticeState", [](RigheFile& r) { r.resize(RigaAvvisi + 1); },
     [](const ImpostazioniSuite& i) {
         // The cut leaves "3 -7" as the last line: both numbers are stored, and the read fails on
         // the first text.
         EXPECT_EQ(i.StatoAvvisi.Valore1, 3);
         EXPECT_EQ(i.StatoAvvisi.Testo1, "");
         EXPECT_EQ(i.NomiNorme[2], "Norma due");
     }},
    {"EndsInsideFurtherCoefficients", [](RigheFile& r) { r.resize(RigaEstensione - 1); },
     [](const ImpostazioniSuite& i) {
         // Cutting one line before the extension removes the line with coefficients 32 to 37 of
         // code 2, so 231 is the last value stored and number 32 keeps its default 1.5.
         EXPECT_EQ(i.ParametriNorme[31][2], 231);
         EXPECT_EQ(i.ParametriNorme[32][2], 1.5);
     }},
};

INSTANTIATE_TEST_SUITE_P(Casi, LeggiConfigurazioneGuasti, ::testing::ValuesIn(casiGuasto),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(LeggiConfigurazioneTest, LastLineWithoutLineEndFailsTheRead) {
    RigheFile r = FileCompleto();
    r.resize(RigaEstensione);
    std::string testo = Unisci(r);
    // Drops the final CR LF, so the last coefficient is ended by the end of the file and not by a
    // line end. That alone turns the file accepted above into a failed read, while 236, followed
    // by a blank, is kept.
    testo.resize(testo.size() - 2);
    test::ScriviFile("vux.ini", testo);
    EXPECT_EQ(LeggiConfigurazione(), 65536);
    EXPECT_EQ(imp.ParametriNorme[36][2], 236);  // read before the failure
}

TEST_F(LeggiConfigurazioneTest, DataEndingInCtrlZAfterTheCoefficientsKeepCodeThreeDefaults) {
    RigheFile r = FileCompleto();
    r.resize(RigaEstensione);
    // Ctrl-Z (0x1A) marks the end of the data, so this file counts as one that ends right after
    // the coefficients.
    test::ScriviFile("vux.ini", Unisci(r) + "\x1A");
    EXPECT_EQ(LeggiConfigurazione(), 0);
    EXPECT_TRUE(messaggi.eventi.empty());
    EXPECT_EQ(imp.NomiNorme[3], "DM 17/01/2018");
    EXPECT_EQ(imp.ParametriNorme[1][3], 1.3);
}

// Found by fuzzing: a unit count of 777777777 followed by Ctrl-Z spun through
// every count with empty reads.
TEST_F(LeggiConfigurazioneTest, CountRunningPastACtrlZFailsInsteadOfHanging) {
    std::filesystem::copy_file(SUITE_TEST_DATA "/vuxini_count_past_ctrlz.ini", "vux.ini");
    EXPECT_EQ(LeggiConfigurazione(), 65536);
    EXPECT_EQ(messaggi.eventi, (std::vector<std::string>{"<bip>", messaggioErrore}));
}

TEST_F(LeggiConfigurazioneTest, CtrlZBeforeTheLastItemFailsInsteadOfZeroingTheCodes) {
    const RigheFile tutto = FileCompleto();
    // The first part runs through the two notice texts, so the Ctrl-Z stands just before
    // coefficient 12 of code 1. The valid lines after it must stay unread, the code 3 block among
    // them.
    const RigheFile prima(tutto.begin(), tutto.begin() + RigaAvvisi + 3);
    const RigheFile dopo(tutto.begin() + RigaAvvisi + 3, tutto.end());
    test::ScriviFile("vux.ini", Unisci(prima) + "\x1A" + Unisci(dopo));
    EXPECT_EQ(LeggiConfigurazione(), 65536);
    EXPECT_EQ(messaggi.eventi, (std::vector<std::string>{"<bip>", messaggioErrore}));
    EXPECT_EQ(imp.StatoAvvisi.Testo2, "avviso due ");
    EXPECT_EQ(imp.ParametriNorme[12][1], 1.1);  // defaults, not zeros
    EXPECT_EQ(imp.ParametriNorme[37][2], 0);
    EXPECT_EQ(imp.ParametriNorme[36][2], 1.0);
    EXPECT_EQ(imp.NomiNorme[3], "DM 17/01/2018");
}

TEST_F(LeggiConfigurazioneTest, CountedBlocksEndAtACtrlZ) {
    // In the first file a huge count is followed at once by the end of data. In the second the
    // count is plausible, but the Ctrl-Z ends the unit line before its line end.
    for (const RigheFile& r : {RigheFile{"vuxcfg0100", "ITA", "2000000000", "\x1A"},
                           RigheFile{"vuxcfg0100", "ITA", "1", "100 m\x1A"}}) {
        messaggi.eventi.clear();
        EXPECT_EQ(Leggi(r), 65536);
        EXPECT_EQ(messaggi.eventi.size(), 2u);
    }
    RigheFile r = FileCompleto();
    // The cut leaves the count, one name and one line of coefficients, so a single category is
    // complete when the Ctrl-Z stops a block that announced a million.
    r[RigaCategorieNorma1] = "1000000";
    r.resize(RigaCategorieNorma1 + 3);
    r.push_back("\x1A");
    EXPECT_EQ(Leggi(r), 65536);
    EXPECT_EQ(imp.CategorieCarico[1].N, 1);
}

TEST_F(LeggiConfigurazioneTest, MissingFileKeepsDefaultsAndReports) {
    EXPECT_EQ(LeggiConfigurazione(), 65536);
    EXPECT_EQ(messaggi.eventi, (std::vector<std::string>{"<bip>", messaggioErrore}));
    EXPECT_EQ(imp.NomiUnita[Lunghezza], "cm");
    EXPECT_EQ(imp.FattoriUnita[Lunghezza], 1);
}

// The silent flag suppresses the beep and the message but not the return code, which still reports
// the folder without a file. The folder works with or without a closing slash.
TEST_F(LeggiConfigurazioneTest, SilentVariantReadsFromAFolderAndSaysNothing) {
    test::ScriviFile("cartella/vux.ini", Unisci(FileCompleto()));
    EXPECT_EQ(LeggiConfigurazione("cartella", true), 0);
    EXPECT_EQ(imp.NomiNorme[3], "Norma tre");
    test::AzzeraImpostazioni();
    EXPECT_EQ(LeggiConfigurazione("cartella/", true), 0);
    EXPECT_EQ(imp.NomiNorme[3], "Norma tre");
    EXPECT_EQ(LeggiConfigurazione("altrove", true), 65536);
    EXPECT_TRUE(messaggi.eventi.empty());
}

TEST_F(LeggiConfigurazioneTest, FileNameIsFoundWhateverItsCase) {
    test::ScriviFile("VUX.INI", Unisci(FileCompleto()));
    EXPECT_EQ(LeggiConfigurazione(), 0);
    EXPECT_EQ(imp.NomiNorme[1], "Norma uno");
}

// Kind k sets bit 1 << k: length is kind 0 and gives 1, angle is kind 5 and gives 32. An unknown
// name is not a read failure, so nothing is reported and the kind goes back to its base unit with
// factor 1.
TEST_F(LeggiConfigurazioneTest, UnknownCurrentUnitFallsBackAndSetsItsBit) {
    RigheFile r = FileCompleto();
    r[RigaUnitaCorrenti] = "km";
    r[RigaUnitaCorrenti + 5] = "grad";
    EXPECT_EQ(Leggi(r), 1 | 32);
    EXPECT_TRUE(messaggi.eventi.empty());
    EXPECT_EQ(imp.NomiUnita[Lunghezza], "cm");
    EXPECT_EQ(imp.NomiUnita[Angolo], "rad");
    EXPECT_EQ(imp.FattoriUnita[Lunghezza], 1);
}

TEST_F(LeggiConfigurazioneTest, FailureAndUnknownUnitAddUp) {
    RigheFile r = FileCompleto();
    r[RigaUnitaCorrenti] = "km";
    // Leaves three of the six current units. The read fails at the fourth, yet the unknown km
    // still raises its bit, giving 65537.
    r.resize(RigaUnitaCorrenti + 3);
    EXPECT_EQ(Leggi(r), 65536 + 1);
}

// Of nine lines four are kept. A size of zero or less, a name of seven characters, the base unit
// cm and a second m are skipped without an error. Names decide what is a duplicate, not sizes: m2
// is as large as m and stays. Skipped lines still count towards the nine, otherwise the force
// group would be read from the wrong line.
TEST_F(LeggiConfigurazioneTest, UnitLinesThatAreNotKept) {
    RigheFile r = FileCompleto();
    r.erase(r.begin() + RigaGruppoLunghezza, r.begin() + RigaGruppoMassa);
    r.insert(r.begin() + RigaGruppoLunghezza,
             {"9", "0 zero", "-100 neg", "100 metres7", "1 cm", "100 m", "100 m", "100 m2",
              "   0.1    mm   ", "1000 dam"});
    EXPECT_EQ(Leggi(r), 0);
    const TabellaUnita& t = imp.Unita[Lunghezza];
    ASSERT_EQ(t.N, 4);
    EXPECT_EQ(t.Nomi[1], "m");
    EXPECT_EQ(t.Nomi[2], "m2");
    EXPECT_EQ(t.Nomi[3], "mm");
    EXPECT_EQ(t.Nomi[4], "dam");
    EXPECT_DOUBLE_EQ(t.Fattori[4], 0.001);
    EXPECT_EQ(imp.Unita[Forza].Nomi[1], "kN");
}

TEST_F(LeggiConfigurazioneTest, UnitNameLengthCountsCharactersNotBytes) {
    RigheFile r = FileCompleto();
    // "N/mm" + a superscript 2 in Windows-1252: six characters, seven UTF-8 bytes.
    const int pressione = RigaGruppoMassa + 3;
    r[pressione] = "2";
    r[pressione + 1] = "1E6 N/mm\xB2" "x";
    r.insert(r.begin() + pressione + 2, "1E6 N/mm\xB2");
    // Both names fit the limit of six characters, but MPa is no longer listed while the file still
    // names it as the current unit. Pressure is kind 3, hence 1 << 3 = 8.
    EXPECT_EQ(Leggi(r), 8);  // "MPa" is gone
    ASSERT_EQ(imp.Unita[Pressione].N, 2);
    EXPECT_EQ(imp.Unita[Pressione].Nomi[1], "N/mm\u00B2x");
    EXPECT_EQ(imp.Unita[Pressione].Nomi[2], "N/mm\u00B2");
}

// The table holds six alternatives. The seventh and eighth lines are read and dropped, so that the
// next line is taken as the mass count; the kN check would fail if they were left behind.
TEST_F(LeggiConfigurazioneTest, EightUnitsKeepSixAndConsumeEveryLine) {
    RigheFile r = FileCompleto();
    r.erase(r.begin() + RigaGruppoLunghezza, r.begin() + RigaGruppoMassa);
    r.insert(r.begin() + RigaGruppoLunghezza,
             {"8", "1 u1", "2 u2", "3 u3", "4 u4", "5 u5", "6 u6", "7 u7", "8 u8"});
    EXPECT_EQ(Leggi(r), 1);  // "m" is no longer a unit of length
    const TabellaUnita& t = imp.Unita[Lunghezza];
    ASSERT_EQ(t.N, 6);
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(t.Nomi[j], "u" + std::to_string(j));
        EXPECT_DOUBLE_EQ(t.Fattori[j], 1.0 / j);
    }
    EXPECT_EQ(imp.Unita[Forza].N, 1);
    EXPECT_EQ(imp.Unita[Forza].Nomi[1], "kN");
    EXPECT_EQ(imp.NomiNorme[3], "Norma tre");
}

// The seventh line has no room in the table, but its number is still parsed, so the x fails the
// read after six units were stored.
TEST_F(LeggiConfigurazioneTest, LinesBeyondSixUnitsMustStillHoldANumber) {
    RigheFile r = FileCompleto();
    r.erase(r.begin() + RigaGruppoLunghezza, r.begin() + RigaGruppoMassa);
    r.insert(r.begin() + RigaGruppoLunghezza,
             {"7", "1 u1", "2 u2", "3 u3", "4 u4", "5 u5", "6 u6", "x u7"});
    EXPECT_EQ(Leggi(r), 65536);
    EXPECT_EQ(imp.Unita[Lunghezza].N, 6);
}

TEST_F(LeggiConfigurazioneTest, TwentyFiveCategoriesKeepTwenty) {
    RigheFile r = FileCompleto();
    RigheFile blocco = {"25"};
    for (int i = 1; i <= 25; ++i) {
        blocco.push_back("Categoria " + std::to_string(i));
        blocco.push_back("0." + std::to_string(i) + " 0.5 0.25");
    }
    // The old block runs from its count up to the name of code 2. Erasing it first leaves the
    // insertion index valid, because the index lies at the start of the erased range.
    r.erase(r.begin() + RigaCategorieNorma1, r.begin() + RigaNorma2);
    r.insert(r.begin() + RigaCategorieNorma1, blocco.begin(), blocco.end());
    EXPECT_EQ(Leggi(r), 0);
    const CategorieNorma& c = imp.CategorieCarico[1];
    ASSERT_EQ(c.N, 20);
    EXPECT_EQ(c.Nome[20], "Categoria 20");
    // Category 20 was written as "0.20", so 0.2 together with the name shows that the twentieth
    // entry is the last one kept. The name of code 2 below shows that the five surplus pairs were
    // consumed.
    EXPECT_EQ(c.Psi0[20], 0.2);
    EXPECT_EQ(c.Psi0[9], 0.9);
    EXPECT_EQ(imp.NomiNorme[2], "Norma due");
    EXPECT_EQ(imp.StatoAvvisi.Valore2, -7);
    EXPECT_EQ(imp.NomiNorme[3], "Norma tre");
}

// Each value is judged on its own: E must be above 0, Nu from 0 up to but not including 1, and
// Peso not negative, while Alfa may have any sign. A rejected value keeps its default and the read
// still succeeds. The line "0 -0.1 -1 -5" therefore changes only Alfa and leaves 3500000, 0.2 and
// 0.024525.
TEST_F(LeggiConfigurazioneTest, MaterialValuesOutOfRangeKeepTheirDefaults) {
    struct Caso {
        const char* riga;
        Materiale atteso;
    };
    const Caso casi[] = {
        {"3000000 1 0.025 0.000012", {3000000, 0.2, 0.025, 0.000012}},
        {"0 -0.1 -1 -5", {3500000, 0.2, 0.024525, -5}},
        {"-1 0 0 0", {3500000, 0, 0, 0}},
        {"1 0.99 0 0.5", {1, 0.99, 0, 0.5}},
    };
    for (const Caso& c : casi) {
        test::AzzeraImpostazioni();
        RigheFile r = FileCompleto();
        r[RigaMateriali] = c.riga;
        EXPECT_EQ(Leggi(r), 0) << c.riga;
        const Materiale& m = imp.MaterialiBase[1];
        EXPECT_EQ(m.E, c.atteso.E) << c.riga;
        EXPECT_EQ(m.Nu, c.atteso.Nu) << c.riga;
        EXPECT_EQ(m.Peso, c.atteso.Peso) << c.riga;
        EXPECT_EQ(m.Alfa, c.atteso.Alfa) << c.riga;
        EXPECT_EQ(imp.MaterialiBase[2].E, 20000000) << c.riga;
    }
}

// "ENGLISH" gives ISH. The code is stored in the case it was written, but the translation file is
// looked for in upper case, so eng asks for KOLV_ENG.txt. ITA in either case and an empty code
// need no file. A translation file that is not found is reported and does not fail the read, so
// the result stays 0.
TEST_F(LeggiConfigurazioneTest, LanguageIsTheLastThreeCharactersOfTheTrimmedLine) {
    struct Caso {
        const char* riga;
        const char* codice;
        const char* file;  // translation file looked for, "" for none
    };
    const Caso casi[] = {
        {"ITA", "ITA", ""},
        {"  ita \t", "ita", ""},
        {"ENGLISH", "ISH", "KOLV_ISH.txt"},
        {"eng", "eng", "KOLV_ENG.txt"},
        {"E", "E", "KOLV_E.txt"},
        {"", "", ""},
    };
    for (const Caso& c : casi) {
        test::AzzeraImpostazioni();
        messaggi.eventi.clear();
        RigheFile r = FileCompleto();
        r[RigaLingua] = c.riga;
        EXPECT_EQ(Leggi(r), 0) << c.riga;
        EXPECT_EQ(imp.CodiceLingua, c.codice) << c.riga;
        std::vector<std::string> attesi;
        if (*c.file) attesi = {"<bip>", std::string("File not found: ") + c.file};
        EXPECT_EQ(messaggi.eventi, attesi) << c.riga;
    }
}

// The report on the translation file comes before the one on the failed read, so the language is
// dealt with before the failure is announced.
TEST_F(LeggiConfigurazioneTest, HeaderAndLongLanguageOnlyReportsBothInOrder) {
    EXPECT_EQ(Leggi({"vuxcfg0100", "ENGLISH"}), 65536);
    EXPECT_EQ(imp.CodiceLingua, "ISH");
    EXPECT_EQ(messaggi.eventi, (std::vector<std::string>{"<bip>", "File not found: KOLV_ISH.txt",
                                                         "<bip>", messaggioErrore}));
    EXPECT_EQ(imp.NomiNorme[1], "DM 14/01/2008");
}

TEST_F(LeggiConfigurazioneTest, ErrorMessageComesOutTranslated) {
    test::ScriviFile("VUXLAN/KOLV_ENG.txt",
                     "KOLV ENG translation file 10\r\n9\tError reading configuration file\r\n");
    // The x stands where the count of length units belongs and fails the read after the language
    // line, when the translation is already in use. The single beep shows that the translation
    // file was found.
    EXPECT_EQ(Leggi({"vuxcfg0100", "ENG", "x"}), 65536);
    EXPECT_EQ(messaggi.eventi,
              (std::vector<std::string>{"<bip>", "Error reading configuration file (VUX.INI)"}));
}

TEST(LeggiCategorieCarico, ReadsAnOpenBlockAndLeavesThePosition) {
    test::CartellaTemporanea cartella;
    test::ScriviFile("blocco.txt", "3\r\nA\r\n1 2 3\r\nB \r\n4 5 6\r\nC\r\n7 8 9\r\nseguito\r\n");
    FileTesto f("blocco.txt");
    f.ApriTesto();
    CategorieNorma c;
    // A count left over from earlier contents: the block must replace it with 3, not add to it.
    c.N = 16;
    LeggiCategorieCarico(f, c);
    EXPECT_EQ(c.N, 3);
    EXPECT_EQ(c.Nome[2], "B ");
    EXPECT_EQ(c.Psi2[3], 9);
    // The reader must stop right after the last coefficients, since the caller goes on with the
    // next item of the same open file.
    EXPECT_EQ(f.LeggiRiga(), "seguito");
}

// A vux.ini of one 2 GB line, or of 2 GB of NULs, is a damaged file read in
// little memory, not the end of every program that starts.
TEST_F(LeggiConfigurazioneTest, HugeFileIsADamagedFileReadInLittleMemory) {
    if (test::ConSanitizer()) GTEST_SKIP() << "a sanitizer's shadow memory defeats the address-space limit";
    ASSERT_TRUE(test::FileEnormi("enorme", Unisci({FileCompleto().front()})));
    for (const char* nome : {"enorme.riga", "enorme.nul"}) {
        // The rename replaces the vux.ini of the previous round, so each huge file is read under
        // the name the reader expects.
        std::filesystem::rename(nome, "vux.ini");
        // The lambda returns 0 when the failure bit is set, so a 0 here means that the read ended
        // as a damaged file within the memory limit.
        const int esito = test::ConLimiteMemoria([] { return LeggiConfigurazione({}, true) & 65536 ? 0 : 1; });
        EXPECT_EQ(esito, 0) << nome;
    }
}

}  // namespace
}  // namespace suite
