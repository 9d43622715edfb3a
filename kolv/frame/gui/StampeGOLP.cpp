#include "kolv/frame/gui/StampeGOLP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/DataOraSistema.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/RtfReader.h"
#include "foundation/gui/TestoQt.h"

namespace kolv {
namespace {

using suite::Q;

/// The shortest text of a real, with the system's decimal separator.
QString TestoReale(double x) { return Q(suite::FormatoGenerale(x, 15, suite::SeparatoreDecimale())); }

}  // namespace

TfrmStampeGOLP::TfrmStampeGOLP(QWidget* parent)
    : suite::DialogoStampe(parent, "0741File RichTextFormat", "REL2TEL.RTF", suite::DopoBozzaFallita::Resta) {
    setObjectName("frmStampeGOLP");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    GroupBox1 = new QGroupBox(this);
    auto* argomenti = new QGridLayout(GroupBox1);
    auto nuovaLabel = [&](const char* nome) {
        auto* l = new QLabel(GroupBox1);
        l->setObjectName(nome);
        return l;
    };
    auto nuovaCasella = [&](QWidget* padre, const char* nome) {
        auto* c = new QCheckBox(padre);
        c->setObjectName(nome);
        return c;
    };
    auto nuovoEdit = [&](QWidget* padre, const char* nome) {
        auto* e = new QLineEdit(padre);
        e->setObjectName(nome);
        return e;
    };
    Label1 = nuovaLabel("Label1");
    CheckBox1 = nuovaCasella(GroupBox1, "CheckBox1");
    CheckBox2 = nuovaCasella(GroupBox1, "CheckBox2");
    Label2 = nuovaLabel("Label2");
    CheckBox3 = nuovaCasella(GroupBox1, "CheckBox3");
    CheckBox4 = nuovaCasella(GroupBox1, "CheckBox4");
    CheckBox5 = nuovaCasella(GroupBox1, "CheckBox5");
    Label3 = nuovaLabel("Label3");
    CheckBox6 = nuovaCasella(GroupBox1, "CheckBox6");
    CheckBox7 = nuovaCasella(GroupBox1, "CheckBox7");
    CheckBox8 = nuovaCasella(GroupBox1, "CheckBox8");
    Label4 = nuovaLabel("Label4");
    Edit3 = nuovoEdit(GroupBox1, "Edit3");
    Label5 = nuovaLabel("Label5");
    Edit4 = nuovoEdit(GroupBox1, "Edit4");
    Label6 = nuovaLabel("Label6");
    CheckBox9 = nuovaCasella(GroupBox1, "CheckBox9");
    CheckBox10 = nuovaCasella(GroupBox1, "CheckBox10");
    CheckBox11 = nuovaCasella(GroupBox1, "CheckBox11");
    Label7 = nuovaLabel("Label7");
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName("ComboBox1");
    Label9 = nuovaLabel("Label9");
    Edit5 = nuovoEdit(GroupBox1, "Edit5");

    auto* sinistra = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(CheckBox1),
                       static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(CheckBox3), static_cast<QWidget*>(CheckBox4),
                       static_cast<QWidget*>(CheckBox5), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(CheckBox6), static_cast<QWidget*>(CheckBox7),
                       static_cast<QWidget*>(CheckBox8)})
        sinistra->addWidget(w);
    auto* passo = new QHBoxLayout;
    passo->addWidget(Label4);
    passo->addWidget(Edit3);
    sinistra->addLayout(passo);
    auto* specifica = new QHBoxLayout;
    specifica->addWidget(Label5);
    specifica->addWidget(Edit4);
    sinistra->addLayout(specifica);
    sinistra->addStretch();
    auto* destra = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(CheckBox9),
                       static_cast<QWidget*>(CheckBox10), static_cast<QWidget*>(CheckBox11),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(ComboBox1)})
        destra->addWidget(w);
    auto* frazione = new QHBoxLayout;
    frazione->addWidget(Label9);
    frazione->addWidget(Edit5);
    destra->addLayout(frazione);
    destra->addStretch();
    argomenti->addLayout(sinistra, 0, 0);
    argomenti->addLayout(destra, 0, 1);

    GroupBox2 = new QGroupBox(this);
    auto* pagina = new QGridLayout(GroupBox2);
    CheckBox60 = nuovaCasella(GroupBox2, "CheckBox60");
    Edit1 = nuovoEdit(GroupBox2, "Edit1");
    Label15 = new QLabel(GroupBox2);
    Label15->setObjectName("Label15");
    Edit2 = nuovoEdit(GroupBox2, "Edit2");
    pagina->addWidget(CheckBox60, 0, 0);
    pagina->addWidget(Edit1, 0, 1);
    pagina->addWidget(Label15, 1, 0);
    pagina->addWidget(Edit2, 1, 1);

    CreaPulsanti();
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) pulsanti->addWidget(b);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(GroupBox1);
    principale->addWidget(GroupBox2);
    principale->addLayout(pulsanti);
    resize(421, 431);

    FormCreate();
}

