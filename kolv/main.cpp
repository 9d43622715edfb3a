// The beam program: the application title, the main window first, then the
// message loop.
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <future>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/MessaggiQt.h"
#include "foundation/gui/TraduzioniQt.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/drawings/ComandiEdit.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/input/ServiziKOLV.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "kolv/results/QuoteElementi.h"
#include "kolv/linked/CollegamentoKOLV.h"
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
    // The program's data, some megabytes of tables set to their defaults, are
    // made on another core while Qt starts up; nothing reads them before.
    auto dati = std::async(std::launch::async, [] {
        kolv::Programma();
        kolv::PreparaDefault();
    });
    QApplication app(argc, argv);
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
    kolv::ServiziKOLV servizi;
    servizi.AvviaProgramma = AvviaProgramma;
    servizi.LeggiProgettoJWX = kolv::LeggiProgettoJWX;
    servizi.ScriviProgettoJWX = kolv::ScriviProgettoJWX;
    servizi.LeggiProgettoKQV = kolv::LeggiProgettoKQV;
    servizi.ScriviProgettoKQV = kolv::ScriviProgettoKQV;
    servizi.QuoteDefaultTrasversale = [](kolv::ProgrammaKOLV& p) { kolv::QuoteDefaultTrasversale(p.progetto); };
    servizi.QuoteDefaultLongitudinale = [&servizi](kolv::ProgrammaKOLV& p) {
        if (servizi.BaseQuoteVista) kolv::QuoteDefaultLongitudinale(p.progetto, servizi.BaseQuoteVista(p));
    };
    // The linked mode's handle exists before the window: the linked start
    // answers the host with it while the window is being created.
    kolv::CollegamentoKOLV collegamento(kolv::Programma());
    collegamento.LeggiJWX = [&servizi](const std::string& nome) {
        return servizi.LeggiProgettoJWX && servizi.LeggiProgettoJWX(kolv::Programma(), nome);
    };
    collegamento.ScriviKQV = [&servizi](const std::string& nome) {
        return servizi.ScriviProgettoKQV && servizi.ScriviProgettoKQV(kolv::Programma(), nome);
    };
    servizi.AvvioCollegato = [&collegamento](kolv::ProgrammaKOLV&) { collegamento.AvvioCollegato(); };
    servizi.NotificaModificaHostCollegato = [&collegamento](kolv::ProgrammaKOLV&) { collegamento.NotificaModifica(); };
    kolv::TfrmInputKOLV finestra(kolv::Programma(), servizi, argomenti);
    suite::CaricaTraduzioniQt(suite::Impostazioni().CodiceLingua);
    collegamento.AbilitaMenuFinestra = [&finestra](bool abilitato) { finestra.AbilitaMenu(abilitato); };
    collegamento.AggiornaToolBarFinestra = [&finestra] { finestra.AggiornaToolBar(); };
    collegamento.AggiornaBarraStatoFinestra = [&finestra] { finestra.AggiornaBarraStato(); };
    collegamento.AggiornaCalcoloFinestra = [&finestra] { finestra.AggiornaCalcolo(); };
    collegamento.RidisegnaVista = [&finestra](int vista) { finestra.RidisegnaPaintBox(vista); };
    collegamento.ResetTrefoli = [](int pref) { kolv::ResetDisposizioneTrefoli(kolv::Programma().progetto, pref); };
    collegamento.Collega(&finestra);
    QObject::connect(finestra.Voce("CaricadatidafileGU1"), &QAction::triggered, &collegamento,
                     [&collegamento] { collegamento.Esamina(); });
    QObject::connect(finestra.Voce("SalvadatiinfileKQV1"), &QAction::triggered, &collegamento,
                     [&collegamento, &finestra] {
                         collegamento.ScriviProgettoKQV(kolv::Programma().stato.NomeFileProgetto + ".KQV");
                         finestra.AggiornaBarraStato();
                     });
    kolv::DialoghiKOLV dialoghi(kolv::Programma(), &finestra);
    finestra.MostraDialogo = [&dialoghi](const std::string& form, int tag) { return dialoghi.MostraDialogo(form, tag); };
    suite::TfrmBozza frmBozza(suite::TestiBozzaKolv);
    finestra.frmBozza = &frmBozza;
    finestra.ChiudiFinestreUscita = [&frmBozza] {
        if (frmBozza.isVisible()) frmBozza.close();
    };
    finestra.FineProgramma = [] { QCoreApplication::exit(0); };
    finestra.show();
    const int esito = app.exec();
    suite::ImpostaMessaggi(nullptr);
    return esito;
}
