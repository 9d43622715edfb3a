#include "dorvan/output/gui/OutputNDORVAN.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/EstensioneDisegno.h"
#include "dorvan/output/TestoRisultati.h"
#include "foundation/GrafA.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"

namespace dorvan {

namespace {

QFrame* Pannello(const char* nome, QWidget* genitore) {
    auto* p = new QFrame(genitore);
    p->setObjectName(nome);
    p->setFixedHeight(40);
    auto* riga = new QHBoxLayout(p);
    riga->setContentsMargins(4, 4, 4, 4);
    return p;
}

}  // namespace

TfrmOutputNDORVAN::TfrmOutputNDORVAN(ProgrammaDORVAN& programma, const RisultatiDORVAN& risultati, QWidget* parent)
    : QWidget(parent, Qt::Window), programma_(programma), risultati_(risultati) {
    setObjectName("frmOutputNDORVAN");
    setWindowTitle(QString::fromStdString(suite::Impostazioni().TitoloApplicazione));
    resize(800, 600);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setAutoFillBackground(true);
    QPalette bianco = Panel1->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(bianco);
    auto* strip = new QHBoxLayout(Panel1);
    strip->setContentsMargins(1, 1, 1, 1);
    Panel6 = Pannello("Panel6", Panel1);
    ComboBox1 = new QComboBox(Panel6);
    ComboBox1->setObjectName("ComboBox1");
    QFont grassetto("Arial Narrow");
    grassetto.setBold(true);
    ComboBox1->setFont(grassetto);
    QPalette rosso = ComboBox1->palette();
    rosso.setColor(QPalette::ButtonText, Qt::red);
    rosso.setColor(QPalette::Text, Qt::red);
    ComboBox1->setPalette(rosso);
    Panel6->layout()->addWidget(ComboBox1);
    Panel4 = Pannello("Panel4", Panel1);
    ComboBox2 = new QComboBox(Panel4);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setFont(QFont("Arial Narrow"));
    Panel4->layout()->addWidget(ComboBox2);
    Panel17 = Pannello("Panel17", Panel1);
    auto* gruppo = new QButtonGroup(this);
    int indice = 0;
    for (QRadioButton** b : {&RadioButton1, &RadioButton2, &RadioButton3}) {
        const char* testi[] = {"0387entrambi", "0388solo M positivi", "0389solo M negativi"};
        *b = new QRadioButton(QString::fromStdString(suite::TestoNumerato(testi[indice])), Panel17);
        (*b)->setObjectName(QString("RadioButton%1").arg(indice + 1));
        gruppo->addButton(*b, indice);
        Panel17->layout()->addWidget(*b);
        ++indice;
    }
    strip->addWidget(Panel6);
    strip->addWidget(Panel4);
    strip->addWidget(Panel17);
    strip->addStretch();
    colonna->addWidget(Panel1);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setHandleWidth(4);
    PaintBox1 = new suite::GraphView(Splitter1);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setMinimumWidth(10);
    Panel2 = new QWidget(Splitter1);
    Panel2->setObjectName("Panel2");
    auto* destra = new QVBoxLayout(Panel2);
    destra->setContentsMargins(0, 0, 0, 0);
    Splitter2 = new QSplitter(Qt::Vertical, Panel2);
    Splitter2->setObjectName("Splitter2");
    Splitter2->setHandleWidth(4);
    PaintBox2 = new suite::GraphView(Splitter2);
    PaintBox2->setObjectName("PaintBox2");
    PaintBox3 = new suite::GraphView(Splitter2);
    PaintBox3->setObjectName("PaintBox3");
    destra->addWidget(Splitter2);
    Splitter1->addWidget(PaintBox1);
    Splitter1->addWidget(Panel2);
    colonna->addWidget(Splitter1, 1);

    CreaGrafici();
    OpzioniVistaVerifica& o = programma_.verifica.OpzioniVista;
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (riempimento_ || i < 0) return;
        programma_.verifica.OpzioniVista.CombinazioneSLUScelta = i;
        PaintBox1->invalidate();
    });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (riempimento_ || i < 0) return;
        programma_.verifica.OpzioniVista.CombinazioneSLEScelta = i;
        PaintBox2->invalidate();
        PaintBox3->invalidate();
    });
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int id) {
        programma_.verifica.OpzioniVista.SceltaRadioOutput = id;
        PaintBox1->invalidate();
    });
    (o.SceltaRadioOutput == 1 ? RadioButton2 : o.SceltaRadioOutput == 2 ? RadioButton3 : RadioButton1)->setChecked(true);
}

TfrmOutputNDORVAN::~TfrmOutputNDORVAN() = default;