void TfrmStampeGOLP::FormCreate() {
    setWindowTitle(T("0743Stampe modello di calcolo a telaio piano"));
    GroupBox1->setTitle(T("0744Argomenti"));
    Label1->setText(T("0745Dati di input"));
    CheckBox1->setText(T("0746Geometria della struttura"));
    CheckBox2->setText(T("0747Carichi sulla struttura"));
    Label2->setText(T("0748Spostamenti e reazioni"));
    CheckBox3->setText(T("0749Condizioni elementari"));
    CheckBox4->setText(T("0718Combinazioni"));
    CheckBox5->setText(T("0711Inviluppo"));
    Label3->setText(T("0538Sollecitazioni"));
    CheckBox6->setText(CheckBox3->text());
    CheckBox7->setText(CheckBox4->text());
    CheckBox8->setText(CheckBox5->text());
    Label4->setText(T("0750passo di stampa"));
    Label5->setText(T("0751X specifica"));
    Label6->setText(T("0752Ricerca massimi e minimi"));
    CheckBox9->setText(T("0753Punti singolari inviluppo M"));
    CheckBox10->setText(T("0754Sollecitazioni max e min"));
    CheckBox11->setText(T("0757Stampa solo aste visibili"));
    Label7->setText(T("0755Sollecitazioni:"));
    Label9->setText(T("0756Frazione ricerca max"));
    GroupBox2->setTitle(T("0735Impaginazione"));
    CheckBox60->setText(T("0736Numera pagine a partire da"));
    Label15->setText(T("0737Intestazione"));
    Button1->setText(T("0720Bozza"));
    Button2->setText(T("0721WordProcessor"));
    Button3->setText(T("0722Esporta") + " ...");
    Button4->setText(T("0723Chiudi"));
}

TdatiGOLP* TfrmStampeGOLP::Modello() const {
    if (!ModelloDaStampare) return nullptr;
    if (TipoModelloDaStampare < 1 || TipoModelloDaStampare > 5) return nullptr;
    if (TipoModelloDaStampare > 1 && (IndiceModelloDaStampare < 0 || IndiceModelloDaStampare > 10)) return nullptr;
    return ModelloDaStampare(TipoModelloDaStampare, IndiceModelloDaStampare);
}

void TfrmStampeGOLP::FormShow() {
    ComboBox1->clear();
    for (const char* voce : {"0758Momento flettente", "0759Taglio", "0760Sforzo normale", "0761Spostamenti",
                             "0762Pressioni di contatto", "0763<Tutte>"})
        ComboBox1->addItem(T(voce));
    Edit2->setText(Q(suite::Impostazioni().NomeSocieta));
    const TdatiGOLP* t = Modello();
    if (!t) return;
    CheckBox1->setChecked(t->StampaGeometria);
    CheckBox2->setChecked(t->StampaCarichi);
    CheckBox3->setChecked(t->StampaSpostCondizioni);
    CheckBox4->setChecked(t->StampaSpostCombinazioni);
    CheckBox5->setChecked(t->StampaSpostInviluppo);
    CheckBox6->setChecked(t->StampaSollCondizioni);
    CheckBox7->setChecked(t->StampaSollCombinazioni);
    CheckBox8->setChecked(t->StampaSollInviluppo);
    Edit3->setText(TestoReale(t->PassoStampa));
    Edit4->setText(TestoReale(t->XSpecifica));
    CheckBox9->setChecked(t->StampaPuntiSingolari);
    CheckBox10->setChecked(t->StampaMassimiMinimi);
    ComboBox1->setCurrentIndex(t->GrandezzaMassimi);
    Edit5->setText(TestoReale(t->FrazioneRicercaMax));
    CheckBox11->setChecked(t->SoloAsteVisibili);
    CheckBox60->setChecked(t->PrimaPaginaRelazione > 0);
    Edit1->setText(t->PrimaPaginaRelazione > 0 ? QString::number(t->PrimaPaginaRelazione) : QString());
    bool combinazioni = false;
    if (t->NormativaModello == 0) {
        combinazioni = t->NCombinazioniUtente > 0;
    } else {
        for (int k = 1; k <= MaxTipiCombinazione; ++k) combinazioni = combinazioni || t->NCombinazioniTipo[k] > 0;
    }
    for (QCheckBox* c : {CheckBox4, CheckBox5, CheckBox7, CheckBox8}) c->setEnabled(combinazioni);
}

