// The launcher: the application title, the installation folder as the current
// folder, the bar and its update popup, then the message loop.
#include <QApplication>

#include "foundation/Initiera.h"
#include "foundation/gui/GuardedApplication.h"
#include "foundation/gui/MessaggiQt.h"
#include "platform/Cartelle.h"
#include "vux/gui/VUXCasa.h"
#include "vux/gui/VUXunit.h"

int main(int argc, char** argv) {
    suite::GuardedApplication app(argc, argv);
    const QString titolo = QStringLiteral("VUX ed. 9.4 - 02/2019");
    QApplication::setApplicationDisplayName(titolo);
    platform::EntraCartellaInstallazione();
    suite::MessaggiQt messaggi;
    suite::ImpostaMessaggi(&messaggi);
    suite::Impostazioni().TitoloApplicazione = titolo.toStdString();

    vux::TfrmVUX frmVUX;
    vux::TfrmTelCasaVUX frmTelCasa(&frmVUX);
    frmVUX.show();
    return QApplication::exec();
}