void TfrmOutputNDORVAN::CreaGrafici() {
    grafica_ = std::make_unique<suite::GrafA>();
    dispositivi_ = std::make_unique<suite::QtGraphDevices>();
    grafico_ = std::make_unique<suite::GrafB>(*grafica_, *dispositivi_);
    dispositivi_->addSurface("PaintBox1", PaintBox1);
    dispositivi_->addSurface("PaintBox2", PaintBox2);
    dispositivi_->addSurface("PaintBox3", PaintBox3);
    // The screen graphs of the three boxes: the plots set their own
    // transform, the section takes the window of its extents.
    auto registra = [this](int numero, const char* superficie, double riempimento,
                           std::function<suite::WorldWindow()> finestra) {
        suite::GraphDefinition d;
        d.number = numero;
        d.device = suite::GraphDevice::Screen;
        d.surface = superficie;
        d.fill = riempimento;
        d.window = std::move(finestra);
        grafico_->RegistraGrafico(d);
    };
    registra(2, "PaintBox1", 1, [] { return suite::WorldWindow{0, 0, 1, 1}; });
    registra(7, "PaintBox2", 0.8, [this] { return finestraSezione_; });
    registra(10, "PaintBox3", 0.8, [] { return suite::WorldWindow{0, 0, 1, 1}; });
    connect(PaintBox1, &suite::GraphView::paintRequested, this, &TfrmOutputNDORVAN::PaintBox1Paint);
    connect(PaintBox2, &suite::GraphView::paintRequested, this, &TfrmOutputNDORVAN::PaintBox2Paint);
    connect(PaintBox3, &suite::GraphView::paintRequested, this, &TfrmOutputNDORVAN::PaintBox3Paint);
}

void TfrmOutputNDORVAN::DisponiPannelliOutput() {
    const DatiVerifica& v = programma_.verifica;
    const PreferenzeDORVAN& p = programma_.preferenze;
    const bool slu = v.AbilitaSLU, sle = v.AbilitaTensioniSLE || v.AbilitaFessurazione;
    PaintBox1->setVisible(slu || !sle);
    Panel2->setVisible(sle);
    const int larghezza = std::max(Splitter1->width(), 1);
    if (slu && sle) {
        const int destra = static_cast<int>(std::lround(p.RapportoPannelloGrafici * larghezza));
        Splitter1->setSizes({larghezza - destra - Splitter1->handleWidth(), destra});
    }
    const int altezza = std::max(Splitter2->height(), 1);
    const int testo = static_cast<int>(std::lround(p.RapportoTestoGrafici * altezza));
    Splitter2->setSizes({altezza - testo - Splitter2->handleWidth(), testo});
}

void TfrmOutputNDORVAN::Panel1Resize() {
    const DatiVerifica& v = programma_.verifica;
    ComboBox1->setEnabled(v.NCombSLU > 0);
    Panel6->setVisible(v.AbilitaSLU && v.NCombSLU >= 2);
    Panel4->setVisible((v.AbilitaTensioniSLE || v.AbilitaFessurazione) && v.NCombSLE() > 0);
    Panel17->setVisible(v.AbilitaSLU && v.ProceduraSLU == 2);
}

void TfrmOutputNDORVAN::RiempiCombinazioni(int lista, const std::vector<std::string>& voci, int scelta) {
    QComboBox* c = lista == 1 ? ComboBox1 : ComboBox2;
    riempimento_ = true;
    c->clear();
    for (const std::string& t : voci) c->addItem(QString::fromStdString(t));
    c->setCurrentIndex(std::clamp(scelta, 0, std::max(c->count() - 1, 0)));
    riempimento_ = false;
    Panel1Resize();
}

void TfrmOutputNDORVAN::Ridisegna() {
    for (suite::GraphView* b : {PaintBox1, PaintBox2, PaintBox3}) b->invalidate();
}

void TfrmOutputNDORVAN::PaintBox1Paint() {
    if (grafico_->ApriGrafico(2) != 2) {
        grafico_->ApriGrafico(0);
        return;
    }
    const DatiVerifica& v = programma_.verifica;
    const double w = grafico_->AreaDispositivo.x, h = grafico_->AreaDispositivo.y;
    if (v.AbilitaSLU) {
        if (v.ProceduraSLU == 1) DisegnaSezioneDominio(*grafica_, v, programma_.preferenze, risultati_, w, h, GraficoSLU, Disegno);
        else DisegnaDiagrammiRottura(*grafica_, v, programma_.preferenze, risultati_, w, h, GraficoSLU);
    }
    grafico_->ApriGrafico(0);
}

void TfrmOutputNDORVAN::PaintBox2Paint() {
    StatoDORVAN& s = programma_.stato;
    // The window of the extents, opened on it; the reference size follows it.
    const Estensione e = EstensioneDisegno(programma_.verifica, programma_.preferenze, s.ScalaGrafica, true, true);
    finestraSezione_ = {(e.XMin + e.XMax) / 2, (e.YMin + e.YMax) / 2, e.XMax - e.XMin, e.YMax - e.YMin};
    s.ScalaGrafica[4] = std::hypot(finestraSezione_.width, finestraSezione_.height) / 50;
    if (grafico_->ApriGrafico(7) != 7) {
        grafico_->ApriGrafico(0);
        return;
    }
    AmbienteVista a;
    a.Scala = s.ScalaGrafica;
    a.LarghezzaArea = grafico_->AreaDispositivo.x;
    a.AltezzaArea = grafico_->AreaDispositivo.y;
    a.Risultati = &risultati_;
    DisegnaVistaSezione(*grafica_, programma_.verifica, programma_.preferenze, a, true, Disegno);
    grafico_->ApriGrafico(0);
}

void TfrmOutputNDORVAN::PaintBox3Paint() {
    if (grafico_->ApriGrafico(10) != 10) {
        grafico_->ApriGrafico(0);
        return;
    }
    ScriviTestoRisultati(*grafica_, programma_.verifica, programma_.preferenze, risultati_);
    grafico_->ApriGrafico(0);
}

}  // namespace dorvan
