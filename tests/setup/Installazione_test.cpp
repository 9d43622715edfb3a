#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "platform/Cartelle.h"
#include "setup/core/Collegamenti.h"
#include "setup/core/Installazione.h"
#include "setup/core/RegistroSetup.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/ComeUtente.h"
#include "vux/core/Configurazione.h"

namespace setup {
namespace {

namespace fs = std::filesystem;
using suite::test::LeggiFile;
using suite::test::ScriviFile;

std::vector<std::string> Righe(const std::string& byte, const std::string& fine = "\r\n") {
    std::vector<std::string> r;
    std::size_t a = 0;
    for (std::size_t i; (i = byte.find(fine, a)) != std::string::npos; a = i + fine.size())
        r.push_back(byte.substr(a, i - a));
    return r;
}

// Un-quotes an Exec value as desktop entries are read: first the
// string escapes of the file format, then the quoting of one argument, then "%%".
std::string ArgomentoExec(const std::string& valore) {
    std::string s;
    for (std::size_t i = 0; i < valore.size(); ++i) {
        if (valore[i] == '\\' && i + 1 < valore.size()) {
            const char c = valore[++i];
            s += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
        } else {
            s += valore[i];
        }
    }
    EXPECT_TRUE(s.size() >= 2 && s.front() == '"' && s.back() == '"') << s;
    std::string argomento;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == '\\' && i + 2 < s.size() && std::string("\"`$\\").find(s[i + 1]) != std::string::npos) ++i;
        else if (s[i] == '%') {
            EXPECT_EQ(s[i + 1], '%');
            ++i;
        }
        argomento += s[i];
    }
    return argomento;
}

std::string Chiave(const std::string& desktop, const std::string& chiave) {
    for (const std::string& r : Righe(desktop, "\n"))
        if (r.rfind(chiave + "=", 0) == 0) return r.substr(chiave.size() + 1);
    return "<none>";
}

// The final box of a target refused for a link or folder `altrui` of its way
// that another user can change.
std::string TestoAltrui(bool italiano, const std::string& target, const std::string& altrui) {
    return (italiano ? "Il pacchetto VUX9 non può essere installato nella cartella :\n"
                     : "VUX9 toolkit cannot be installed in the folder :\n") +
           target + "\n\n" +
           (italiano ? "Il percorso passa per un collegamento o una cartella che un altro utente può modificare, "
                       "dove i programmi potrebbero essere sostituiti:\n"
                     : "The path goes through a link or folder that another user can change, where the programs "
                       "could be replaced:\n") +
           altrui + "\n\n" + (italiano ? "Non è stato modificato nulla." : "Nothing was changed.");
}

struct Avvio {
    std::string programma, cartella;
};

class InstallazioneTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        base = cartella_.Percorso().string();
        media = base + "/media";
        // The suite's programs, and one of another program of the line.
        for (const char* f : {"vux", "kolv", "dorvan", "wolb", "zurivov", "zunt"})
            ScriviFile(media + "/" + f, "#!/bin/sh\n");
        ScriviFile(media + "/" + platform::FileServiziQt(), "\x7f" "ELF module");
        ScriviFile(media + "/vux.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        ScriviFile(media + "/remove", "#!/bin/sh\n");
        ScriviFile(media + "/zurivov.acc", "vuxacc1104\r\nnuovo acc\r\n");
        ScriviFile(media + "/zurivov.cap", "vuxcap0910\r\nnuovo cap\r\n");
        ScriviFile(media + "/EXAMPLES/TRAVE.DQY", "x");
        ScriviFile(media + "/VUXLAN/KOLV_ENG.TXT", "y");
    }

    Ambiente Utente(const std::string& chi) {
        Ambiente a;
        a.CartellaMedia = media;
        a.CartellaHome = base + "/home";
        a.CartellaDesktop = base + "/" + chi + "/Desktop";
        a.CartellaProgrammi = base + "/" + chi + "/applications";
        a.CartellaEsecuzioneAutomatica = base + "/" + chi + "/autostart";
        a.FileRegistro = base + "/config/Velbrin Soft/VUX9.uninstall";
        a.NomeUtente = chi;
        a.Italiano = true;
        a.Data = "16/12/2026";
        a.Avvia = [this](const std::string& p, const std::string& c) { avvii.push_back({p, c}); };
        return a;
    }

    // Every name under the scratch folder but the media's.
    std::vector<std::string> Istantanea() const {
        std::vector<std::string> tutto;
        for (const auto& f : fs::recursive_directory_iterator(base))
            if (f.path().string().rfind(media, 0) != 0) tutto.push_back(f.path().string());
        std::sort(tutto.begin(), tutto.end());
        return tutto;
    }

    // The wizard's path: pages 1 and 2 left, then page 3 confirmed.
    EsitoInstallazione Installa(Installazione& i, const std::string& utente = "Mario", const std::string& societa = "Studio") {
        EXPECT_TRUE(i.FormCreate());
        i.LasciaPagina1();
        i.LasciaPagina2();
        return i.Installa(utente, societa);
    }

    suite::test::CartellaTemporanea cartella_;
    suite::test::MessaggiRegistrati messaggi;
    std::string base, media;
    std::vector<Avvio> avvii;
};