void TfrmStampeGOLP::MemorizzaScelte() {
    bool& esito = suite::Condivisi().EsitoOK;
    esito = false;
    TdatiGOLP* t = Modello();
    if (!t) return;
    // The three reals first: a text that is not a number stops here with the
    // suite's message, and nothing of the model changes.
    double passo = 0, specifica = 0, frazione = 0;
    if (!suite::LeggiRealeControllo(*Edit3, passo) || !suite::LeggiRealeControllo(*Edit4, specifica) ||
        !suite::LeggiRealeControllo(*Edit5, frazione))
        return;
    t->StampaGeometria = CheckBox1->isChecked();
    t->StampaCarichi = CheckBox2->isChecked();
    t->StampaSpostCondizioni = CheckBox3->isChecked();
    t->StampaSpostCombinazioni = CheckBox4->isChecked();
    t->StampaSpostInviluppo = CheckBox5->isChecked();
    t->StampaSollCondizioni = CheckBox6->isChecked();
    t->StampaSollCombinazioni = CheckBox7->isChecked();
    t->StampaSollInviluppo = CheckBox8->isChecked();
    t->PassoStampa = passo;
    t->XSpecifica = specifica;
    t->StampaPuntiSingolari = CheckBox9->isChecked();
    t->StampaMassimiMinimi = CheckBox10->isChecked();
    t->GrandezzaMassimi = ComboBox1->currentIndex();
    t->FrazioneRicercaMax = frazione;
    t->SoloAsteVisibili = CheckBox11->isChecked();
    if (CheckBox60->isChecked()) {
        const auto pagina = suite::ConvertiIntero(S(Edit1->text().trimmed()));
        if (pagina && *pagina >= INT32_MIN && *pagina <= INT32_MAX)
            t->PrimaPaginaRelazione = static_cast<int>(*pagina);
        else
            suite::Bip();
    } else {
        t->PrimaPaginaRelazione = 0;
    }
    suite::Impostazioni().NomeSocieta = S(Edit2->text());

    bool argomento = false;
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8,
                         CheckBox9, CheckBox10})
        argomento = argomento || c->isChecked();
    if (argomento) {
        esito = true;
    } else {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0742Non è stato selezionato nessun argomento"));
    }
}

bool TfrmStampeGOLP::Scrivi(const std::string& nomeFile, suite::ReportChapters* capitoli) {
    const TdatiGOLP* t = Modello();
    bool& esito = suite::Condivisi().EsitoOK;
    ImpostazioniRelazioneTelaio impostazioni = ImpostazioniRelazione();
    impostazioni.Capitoli = capitoli;
    // The print date as the desktop writes dates, as in the suite's other reports.
    if (impostazioni.Data.empty()) impostazioni.Data = suite::DataSistema();
    if (impostazioni.Ora.empty()) impostazioni.Ora = suite::OraSistema();
    esito = t && RelazioneTelaio(*t, nomeFile, impostazioni);
    return esito;
}

bool TfrmStampeGOLP::MostraBozza() {
    suite::ReportChapters capitoli;
    if (!Scrivi("REL1TEL.RTF", &capitoli)) return false;
    if (frmBozza) {
        // The preview shows this report under its own caption and index, not
        // those of the report it showed before.
        frmBozza->setWindowTitle(
            QString::fromStdString(" " + suite::Impostazioni().TitoloApplicazione + " - " +
                                   suite::TestoNumerato("0743Stampe modello di calcolo a telaio piano")));
        if (!suite::CaricaOChiudi(*frmBozza, [&] { frmBozza->CaricaRelazione("REL1TEL.RTF", capitoli); })) return false;
        frmBozza->show();
        frmBozza->raise();
    }
    return true;
}

}  // namespace kolv
