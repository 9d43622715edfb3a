// The slab program: the application title, the forms in their order (the main
// window first), then the message loop.
#include <QApplication>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/gui/GuardedApplication.h"
#include "foundation/gui/MessaggiQt.h"
#include "platform/Cartelle.h"
#include "wolb/app/SlabProgram.h"

int main(int argc, char** argv) {
    std::vector<std::string> argomenti(argv, argv + argc);
    suite::GuardedApplication app(argc, argv);
    platform::EntraCartellaInstallazione();
    suite::MessaggiQt messaggi;
    suite::ImpostaMessaggi(&messaggi);
    suite::ImpostaSeparatoreDecimaleDiSistema();
    suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";

    wolb::SlabProgram programma(argomenti);
    programma.Principale().show();
    return app.exec();
}