TEST_F(InstallazioneTest, NewInstallation) {
    const std::string target = base + "/My $uite 100%";
    Installazione i(Utente("anna"), {target});
    i.CheckBox2 = true;  // page 2 would show it; set below after page 1
    ASSERT_TRUE(i.FormCreate());
    i.LasciaPagina1();
    EXPECT_TRUE(i.NuovaInstallazione);
    EXPECT_FALSE(i.SceltaReinstallazione);
    EXPECT_EQ(i.CartellaInstallazione, target + "/");
    EXPECT_TRUE(i.CheckBox1);
    i.CheckBox2 = true;
    i.LasciaPagina2();
    EXPECT_EQ(i.NomeUtenteInstallazione, "anna");
    const EsitoInstallazione esito = i.Installa("Anna Bianchi", "Studio è");
    EXPECT_EQ(esito.testo, "Installazione VUX9 completata.");
    EXPECT_FALSE(esito.avviso);

    // Groups in order, each with its folder.
    std::vector<std::string> gruppi;
    for (const std::string& r : i.Log)
        if (r.find("copiatura") != std::string::npos) gruppi.push_back(r);
    ASSERT_EQ(gruppi.size(), 5u);
    EXPECT_EQ(gruppi[0], "\u2022 copiatura Remove.exe nella cartella " + target + "/");
    EXPECT_EQ(gruppi[2], "\u2022 copiatura files exe nella cartella " + target + "/");
    EXPECT_EQ(gruppi[3], "\u2022 copiatura esempi nella cartella " + target + "/EXAMPLES/");
    EXPECT_TRUE(fs::exists(target + "/vux"));
    EXPECT_TRUE(fs::exists(target + "/EXAMPLES/TRAVE.DQY"));
    EXPECT_TRUE(fs::exists(target + "/VUXLAN/KOLV_ENG.TXT"));
    EXPECT_TRUE((fs::status(target + "/kolv").permissions() & fs::perms::owner_exec) != fs::perms::none);
    // The programs' module of Qt's services goes beside them.
    EXPECT_EQ(LeggiFile(target + "/" + platform::FileServiziQt()), "\x7f" "ELF module");
    EXPECT_EQ(LeggiFile(target + "/zurivov.acc"), "vuxacc1104\r\nnuovo acc\r\n");

    // The settings: installer units, categories, page 3's names.
    const std::string ini = LeggiFile(target + "/vux.ini");
    const auto righe = Righe(ini);
    EXPECT_EQ(std::vector<std::string>(righe.begin() + 2, righe.begin() + 7),
              (std::vector<std::string>{"4", " 1.00000000000000E+0002 m", " 1.00000000000000E-0001 mm",
                                        " 2.53999800000000E+0000 in", " 3.04799700000000E+0001 ft"}));
    EXPECT_NE(ini.find(" 9.81000000000000E+0004 kg/cm\xB2\r\n"), std::string::npos);
    EXPECT_NE(ini.find("\r\nAnna Bianchi\r\nStudio \xE8\r\n"), std::string::npos);
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione(target, true), 0);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(suite::Impostazioni().CategorieCarico[c].N, 16) << c;

    // The record.
    VoceDisinstallazione voce;
    ASSERT_TRUE(voce.Leggi(base + "/config/Velbrin Soft/VUX9.uninstall"));
    EXPECT_EQ(voce.Valore(""), "VUX9 setup 16/12/2026");
    EXPECT_EQ(voce.Valore("DisplayName"), "Velbrin Soft - VUX9");
    EXPECT_EQ(voce.Valore("DisplayIcon"), "\"" + target + "/vux\"");
    EXPECT_EQ(voce.Valore("UninstallString"), "\"" + target + "/remove\"");
    const std::string cartelle = "\"" + base + "/anna/Desktop\",\"" + base + "/anna/applications\",\"" + base +
                                 "/anna/autostart\"";
    EXPECT_EQ(voce.Valore("1"), cartelle);

    // Shortcuts: the menu, the desktop, the session start; then the launcher runs.
    const std::string menu = LeggiFile(base + "/anna/applications/Velbrin Soft - VUX9.desktop");
    EXPECT_EQ(ArgomentoExec(Chiave(menu, "Exec")), target + "/vux");
    EXPECT_EQ(Chiave(menu, "Path"), target);
    // Every entry shows the suite's icon, installed with the programs.
    for (const std::string& f : {base + "/anna/applications/Velbrin Soft - VUX9.desktop",
                                 base + "/anna/Desktop/Velbrin Soft - VUX9.desktop",
                                 base + "/anna/autostart/Velbrin Soft - VUX9.desktop",
                                 base + "/anna/applications/Velbrin Soft - VUX9 - Remove.desktop"})
        EXPECT_EQ(Chiave(LeggiFile(f), "Icon"), target + "/vux.svg") << f;
    EXPECT_EQ(LeggiFile(target + "/vux.svg"), LeggiFile(media + "/vux.svg"));
    EXPECT_TRUE(fs::exists(base + "/anna/Desktop/Velbrin Soft - VUX9.desktop"));
    EXPECT_TRUE((fs::status(base + "/anna/Desktop/Velbrin Soft - VUX9.desktop").permissions() &
                 fs::perms::owner_exec) != fs::perms::none);
    EXPECT_TRUE(fs::exists(base + "/anna/autostart/Velbrin Soft - VUX9.desktop"));
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_EQ(avvii[0].programma, target + "/vux");
    EXPECT_EQ(avvii[0].cartella, target);
    EXPECT_EQ(i.Log.back(), "\u2022 Installazione completata.");

    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0) {
        for (const std::string& f : {base + "/anna/applications/Velbrin Soft - VUX9.desktop",
                                     base + "/anna/Desktop/Velbrin Soft - VUX9.desktop",
                                     base + "/anna/autostart/Velbrin Soft - VUX9.desktop",
                                     base + "/anna/applications/Velbrin Soft - VUX9 - Remove.desktop"})
            EXPECT_EQ(std::system(("desktop-file-validate '" + f + "'").c_str()), 0) << f;
    }
}

TEST_F(InstallazioneTest, WithoutOptionsNoDesktopOrAutostartEntry) {
    Installazione i(Utente("anna"), {base + "/t"});
    ASSERT_TRUE(i.FormCreate());
    i.LasciaPagina1();
    i.CheckBox1 = false;
    i.LasciaPagina2();
    i.Installa("a", "b");
    EXPECT_FALSE(fs::exists(base + "/anna/Desktop/Velbrin Soft - VUX9.desktop"));
    EXPECT_FALSE(fs::exists(base + "/anna/autostart/Velbrin Soft - VUX9.desktop"));
    EXPECT_TRUE(avvii.empty());
}

TEST_F(InstallazioneTest, ExecQuotingRoundTrips) {
    for (const std::string p : {"/a b/vux", "/x/$HOME/`v`/vux", "/p/100%/vux", "/q/\"q\"\\/vux"})
        EXPECT_EQ(ArgomentoExec(EsecuzioneDesktop(p)), p) << p;
}

TEST_F(InstallazioneTest, DefaultTargetInTheHomeFolder) {
    Installazione i(Utente("anna"), {"-U"});
    ASSERT_TRUE(i.FormCreate());
    i.LasciaPagina1();
    EXPECT_EQ(i.CartellaInstallazione, base + "/home/Velbrin Soft/VUX9/");
}

TEST_F(InstallazioneTest, RelativeTargetIsTakenFromTheFolderOfTheStart) {
    const fs::path prima = fs::current_path();
    fs::create_directories(base + "/lavoro");
    fs::current_path(base + "/lavoro");
    Installazione i(Utente("anna"), {"-U", "../programmi/vux"});
    ASSERT_TRUE(i.FormCreate());
    i.LasciaPagina1();
    fs::current_path(prima);
    EXPECT_EQ(i.CartellaInstallazione, fs::canonical(base).string() + "/programmi/vux/");
}

TEST_F(InstallazioneTest, CustomisedArchivesStay) {
    const std::string target = base + "/t/";
    const struct {
        const char* caso;
        const char* nome;
        const char* riga;
        bool tenuto;
    } casi[] = {
        {"customised steel archive", "zurivov.acc", "vuxacc1104*\r\n", true},
        {"plain steel archive", "zurivov.acc", "vuxacc1104\r\n", false},
        {"customised, upper case", "ZURIVOV.ACC", "vuxacc1104*\r\n", true},
        {"plain, upper case", "ZURIVOV.ACC", "vuxacc1104\r\n", false},
        {"customised precast archive", "zurivov.cap", "vuxcap0910x\r\n", true},
        {"empty archive", "zurivov.acc", "", false},
    };
    for (const auto& c : casi) {
        fs::remove_all(target);
        ScriviFile(target + c.nome, c.riga);
        Installazione i(Utente("anna"), {target});
        const EsitoInstallazione esito = Installa(i);
        EXPECT_EQ(LeggiFile(target + c.nome) == c.riga, c.tenuto) << c.caso;
        EXPECT_EQ(esito.avviso, c.tenuto) << c.caso;
        EXPECT_EQ(esito.testo.find("N.B.") != std::string::npos, c.tenuto) << c.caso;
        // Never a second copy beside a file of another case.
        int archivi = 0;
        for (const auto& f : fs::directory_iterator(target))
            archivi += f.path().filename().string().size() == 11 &&
                       (f.path().filename().string()[0] == 'z' || f.path().filename().string()[0] == 'Z');
        EXPECT_EQ(archivi, 2) << c.caso;
    }
}

