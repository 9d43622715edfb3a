// The beam program: the application title, the main window first, then the
// message loop.
#include <QApplication>
#include <future>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/gui/GuardedApplication.h"
#include "foundation/gui/MessaggiQt.h"
#include "foundation/gui/TraduzioniQt.h"
#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/project/KOLVProcDefault.h"
#include "platform/Cartelle.h"
#include "platform/gui/ConfigurazioneCaratteri.h"
#include "platform/gui/IconeDifferite.h"

int main(int argc, char** argv) {
    // The argument list as given, before Qt takes the options it knows.
    std::vector<std::string> argomenti(argv, argv + argc);
    // The program's data, some megabytes of tables set to their defaults, are
    // made on another core while Qt starts up; nothing reads them before.
    auto dati = std::async(std::launch::async, [] {
        kolv::Programma();
        kolv::PreparaDefault();
    });
    // So is the system's font configuration, which the window's first text
    // would read otherwise.
    platform::ConfigurazioneCaratteri caratteri;
    suite::GuardedApplication app(argc, argv);
    // The menu bars' overflow arrows are looked up when first drawn.
    QApplication::setStyle(new platform::StileIconeDifferite);
    // The program ends with its main window, as a modal dialog's loop or an
    // open output window must not keep it running.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::EntraCartellaInstallazione();
    suite::MessaggiQt messaggi;
    suite::ImpostaMessaggi(&messaggi);
    suite::ImpostaSeparatoreDecimaleDiSistema();
    suite::Impostazioni().TitoloApplicazione = "KOLV ed. 9.4 - 02/2019";
    // Qt's own texts in the default language already for a message box of the
    // start-up, then in the language of the settings once they are read.
    suite::CaricaTraduzioniQt(suite::Impostazioni().CodiceLingua);

    dati.get();
    caratteri.Attendi();
    kolv::ApplicazioneKOLV programma(argomenti);
    kolv::TfrmInputKOLV& finestra = programma.Finestra();
    suite::CaricaTraduzioniQt(suite::Impostazioni().CodiceLingua);
    finestra.show();
    const int esito = app.exec();
    suite::ImpostaMessaggi(nullptr);
    return esito;
}
