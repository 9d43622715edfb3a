// The beam program: the application title, the main window first, then the
// message loop.
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/MessaggiQt.h"
#include "foundation/gui/TraduzioniQt.h"
#include "kolv/dialogs/DialoghiFinestra.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/drawings/ComandiEdit.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/Verifiche.h"
#include "kolv/frame/gui/StampeGOLP.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/input/ServiziKOLV.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "kolv/results/QuoteElementi.h"
#include "kolv/views/VistaLongitudinale.h"
#include "kolv/results/diagrammi/EsportaDORVAN.h"
#include "kolv/results/gui/FinestreCalcolo.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "kolv/report/gui/ParaGeoKOLV.h"
#include "kolv/linked/CollegamentoKOLV.h"
#include "platform/Cartelle.h"
#include "platform/gui/ConfigurazioneCaratteri.h"
#include "platform/gui/IconeDifferite.h"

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

/// Runs a task once, as soon as the first paint of any window is over.
class DopoPrimoDisegno : public QObject {
public:
    explicit DopoPrimoDisegno(std::function<void()> compito) : compito_(std::move(compito)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && oggetto->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Two hops: the rest of this repaint, and what it posts, go first.
            QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, compito_); });
        }
        return false;
    }

private:
    std::function<void()> compito_;
};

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
    // So is the system's font configuration, which the window's first text
    // would read otherwise.
    platform::ConfigurazioneCaratteri caratteri;
    QApplication app(argc, argv);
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
    // The data dialogs are some thirty forms with their grids: they are made
    // right after the window's first paint, or when one is asked for before.
    std::unique_ptr<kolv::DialoghiKOLV> dialoghi;
    const auto Dialoghi = [&dialoghi, &finestra]() -> kolv::DialoghiKOLV& {
        if (!dialoghi) {
            dialoghi = std::make_unique<kolv::DialoghiKOLV>(kolv::Programma(), &finestra);
            kolv::CollegaDialoghiFinestra(*dialoghi, finestra, kolv::Programma());
        }
        return *dialoghi;
    };
    finestra.MostraDialogo = [Dialoghi](const std::string& form, int tag) { return Dialoghi().MostraDialogo(form, tag); };
    // The calculation and the driver that keeps the results side up to date
    // after every change. The results side (results window, verification
    // details, report preview) is made after the main window's first paint,
    // or when first needed before.
    auto calcolo = std::make_unique<kolv::CalcoloKOLV>();
    kolv::RisultatiDiagrammi risultati;
    std::unique_ptr<suite::TfrmBozza> frmBozza;
    std::unique_ptr<kolv::TfrmOutputKOLV> frmOutputKOLV;
    std::unique_ptr<kolv::TfrmParaGeoKOLV> frmParaGeoKOLV;
    const kolv::FinestraAlBisogno<suite::TfrmBozza> Anteprima = [&frmBozza, &finestra](bool crea) {
        if (!frmBozza && crea) {
            frmBozza = std::make_unique<suite::TfrmBozza>(suite::TestiBozzaKolv);
            finestra.frmBozza = frmBozza.get();
            finestra.PosizionaAnteprima();
        }
        return frmBozza.get();
    };
    // The beam seen from the side under the diagrams; its label outlines and
    // section markers go to stores of their own, so the input views' picking
    // keeps what the input views drew.
    // The label store is large and wanted only once the diagrams are drawn.
    std::unique_ptr<kolv::BoxEtichetteInput> etichetteStruttura;
    kolv::BoxMarcatoreSezione marcatoriStruttura{};
    const auto DisegnaStruttura = [&finestra, &etichetteStruttura, &marcatoriStruttura](suite::GrafB& grafico) {
        const kolv::ProgrammaKOLV& p = kolv::Programma();
        if (!etichetteStruttura) etichetteStruttura = std::make_unique<kolv::BoxEtichetteInput>();
        kolv::ContestoVisteInput contesto{p,
                                          finestra.VisteSezione().Sezione,
                                          finestra.VisteSezione().Contorni,
                                          finestra.StatoViste,
                                          p.stato.IstanteVisualizzato,
                                          true,
                                          false,
                                          finestra.Retini,
                                          kolv::DidascaliaInput(p, std::string()),
                                          *etichetteStruttura,
                                          marcatoriStruttura,
                                          nullptr};
        kolv::DisegnaVistaLongitudinale(grafico, contesto);
    };
    const kolv::FinestraAlBisogno<kolv::TfrmOutputKOLV> Risultati = [&](bool crea) {
        if (!frmOutputKOLV && crea) {
            frmOutputKOLV = std::make_unique<kolv::TfrmOutputKOLV>(kolv::Programma(), risultati);
            frmParaGeoKOLV = std::make_unique<kolv::TfrmParaGeoKOLV>();
            kolv::TfrmOutputKOLV& output = *frmOutputKOLV;
            output.frmParaGeoKOLV = frmParaGeoKOLV.get();
            finestra.frmParaGeoKOLV = frmParaGeoKOLV.get();
            finestra.PosizionaDettagli();
            output.StampaModello = [&output, &Anteprima](int tipo, int indice) {
                kolv::TfrmStampeGOLP dialogo(&output);
                dialogo.TipoModelloDaStampare = tipo;
                dialogo.IndiceModelloDaStampare = indice;
                dialogo.frmBozza = Anteprima(true);
                dialogo.ModelloDaStampare = [](int t, int i) -> kolv::TdatiGOLP* {
                    kolv::ModelliTelaioKOLV& m = kolv::Programma().modelli;
                    if (t == 1) return &m.ModelloFase2;
                    if (i < 0 || i > kolv::MaxPref) return nullptr;
                    const auto k = static_cast<std::size_t>(i);
                    if (t == 2) return &m.ModelliFase1T0[k];
                    if (t == 3) return &m.ModelliGettoSoletta[k];
                    if (t == 4) return &m.ModelliSollevamento[k];
                    if (t == 5) return &m.ModelliTrasporto[k];
                    return nullptr;
                };
                dialogo.exec();
            };
            output.AvviaProgramma = AvviaProgramma;
            output.DisegnaStruttura = DisegnaStruttura;
        }
        return frmOutputKOLV.get();
    };
    // The cross-section of the input view, without actions.
    finestra.EsportaSezioneDORVAN = [&finestra, &calcolo] {
        const kolv::ProgrammaKOLV& p = kolv::Programma();
        return kolv::EsportaSezioneDORVAN({p, calcolo->Verifiche, finestra.VisteSezione().Sezione, 0},
                                          kolv::FileSezioneDORVAN, p.progetto.IntestazioneKQV[0], -1,
                                          p.progetto.AscissaSezioneTrasversale);
    };
    kolv::FinestreCalcolo driver(kolv::Programma(), *calcolo, finestra, risultati, Risultati, Anteprima);
    finestra.AggiornaCalcoloSeam = [&driver] { driver.AggiornaCalcolo(); };
    finestra.ChiudiFinestreUscita = [&frmBozza, &frmOutputKOLV, &frmParaGeoKOLV] {
        for (QWidget* w : std::initializer_list<QWidget*>{frmOutputKOLV.get(), frmBozza.get(), frmParaGeoKOLV.get()})
            if (w && w->isVisible()) w->close();
    };
    DopoPrimoDisegno dopoPrimoDisegno([Dialoghi, &finestra, &driver] {
        finestra.CompletaCostruzione();
        Dialoghi();
        driver.PreparaFinestre();
    });
    finestra.FineProgramma = [] { QCoreApplication::exit(0); };
    finestra.show();
    const int esito = app.exec();
    suite::ImpostaMessaggi(nullptr);
    return esito;
}
