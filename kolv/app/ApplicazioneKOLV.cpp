#include "kolv/app/ApplicazioneKOLV.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <initializer_list>

#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/GuardedCommand.h"
#include "kolv/app/DialoghiFinestra.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/Verifiche.h"
#include "kolv/frame/gui/StampeGOLP.h"
#include "kolv/geometry/QuoteElementi.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/input/ServiziKOLV.h"
#include "kolv/linked/CollegamentoKOLV.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "kolv/project/ProgettoKOLV.h"
#include "kolv/report/gui/ParaGeoKOLV.h"
#include "kolv/results/EsportaDORVAN.h"
#include "kolv/results/gui/FinestreCalcolo.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "kolv/views/ComandiEdit.h"
#include "kolv/views/VistaLongitudinale.h"
#include "platform/Cartelle.h"

namespace kolv {
namespace {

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

void AvviaProgrammaInstallazione(const std::string& nome, const std::vector<std::string>& argomenti) {
    const std::string percorso = platform::RisolviFile(platform::PercorsoInstallazione(nome));
    QStringList lista;
    for (const std::string& a : argomenti) lista << QString::fromStdString(a);
    QProcess::startDetached(QString::fromStdString(percorso), lista,
                            QString::fromStdString(platform::CartellaInstallazione()));
}

ImpostazioniRelazioneTelaio ImpostazioniRelazioneTelaioKOLV(const ProgrammaKOLV& programma,
                                                             const ContestoTelaio& telaio) {
    ImpostazioniRelazioneTelaio imp = ImpostazioniRelazioneDaSuite();
    const ImpostazioniKOLV& k = programma.impostazioni;
    const OpzioniMiscellaneaKOLV& o = k.OpzioniMiscellanea;
    imp.DecimaliLunghezze = o.DecimaliLunghezze;
    imp.DecimaliPressioni = o.DecimaliPressioni;
    imp.DecimaliCarichiLineari = o.DecimaliCarichiLineari;
    imp.DecimaliForzeMomenti = o.DecimaliSollecitazioni;
    imp.DecimaliAngoli = o.DecimaliAngoli;
    imp.DecimaliSpostamenti = o.DecimaliSpostamenti;
    imp.NomeFileProgetto = programma.stato.NomeFileProgetto;
    imp.FontRelazione = suite::FontRelazioneRTF{k.FontRelazione, k.DimensioneFontRelazione, k.StileFontRelazione};
    // The unit factors of the last calculation, and its message list: the
    // envelope searches of the report speak where the calculation does.
    imp.Contesto = telaio;
    return imp;
}

// In the order of their making; they are destroyed the other way round.
struct ApplicazioneKOLV::Parti {
    ServiziKOLV servizi;
    // The linked mode's handle exists before the window: the linked start
    // answers the host with it while the window is being created.
    CollegamentoKOLV collegamento{Programma()};
    std::unique_ptr<TfrmInputKOLV> finestra;
    // The data dialogs are some thirty forms with their grids: they are made
    // right after the window's first paint, or when one is asked for before.
    std::unique_ptr<DialoghiKOLV> dialoghi;
    // The calculation and the driver that keeps the results side up to date
    // after every change. The results side (results window, verification
    // details, report preview) is made after the main window's first paint,
    // or when first needed before.
    std::unique_ptr<CalcoloKOLV> calcolo = std::make_unique<CalcoloKOLV>();
    RisultatiDiagrammi risultati;
    std::unique_ptr<suite::TfrmBozza> frmBozza;
    std::unique_ptr<TfrmOutputKOLV> frmOutputKOLV;
    std::unique_ptr<TfrmParaGeoKOLV> frmParaGeoKOLV;
    // The beam seen from the side under the diagrams; its label outlines and
    // section markers go to stores of their own, so the input views' picking
    // keeps what the input views drew. The label store is large and wanted
    // only once the diagrams are drawn.
    std::unique_ptr<BoxEtichetteInput> etichetteStruttura;
    BoxMarcatoreSezione marcatoriStruttura{};
    std::unique_ptr<FinestreCalcolo> driver;
    std::unique_ptr<DopoPrimoDisegno> dopoPrimoDisegno;

    DialoghiKOLV& Dialoghi() {
        if (!dialoghi) {
            dialoghi = std::make_unique<DialoghiKOLV>(Programma(), finestra.get());
            CollegaDialoghiFinestra(*dialoghi, *finestra, Programma());
        }
        return *dialoghi;
    }

