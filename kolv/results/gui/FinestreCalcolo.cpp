#include "kolv/results/gui/FinestreCalcolo.h"

#include <QLabel>
#include <QListWidget>

#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"
#include "kolv/engine/Verifiche.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/StatusBarKOLV.h"
#include "kolv/input/InputKOLVBarra.h"
#include "kolv/report/gui/AnteprimaRelazione.h"
#include "kolv/report/gui/ParaGeoKOLV.h"
#include "kolv/report/gui/StampeKOLV.h"
#include "kolv/results/RisultatiCalcolo.h"
#include "kolv/results/gui/OutputKOLV.h"

namespace kolv {

namespace {
void Mostra(QWidget& w) {
    w.show();
    w.raise();
    w.activateWindow();
}
}  // namespace

FinestreCalcolo::FinestreCalcolo(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, TfrmInputKOLV& input,
                                 TfrmOutputKOLV& output, suite::TfrmBozza* bozza)
    : FinestreCalcolo(programma, calcolo, input, output.Risultati(), [&output](bool) { return &output; },
                      [bozza](bool) { return bozza; }) {
    Output();
}

FinestreCalcolo::FinestreCalcolo(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, TfrmInputKOLV& input,
                                 RisultatiDiagrammi& risultati, FinestraAlBisogno<TfrmOutputKOLV> output,
                                 FinestraAlBisogno<suite::TfrmBozza> bozza)
    : programma_(programma),
      calcolo_(calcolo),
      input_(input),
      risultati_(risultati),
      output_(std::move(output)),
      bozza_(std::move(bozza)) {
    calcolo_.Telaio.Messaggi = [this](const std::string& t) { AggiungiMessaggio(t); };
    calcolo_.Avanzamento = [this] { input_.MostraAvanzamento(); };
    CollegaCalcolo(risultati_, programma_, calcolo_);
    ScriviAnteprima = [this] {
        if (suite::TfrmBozza* b = bozza_(true)) kolv::AnteprimaRelazione(*b, programma_, calcolo_);
    };
    DettagliAperti = [this] {
        const TfrmOutputKOLV* o = OutputFatta();
        return o && o->frmParaGeoKOLV && o->frmParaGeoKOLV->isVisible();
    };
    // A recalculation rewrites the open details and leaves the results
    // window's mode (a query, a label selection) as the user has it.
    RiscriviDettagli = [this] { return Output().ScriviDettagli() && suite::Condivisi().EsitoOK; };
    ChiudiFinestraDettagli = [this] {
        if (TfrmOutputKOLV* o = OutputFatta(); o && o->frmParaGeoKOLV) o->frmParaGeoKOLV->close();
    };
}

TfrmOutputKOLV& FinestreCalcolo::Output() {
    TfrmOutputKOLV& o = *output_(true);
    if (!outputCollegata_) {
        outputCollegata_ = true;
        o.RelazioneDiCalcolo = [this] { RelazioneDiCalcolo(); };
        o.Calcolo = &calcolo_;
    }
    return o;
}

void FinestreCalcolo::PreparaFinestre() {
    Output();
    bozza_(true);
}

void FinestreCalcolo::RelazioneDiCalcolo() {
    TfrmStampeKOLV dialogo(programma_, &Output());
    dialogo.Calcolo = &calcolo_;
    dialogo.frmBozza = bozza_(true);
    dialogo.exec();
}

void FinestreCalcolo::AggiornaCalcolo() { kolv::AggiornaCalcolo(programma_, *this, Stato); }

void FinestreCalcolo::GeneraModelliFase() { kolv::GeneraModelliFase(programma_, calcolo_); }
void FinestreCalcolo::EseguiVerifiche() {
    kolv::EseguiVerifiche(programma_, calcolo_);
    RiportaInviluppi(risultati_, calcolo_.Inviluppi);
}
bool FinestreCalcolo::ModelliFaseGenerati() const { return calcolo_.ModelliGenerati; }
bool FinestreCalcolo::VerificheEseguite() const { return calcolo_.CalcoloCompleto; }
void FinestreCalcolo::CalcoloIncompleto() { calcolo_.CalcoloCompleto = false; }

void FinestreCalcolo::SvuotaMessaggi() { input_.ListBox1->clear(); }
void FinestreCalcolo::AggiungiMessaggio(const std::string& testo) {
    input_.ListBox1->addItem(QString::fromStdString(testo));
}
int FinestreCalcolo::NumeroMessaggi() const { return input_.ListBox1->count(); }

int FinestreCalcolo::AltezzaPannelloMessaggi(int messaggi) const {
    constexpr int AltezzaRigaMessaggi = 13;  // [pixel]
    return kolv::AltezzaPannelloMessaggi(messaggi, AltezzaRigaMessaggi);
}

void FinestreCalcolo::PannelloMessaggi(bool visibile, int altezza, const std::string& didascalia) {
    if (!visibile) {
        input_.Panel10->hide();
        return;
    }
    input_.Panel10->setFixedHeight(altezza);
    input_.Label1->setText(QString::fromStdString(didascalia));
    input_.Panel10->show();
}

void FinestreCalcolo::DisponiPannelli() { input_.DisponiPannelli(); }
void FinestreCalcolo::RidisegnaSchemaStatico() { input_.RidisegnaPaintBox(3); }
void FinestreCalcolo::RidisegnaBarraStato() { input_.StatusBar1->update(); }
int FinestreCalcolo::LarghezzaBarraStato() const { return input_.StatusBar1->width(); }
int FinestreCalcolo::LarghezzaPannelloStato(int k) const {
    const auto& l = input_.StatusBar1->Barra.Larghezze;
    return k >= 0 && k < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(k)] : 0;
}

bool FinestreCalcolo::RisultatiVisibile() const {
    const TfrmOutputKOLV* o = OutputFatta();
    return o && o->isVisible();
}
void FinestreCalcolo::MostraRisultati() { Mostra(Output()); }
void FinestreCalcolo::ChiudiRisultati() {
    if (TfrmOutputKOLV* o = OutputFatta()) o->close();
}
void FinestreCalcolo::AggiornaToolBarRisultati() {
    if (TfrmOutputKOLV* o = OutputFatta()) o->AggiornaToolBar();
}

bool FinestreCalcolo::AnteprimaVisibile() const {
    const suite::TfrmBozza* b = bozza_(false);
    return b && b->isVisible();
}
void FinestreCalcolo::MostraAnteprima() {
    if (suite::TfrmBozza* b = bozza_(true)) Mostra(*b);
}
void FinestreCalcolo::ChiudiAnteprima() {
    if (suite::TfrmBozza* b = bozza_(false)) b->close();
}
void FinestreCalcolo::AnteprimaRelazione() {
    if (ScriviAnteprima) ScriviAnteprima();
}

bool FinestreCalcolo::DettagliVisibile() const { return DettagliAperti && DettagliAperti(); }
bool FinestreCalcolo::AggiornaDettagli() { return !RiscriviDettagli || RiscriviDettagli(); }
void FinestreCalcolo::ChiudiDettagli() {
    if (ChiudiFinestraDettagli) ChiudiFinestraDettagli();
}

}  // namespace kolv