// An earlier installation's files and folders of another case are replaced
// where they are, never doubled beside them.
TEST_F(InstallazioneTest, FilesAndFoldersOfAnotherCaseAreReplacedWhereTheyAre) {
    const std::string target = base + "/t/";
    ScriviFile(target + "Examples/trave.dqy", "vecchio");
    ScriviFile(target + "KOLV", "vecchio");
    Installazione i(Utente("anna"), {target});
    EXPECT_EQ(Installa(i).testo, "Installazione VUX9 completata.");
    EXPECT_EQ(LeggiFile(target + "Examples/trave.dqy"), "x");
    EXPECT_EQ(LeggiFile(target + "KOLV"), "#!/bin/sh\n");
    EXPECT_FALSE(fs::exists(target + "EXAMPLES"));
    EXPECT_FALSE(fs::exists(target + "kolv"));
}

TEST_F(InstallazioneTest, OldPrecastArchiveIsSetAside) {
    const std::string target = base + "/t/";
    ScriviFile(target + "zurivov.cap", "vuxcap1107 vecchio\r\n");
    Installazione i(Utente("anna"), {target});
    const EsitoInstallazione esito = Installa(i);
    EXPECT_EQ(LeggiFile(target + "travicap.txt"), "vuxcap1107 vecchio\r\n");
    EXPECT_EQ(LeggiFile(target + "zurivov.cap"), "vuxcap0910\r\nnuovo cap\r\n");
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Avviso);
    EXPECT_NE(messaggi.testi[0].find("rinominato come travicap.txt"), std::string::npos);
    EXPECT_FALSE(esito.avviso);
}

TEST_F(InstallazioneTest, SetAsideBlockedByAnExistingFile) {
    const std::string target = base + "/t/";
    ScriviFile(target + "zurivov.cap", "vuxcap1107 vecchio\r\n");
    ScriviFile(target + "travicap.txt", "altro\r\n");
    Installazione i(Utente("anna"), {target});
    const EsitoInstallazione esito = Installa(i);
    EXPECT_EQ(LeggiFile(target + "travicap.txt"), "altro\r\n");
    EXPECT_EQ(LeggiFile(target + "zurivov.cap"), "vuxcap1107 vecchio\r\n");
    EXPECT_FALSE(fs::exists(target + "kolv"));
    ASSERT_FALSE(messaggi.testi.empty());
    EXPECT_NE(messaggi.testi[0].find("Impossibile rinominare"), std::string::npos);
    EXPECT_TRUE(esito.avviso);
    EXPECT_EQ(esito.testo.rfind("Installazione VUX9 non completata.", 0), 0u) << esito.testo;
    EXPECT_EQ(i.Log.back(), "\u2022 Installazione non completata.");
    EXPECT_TRUE(fs::exists(target + "vux.ini"));
}

TEST_F(InstallazioneTest, DataGroupFailureGivesTheOldArchiveBack) {
    const std::string target = base + "/t/";
    ScriviFile(target + "zurivov.cap", "vuxcap1107 vecchio\r\n");
    fs::create_directories(target + "zurivov.acc/blocca");  // a folder where the first data file goes
    Installazione i(Utente("anna"), {target});
    const EsitoInstallazione esito = Installa(i);
    EXPECT_EQ(LeggiFile(target + "zurivov.cap"), "vuxcap1107 vecchio\r\n");
    EXPECT_FALSE(fs::exists(target + "travicap.txt"));
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_TRUE(esito.avviso);
    EXPECT_FALSE(fs::exists(target + "kolv"));
}

TEST_F(InstallazioneTest, ReinstallationKeepsTheSettings) {
    const std::string target = base + "/t/";
    {
        Installazione prima(Utente("anna"), {target});
        Installa(prima);
    }
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione(target, true), 0);
    suite::Impostazioni().NomiNorme[0] = "mia norma";
    suite::Impostazioni().PosizioneBarra = {5, 6};
    ASSERT_EQ(vux::ScriviConfigurazione(target), 0);

    Installazione completa(Utente("anna"), {});
    ASSERT_TRUE(completa.FormCreate());
    completa.LasciaPagina1();
    EXPECT_FALSE(completa.NuovaInstallazione);
    EXPECT_TRUE(completa.SceltaReinstallazione);
    EXPECT_FALSE(completa.Veloce);  // own record: "completa" preselected
    EXPECT_EQ(completa.CartellaInstallazione, target);
    completa.LasciaPagina2();
    EXPECT_EQ(completa.NomeUtenteInstallazione, "Mario");
    EXPECT_EQ(completa.Installa("Luigi", "Altro").testo, "Reinstallazione VUX9 completata.");
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione(target, true), 0);
    EXPECT_EQ(suite::Impostazioni().NomiNorme[0], "mia norma");
    EXPECT_EQ(suite::Impostazioni().PosizioneBarra, (std::array<int, 2>{5, 6}));
    EXPECT_EQ(suite::Impostazioni().NomeUtente, "Luigi");

    fs::remove(target + "kolv");
    Installazione veloce(Utente("anna"), {});
    ASSERT_TRUE(veloce.FormCreate());
    veloce.LasciaPagina1();
    veloce.Veloce = true;
    veloce.LasciaPagina2();
    EXPECT_EQ(veloce.Installa("x", "y").testo, "Reinstallazione veloce VUX9 completata.");
    EXPECT_FALSE(fs::exists(target + "kolv"));  // no copy
    EXPECT_EQ(veloce.Log.front(), "\u2022 scrittura file " + target + "vux.ini");
}

TEST_F(InstallazioneTest, RecordsOfSeveralUsersAndShortcutOptions) {
    const std::string target = base + "/t/";
    {
        Installazione anna(Utente("anna"), {target, "-GTools", "-LMyVux"});
        Installa(anna);
    }
    EXPECT_TRUE(fs::exists(base + "/anna/applications/Tools/MyVux.desktop"));
    VoceDisinstallazione voce;
    ASSERT_TRUE(voce.Leggi(base + "/config/Velbrin Soft/VUX9.uninstall"));
    EXPECT_TRUE(voce.Valore("1")->ends_with(",\"Tools\",\"MyVux\""));

    // Another user: "veloce" preselected, the next number, shortcuts of its own.
    Installazione bruno(Utente("bruno"), {});
    ASSERT_TRUE(bruno.FormCreate());
    bruno.LasciaPagina1();
    EXPECT_TRUE(bruno.Veloce);
    EXPECT_EQ(bruno.NumeroRegistrazione, 1);
    bruno.LasciaPagina2();
    bruno.Installa("b", "c");
    ASSERT_TRUE(voce.Leggi(base + "/config/Velbrin Soft/VUX9.uninstall"));
    EXPECT_TRUE(voce.Valore("1")->ends_with(",\"Tools\",\"MyVux\""));
    EXPECT_EQ(voce.Valore("2")->substr(0, 2 + base.size()), "\"" + base + "/");
    EXPECT_NE(voce.Valore("2")->find("/bruno/"), std::string::npos);
    EXPECT_TRUE(fs::exists(base + "/bruno/applications/Velbrin Soft - VUX9.desktop"));

    // -A ends at once for a user already recorded, not for another.
    Installazione annaA(Utente("anna"), {"-A"});
    EXPECT_FALSE(annaA.FormCreate());
    Installazione carloA(Utente("carlo"), {"-a"});
    EXPECT_TRUE(carloA.FormCreate());

    // The next run moves the shortcut to another group and removes the emptied one.
    Installazione altra(Utente("anna"), {"-gOther"});
    Installa(altra);
    EXPECT_FALSE(fs::exists(base + "/anna/applications/Tools"));
    EXPECT_TRUE(fs::exists(base + "/anna/applications/Other/MyVux.desktop"));
    ASSERT_TRUE(voce.Leggi(base + "/config/Velbrin Soft/VUX9.uninstall"));
    EXPECT_TRUE(voce.Valore("1")->ends_with(",\"Other\",\"MyVux\""));

    // Names holding a path are refused.
    Installazione fuori(Utente("dario"), {"-G../../x", "-L/tmp/y"});
    Installa(fuori);
    EXPECT_TRUE(fs::exists(base + "/dario/applications/Velbrin Soft - VUX9.desktop"));
}