    suite::TfrmBozza* Anteprima(bool crea) {
        if (!frmBozza && crea) {
            frmBozza = std::make_unique<suite::TfrmBozza>(suite::TestiBozzaKolv);
            finestra->frmBozza = frmBozza.get();
            finestra->PosizionaAnteprima();
        }
        return frmBozza.get();
    }

    void DisegnaStruttura(suite::GrafB& grafico) {
        const ProgrammaKOLV& p = Programma();
        if (!etichetteStruttura) etichetteStruttura = std::make_unique<BoxEtichetteInput>();
        ContestoVisteInput contesto{p,
                                    finestra->VisteSezione().Sezione,
                                    finestra->VisteSezione().Contorni,
                                    finestra->StatoViste,
                                    p.stato.IstanteVisualizzato,
                                    true,
                                    false,
                                    finestra->Retini,
                                    DidascaliaInput(p, std::string()),
                                    *etichetteStruttura,
                                    marcatoriStruttura,
                                    nullptr};
        DisegnaVistaLongitudinale(grafico, contesto);
    }

    TfrmOutputKOLV* Risultati(bool crea) {
        if (!frmOutputKOLV && crea) {
            frmOutputKOLV = std::make_unique<TfrmOutputKOLV>(Programma(), risultati);
            frmParaGeoKOLV = std::make_unique<TfrmParaGeoKOLV>();
            TfrmOutputKOLV& output = *frmOutputKOLV;
            output.frmParaGeoKOLV = frmParaGeoKOLV.get();
            finestra->frmParaGeoKOLV = frmParaGeoKOLV.get();
            finestra->PosizionaDettagli();
            output.StampaModello = [this, &output](int tipo, int indice) {
                TfrmStampeGOLP dialogo(&output);
                dialogo.TipoModelloDaStampare = tipo;
                dialogo.IndiceModelloDaStampare = indice;
                dialogo.frmBozza = Anteprima(true);
                // The dialog is made at each use: the name it proposes is the
                // program's setting, kept between showings and sessions.
                dialogo.NomeFileRelazione = &Programma().impostazioni.FileRelazione[2];
                dialogo.ImpostazioniRelazione = [this] {
                    return ImpostazioniRelazioneTelaioKOLV(Programma(), calcolo->Telaio);
                };
                dialogo.ModelloDaStampare = [](int t, int i) -> TdatiGOLP* {
                    ModelliTelaioKOLV& m = Programma().modelli;
                    if (t == 1) return &m.ModelloFase2;
                    if (i < 0 || i > MaxPref) return nullptr;
                    const auto k = static_cast<std::size_t>(i);
                    if (t == 2) return &m.ModelliFase1T0[k];
                    if (t == 3) return &m.ModelliGettoSoletta[k];
                    if (t == 4) return &m.ModelliSollevamento[k];
                    if (t == 5) return &m.ModelliTrasporto[k];
                    return nullptr;
                };
                dialogo.exec();
            };
            output.AvviaProgramma = AvviaProgrammaInstallazione;
            output.DisegnaStruttura = [this](suite::GrafB& grafico) { DisegnaStruttura(grafico); };
        }
        return frmOutputKOLV.get();
    }
};

ApplicazioneKOLV::ApplicazioneKOLV(const std::vector<std::string>& argomenti) : parti_(std::make_unique<Parti>()) {
    Parti& t = *parti_;
    ServiziKOLV& servizi = t.servizi;
    servizi.AvviaProgramma = AvviaProgrammaInstallazione;
    servizi.LeggiProgettoJWX = LeggiProgettoJWX;
    servizi.ScriviProgettoJWX = ScriviProgettoJWX;
    servizi.LeggiProgettoKQV = LeggiProgettoKQV;
    servizi.ScriviProgettoKQV = ScriviProgettoKQV;
    servizi.QuoteDefaultTrasversale = [](ProgrammaKOLV& p) { QuoteDefaultTrasversale(p.progetto); };
    servizi.QuoteDefaultLongitudinale = [&servizi](ProgrammaKOLV& p) {
        if (servizi.BaseQuoteVista) QuoteDefaultLongitudinale(p.progetto, servizi.BaseQuoteVista(p));
    };
    CollegamentoKOLV& collegamento = t.collegamento;
    collegamento.LeggiJWX = [&servizi](const std::string& nome) {
        return servizi.LeggiProgettoJWX && servizi.LeggiProgettoJWX(Programma(), nome);
    };
    collegamento.ScriviKQV = [&servizi](const std::string& nome) {
        return servizi.ScriviProgettoKQV && servizi.ScriviProgettoKQV(Programma(), nome);
    };
    servizi.AvvioCollegato = [&collegamento](ProgrammaKOLV&) { collegamento.AvvioCollegato(); };
    servizi.NotificaModificaHostCollegato = [&collegamento](ProgrammaKOLV&) { collegamento.NotificaModifica(); };
    t.finestra = std::make_unique<TfrmInputKOLV>(Programma(), servizi, argomenti);
    TfrmInputKOLV& finestra = *t.finestra;
    collegamento.AbilitaMenuFinestra = [&finestra](bool abilitato) { finestra.AbilitaMenu(abilitato); };
    collegamento.AggiornaToolBarFinestra = [&finestra] { finestra.AggiornaToolBar(); };
    collegamento.AggiornaBarraStatoFinestra = [&finestra] { finestra.AggiornaBarraStato(); };
    collegamento.AggiornaCalcoloFinestra = [&finestra] { finestra.AggiornaCalcolo(); };
    collegamento.RidisegnaVista = [&finestra](int vista) { finestra.RidisegnaPaintBox(vista); };
    collegamento.ResetTrefoli = [](int pref) { ResetDisposizioneTrefoli(Programma().progetto, pref); };
    collegamento.Collega(&finestra);
    suite::ConnectCommand(finestra.Voce("CaricadatidafileGU1"), &collegamento,
                          [&collegamento] { collegamento.Esamina(); });
    suite::ConnectCommand(finestra.Voce("SalvadatiinfileKQV1"), &collegamento, [&collegamento, &finestra] {
        collegamento.ScriviProgettoKQV(Programma().stato.NomeFileProgetto + ".KQV");
        finestra.AggiornaBarraStato();
    });
    finestra.MostraDialogo = [&t](const std::string& form, int tag) { return t.Dialoghi().MostraDialogo(form, tag); };
    // The cross-section of the input view, without actions.
    finestra.EsportaSezioneDORVAN = [&t] {
        const ProgrammaKOLV& p = Programma();
        return EsportaSezioneDORVAN({p, t.calcolo->Verifiche, t.finestra->VisteSezione().Sezione, 0}, FileSezioneDORVAN,
                                    p.progetto.IntestazioneKQV[0], -1, p.progetto.AscissaSezioneTrasversale);
    };
    t.driver = std::make_unique<FinestreCalcolo>(
        Programma(), *t.calcolo, finestra, t.risultati, [&t](bool crea) { return t.Risultati(crea); },
        [&t](bool crea) { return t.Anteprima(crea); });
    finestra.AggiornaCalcoloSeam = [&t] { t.driver->AggiornaCalcolo(); };
    // A results window not yet made takes the colour when it is made.
    finestra.ColoriRisultati = [&t] {
        if (TfrmOutputKOLV* o = t.Risultati(false)) o->ImpostaColoreSfondo();
    };
    finestra.ChiudiFinestreUscita = [&t] {
        for (QWidget* w : std::initializer_list<QWidget*>{t.frmOutputKOLV.get(), t.frmBozza.get(), t.frmParaGeoKOLV.get()})
            if (w && w->isVisible()) w->close();
    };
    t.dopoPrimoDisegno = std::make_unique<DopoPrimoDisegno>([&t] {
        t.finestra->CompletaCostruzione();
        t.Dialoghi();
        t.driver->PreparaFinestre();
    });
    finestra.FineProgramma = [] { QCoreApplication::exit(0); };
}

ApplicazioneKOLV::~ApplicazioneKOLV() = default;

TfrmInputKOLV& ApplicazioneKOLV::Finestra() { return *parti_->finestra; }

DialoghiKOLV& ApplicazioneKOLV::Dialoghi() { return parti_->Dialoghi(); }

TfrmOutputKOLV* ApplicazioneKOLV::Risultati() const { return parti_->frmOutputKOLV.get(); }

suite::TfrmBozza* ApplicazioneKOLV::Anteprima() const { return parti_->frmBozza.get(); }

}  // namespace kolv
