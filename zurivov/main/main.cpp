// The steel-section archive editor: the application title, the forms in their
// order, then the message loop. The program reads no argument.
#include <QApplication>

#include "foundation/Initiera.h"
#include "foundation/gui/GuardedApplication.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/MessaggiQt.h"
#include "foundation/gui/TelCasa.h"
#include "foundation/gui/Unita.h"
#include "platform/Cartelle.h"
#include "zurivov/ZURIVOVProc.h"
#include "zurivov/gui/DxfZURIVOV.h"
#include "zurivov/gui/InputZURIVOV.h"

int main(int argc, char** argv) {
    suite::GuardedApplication app(argc, argv);
    platform::EntraCartellaInstallazione();
    suite::MessaggiQt messaggi;
    suite::ImpostaMessaggi(&messaggi);
    suite::ImpostaSeparatoreDecimaleDiSistema();
    suite::Impostazioni().TitoloApplicazione = std::string(zurivov::TitoloZurivov);
    suite::Impostazioni().LookupConIdTesti = false;

    zurivov::ProgrammaZurivov programma;
    zurivov::TfrmInputZURIVOV frmInputZURIVOV(programma);
    zurivov::TfrmDxfZURIVOV frmDxfZURIVOV(programma.impostazioni.UltimoFileDXF, &frmInputZURIVOV);
    zurivov::CollegaDialogoDXF(frmInputZURIVOV, frmDxfZURIVOV);
    suite::TfrmUnita frmUnita(&frmInputZURIVOV);
    // Created as the other programs create it; nothing here starts it.
    suite::TfrmTelCasa frmTelCasa(&frmInputZURIVOV);
    suite::TfrmInfo frmInfo(&frmInputZURIVOV);
    frmInputZURIVOV.frmUnita = &frmUnita;
    frmInputZURIVOV.frmInfo = &frmInfo;
    frmInputZURIVOV.show();
    const int esito = app.exec();
    suite::ImpostaMessaggi(nullptr);
    return esito;
}
