// The section-check program: the application title, the main window first,
// then the message loop.
#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/GuardedApplication.h"
#include "foundation/gui/MessaggiQt.h"
#include "foundation/gui/TraduzioniQt.h"
#include "platform/Cartelle.h"
#include "platform/gui/ServiziQt.h"
#include "platform/gui/WindowMessages.h"
#include "dorvan/input/OspiteDORVAN.h"

int main(int argc, char** argv) {
    std::vector<std::string> argomenti(argv, argv + argc);
    suite::GuardedApplication app(argc, argv);
    platform::EntraCartellaInstallazione();
    suite::MessaggiQt messaggi;
    suite::ImpostaMessaggi(&messaggi);
    suite::ImpostaSeparatoreDecimaleDiSistema();
    suite::Impostazioni().TitoloApplicazione = dorvan::TitoloDORVAN;
    // Qt's own texts in the default language already for a message box of the
    // start-up, then in the language of the settings once they are read.
    suite::CaricaTraduzioniQt(suite::Impostazioni().CodiceLingua);

    // A host learns the main window's handle from the host start's answer,
    // so the handle exists before the window, and only in a host start: its
    // socket comes with the module of Qt's services, which a start without a
    // host need not load.
    std::unique_ptr<platform::WindowHandle> handle;
    dorvan::AmbienteOspite ospite;
    ospite.FinestraEsiste = [](long long h) { return platform::IsWindowAlive(h); };
    ospite.InviaPittura = [](long long h) { return platform::PostPaintMessage(h); };
    ospite.RipetiPittura = [](long long h) { return platform::PostPaintMessage(h, dorvan::TfrmInputNDORVAN::AttesaPitturaRipetutaMs); };
    dorvan::ServiziAvvioDORVAN servizi;
    servizi.AvvioOspite = [&ospite, &handle](dorvan::ProgrammaDORVAN& p) {
        // Without the module the host could never be answered: say why.
        if (!platform::ServiziQtCaricati()) {
            suite::Bip();
            suite::MostraErrore(suite::Impostazioni().TitoloApplicazione + " - " +
                                suite::TestoNumerato("0234Errore di comunicazione") + ":\n" +
                                platform::ServiziQtMancanti().toStdString());
            return false;
        }
        handle = std::make_unique<platform::WindowHandle>();
        ospite.HandleFinestra = handle->handle();
        return dorvan::AvvioOspite(p, ospite);
    };

    dorvan::ProgrammaDORVAN& programma = dorvan::Programma();
    if (!dorvan::AvvioDatiDORVAN(programma, argomenti, servizi)) return 0;
    suite::CaricaTraduzioniQt(suite::Impostazioni().CodiceLingua);
    dorvan::TfrmInputNDORVAN finestra(programma);
    finestra.Ospite = ospite;
    // A paint message from the host looks for its command file.
    if (handle)
        QObject::connect(handle.get(), &platform::WindowHandle::paintRequested, &finestra,
                         &dorvan::TfrmInputNDORVAN::CaricadatidafileGU1Click);
    // The program ends with its main window, also when a host closes it hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&finestra, &dorvan::TfrmInputNDORVAN::Chiusa, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    finestra.show();
    return app.exec();
}