TEST_F(InstallazioneTest, DamagedRecordMeansANewInstallation) {
    ScriviFile(base + "/config/Velbrin Soft/VUX9.uninstall",
               "UninstallString=\"\r\n1=\"x\",\"y\r\n007=abc\r\n99999999999=q\r\nrubbish\r\n");
    Installazione i(Utente("anna"), {base + "/t"});
    ASSERT_TRUE(i.FormCreate());
    i.LasciaPagina1();
    EXPECT_TRUE(i.NuovaInstallazione);
    EXPECT_EQ(i.NumeroRegistrazione, 1);
}

// Where the user may point the installer and cannot write: as an
// administrator too (who passes over a folder's mode bits) nothing can be
// made under a file.
TEST_F(InstallazioneTest, UnwritableTargetChangesNothing) {
    // A working installation, which must survive an attempt elsewhere.
    const std::string lavoro = base + "/t/";
    {
        Installazione prima(Utente("anna"), {lavoro});
        Installa(prima);
    }
    const std::string registro = base + "/config/Velbrin Soft/VUX9.uninstall";
    const auto istantanea = [&] {
        std::vector<std::string> tutto;
        for (const std::string& cartella : {base + "/anna", base + "/config"})
            for (const auto& f : fs::recursive_directory_iterator(cartella))
                tutto.push_back(f.path().string() + "=" + (f.is_regular_file() ? LeggiFile(f.path()) : ""));
        return tutto;
    };
    const std::vector<std::string> prima = istantanea();
    avvii.clear();

    ScriviFile(base + "/un file", "x");
    fs::create_directories(base + "/sola lettura");
    struct Caso {
        const char* caso;
        std::string target;
    };
    std::vector<Caso> casi = {{"under a file", base + "/un file/VUX9"},
                              {"deep under a file", base + "/un file/a/b/VUX9/"},
                              {"the target is a file", base + "/un file"}};
    if (::geteuid() != 0) casi.push_back({"read-only folder", base + "/sola lettura/VUX9"});
    fs::permissions(base + "/sola lettura", fs::perms::owner_read | fs::perms::owner_exec);
    for (const Caso& c : casi) {
        messaggi.testi.clear();
        Installazione i(Utente("anna"), {"-U", c.target});
        const EsitoInstallazione esito = Installa(i);
        std::string cartella = c.target;
        if (cartella.back() == '/') cartella.pop_back();
        EXPECT_TRUE(esito.errore) << c.caso;
        EXPECT_NE(esito.testo.find("\n" + cartella + "\n"), std::string::npos) << c.caso << ": " << esito.testo;
        EXPECT_EQ(esito.testo.find("completata"), std::string::npos) << c.caso;
        EXPECT_TRUE(messaggi.testi.empty()) << c.caso;  // the final box is the only one
        EXPECT_TRUE(avvii.empty()) << c.caso;
        EXPECT_EQ(istantanea(), prima) << c.caso;
        EXPECT_FALSE(fs::exists(base + "/sola lettura/VUX9")) << c.caso;
    }
    fs::permissions(base + "/sola lettura", fs::perms::owner_all);
    // The working installation is still the one recorded.
    Installazione dopo(Utente("anna"), {});
    ASSERT_TRUE(dopo.FormCreate());
    dopo.LasciaPagina1();
    EXPECT_EQ(dopo.CartellaInstallazione, lavoro);

    // A folder that does not exist yet under a writable one is made.
    Installazione nuova(Utente("anna"), {"-U", base + "/nuova/a/b"});
    EXPECT_FALSE(Installa(nuova).errore);
    EXPECT_TRUE(fs::exists(base + "/nuova/a/b/vux"));
}

