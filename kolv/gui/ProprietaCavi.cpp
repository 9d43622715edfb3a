#include "kolv/gui/ProprietaCavi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <numbers>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/TestoQt.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/views/SelezioneInput.h"

namespace kolv {

namespace {
using suite::Q;
using suite::T;

/// The value of `campo` when every tendon shares it.
template <class F>
auto Comune(const ProgettoKOLV& p, const std::vector<int>& cavi, F campo) -> std::optional<decltype(campo(p.CavoB[1]))> {
    if (cavi.empty()) return std::nullopt;
    const auto primo = campo(p.CavoB[static_cast<std::size_t>(cavi.front())]);
    for (auto k = cavi.rbegin(); k != cavi.rend(); ++k)
        if (!(campo(p.CavoB[static_cast<std::size_t>(*k)]) == primo)) return std::nullopt;
    return primo;
}

QString Reale(double x) { return Q(suite::FormatoGenerale(x)); }
}  // namespace

TfrmPropPostB::TfrmPropPostB(TfrmInputKOLV& finestra, ProgrammaKOLV& programma)
    : QDialog(&finestra, Qt::Tool | Qt::WindowStaysOnTopHint), finestra_(finestra), programma_(programma) {
    setObjectName("frmPropPostB");
    setModal(false);
    auto* griglia = new QGridLayout(this);
    int riga = 0;
    auto campo = [&](const char* testo, QWidget* controllo, QLabel* accanto = nullptr) {
        griglia->addWidget(new QLabel(T(testo), this), riga, 0);
        griglia->addWidget(controllo, riga, 1);
        if (accanto) griglia->addWidget(accanto, riga, 2);
        ++riga;
    };
    Edit1 = new QLineEdit(this);
    ComboBox1 = new QComboBox(this);
    Label3 = new QLabel(this);
    Edit2 = new QLineEdit(this);
    Label5 = new QLabel(this);
    ComboBox2 = new QComboBox(this);
    Edit3 = new QLineEdit(this);
    Edit4 = new QLineEdit(this);
    Label11 = new QLabel(this);
    Edit5 = new QLineEdit(this);
    Edit6 = new QLineEdit(this);
    campo("0153Descrizione", Edit1);
    campo("0539Sezione", ComboBox1, Label3);
    campo("0663numero trefoli", Edit2, Label5);
    campo("0608Materiale", ComboBox2);
    campo("0665Tensione tiro iniziale", Edit3);
    auto* lati = new QWidget(this);
    auto* latiLayout = new QHBoxLayout(lati);
    latiLayout->setContentsMargins(0, 0, 0, 0);
    RadioButton1 = new QRadioButton(T("0667sx"), lati);
    RadioButton2 = new QRadioButton(T("0668dx"), lati);
    latiLayout->addWidget(RadioButton1);
    latiLayout->addWidget(RadioButton2);
    campo("0666Lato di tiro", lati);
    campo("0669Diametro guaina", Edit4, Label11);
    campo("0670Coefficiente di attrito", Edit5);
    campo("0671Ondulazione convenzionale", Edit6);
    Label15 = new QLabel(T("0672Tracciato cavo"), this);
    Label14 = new QLabel(T("0673Se sono stati definiti i parametri di generazione automatica del ") +
                             T("0674tracciato dei cavi è possibile ora modificarli graficamente nella") +
                             T("0675 sezione longitudinale trascinando gli appositi attrezzi"),
                         this);
    Label14->setWordWrap(true);
    Label14->setAutoFillBackground(true);
    Label14->setStyleSheet("background: white");
    griglia->addWidget(Label15, riga, 0);
    griglia->addWidget(Label14, riga++, 1, 1, 2);
    Button1 = new QPushButton(T("0011Ok"), this);
    Button2 = new QPushButton(T("0012Annulla"), this);
    Button1->setDefault(true);
    griglia->addWidget(Button1, riga, 0);
    griglia->addWidget(Button2, riga, 1);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Click(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(Button1, &QPushButton::clicked, this, &TfrmPropPostB::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmPropPostB::Area(double a) const {
    const int decimali = programma_.impostazioni.OpzioniMiscellanea.DecimaliLunghezze + 1;
    return Q(suite::FormatoFisso(a, 15, decimali) + " [" + suite::Impostazioni().NomiUnita[0] + "²]");
}

void TfrmPropPostB::Mostra() {
    ProgettoKOLV& p = programma_.progetto;
    const ImpostazioniKOLV& k = programma_.impostazioni;
    // Only second-phase tendons: the packed codes of the precast beams'
    // tendons are no tendon numbers of this list.
    cavi_.clear();
    for (const OggettoSelezionato& o : finestra_.Strumenti.Selezione.Oggetti)
        if (o.Tipo == 2 && o.Indice >= 1 && o.Indice <= std::min(p.NCaviB, MaxCaviB)) cavi_.push_back(o.Indice);
    std::vector<int> elenco{0};  // the list is 1-based
    elenco.insert(elenco.end(), cavi_.begin(), cavi_.end());
    setWindowTitle(" " + T("0676Proprietà cavi: ") + Q(ElencoInteri(elenco, static_cast<int>(cavi_.size()))));
    {
        const QSignalBlocker b1(ComboBox1), b2(ComboBox2);
        ComboBox1->clear();
        for (int i = 1; i <= k.NTipiTrefolo && i < static_cast<int>(k.NomeTipoTrefolo.size()); ++i)
            ComboBox1->addItem(Q(k.NomeTipoTrefolo[static_cast<std::size_t>(i)]));
        ComboBox2->clear();
        for (int s = 1; s <= std::clamp(p.NAcciaiPrec, 0, MaxAcciaiPrec); ++s)
            ComboBox2->addItem(Q(p.AcciaioPrec[static_cast<std::size_t>(s)].Name));
    }
    const auto descrizione = Comune(p, cavi_, [](const CavoPosteso& c) { return c.Description; });
    const auto tipo = Comune(p, cavi_, [](const CavoPosteso& c) { return c.StrandType; });
    const auto trefoli = Comune(p, cavi_, [](const CavoPosteso& c) { return c.Strands; });
    const auto acciaio = Comune(p, cavi_, [](const CavoPosteso& c) { return c.Material; });
    const auto tensione = Comune(p, cavi_, [](const CavoPosteso& c) { return c.InitialStress; });
    const auto lato = Comune(p, cavi_, [](const CavoPosteso& c) { return c.JackingEnd; });
    const auto guaina = Comune(p, cavi_, [](const CavoPosteso& c) { return c.DuctDiameter; });
    const auto attrito = Comune(p, cavi_, [](const CavoPosteso& c) { return c.Friction; });
    const auto ondulazione = Comune(p, cavi_, [](const CavoPosteso& c) { return c.Wobble; });
    Edit1->setText(descrizione ? Q(*descrizione) : QString());
    ComboBox1->setCurrentIndex(tipo ? ComboBox1->findText(Q(*tipo)) : -1);
    ComboBox1Click();
    Edit2->setText(trefoli ? QString::number(*trefoli) : QString());
    ComboBox2->setCurrentIndex(acciaio && *acciaio >= 1 && *acciaio <= ComboBox2->count() ? *acciaio - 1 : -1);
    Edit3->setText(tensione ? Reale(*tensione) : QString());
    // Neither button checked is a state of its own (jacking at both ends, or
    // sides that differ), so the buttons are not exclusive while it is shown.
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);
    RadioButton1->setChecked(lato && *lato == 1);
    RadioButton2->setChecked(lato && *lato == 2);
    RadioButton1->setAutoExclusive(true);
    RadioButton2->setAutoExclusive(true);
    Edit4->setText(guaina ? Reale(*guaina) : QString());
    Edit4Change();
    Edit5->setText(attrito ? Reale(*attrito) : QString());
    Edit6->setText(ondulazione ? Reale(*ondulazione) : QString());

    const bool uno = cavi_.size() == 1;
    Label14->setVisible(uno);
    Label15->setVisible(uno);
    EsitoOK = false;
    adjustSize();
    if (uno) {
        const auto c = static_cast<std::size_t>(cavi_.front());
        p.TracciatoCavoB[0] = p.TracciatoCavoB[c];
        p.GenerazioneCavoB[0] = p.GenerazioneCavoB[c];
        finestra_.ImpostaStrumento(8);
        finestra_.RidisegnaPaintBox(1);
    }
    show();
    if (uno) {
        // The frame is known once shown: the whole window goes into the
        // bottom right corner of the main window's client area.
        const QRect client = finestra_.geometry();
        move(client.left() + client.width() - frameGeometry().width(),
             client.top() + client.height() - frameGeometry().height());
    }
}

void TfrmPropPostB::ComboBox1Click() {
    const ImpostazioniKOLV& k = programma_.impostazioni;
    const auto i = static_cast<std::size_t>(ComboBox1->currentIndex() + 1);
    Label3->setText(ComboBox1->currentIndex() >= 0 && i < k.AreaTipoTrefolo.size() ? Area(k.AreaTipoTrefolo[i])
                                                                                   : QString());
    Edit2Change();
}

void TfrmPropPostB::Edit2Change() {
    const ImpostazioniKOLV& k = programma_.impostazioni;
    const auto i = static_cast<std::size_t>(ComboBox1->currentIndex() + 1);
    const double area = ComboBox1->currentIndex() >= 0 && i < k.AreaTipoTrefolo.size() ? k.AreaTipoTrefolo[i] : 0;
    const auto n = suite::ConvertiIntero(Edit2->text().trimmed().toStdString());
    Label5->setText(Area(static_cast<double>(n.value_or(0)) * area));
}

void TfrmPropPostB::Edit4Change() {
    double d = 0;
    const auto numero = suite::ConvertiRealeSistema(suite::NormalizzaNumero(Edit4->text().toStdString()));
    if (numero) d = *numero;
    Label11->setText(numero ? Area(std::numbers::pi * d * d / 4) : QString());
}

void TfrmPropPostB::Button1Click() {
    // An empty field leaves the property as it is; a given number of strands
    // must be a whole number.
    int trefoli = 0;
    double tensione = 0, guaina = 0, attrito = 0, ondulazione = 0;
    const bool nTrefoli = !Edit2->text().trimmed().isEmpty();
    if (nTrefoli && !suite::LeggiInteroEdit(*Edit2, trefoli)) return;
    const std::pair<QLineEdit*, double*> reali[] = {{Edit3, &tensione}, {Edit4, &guaina}, {Edit5, &attrito}, {Edit6, &ondulazione}};
    for (const auto& [edit, valore] : reali)
        if (!edit->text().trimmed().isEmpty() && !suite::LeggiRealeControllo(*edit, *valore)) return;
    ProgettoKOLV& p = programma_.progetto;
    const ImpostazioniKOLV& k = programma_.impostazioni;
    for (const int n : cavi_) {
        CavoPosteso& c = p.CavoB[static_cast<std::size_t>(n)];
        if (!Edit1->text().isEmpty()) c.Description = Edit1->text().toStdString();
        if (ComboBox1->currentIndex() >= 0) {
            const auto i = static_cast<std::size_t>(ComboBox1->currentIndex() + 1);
            c.StrandType = ComboBox1->currentText().toStdString();
            if (i < k.AreaTipoTrefolo.size()) c.Area = k.AreaTipoTrefolo[i];
        }
        if (nTrefoli) c.Strands = trefoli;
        if (ComboBox2->currentIndex() >= 0) c.Material = ComboBox2->currentIndex() + 1;
        if (!Edit3->text().trimmed().isEmpty()) c.InitialStress = tensione;
        if (!Edit4->text().trimmed().isEmpty()) c.DuctDiameter = guaina;
        if (!Edit5->text().trimmed().isEmpty()) c.Friction = attrito;
        if (!Edit6->text().trimmed().isEmpty()) c.Wobble = ondulazione;
        if (RadioButton1->isChecked()) c.JackingEnd = 1;
        if (RadioButton2->isChecked()) c.JackingEnd = 2;
    }
    if (cavi_.size() == 1) {
        const auto c = static_cast<std::size_t>(cavi_.front());
        p.TracciatoCavoB[c] = p.TracciatoCavoB[0];
        p.GenerazioneCavoB[c] = p.GenerazioneCavoB[0];
    }
    EsitoOK = true;
    accept();
}

void TfrmPropPostB::done(int esito) {
    QDialog::done(esito);
    finestra_.ImpostaStrumento(0);
    finestra_.RidisegnaPaintBox(1);
    finestra_.RidisegnaPaintBox(2);
    if (EsitoOK) {
        EsitoOK = false;
        finestra_.AggiornaGraficiInput(true, true, true, true);
    }
}

}  // namespace kolv
