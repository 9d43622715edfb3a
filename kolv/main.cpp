// The beam program: the application title, the main window first, then the
// message loop.
#include <QApplication>
#include <QProcess>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/MessaggiQt.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/input/ServiziKOLV.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "platform/Cartelle.h"

namespace {

/// Starts a program of the installation folder with its arguments, never
/// through a shell; a missing program starts nothing.
void AvviaProgramma(const std::string& nome, const std::vector<std::string>& argomenti) {
    const std::string percorso = platform::RisolviFile(platform::PercorsoInstallazione(nome));
    QStringList lista;
    for (const std::string& a : argomenti) lista << QString::fromStdString(a);
    QProcess::startDetached(QString::fromStdString(percorso), lista,
                            QString::fromStdString(platform::CartellaInstallazione()));
}

}  // namespace

int main(int argc, char** argv) {
    // The argument list as given, before Qt takes the options it knows.
    std::vector<std::string> argomenti(argv, argv + argc);
    QApplication app(argc, argv);
    platform::EntraCartellaInstallazione();
    suite::MessaggiQt messaggi;
    suite::ImpostaMessaggi(&messaggi);
    suite::ImpostaSeparatoreDecimaleDiSistema();
    suite::Impostazioni().TitoloApplicazione = "KOLV ed. 9.4 - 02/2019";

    kolv::ServiziKOLV servizi;
    servizi.AvviaProgramma = AvviaProgramma;
    servizi.LeggiProgettoJWX = kolv::LeggiProgettoJWX;
    servizi.ScriviProgettoJWX = kolv::ScriviProgettoJWX;
    servizi.LeggiProgettoKQV = kolv::LeggiProgettoKQV;
    servizi.ScriviProgettoKQV = kolv::ScriviProgettoKQV;
    kolv::TfrmInputKOLV finestra(kolv::Programma(), servizi, argomenti);
    suite::TfrmBozza frmBozza(suite::TestiBozzaKolv);
    finestra.frmBozza = &frmBozza;
    finestra.ChiudiFinestreUscita = [&frmBozza] {
        if (frmBozza.isVisible()) frmBozza.close();
    };
    finestra.show();
    const int esito = app.exec();
    suite::ImpostaMessaggi(nullptr);
    return esito;
}