// A re-installation while a program of the suite runs from the target: the
// running file cannot be written into, but every file is replaced.
TEST_F(InstallazioneTest, ReinstallationOverARunningProgram) {
    std::string sleep;
    for (const char* p : {"/bin/sleep", "/usr/bin/sleep"})
        if (fs::exists(p)) sleep = p;
    if (sleep.empty()) GTEST_SKIP() << "no sleep program to run as the launcher";
    fs::copy_file(sleep, media + "/vux", fs::copy_options::overwrite_existing);
    const std::string target = base + "/t/";
    {
        Installazione prima(Utente("anna"), {target});
        Installa(prima);
    }
    ASSERT_EQ(LeggiFile(target + "vux"), LeggiFile(sleep));

    // The launcher runs from the installation.
    const std::string programma = target + "vux";
    char* argomenti[] = {const_cast<char*>(programma.c_str()), const_cast<char*>("600"), nullptr};
    pid_t figlio = 0;  // posix_spawn returns once the program runs
    const int avvio = ::posix_spawn(&figlio, programma.c_str(), nullptr, nullptr, argomenti, environ);
    if (avvio == EACCES || avvio == EPERM) GTEST_SKIP() << "the temporary folder does not let programs run";
    ASSERT_EQ(avvio, 0);
    struct Fine {
        pid_t pid;
        ~Fine() {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } fine{figlio};

    // A new version of every file on the media.
    ScriviFile(media + "/vux", LeggiFile(sleep) + "nuovo");
    for (const char* f : {"kolv", "zunt"}) ScriviFile(media + "/" + f, "#!/bin/sh\n# nuovo\n");
    ScriviFile(media + "/" + platform::FileServiziQt(), "\x7f" "ELF nuovo");
    ScriviFile(media + "/EXAMPLES/TRAVE.DQY", "nuovo");

    Installazione seconda(Utente("anna"), {});
    const EsitoInstallazione esito = Installa(seconda);
    EXPECT_EQ(esito.testo, "Reinstallazione VUX9 completata.");
    EXPECT_FALSE(esito.avviso);
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(LeggiFile(target + "vux"), LeggiFile(sleep) + "nuovo");
    EXPECT_TRUE((fs::status(target + "vux").permissions() & fs::perms::owner_exec) != fs::perms::none);
    for (const char* f : {"kolv", "zunt"}) EXPECT_EQ(LeggiFile(target + f), "#!/bin/sh\n# nuovo\n") << f;
    EXPECT_EQ(LeggiFile(target + platform::FileServiziQt()), "\x7f" "ELF nuovo");
    EXPECT_EQ(LeggiFile(target + "EXAMPLES/TRAVE.DQY"), "nuovo");
    EXPECT_EQ(::kill(figlio, 0), 0);  // still running, on its old file
    // No passing file is left beside the installed ones.
    for (const auto& f : fs::recursive_directory_iterator(target))
        EXPECT_NE(f.path().filename().string()[0], '.') << f.path();
}

// A file that cannot be replaced is named, in the log and in the final box,
// and the rest of its group and the next groups are still installed.
TEST_F(InstallazioneTest, AFileThatFailsIsNamedAndTheRestIsInstalled) {
    const std::string target = base + "/t/";
    fs::create_directories(target + "kolv/dentro");  // a folder where a program goes, as root too
    for (const bool italiano : {true, false}) {
        for (const std::string f : {"zunt", platform::FileServiziQt(), "EXAMPLES"}) fs::remove_all(target + f);
        Ambiente amb = Utente("anna");
        amb.Italiano = italiano;
        Installazione i(amb, {"-U", target});
        const EsitoInstallazione esito = Installa(i);
        const std::string prima = italiano ? "Installazione VUX9 non completata." : "VUX9 setup not completed.";
        EXPECT_EQ(esito.testo.rfind(prima, 0), 0u) << esito.testo;
        EXPECT_NE(esito.testo.find("\n" + target + "kolv\n"), std::string::npos) << esito.testo;
        EXPECT_EQ(esito.testo.find(italiano ? "Installazione VUX9 completata." : "VUX9 setup completed."),
                  std::string::npos);
        EXPECT_TRUE(esito.avviso);
        EXPECT_EQ(i.NonScritti, std::vector<std::string>{target + "kolv"});
        EXPECT_NE(std::find(i.Log.begin(), i.Log.end(),
                            "\u2022 " + std::string(italiano ? "impossibile scrivere " : "cannot write ") + target +
                                "kolv"),
                  i.Log.end());
        EXPECT_EQ(i.Log.back(), italiano ? "\u2022 Installazione non completata." : "\u2022 Installation not completed.");
        // The files after it in the group, and the next groups.
        EXPECT_TRUE(fs::exists(target + "zunt"));
        EXPECT_TRUE(fs::exists(target + platform::FileServiziQt()));
        EXPECT_TRUE(fs::exists(target + "EXAMPLES/TRAVE.DQY"));
        EXPECT_TRUE(fs::exists(target + "vux.ini"));
    }
    EXPECT_TRUE(fs::is_directory(target + "kolv/dentro"));
    EXPECT_TRUE(messaggi.testi.empty());
}

// A file of the suite's own that the media lack leaves the installation
// incomplete and is named; the rest is installed as before. Files of the
// line's other programs (listed, never on these media) are only logged.
TEST_F(InstallazioneTest, AFileOfTheSuiteMissingFromTheMediaIsNamed) {
    const struct {
        std::string mancante;
        bool italiano;
    } casi[] = {{"kolv", true}, {"zurivov.acc", false}, {platform::FileServiziQt(), true}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.mancante);
        const std::string target = base + "/m-" + std::to_string(&caso - casi) + "/";
        const std::string contenuto = LeggiFile(media + "/" + caso.mancante);
        fs::remove(media + "/" + caso.mancante);
        Ambiente amb = Utente("anna");
        amb.Italiano = caso.italiano;
        Installazione i(amb, {"-U", target});
        const EsitoInstallazione esito = Installa(i);
        ScriviFile(media + "/" + caso.mancante, contenuto);

        const std::string prima = caso.italiano ? "Installazione VUX9 non completata." : "VUX9 setup not completed.";
        EXPECT_EQ(esito.testo.rfind(prima, 0), 0u) << esito.testo;
        const std::string elenco = caso.italiano ? "Mancano nei supporti di installazione:"
                                                 : "Missing from the installation media:";
        EXPECT_NE(esito.testo.find(elenco + "\n" + media + "/" + caso.mancante + "\n"), std::string::npos)
            << esito.testo;
        EXPECT_TRUE(esito.avviso);
        EXPECT_TRUE(i.NonScritti.empty());
        EXPECT_NE(std::find(i.Log.begin(), i.Log.end(),
                            "\u2022 " + std::string(caso.italiano ? "(assente) " : "(missing) ") + media + "/" +
                                caso.mancante),
                  i.Log.end());
        EXPECT_EQ(i.Log.back(),
                  caso.italiano ? "\u2022 Installazione non completata." : "\u2022 Installation not completed.");
        // The copy went on past it.
        EXPECT_FALSE(fs::exists(target + caso.mancante));
        for (const std::string f : {"vux", "wolb", "zunt", "zurivov.cap", "EXAMPLES/TRAVE.DQY", "vux.ini"})
            if (f != caso.mancante) {
                EXPECT_TRUE(fs::exists(target + f)) << f;
            }
    }
    EXPECT_TRUE(messaggi.testi.empty());
}

// Media without the uninstaller: a complete installation whose record and
// menu name no file that is not there.
TEST_F(InstallazioneTest, WithoutTheUninstallerNothingNamesIt) {
    // An earlier installation elsewhere, from media that held one.
    Installazione prima(Utente("anna"), {base + "/prima"});
    Installa(prima);
    ASSERT_TRUE(fs::exists(base + "/prima/remove"));
    ASSERT_TRUE(fs::exists(base + "/anna/applications/Velbrin Soft - VUX9 - Remove.desktop"));

    fs::remove(media + "/remove");
    const std::string target = base + "/t/";
    Installazione i(Utente("anna"), {"-U", target});
    const EsitoInstallazione esito = Installa(i);
    EXPECT_EQ(esito.testo, "Installazione VUX9 completata.");
    VoceDisinstallazione voce;
    ASSERT_TRUE(voce.Leggi(base + "/config/Velbrin Soft/VUX9.uninstall"));
    EXPECT_FALSE(voce.Valore("UninstallString").has_value());
    for (const auto& [nome, valore] : voce.Valori()) {
        const std::string file = TogliVirgolette(valore);
        if (!file.empty() && file.find("\",\"") == std::string::npos) {
            EXPECT_TRUE(fs::exists(file)) << nome << "=" << valore;
        }
    }
    EXPECT_FALSE(fs::exists(base + "/anna/applications/Velbrin Soft - VUX9 - Remove.desktop"));
    EXPECT_TRUE(fs::exists(base + "/anna/applications/Velbrin Soft - VUX9.desktop"));
    // The next run still finds the installation and offers the re-installation there.
    Installazione dopo(Utente("anna"), {base + "/altrove"});
    ASSERT_TRUE(dopo.FormCreate());
    dopo.LasciaPagina1();
    EXPECT_EQ(dopo.CartellaInstallazione, target);
    EXPECT_FALSE(dopo.NuovaInstallazione);
}

