// The installer: what the platform gives (the user's folders, the record's
// place, the media folder, the language, the user name, the starter), the
// procedure, then the wizard unless -A ends it at once.
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include "foundation/Initiera.h"
#include "foundation/gui/DataOraSistema.h"
#include "foundation/gui/GuardedApplication.h"
#include "foundation/gui/MessaggiQt.h"
#include "foundation/gui/TraduzioniQt.h"
#include "setup/core/Installazione.h"
#include "setup/gui/Main.h"

namespace {

// The login name comes first and the GECOS field is tried when that is empty. GECOS is a
// comma-separated list, so the text is cut at the first comma; without one, find gives npos and
// substr keeps the whole text. No passwd entry, or both fields empty, gives an empty string.
std::string NomeUtente() {
    if (const passwd* p = ::getpwuid(::getuid())) {
        if (p->pw_name && *p->pw_name) return p->pw_name;
        if (p->pw_gecos && *p->pw_gecos) {
            std::string nome = p->pw_gecos;
            return nome.substr(0, nome.find(','));
        }
    }
    return {};
}

std::string Cartella(QStandardPaths::StandardLocation dove) {
    return QStandardPaths::writableLocation(dove).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    suite::GuardedApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("KELPinstall 4.0"));
    suite::MessaggiQt messaggi;
    // The pointer refers to a local of main, which is declared after app and lives until main
    // returns, so it outlasts the wizard and its event loop.
    suite::ImpostaMessaggi(&messaggi);
    suite::Impostazioni().TitoloApplicazione = "KELPinstall 4.0";

    setup::Ambiente amb;
    // The media folder is where the executable lies, whatever the current folder is at the start.
    amb.CartellaMedia = QCoreApplication::applicationDirPath().toStdString();
    amb.CartellaHome = QDir::homePath().toStdString();
    amb.CartellaDesktop = Cartella(QStandardPaths::DesktopLocation);
    amb.CartellaProgrammi = Cartella(QStandardPaths::ApplicationsLocation);
    const std::string configurazione = Cartella(QStandardPaths::GenericConfigLocation);
    amb.CartellaEsecuzioneAutomatica = configurazione + "/autostart";
    amb.FileRegistro = configurazione + "/Velbrin Soft/VUX9.uninstall";
    amb.NomeUtente = NomeUtente();
    amb.Italiano = QLocale::system().language() == QLocale::Italian;
    // Qt's own texts (buttons, the folder dialog) in the wizard's language.
    if (amb.Italiano) suite::CaricaTraduzioniQt("ITA");
    amb.Data = suite::DataSistema();
    amb.Avvia = [](const std::string& programma, const std::string& cartella) {
        QProcess::startDetached(QString::fromStdString(programma), {}, QString::fromStdString(cartella));
    };

    std::vector<std::string> argomenti(argv + 1, argv + argc);
    setup::Installazione procedura(amb, argomenti);
    // A false result ends the program with exit code 0 before a window exists. The wizard keeps a
    // reference to procedura, which is therefore declared before finestra and destroyed after it.
    if (!procedura.FormCreate()) return 0;
    setup::TMainForm finestra(procedura);
    finestra.show();
    return QApplication::exec();
}
