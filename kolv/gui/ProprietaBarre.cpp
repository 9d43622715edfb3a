#include "kolv/gui/ProprietaBarre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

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

/// The value of `campo` when every group shares it.
template <class G, class F>
auto Comune(const std::vector<G>& gruppi, F campo) -> std::optional<decltype(campo(gruppi.front()))> {
    if (gruppi.empty()) return std::nullopt;
    const auto primo = campo(gruppi.front());
    for (auto g = gruppi.rbegin(); g != gruppi.rend(); ++g)
        if (!(campo(*g) == primo)) return std::nullopt;
    return primo;
}
}  // namespace

TfrmPropLong::TfrmPropLong(TfrmInputKOLV& finestra, ProgrammaKOLV& programma)
    : QDialog(&finestra), finestra_(finestra), programma_(programma) {
    setObjectName("frmPropLong");
    setModal(true);
    auto* griglia = new QGridLayout(this);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    ComboBox1 = new QComboBox(this);
    suite::RiempiDiametriBarre(*ComboBox1);
    Edit3 = new QLineEdit(this);
    Edit4 = new QLineEdit(this);
    int riga = 0;
    for (const auto& [testo, controllo] : {std::pair<const char*, QWidget*>{"0153Descrizione", Edit1},
                                           {"0171Numero barre", Edit2},
                                           {"0172Diametro barre", ComboBox1},
                                           {"0659Posizione trasversale Y", Edit3},
                                           {"0660Posizione in altezza Z", Edit4}}) {
        griglia->addWidget(new QLabel(T(testo), this), riga, 0);
        griglia->addWidget(controllo, riga++, 1);
    }
    CheckBox1 = new QCheckBox(T("0661Visualizza etichetta"), this);
    CheckBox1->setTristate(true);
    griglia->addWidget(CheckBox1, riga++, 0, 1, 2);
    Button1 = new QPushButton(T("0011Ok"), this);
    Button2 = new QPushButton(T("0012Annulla"), this);
    Button1->setDefault(true);
    griglia->addWidget(Button1, riga, 0);
    griglia->addWidget(Button2, riga, 1);
    connect(Button1, &QPushButton::clicked, this, &TfrmPropLong::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

std::size_t TfrmPropLong::VistaEtichetta() const { return finestra_.Strumenti.StrumentoCorrente == 4 ? 1 : 2; }

std::vector<TfrmPropLong::Gruppo> TfrmPropLong::Gruppi(std::vector<std::string>* nomi) const {
    ProgettoKOLV& p = programma_.progetto;
    std::vector<Gruppo> gruppi;
    for (const OggettoSelezionato& o : finestra_.Strumenti.Selezione.Oggetti) {
        if (o.Tipo == 4) {
            int b = 0, g = 0;
            DecodificaIndiceBarra(o.Indice, b, g);
            if (b < 1 || b > std::min(p.NPref, MaxPref) || g < 1 ||
                g > std::min(p.NBarreLongPref[static_cast<std::size_t>(b)], MaxBarreLong))
                continue;
            const auto bb = static_cast<std::size_t>(b), gg = static_cast<std::size_t>(g);
            gruppi.push_back({&p.BarraLongPref[bb][gg], &p.EtichetteBarrePref[bb][gg]});
            if (nomi) nomi->push_back(EtichettaBarraPref(b, g));
        } else if (o.Tipo == 5) {
            const int g = o.Indice;
            if (g < 1 || g > std::min(p.NBarreLongGetto, MaxBarreLong)) continue;
            const auto gg = static_cast<std::size_t>(g);
            gruppi.push_back({&p.BarraLongGetto[gg], &p.EtichetteBarreGetto[gg]});
            if (nomi) nomi->push_back(EtichettaBarraSoletta(g));
        }
    }
    return gruppi;
}

void TfrmPropLong::Prepara() {
    std::vector<std::string> nomi;
    const std::vector<Gruppo> gruppi = Gruppi(&nomi);
    std::string elenco;
    for (const std::string& n : nomi) elenco += (elenco.empty() ? "" : ",") + n;
    setWindowTitle(" " + T("0662Proprietà armature: ") + Q(elenco));
    const auto descrizione = Comune(gruppi, [](const Gruppo& g) { return g.barra->Description; });
    const auto numero = Comune(gruppi, [](const Gruppo& g) { return g.barra->Count; });
    const auto diametro = Comune(gruppi, [](const Gruppo& g) { return g.barra->Diameter; });
    const auto y = Comune(gruppi, [](const Gruppo& g) { return g.barra->Y; });
    const auto z = Comune(gruppi, [](const Gruppo& g) { return g.barra->Z; });
    const std::size_t v = VistaEtichetta();
    const auto etichetta = Comune(gruppi, [v](const Gruppo& g) { return g.etichetta->EtichettaMostrata[v]; });
    Edit1->setText(descrizione ? Q(*descrizione) : QString());
    Edit2->setText(numero ? QString::number(*numero) : QString());
    int voce = -1;
    if (diametro)
        for (int i = 0; i < ComboBox1->count() && voce < 0; ++i)
            if (ComboBox1->itemText(i).toInt() == *diametro) voce = i;
    ComboBox1->setCurrentIndex(voce);
    if (voce < 0) ComboBox1->setEditText(QString());
    Edit3->setText(y ? Q(suite::FormatoGenerale(*y)) : QString());
    Edit4->setText(z ? Q(suite::FormatoGenerale(*z)) : QString());
    CheckBox1->setCheckState(!etichetta ? Qt::PartiallyChecked : *etichetta ? Qt::Checked : Qt::Unchecked);
}

void TfrmPropLong::Button1Click() {
    // An empty field leaves the property as it is; a given number of bars
    // must be a whole number.
    int numero = 0;
    double y = 0, z = 0;
    const bool conNumero = !Edit2->text().trimmed().isEmpty();
    if (conNumero && !suite::LeggiInteroEdit(*Edit2, numero)) return;
    if (!Edit3->text().trimmed().isEmpty() && !suite::LeggiRealeControllo(*Edit3, y)) return;
    if (!Edit4->text().trimmed().isEmpty() && !suite::LeggiRealeControllo(*Edit4, z)) return;
    const int voce = ComboBox1->currentIndex();
    const bool conDiametro = voce >= 0 && ComboBox1->currentText() == ComboBox1->itemText(voce);
    const std::size_t v = VistaEtichetta();
    for (const Gruppo& g : Gruppi()) {
        if (!Edit1->text().isEmpty()) g.barra->Description = Edit1->text().toStdString();
        if (conNumero) g.barra->Count = numero;
        if (conDiametro) g.barra->Diameter = ComboBox1->itemText(voce).toInt();
        if (!Edit3->text().trimmed().isEmpty()) g.barra->Y = y;
        if (!Edit4->text().trimmed().isEmpty()) g.barra->Z = z;
        if (CheckBox1->checkState() != Qt::PartiallyChecked)
            g.etichetta->EtichettaMostrata[v] = CheckBox1->checkState() == Qt::Checked;
    }
    accept();
}

}  // namespace kolv
