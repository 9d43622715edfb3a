/*
 * Shows and edits the properties of selected bars, vertices, dimension lines and labels, and lets
 * the user pick the direction of a dimension line. FormShow reduces the selection in Elementi to
 * one value per control through Comune; where the elements differ the control is left blank,
 * unselected or grayed. Ok takes such a control as "leave each element as it is", so a mixed
 * selection can be edited one property at a time. Typed input is checked before anything is
 * written to verifica_; then the change is reported and the dialog accepted. Elementi must be set
 * before the showing and stay the same until Ok.
 */
#include "dorvan/dialoghi/DialoghiProprieta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>

#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/dialoghi/ControlliDialoghi.h"
#include "dorvan/input/ProprietaDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/GeneralProcInput.h"

namespace dorvan {

using namespace dialoghi;

namespace {

/// The value every element shares; nothing when they differ or there is none.
template <class T, class F>
std::optional<T> Comune(const Selezione& s, F valore) {
    // The values are compared with ==, so two doubles that look alike on screen may still count as
    // different. Values 5, 5, 7 stop at the 7 and give nothing; 5, 5 give 5.
    std::optional<T> comune;
    for (const ElementoSelezione& e : s) {
        const T x = valore(e);
        if (comune && !(*comune == x)) return std::nullopt;
        comune = x;
    }
    return comune;
}

/// " " and the numbers separated by commas, as the captions list them.
QString ElencoNumeri(const Selezione& s) {
    // Indices 3, 7 and 12 give a space followed by 3,7,12; an empty selection gives the space
    // alone.
    QString testo(" ");
    for (std::size_t i = 0; i < s.size(); ++i) testo += (i ? "," : "") + QString::number(s[i].Indice);
    return testo;
}

QString Generale(double x) { return QString::fromStdString(suite::FormatoGenerale(x)); }

/// Check box showing a flag shared by all, grayed otherwise.
void MostraComune(QCheckBox& c, const std::optional<bool>& valore) {
    // The third state is offered only when the elements differ. With a shared value the user can
    // switch just between on and off, so Ok gets a definite value to write.
    c.setTristate(!valore.has_value());
    c.setCheckState(!valore ? Qt::PartiallyChecked : *valore ? Qt::Checked : Qt::Unchecked);
}

// A blank edit, spaces included, is how the Ok handlers know that a value must stay as it is in
// each element.
bool Vuoto(const QLineEdit& e) { return e.text().trimmed().isEmpty(); }

// Type 2 is a bar of the first list; any other type reads the second. The index goes straight into
// the array, so the selection has to hold valid bar numbers.
const Armatura& Barra(const DatiVerifica& v, const ElementoSelezione& e) {
    return e.Tipo == 2 ? v.ArmatureA[e.Indice] : v.ArmatureB[e.Indice];
}

}  // namespace

// ------------------------------------------------------------------ bars

TfrmPropArma::TfrmPropArma(DatiVerifica& verifica, AgganciModifica& agganci, QWidget* parent)
    : DialogoVerifica(verifica, agganci, parent) {
    setObjectName("frmPropArma");
    auto* colonna = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    Label1 = NuovaEtichetta("Label1", T("0613Coordinata X"), this);
    Label2 = NuovaEtichetta("Label2", T("0614Coordinata Y"), this);
    Label3 = NuovaEtichetta("Label3", T("0615area / Diametro [mm] (es.: \"5D14\")"), this);
    Edit1 = NuovoEdit("Edit1", this);
    Edit2 = NuovoEdit("Edit2", this);
    Edit3 = NuovoEdit("Edit3", this);
    RigheEtichettaEdit(*griglia, {{Label1, Edit1}, {Label2, Edit2}, {Label3, Edit3}});
    colonna->addLayout(griglia);
    CheckBox1 = new QCheckBox(T("0406Visibilità etichetta"), this);
    CheckBox1->setObjectName("CheckBox1");
    colonna->addWidget(CheckBox1);
    RadioButton1 = new QRadioButton(this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(this);
    RadioButton2->setObjectName("RadioButton2");
    colonna->addWidget(RadioButton1);
    colonna->addWidget(RadioButton2);
    PulsantiOkAnnulla(*this, *colonna, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TfrmPropArma::Button1Click);
    // Annulla can go straight to reject(): nothing has been written yet, and EsitoOK keeps the
    // false given by FormShow.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Both unchecked must be possible: the selection may hold both types.
    for (QRadioButton* r : {RadioButton1, RadioButton2}) r->setAutoExclusive(false);
    // With automatic exclusion off, these two handlers keep the buttons from being on together.
    // Turning one off does not turn the other on, so a click on the checked button goes back to
    // neither, which leaves the bar types alone.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton2->setChecked(false);
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton1->setChecked(false);
    });
}