// Under a umask that lets others write, the folders the installer makes for its
// target are still the user's alone: it does not refuse its own work.
TEST_F(InstallazioneTest, FoldersMadeUnderAnOpenUmaskAreNotRefused) {
    const mode_t prima = ::umask(0);
    const std::string target = base + "/nuova/a/b/";
    Installazione i(Utente("anna"), {"-U", target});
    const EsitoInstallazione esito = Installa(i);
    ::umask(prima);
    EXPECT_FALSE(esito.errore) << esito.testo;
    EXPECT_EQ(esito.testo, "Installazione VUX9 completata.");
    for (const std::string cartella : {"/nuova", "/nuova/a", "/nuova/a/b"}) {
        struct stat st {};
        ASSERT_EQ(::stat((base + cartella).c_str(), &st), 0) << cartella;
        EXPECT_EQ(st.st_mode & S_IWOTH, 0u) << cartella;
    }
    EXPECT_TRUE(fs::exists(target + "vux"));
}

// A target whose path passes through a link or folder that another user can
// change is refused before anything is changed: the programs would land where
// that user could replace them, and the shortcuts would start them. So is a
// target others can put files in, sticky or not: those files would lie beside
// the programs. Links and folders of the user and of root, and folders others
// can write under the sticky bit on the way, are a fine way. The other user
// acts as a folder of the way is about to be made, between the look at the
// way and the copy.
TEST_F(InstallazioneTest, ATargetThroughWhatAnotherUserCanChangeIsRefused) {
    const std::string registro = base + "/config/Velbrin Soft/VUX9.uninstall";
    // Another user's folder (or link) in a shared sticky folder, as in /tmp.
    const std::string condivisa = base + "/condivisa";
    fs::create_directories(condivisa);
    fs::permissions(condivisa, fs::perms::all | fs::perms::sticky_bit);
    fs::create_directories(base + "/aperta");
    fs::permissions(base + "/aperta", fs::perms::all);  // others may write, no sticky bit
    fs::create_directories(base + "/mia");
    fs::create_symlink(base + "/mia", condivisa + "/mialink");
    fs::create_symlink(base + "/aperta", condivisa + "/apertalink");
    // The user's own folder that everyone may write under the sticky bit.
    const std::string comune = base + "/comune";
    fs::create_directories(comune);
    fs::permissions(comune, fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink(comune, condivisa + "/comunelink");
    struct Caso {
        const char* caso;
        std::string target, altrui;
        bool ostile = false;  ///< the other user changes the way while the installer works
    };
    std::vector<Caso> rifiutati = {
        {"a folder others can write", base + "/aperta/VUX9", base + "/aperta"},
        {"a link to a folder others can write", condivisa + "/apertalink/VUX9", base + "/aperta"},
        {"the target is the user's folder everyone writes", comune, comune},
        {"the target is the user's folder everyone writes, named by a link", condivisa + "/comunelink", comune},
    };
    // The system's shared temporary folder as the target.
    struct stat tmp {};
    if (::lstat("/tmp", &tmp) == 0 && S_ISDIR(tmp.st_mode) && (tmp.st_mode & 07777) == 01777 && tmp.st_uid == 0)
        rifiutati.push_back({"the target is the shared temporary folder", "/tmp", "/tmp"});
    const uid_t altro = 65534;  // nobody, whose group nogroup is not root's
    const gid_t gruppoAltro = 65534;
    // The other user's own open folder, where a link of theirs would lead.
    const std::string suaAperta = condivisa + "/sua-aperta";
    const std::string newx = condivisa + "/newx";
    const auto attacca = [&] {
        EXPECT_EQ(suite::test::ComeUtente(altro, altro,
                                          [&] {
                                              struct stat st {};
                                              if (::lstat(newx.c_str(), &st) != 0)
                                                  return ::symlink(suaAperta.c_str(), newx.c_str()) == 0 ? 0 : 1;
                                              if (S_ISLNK(st.st_mode)) return ::unlink(newx.c_str()) == 0 ? 0 : 2;
                                              return 0;
                                          }),
                  0);
    };
    if (::geteuid() == 0) {
        // The other user must reach the shared folder.
        fs::permissions(base, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        ASSERT_EQ(suite::test::ComeUtente(altro, altro, [&] {
                      const std::string sua = condivisa + "/sua";
                      if (::mkdir(sua.c_str(), 0700) != 0 || ::chmod(sua.c_str(), 0777) != 0) return 1;
                      if (::mkdir((condivisa + "/chiusa").c_str(), 0755) != 0) return 2;
                      return ::symlink(sua.c_str(), (condivisa + "/link").c_str()) == 0 ? 0 : 3;
                  }),
                  0);
        rifiutati.push_back({"another user's link", condivisa + "/link/suite", condivisa + "/link"});
        rifiutati.push_back({"another user's folder", condivisa + "/sua/suite", condivisa + "/sua"});
        rifiutati.push_back({"another user's closed folder", condivisa + "/chiusa/suite", condivisa + "/chiusa"});

        // A folder of the way missing when the way is looked at. The other user
        // acts whenever the installer is about to make a folder or copy a file:
        // links the missing folder to an open folder of theirs, takes the link
        // away at the next chance, links it again at the one after.
        ASSERT_EQ(suite::test::ComeUtente(altro, altro, [&] {
                      return ::mkdir(suaAperta.c_str(), 0700) == 0 && ::chmod(suaAperta.c_str(), 0777) == 0 ? 0 : 1;
                  }),
                  0);
        rifiutati.push_back({"a link swapped in at a missing folder", condivisa + "/newx/suite", condivisa + "/newx", true});
        // A folder of the way its group may write, root's but the group another
        // user's: that user could rename the installation away and put theirs.
        const std::string diGruppo = base + "/di gruppo";
        fs::create_directories(diGruppo);
        ASSERT_EQ(::chown(diGruppo.c_str(), 0, gruppoAltro), 0);
        ASSERT_EQ(::chmod(diGruppo.c_str(), 02775), 0);
        rifiutati.push_back({"a folder the group of another user can write", diGruppo + "/VUX9", diGruppo});
        // The target itself sticky but writable by that group.
        const std::string gruppoSticky = base + "/gruppo sticky";
        fs::create_directories(gruppoSticky);
        ASSERT_EQ(::chown(gruppoSticky.c_str(), 0, gruppoAltro), 0);
        ASSERT_EQ(::chmod(gruppoSticky.c_str(), 03775), 0);
        rifiutati.push_back({"the target is sticky and the group of another user writes it", gruppoSticky, gruppoSticky});
    }
    const std::vector<std::string> prima = Istantanea();
    for (const bool italiano : {true, false}) {
        for (const Caso& c : rifiutati) {
            SCOPED_TRACE(c.caso);
            messaggi.testi.clear();
            Ambiente amb = Utente("anna");
            amb.Italiano = italiano;
            if (c.ostile) {
                amb.BeforeMaking = [&](const std::string&) { attacca(); };
                amb.Progresso = [&](int, int) {
                    attacca();
                    return true;
                };
            }
            Installazione i(amb, {"-U", c.target});
            const EsitoInstallazione esito = Installa(i);
            if (c.ostile) {
                // Nothing went into the other user's folder; their link goes
                // again, so that the next round finds the way as before.
                EXPECT_TRUE(fs::is_empty(suaAperta));
                fs::remove_all(suaAperta + "/suite");
                if (fs::is_symlink(newx)) fs::remove(newx);
            }
            EXPECT_TRUE(esito.errore);
            EXPECT_EQ(esito.testo.find("completata"), std::string::npos);
            EXPECT_EQ(esito.testo.find("completed"), std::string::npos);
            EXPECT_EQ(esito.testo, TestoAltrui(italiano, c.target, c.altrui));
            EXPECT_TRUE(messaggi.testi.empty());  // the final box is the only one
            EXPECT_TRUE(avvii.empty());
            EXPECT_FALSE(fs::exists(registro));
            EXPECT_EQ(Istantanea(), prima);
        }
    }
    // The user's own link in the shared sticky folder leads to the user's folder.
    Installazione i(Utente("anna"), {"-U", condivisa + "/mialink/VUX9"});
    EXPECT_FALSE(Installa(i).errore);
    EXPECT_TRUE(fs::exists(base + "/mia/VUX9/vux"));
    EXPECT_TRUE(fs::exists(registro));

    // A folder of the way its group may write, the group being root's own with
    // nobody else in it (no other user has it as theirs or is listed in it).
    const auto soloRoot = [] {
        const group* g = ::getgrgid(0);
        if (!g || g->gr_mem[0] != nullptr) return false;
        bool solo = true;
        ::setpwent();
        while (const passwd* p = ::getpwent()) solo = solo && (p->pw_gid != 0 || p->pw_uid == 0);
        ::endpwent();
        return solo;
    };
    if (::geteuid() == 0 && ::getegid() == 0 && soloRoot()) {
        fs::create_directories(base + "/nostro gruppo");
        ASSERT_EQ(::chmod((base + "/nostro gruppo").c_str(), 0775), 0);
        Installazione nostro(Utente("anna"), {"-U", base + "/nostro gruppo/VUX9"});
        EXPECT_EQ(Installa(nostro).testo, "Installazione VUX9 completata.");
        EXPECT_TRUE(fs::exists(base + "/nostro gruppo/VUX9/vux"));
    }
}

// The installer against another user in a folder everyone may write under the
// sticky bit, as the system's temporary folder: the user's earlier
// installation there, "vux9", is installed again (a fresh record) under the
// name typed in another case, "VUX9", which the other user may make.
class CartellaCondivisaTest : public InstallazioneTest {
protected:
    static constexpr uid_t Altro = 65534;  // nobody, whose group nogroup is not root's

    void SetUp() override {
        InstallazioneTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
        // The other user must reach the shared folder.
        fs::permissions(base, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        condivisa = base + "/S";
        nostra = condivisa + "/vux9";
        digitata = condivisa + "/VUX9";
        fs::create_directories(condivisa);
        fs::permissions(condivisa, fs::perms::all | fs::perms::sticky_bit);
        Installazione prima(Utente("anna"), {nostra});
        ASSERT_EQ(Installa(prima).testo, "Installazione VUX9 completata.");
        avvii.clear();
    }

    // Runs `f` as the other user; its result, -1 when it could not run.
    static int ComeAltro(const std::function<int()>& f) { return suite::test::ComeUtente(Altro, Altro, f); }

    // As the other user: the typed folder made when missing, and `nome` in it
    // written with `byte` when missing. 0 when both are there.
    int MetteNellaDigitata(const std::string& nome, const std::string& byte) {
        return ComeAltro([&] {
            if (::mkdir(digitata.c_str(), 0755) != 0 && errno != EEXIST) return 1;
            const std::string file = digitata + "/" + nome;
            if (::access(file.c_str(), F_OK) == 0) return 0;
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0755);
            if (fd < 0) return 2;
            const bool scritto = ::write(fd, byte.data(), byte.size()) == static_cast<ssize_t>(byte.size());
            return ::close(fd) == 0 && scritto ? 0 : 3;
        });
    }

    std::vector<std::string> NomiDigitata() const {
        std::vector<std::string> nomi;
        for (const auto& f : fs::directory_iterator(digitata)) nomi.push_back(f.path().filename().string());
        std::sort(nomi.begin(), nomi.end());
        return nomi;
    }

    std::string condivisa, nostra, digitata;
};

// Once the copy has begun the other user makes the typed folder with a
// launcher of their own, and keeps a link from its settings name to a private
// file of the user's. The record, the shortcuts, the program started and the
// settings all name the folder that was checked and filled; nothing goes into
// the other user's folder, and the private file keeps its bytes and mode.
TEST_F(CartellaCondivisaTest, TheRecordShortcutsSettingsAndStartNameTheFolderFilled) {
    const std::string privato = base + "/privato";
    ScriviFile(privato, "segreto");
    ASSERT_EQ(::chmod(privato.c_str(), 0600), 0);
    const std::string suo = "#!/bin/sh\necho suo\n";
    Ambiente amb = Utente("anna");
    amb.Progresso = [&](int, int) {
        EXPECT_EQ(MetteNellaDigitata("vux", suo), 0);
        EXPECT_EQ(ComeAltro([&] {
                      const std::string ini = digitata + "/vux.ini";
                      struct stat st {};
                      if (::lstat(ini.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return 0;
                      ::unlink(ini.c_str());
                      return ::symlink(privato.c_str(), ini.c_str()) == 0 ? 0 : 1;
                  }),
                  0);
        return true;
    };
    Installazione i(amb, {"-U", digitata});
    ASSERT_TRUE(i.FormCreate());
    i.LasciaPagina1();
    EXPECT_TRUE(i.NuovaInstallazione);
    i.CheckBox2 = true;
    i.LasciaPagina2();
    const EsitoInstallazione esito = i.Installa("Luigi", "Altro studio");
    EXPECT_EQ(esito.testo, "Installazione VUX9 completata.");
    EXPECT_EQ(i.CartellaInstallazione, nostra + "/");
    ASSERT_EQ(NomiDigitata(), (std::vector<std::string>{"vux", "vux.ini"}));  // the other user did act

    VoceDisinstallazione voce;
    ASSERT_TRUE(voce.Leggi(base + "/config/Velbrin Soft/VUX9.uninstall"));
    EXPECT_EQ(voce.Valore("DisplayIcon"), "\"" + nostra + "/vux\"");
    EXPECT_EQ(voce.Valore("UninstallString"), "\"" + nostra + "/remove\"");
    for (const std::string& f : {base + "/anna/applications/Velbrin Soft - VUX9.desktop",
                                 base + "/anna/Desktop/Velbrin Soft - VUX9.desktop",
                                 base + "/anna/autostart/Velbrin Soft - VUX9.desktop"}) {
        const std::string collegamento = LeggiFile(f);
        EXPECT_EQ(ArgomentoExec(Chiave(collegamento, "Exec")), nostra + "/vux") << f;
        EXPECT_EQ(Chiave(collegamento, "Path"), nostra) << f;
        EXPECT_EQ(Chiave(collegamento, "Icon"), nostra + "/vux.svg") << f;
    }
    EXPECT_EQ(ArgomentoExec(Chiave(LeggiFile(base + "/anna/applications/Velbrin Soft - VUX9 - Remove.desktop"), "Exec")),
              nostra + "/remove");
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_EQ(avvii[0].programma, nostra + "/vux");
    EXPECT_EQ(avvii[0].cartella, nostra);

    // The settings went into the folder filled, readable by all as before.
    EXPECT_NE(std::find(i.Log.begin(), i.Log.end(), "\u2022 scrittura file " + nostra + "/vux.ini"), i.Log.end());
    EXPECT_NE(LeggiFile(nostra + "/vux.ini").find("\r\nLuigi\r\nAltro studio\r\n"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::lstat((nostra + "/vux.ini").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    // Nothing went through the other user's folder.
    EXPECT_EQ(LeggiFile(privato), "segreto");
    ASSERT_EQ(::stat(privato.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(fs::is_symlink(digitata + "/vux.ini"));
    EXPECT_EQ(LeggiFile(digitata + "/vux"), suo);
}

// An archive the other user puts under the typed name, marked as customised,
// is not taken for the user's: the media's archive replaces the user's
// uncustomised one, and the final box has no note.
TEST_F(CartellaCondivisaTest, AnotherUsersArchiveUnderTheTypedNameIsNotRead) {
    ScriviFile(nostra + "/zurivov.acc", "vuxacc1104\r\nvecchio\r\n");
    const std::string suo = "vuxacc1104*\r\nsuo\r\n";
    Ambiente amb = Utente("anna");
    amb.Progresso = [&](int, int) {
        EXPECT_EQ(MetteNellaDigitata("zurivov.acc", suo), 0);
        return true;
    };
    Installazione i(amb, {"-U", digitata});
    const EsitoInstallazione esito = Installa(i);
    EXPECT_EQ(esito.testo, "Installazione VUX9 completata.");
    EXPECT_FALSE(esito.avviso);
    EXPECT_EQ(LeggiFile(nostra + "/zurivov.acc"), LeggiFile(media + "/zurivov.acc"));
    EXPECT_EQ(NomiDigitata(), std::vector<std::string>{"zurivov.acc"});
    EXPECT_EQ(LeggiFile(digitata + "/zurivov.acc"), suo);
}

// Settings the other user shows under the typed name while the wizard reads
// them, and takes away before the installation, do not become the user's:
// the settings installed are those the folder filled holds.
TEST_F(CartellaCondivisaTest, AnotherUsersSettingsUnderTheTypedNameAreNotInstalled) {
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione(nostra, true), 0);
    suite::Impostazioni().NomiNorme[0] = "norma nostra";
    ASSERT_EQ(vux::ScriviConfigurazione(nostra), 0);
    suite::Impostazioni().NomiNorme[0] = "norma sua";
    suite::Impostazioni().NomeUtente = "Intruso";
    const std::string sue = base + "/sue";
    fs::create_directories(sue);
    ASSERT_EQ(vux::ScriviConfigurazione(sue), 0);
    suite::test::AzzeraImpostazioni();

    Installazione i(Utente("anna"), {"-U", digitata});
    ASSERT_TRUE(i.FormCreate());
    i.LasciaPagina1();
    ASSERT_EQ(MetteNellaDigitata("vux.ini", LeggiFile(sue + "/vux.ini")), 0);
    i.LasciaPagina2();
    ASSERT_EQ(ComeAltro([&] {
                  return ::unlink((digitata + "/vux.ini").c_str()) == 0 && ::rmdir(digitata.c_str()) == 0 ? 0 : 1;
              }),
              0);
    EXPECT_EQ(i.Installa("Luigi", "Altro studio").testo, "Installazione VUX9 completata.");
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione(nostra, true), 0);
    EXPECT_EQ(suite::Impostazioni().NomiNorme[0], "norma nostra");
    EXPECT_EQ(suite::Impostazioni().NomeUtente, "Luigi");
    EXPECT_FALSE(fs::exists(digitata));
}

// A folder that another user may write through an access-control entry, as
// the target or on its way, is refused before anything is changed, whatever
// its mode bits say; so is a target whose default entries would give the
// files installed into it to that user. Entries that only let others read,
// a mask that takes the writing away, and the user's own entry are a fine
// target. Each case first shows, as the other user, whether the entry lets
// them write.
TEST_F(InstallazioneTest, AFolderAnotherUserMayWriteThroughAnAccessEntryIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
    fs::permissions(base, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const uid_t altro = 65534;  // nobody, in the group nogroup
    const std::string registro = base + "/config/Velbrin Soft/VUX9.uninstall";
    // Whether the other user can make a file in `cartella`, or, with
    // `nuovo`, write a file the user makes there.
    const auto altroScrive = [&](const std::string& cartella, bool nuovo) {
        const std::string file = cartella + "/prova";
        if (nuovo) {
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            if (fd < 0) return false;
            ::close(fd);
        }
        const int esito = suite::test::ComeUtente(altro, altro, [&] {
            const int fd = ::open(file.c_str(), O_WRONLY | (nuovo ? 0 : O_CREAT | O_EXCL), 0644);
            return fd >= 0 && ::close(fd) == 0 ? 0 : 1;
        });
        fs::remove(file);
        return esito == 0;
    };
    const struct {
        const char* caso;
        const char* regole;     ///< setfacl's options for the folder
        bool sopra;             ///< the folder is a parent of the target
        bool predefinite;       ///< the entries are default ones: they pass on to new files
        bool rifiutato;
    } casi[] = {
        {"an entry lets another user write the target", "-m u:65534:rwx", false, false, true},
        {"an entry lets another user write a parent", "-m u:65534:rwx", true, false, true},
        {"an entry lets another group write the target", "-m g:65534:rwx", false, false, true},
        {"a default entry lets another user write what is installed", "-d -m u:65534:rwx", false, true, true},
        {"an entry lets another user only read the target", "-m u:65534:r-x", false, false, false},
        {"the mask takes the writing from the entry", "-m u:65534:rwx,m::r-x", false, false, false},
        {"a default entry lets another user only read", "-d -m u:65534:r-x", false, true, false},
        {"the user's own entry", "-m u:0:rwx", false, false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const std::string cartella = base + "/acl-" + std::to_string(&c - casi);
        fs::create_directories(cartella);
        ASSERT_EQ(::chmod(cartella.c_str(), 0755), 0);
        ASSERT_EQ(std::system(("setfacl " + std::string(c.regole) + " '" + cartella + "'").c_str()), 0);
        EXPECT_EQ(altroScrive(cartella, c.predefinite), c.rifiutato);
        const std::string target = c.sopra ? cartella + "/VUX9" : cartella;
        const std::vector<std::string> prima = Istantanea();
        const std::string registroPrima = fs::exists(registro) ? LeggiFile(registro) : "<none>";
        Installazione i(Utente("anna"), {"-U", target});
        const EsitoInstallazione esito = Installa(i);
        if (c.rifiutato) {
            EXPECT_TRUE(esito.errore);
            EXPECT_EQ(esito.testo, TestoAltrui(true, target, cartella));
            EXPECT_EQ(Istantanea(), prima);
            EXPECT_EQ(fs::exists(registro) ? LeggiFile(registro) : "<none>", registroPrima);
        } else {
            EXPECT_EQ(esito.testo, "Installazione VUX9 completata.");
            EXPECT_TRUE(fs::exists(target + "/kolv"));
        }
    }
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST(TogliVirgolette, OnlyQuotedTexts) {
    EXPECT_EQ(TogliVirgolette("\"ab\""), "ab");
    EXPECT_EQ(TogliVirgolette("\"\""), "");
    EXPECT_EQ(TogliVirgolette("ab"), "");
    EXPECT_EQ(TogliVirgolette("\"a"), "");
}

}  // namespace
}  // namespace setup
