// The section-check program: the application title, the main window first,
// then the message loop.
#include <QApplication>
#include <string>
#include <vector>

#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "foundation/Initiera.h"
#include "foundation/gui/MessaggiQt.h"
#include "platform/Cartelle.h"

int main(int argc, char** argv) {
    std::vector<std::string> argomenti(argv, argv + argc);
    QApplication app(argc, argv);
    platform::EntraCartellaInstallazione();
    suite::MessaggiQt messaggi;
    suite::ImpostaMessaggi(&messaggi);
    suite::ImpostaSeparatoreDecimaleDiSistema();
    suite::Impostazioni().TitoloApplicazione = dorvan::TitoloDORVAN;

    dorvan::ProgrammaDORVAN& programma = dorvan::Programma();
    if (!dorvan::AvvioDatiDORVAN(programma, argomenti)) return 0;
    dorvan::TfrmInputNDORVAN finestra(programma);
    finestra.show();
    return app.exec();
}