void TfrmPropArma::FormShow() {
    const DatiVerifica& v = verifica_;
    setWindowTitle(T("0407Armature selez.:") + ElencoNumeri(Elementi));
    const bool tipoB = v.AbilitaArmatureB;
    RadioButton1->setVisible(tipoB);
    RadioButton2->setVisible(tipoB);
    RadioButton1->setText(T("0168Materiale") + " " + QString::fromStdString(v.MaterialeArmatureA.Nome));
    RadioButton2->setText(T("0168Materiale") + " " + QString::fromStdString(v.MaterialeArmatureB.Nome));
    setFixedHeight(tipoB ? 190 : 140);
    const auto x = Comune<double>(Elementi, [&](const ElementoSelezione& e) { return Barra(v, e).X; });
    const auto y = Comune<double>(Elementi, [&](const ElementoSelezione& e) { return Barra(v, e).Y; });
    // Number, diameter and area are compared together as one measure, because a single edit shows
    // all three.
    const auto misura = Comune<MisuraBarra>(Elementi, [&](const ElementoSelezione& e) {
        const Armatura& a = Barra(v, e);
        return MisuraBarra{a.Numero, a.Diametro, a.Area};
    });
    Edit1->setText(x ? Generale(*x) : QString());
    Edit2->setText(y ? Generale(*y) : QString());
    // The braces take area, diameter and number in this order, the reverse of the MisuraBarra
    // built above.
    Edit3->setText(misura ? QString::fromStdString(TestoMisuraBarra({0, 0, misura->Area, misura->Diametro,
                                                                      misura->Numero}))
                          : QString());
    const auto tipo = Comune<int>(Elementi, [](const ElementoSelezione& e) { return e.Tipo; });
    // Type 2 checks the first button and type 4 the second; a mix of the two leaves both off, and
    // Ok then moves no bar to the other list.
    RadioButton1->setChecked(tipo && *tipo == 2);
    RadioButton2->setChecked(tipo && *tipo == 4);
    MostraComune(*CheckBox1, Comune<bool>(Elementi, [&](const ElementoSelezione& e) {
                     return LeggiFlagEtichettaArmatura(v, e.Indice, e.Tipo, 4);
                 }));
    // Cleared at every showing and set again by Button1Click, so a cancelled dialog leaves it
    // false.
    suite::Condivisi().EsitoOK = false;
}

// The edits, the measure and the room in the target list are all checked before the first write,
// so a refusal leaves the bars as they were and the dialog open.
void TfrmPropArma::Button1Click() {
    double x = 0, y = 0;
    if (!LeggiEdit({{Edit1, &x}, {Edit2, &y}})) return;
    std::optional<MisuraBarra> misura;
    if (!Vuoto(*Edit3)) {
        // The current units have to be set before the length factor is read, because
        // LeggiMisuraBarra is given that factor along with the text.
        suite::ImpostaUnitaCorrenti();
        misura = LeggiMisuraBarra(Edit3->text().toStdString(), suite::Impostazioni().FattoriUnita[suite::Lunghezza]);
        if (!misura) {
            Errore(suite::TestoNumerato("0063Input non valido"));
            Edit3->setFocus();
            Edit3->selectAll();
            return;
        }
    }
    DatiVerifica& v = verifica_;
    // FormShow sets the checks even when the buttons are hidden, so visibility is tested too: with
    // the second bar type disabled no bar changes list.
    const bool versoA = RadioButton1->isVisible() && RadioButton1->isChecked();
    const bool versoB = RadioButton2->isVisible() && RadioButton2->isChecked();
    // Bars that would pass the limit of their new type are refused before any change.
    const int entranti = static_cast<int>(std::count_if(Elementi.begin(), Elementi.end(), [&](const ElementoSelezione& e) {
        // Only bars that really change list count; one already of the chosen type takes no new
        // place.
        return (versoA && e.Tipo == 4) || (versoB && e.Tipo == 2);
    }));
    // With a limit of 1000, 998 bars in the target list and 3 entering make 1001, and the whole
    // operation is refused. versoA and versoB are never both true here, so when versoA is false
    // the target is the second list.
    if (entranti > 0 && (versoA ? v.NArmatureA : v.NArmatureB) + entranti > MaxArmature) {
        Errore(suite::TestoNumerato("0202Numero eccessivo di armature") + "\r" + " (" + " max=" + "1000" + " )");
        return;
    }
    // From the highest index down: a bar leaving its type shifts only those after it.
    Selezione ordinata = Elementi;
    // When bars 3 and 7 leave the same list, 7 goes first and 3 is still number 3 at its turn; the
    // other way round, 7 would have become 6 before being reached.
    std::stable_sort(ordinata.begin(), ordinata.end(),
                     [](const ElementoSelezione& a, const ElementoSelezione& b) { return a.Indice > b.Indice; });
    // The element is taken as a copy because its index and type are rewritten below when the bar
    // changes list.
    for (ElementoSelezione e : ordinata) {
        if (e.Tipo != 2 && e.Tipo != 4) continue;
        // Bars are numbered from 1 to the count of their own list; an element outside that range
        // is skipped.
        if (e.Indice < 1 || e.Indice > (e.Tipo == 2 ? v.NArmatureA : v.NArmatureB)) continue;
        Armatura& a = e.Tipo == 2 ? v.ArmatureA[e.Indice] : v.ArmatureB[e.Indice];
        // The values go in before the change of list: once the list has shifted, the reference a
        // may name a different bar.
        if (!Vuoto(*Edit1)) a.X = x;
        if (!Vuoto(*Edit2)) a.Y = y;
        if (misura) {
            a.Numero = misura->Numero;
            a.Diametro = misura->Diametro;
            a.Area = misura->Area;
        }
        if ((versoA && e.Tipo == 4) || (versoB && e.Tipo == 2)) {
            // The result is the bar's number in its new list. A 0 is taken as no move, and the
            // label of that bar is then left alone too.
            const int nuovo = SpostaArmaturaTipo(v, e.Indice, e.Tipo);
            if (nuovo == 0) continue;
            // From here on the element names the bar in its new list, so the visibility below
            // reaches the right label.
            e = {nuovo, e.Tipo == 2 ? 4 : 2};
        }
        // Still grayed means that the labels differed and the user made no choice, so each bar
        // keeps its own visibility.
        if (CheckBox1->checkState() != Qt::PartiallyChecked)
            ScriviVisibilitaEtichettaArmatura(v, e.Indice, e.Tipo, CheckBox1->isChecked());
    }
    suite::Condivisi().EsitoOK = true;
    if (agganci_.SegnalaModifica) agganci_.SegnalaModifica();
    accept();
}

// ------------------------------------------------------------------ vertices

TfrmPropVert::TfrmPropVert(DatiVerifica& verifica, const PreferenzeDORVAN& preferenze, AgganciModifica& agganci,
                           QWidget* parent)
    : DialogoVerifica(verifica, agganci, parent), preferenze_(preferenze) {
    setObjectName("frmPropVert");
    auto* colonna = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    Edit1 = NuovoEdit("Edit1", this);
    Edit2 = NuovoEdit("Edit2", this);
    RigheEtichettaEdit(*griglia, {{NuovaEtichetta("Label1", T("0613Coordinata X"), this), Edit1},
                                  {NuovaEtichetta("Label2", T("0614Coordinata Y"), this), Edit2}});
    colonna->addLayout(griglia);
    PulsantiOkAnnulla(*this, *colonna, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TfrmPropVert::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPropVert::FormShow() {
    const DatiVerifica& v = verifica_;
    setWindowTitle(T("0408Vertici selez.:") + ElencoNumeri(Elementi));
    // Type 6 reads section 2 and any other type section 1. The index is clamped to the range from
    // 0 to MaxVertici, so a stray one cannot read outside it.
    auto coordinata = [&](const ElementoSelezione& e, bool x) {
        if (e.Tipo == 6) return x ? v.XVerticiSez2[std::clamp(e.Indice, 0, MaxVertici)] : v.YVerticiSez2[std::clamp(e.Indice, 0, MaxVertici)];
        return x ? v.XVerticiSez1[std::clamp(e.Indice, 0, MaxVertici)] : v.YVerticiSez1[std::clamp(e.Indice, 0, MaxVertici)];
    };
    const auto x = Comune<double>(Elementi, [&](const ElementoSelezione& e) { return coordinata(e, true); });
    const auto y = Comune<double>(Elementi, [&](const ElementoSelezione& e) { return coordinata(e, false); });
    const int decimali = preferenze_.DecimaliLunghezze;
    Edit1->setText(x ? QString::fromStdString(suite::FormatoFisso(*x, 15, decimali)) : QString());
    Edit2->setText(y ? QString::fromStdString(suite::FormatoFisso(*y, 7, decimali)) : QString());
    suite::Condivisi().EsitoOK = false;
}

void TfrmPropVert::Button1Click() {
    double x = 0, y = 0;
    if (!LeggiEdit({{Edit1, &x}, {Edit2, &y}})) return;
    DatiVerifica& v = verifica_;
    for (const ElementoSelezione& e : Elementi) {
        // The count is 0 for a type that belongs to neither section, so the range test below drops
        // such elements.
        const int n = e.Tipo == 6 ? v.NVerticiSez2 : e.Tipo == 1 ? v.NVerticiSez1 : 0;
        if (e.Indice < 1 || e.Indice > n) continue;
        // Each coordinate is written on its own. With 2.5 in X and Y left blank, all the selected
        // vertices go to X = 2.5 and keep their Y, which aligns them on a vertical line.
        if (!Vuoto(*Edit1)) (e.Tipo == 6 ? v.XVerticiSez2 : v.XVerticiSez1)[e.Indice] = x;
        if (!Vuoto(*Edit2)) (e.Tipo == 6 ? v.YVerticiSez2 : v.YVerticiSez1)[e.Indice] = y;
    }
    suite::Condivisi().EsitoOK = true;
    if (agganci_.SegnalaModifica) agganci_.SegnalaModifica();
    accept();
}

// ------------------------------------------------------------ dimension lines

int TfrmPropQuotNDORVAN::VoceDiTipo(int tipo) {
    // TipiVoci holds the element types in the order of the combo box items, so the position found
    // is the item index.
    for (int i = 0; i < static_cast<int>(TipiVoci.size()); ++i)
        if (TipiVoci[static_cast<std::size_t>(i)] == tipo) return i;
    // setCurrentIndex takes -1 as no item selected, so a type outside the table shows an empty
    // box.
    return -1;
}

TfrmPropQuotNDORVAN::TfrmPropQuotNDORVAN(DatiVerifica& verifica, AgganciModifica& agganci, QWidget* parent)
    : DialogoVerifica(verifica, agganci, parent) {
    setObjectName("frmPropQuotNDORVAN");
    setWindowTitle(T("0000Proprietà quotature"));
    auto* colonna = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    Edit1 = NuovoEdit("Edit1", this);
    Edit2 = NuovoEdit("Edit2", this);
    Edit3 = NuovoEdit("Edit3", this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    // The items must stay in the order of TipiVoci: FormShow turns a type into an item position,
    // and Button1Click turns the position back into a type through the same table.
    for (QComboBox* c : {ComboBox1, ComboBox2})
        for (const char* voce : {"0000vertice sez.1", "0000barra tipo 1", "0000vertice sez.2", "0000barra tipo 3",
                                 "0000baricentro"})
            c->addItem(T(voce));
    griglia->addWidget(NuovaEtichetta("Label1", T("0000Indice elem. 1"), this), 0, 0);
    griglia->addWidget(Edit1, 0, 1);
    griglia->addWidget(ComboBox1, 0, 2);
    griglia->addWidget(NuovaEtichetta("Label2", T("0000Indice elem. 2"), this), 1, 0);
    griglia->addWidget(Edit2, 1, 1);
    griglia->addWidget(ComboBox2, 1, 2);
    griglia->addWidget(NuovaEtichetta("Label3", T("0000Distanza da elem.1"), this), 2, 0);
    griglia->addWidget(Edit3, 2, 1);
    colonna->addLayout(griglia);
    // The order of the three buttons is the stored Direzione: 0 horizontal, 1 vertical, 2
    // parallel. FormShow and Button1Click both rely on it.
    RadioButton1 = new QRadioButton(T("0000orizzontale"), this);
    RadioButton2 = new QRadioButton(T("0000verticale"), this);
    RadioButton3 = new QRadioButton(T("0000parallela"), this);
    int i = 1;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        r->setObjectName(QString("RadioButton%1").arg(i++));
        colonna->addWidget(r);
    }
    PulsantiOkAnnulla(*this, *colonna, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TfrmPropQuotNDORVAN::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPropQuotNDORVAN::FormShow() {
    const DatiVerifica& v = verifica_;
    auto quota = [&](const ElementoSelezione& e) -> const Quotatura& {
        // Clamped to the range from 0 to MaxQuotature, so that an index out of range does not read
        // beyond it.
        return v.Quotature[static_cast<std::size_t>(std::clamp(e.Indice, 0, MaxQuotature))];
    };
    const auto e1 = Comune<int>(Elementi, [&](const ElementoSelezione& e) { return quota(e).Elemento1; });
    const auto e2 = Comune<int>(Elementi, [&](const ElementoSelezione& e) { return quota(e).Elemento2; });
    const auto t1 = Comune<int>(Elementi, [&](const ElementoSelezione& e) { return quota(e).Tipo1; });
    const auto t2 = Comune<int>(Elementi, [&](const ElementoSelezione& e) { return quota(e).Tipo2; });
    const auto dir = Comune<int>(Elementi, [&](const ElementoSelezione& e) { return quota(e).Direzione; });
    const auto off = Comune<double>(Elementi, [&](const ElementoSelezione& e) { return quota(e).Offset; });
    Edit1->setText(e1 ? QString::number(*e1) : QString());
    Edit2->setText(e2 ? QString::number(*e2) : QString());
    ComboBox1->setCurrentIndex(t1 ? VoceDiTipo(*t1) : -1);
    ComboBox2->setCurrentIndex(t2 ? VoceDiTipo(*t2) : -1);
    const std::array<QRadioButton*, 3> radio{RadioButton1, RadioButton2, RadioButton3};
    // Qt does not let the checked button of an exclusive group be unchecked. The exclusion is
    // lifted while the states are set; otherwise lines with different directions would go on
    // showing the button of an earlier showing.
    for (QRadioButton* r : radio) r->setAutoExclusive(false);
    for (int k = 0; k < 3; ++k) radio[static_cast<std::size_t>(k)]->setChecked(dir && *dir == k);
    for (QRadioButton* r : radio) r->setAutoExclusive(true);
    Edit3->setText(off ? Generale(*off) : QString());
}

void TfrmPropQuotNDORVAN::Button1Click() {
    double e1 = 0, e2 = 0, offset = 0;
    if (!LeggiEdit({{Edit1, &e1}, {Edit2, &e2}, {Edit3, &offset}})) return;
    DatiVerifica& v = verifica_;
    // A result of 0 stands for no kind chosen, and the code below then keeps the kind of each
    // line.
    auto tipoScelto = [](const QComboBox* c) {
        const int i = c->currentIndex();
        return i >= 0 && i < static_cast<int>(TipiVoci.size()) ? TipiVoci[static_cast<std::size_t>(i)] : 0;
    };
    const int tipo1 = tipoScelto(ComboBox1), tipo2 = tipoScelto(ComboBox2);
    // A number typed with no kind chosen is checked against each line's own kind.
    auto valido = [&](double numero, int tipo, bool primo) {
        // A chosen kind goes to all the lines, so one check is enough. Without it the number has
        // to suit Tipo1 or Tipo2 of each selected line, and a single failure refuses it for all.
        if (tipo != 0) return ElementoQuotaValido(v, numero, tipo);
        for (const ElementoSelezione& e : Elementi) {
            if (e.Indice < 1 || e.Indice > v.NQuotature) continue;
            const Quotatura& q = v.Quotature[static_cast<std::size_t>(e.Indice)];
            if (!ElementoQuotaValido(v, numero, primo ? q.Tipo1 : q.Tipo2)) return false;
        }
        return true;
    };
    // Both numbers are checked before any line changes. The first one refused gets the focus; a
    // blank edit is passed over, as there is no number to check.
    for (const auto& [edit, numero, tipo, primo] :
         {std::tuple{Edit1, e1, tipo1, true}, std::tuple{Edit2, e2, tipo2, false}}) {
        if (Vuoto(*edit) || valido(numero, tipo, primo)) continue;
        Errore(suite::TestoNumerato("0063Input non valido"));
        edit->setFocus();
        edit->selectAll();
        return;
    }
    const std::array<QRadioButton*, 3> radio{RadioButton1, RadioButton2, RadioButton3};
    for (const ElementoSelezione& e : Elementi) {
        if (e.Indice < 1 || e.Indice > std::min(v.NQuotature, MaxQuotature)) continue;
        Quotatura& q = v.Quotature[static_cast<std::size_t>(e.Indice)];
        if (!Vuoto(*Edit1)) q.Elemento1 = static_cast<int>(e1);
        if (!Vuoto(*Edit2)) q.Elemento2 = static_cast<int>(e2);
        if (tipo1 != 0) q.Tipo1 = tipo1;
        if (tipo2 != 0) q.Tipo2 = tipo2;
        // With no button checked, as for lines of different directions, Direzione is left alone.
        for (int k = 0; k < 3; ++k)
            if (radio[static_cast<std::size_t>(k)]->isChecked()) q.Direzione = k;
        if (!Vuoto(*Edit3)) q.Offset = offset;
    }
    // Set directly, so the data count as unsaved even when no SegnalaModifica hook is given.
    suite::Condivisi().DatiSalvati = false;
    // A host is told of the change as of every other.
    if (agganci_.SegnalaModifica) agganci_.SegnalaModifica();
    accept();
}

// ------------------------------------------------------ dimension direction

TfrmTipoQuota::TfrmTipoQuota(int& tipoQuotaCorrente, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), tipoQuotaCorrente_(tipoQuotaCorrente) {
    setObjectName("frmTipoQuota");
    setWindowTitle(T("0160Scelta quotatura"));
    auto* colonna = new QVBoxLayout(this);
    const char* testi[] = {"0161orizzontale", "0162verticale", "0163parallela"};
    for (int k = 0; k < 3; ++k) {
        // r refers to the slot of the array, so the new button is stored in RadioButton as soon as
        // it is created.
        QRadioButton*& r = RadioButton[static_cast<std::size_t>(k)];
        r = new QRadioButton(T(testi[k]), this);
        r->setObjectName(QString("RadioButton%1").arg(k + 1));
        colonna->addWidget(r);
        // One click makes the choice and ends the dialog. The button is already checked when
        // clicked is emitted, so FormClose, reached through close() and finished, finds it.
        connect(r, &QRadioButton::clicked, this, [this] { close(); });
    }
    connect(this, &QDialog::finished, this, &TfrmTipoQuota::FormClose);
}

void TfrmTipoQuota::showEvent(QShowEvent* event) {
    // FormActivate: no direction chosen yet.
    for (QRadioButton* r : RadioButton) r->setAutoExclusive(false);
    // Unchecking works only while the exclusion is off. Without it, closing the window with no
    // choice would store the direction of the last showing again.
    for (QRadioButton* r : RadioButton) r->setChecked(false);
    for (QRadioButton* r : RadioButton) r->setAutoExclusive(true);
    QDialog::showEvent(event);
}

// A window closed with no choice has no button checked and leaves the current direction as it was.
// Otherwise the position of the button, 0, 1 or 2, is the direction.
void TfrmTipoQuota::FormClose() {
    for (int k = 0; k < 3; ++k)
        if (RadioButton[static_cast<std::size_t>(k)]->isChecked()) tipoQuotaCorrente_ = k;
}

// ------------------------------------------------------------------ labels

TfrmPropEti::TfrmPropEti(DatiVerifica& verifica, AgganciModifica& agganci, QWidget* parent)
    : DialogoVerifica(verifica, agganci, parent) {
    setObjectName("frmPropEti");
    auto* colonna = new QVBoxLayout(this);
    // The boxes are created without text, because their captions depend on the kind of label
    // selected and are set by FormShow.
    for (int k = 0; k < 5; ++k) {
        QCheckBox*& c = CheckBox[static_cast<std::size_t>(k)];
        c = new QCheckBox(this);
        c->setObjectName(QString("CheckBox%1").arg(k + 1));
        colonna->addWidget(c);
    }
    PulsantiOkAnnulla(*this, *colonna, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TfrmPropEti::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPropEti::FormShow() {
    setWindowTitle(" " + T("0164Etichette: ") + ElencoNumeri(Elementi));
    // The position in each of these lists is also the flag number k given to LeggiFlagEtichetta
    // and ScriviFlagEtichetta, so moving a caption would tie it to another flag.
    static constexpr const char* barre[5] = {"0165Numero progressivo armatura", "0166Numero barre e diametro",
                                             "0167Area totale", "0168Materiale", "0169Visibile"};
    static constexpr const char* slu[5] = {"0170Descrizione combinazione", "0171Coefficiente di sicurezza",
                                           "0172Sollecitazione 1", "0173Sollecitazione 2", "0174Sollecitazione 3"};
    static constexpr const char* sezione[5] = {"0175Momento inerzia rispetto asse baric. orizz. Jx",
                                               "0176Momento inerzia rispetto asse baric. vert. Jy",
                                               "0177Area sezione", "0178Coordinate baricentro", "0169Visibile"};
    // The captions follow the first element, so the selection is expected to hold labels of one
    // kind. An empty selection falls back to 10, which gets the bar captions, as does any type
    // other than 11 and 15.
    const int tipo = Elementi.empty() ? 10 : Elementi.front().Tipo;
    const char* const* testi = tipo == 11 ? slu : tipo == 15 ? sezione : barre;
    for (int k = 0; k < 5; ++k) {
        QCheckBox& c = *CheckBox[static_cast<std::size_t>(k)];
        c.setText(T(testi[k]));
        // Each flag is read with the element's own type, not with the one that chose the captions.
        // An empty selection has no shared value, so all five boxes come out grayed.
        MostraComune(c, Comune<bool>(Elementi, [&](const ElementoSelezione& e) {
                         return LeggiFlagEtichetta(verifica_, e.Indice, e.Tipo, k);
                     }));
    }
    suite::Condivisi().EsitoOK = false;
}

void TfrmPropEti::Button1Click() {
    bool cambiato = false;
    for (const ElementoSelezione& e : Elementi)
        for (int k = 0; k < 5; ++k) {
            const Qt::CheckState stato = CheckBox[static_cast<std::size_t>(k)]->checkState();
            // A grayed box says nothing about the flag, so each label keeps its own.
            if (stato == Qt::PartiallyChecked) continue;
            const bool valore = stato == Qt::Checked;
            // The old flag is read before the write that follows; the other way round the
            // comparison would look at the value just written. After the first difference the
            // reading stops, but the writing goes on.
            cambiato = cambiato || LeggiFlagEtichetta(verifica_, e.Indice, e.Tipo, k) != valore;
            ScriviFlagEtichetta(verifica_, e.Indice, e.Tipo, k, valore);
        }
    // True even when no flag changed: this reports that Ok was pressed, while cambiato decides
    // whether there is something to save.
    suite::Condivisi().EsitoOK = true;
    // The check file keeps the labels: a change must be saved like any other.
    if (cambiato && agganci_.SegnalaModifica) agganci_.SegnalaModifica();
    accept();
}

}  // namespace dorvan
