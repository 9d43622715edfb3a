/*
 * Shows the general data of the project in a modal dialog and writes them back when it is
 * confirmed. FormShow copies the project into the controls at each showing, refilling the lists
 * from the names held in the program state, and Button1Click copies the controls back. Nothing
 * reaches the project in between, so leaving without OK changes nothing. Each list index needs its
 * own translation to the stored value, and the two methods must apply the same one in opposite
 * directions.
 */
#include "kolv/dialogs/DatiGenKOLV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/TestoQt.h"

namespace kolv {
namespace {

/// The phase-2 instants in the order of their list.
constexpr int IstantiFase2[3] = {5, 7, 6};

using suite::Q;

}  // namespace

// Builds the controls once at fixed positions; the lists stay empty until FormShow fills them.
// ComboBox1 is connected last, so no handler runs while the other controls are still being made.
TfrmDatiGenKOLV::TfrmDatiGenKOLV(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(" " + Testo("0211Dati generali"));
    auto etichetta = [this](const char* testo, int y) {
        auto* l = new QLabel(Testo(testo), this);
        l->setGeometry(12, y, 150, 22);
        return l;
    };
    auto edit = [this](int y) {
        auto* e = new QLineEdit(this);
        e->setGeometry(166, y, 330, 22);
        return e;
    };
    Label1 = etichetta("0212Committente", 12);
    Edit1 = edit(12);
    Label2 = etichetta("0213Lavoro", 40);
    Edit2 = edit(40);
    Label3 = etichetta("0214Opera", 68);
    Edit3 = edit(68);
    Label4 = etichetta("0215Normativa", 104);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setGeometry(166, 104, 330, 22);
    ComboBox1->setMaxVisibleItems(3);
    CheckBox4 = new QCheckBox(Testo("0216Specifica RFI IFS002A per cavalcaferrovia"), this);
    CheckBox4->setGeometry(166, 130, 330, 22);

    GroupBox1 = new QGroupBox(Testo("0217Inserimento sollecitazioni"), this);
    GroupBox1->setGeometry(12, 160, 484, 74);
    RadioButton1 = new QRadioButton(Testo("0218per condizioni elementari") + " (Sk)", GroupBox1);
    RadioButton1->setGeometry(12, 22, 400, 22);
    RadioButton2 = new QRadioButton(Testo("0219azioni già combinate") + " (Sd)", GroupBox1);
    RadioButton2->setGeometry(12, 46, 400, 22);
    CheckBox1 = new QCheckBox(Testo("0220Calcolare sollecitazioni per cambio appoggi"), this);
    CheckBox1->setGeometry(12, 240, 484, 22);
    // The shared helper makes labels 150 pixels wide; this text gets 250, ending at 262, just
    // before the edit at 266.
    Label8 = etichetta("0000passo punti di calcolo", 268);
    Label8->setFixedWidth(250);
    Edit4 = new QLineEdit(this);
    Edit4->setGeometry(266, 268, 100, 22);

    GroupBox4 = new QGroupBox(Testo("0221Visualizzazione modelli di calcolo"), this);
    GroupBox4->setGeometry(12, 300, 484, 104);
    // Makes one label and list pair inside GroupBox4. The list is returned through the reference,
    // so the member passed in is set by the call itself.
    auto riga = [this](const char* testo, int y, QComboBox*& combo) {
        auto* l = new QLabel(Testo(testo), GroupBox4);
        l->setGeometry(12, y, 200, 22);
        combo = new QComboBox(GroupBox4);
        combo->setGeometry(216, y, 256, 22);
        return l;
    };
    Label5 = riga("0222Istante da visualizzare per fase 1", 20, ComboBox2);
    Label6 = riga("0223Istante da visualizzare per fase 2", 46, ComboBox4);
    Label7 = riga("0224Prefabbricato", 72, ComboBox3);

    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    Button1->setGeometry(166, 416, 80, 26);
    Button2->setGeometry(262, 416, 80, 26);
    setFixedSize(508, 452);
    // The buttons were made first: Tab reaches them after the fields.
    setTabOrder(ComboBox3, Button1);
    setTabOrder(Button1, Button2);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Click(); });
}

// Runs on every change of the design code and once directly from FormShow. Disabling CheckBox4
// does not clear its mark, and Button1Click stores that mark whether or not the box is enabled.
void TfrmDatiGenKOLV::ComboBox1Click() {
    // The railway rules go only with the 2008 code.
    CheckBox4->setEnabled(ComboBox1->currentIndex() == 0);
    ComboBox1->setToolTip(ComboBox1->currentText());
}

// Rebuilds every list before selecting in it, because the dialog object is reused and both the
// names and the number of beams may have changed since the last showing.
void TfrmDatiGenKOLV::FormShow() {
    const ProgettoKOLV& p = programma_.progetto;
    const StatoKOLV& s = programma_.stato;
    Edit1->setText(Q(p.TitoliLavoro[1]));
    Edit2->setText(Q(p.TitoliLavoro[2]));
    Edit3->setText(Q(p.TitoliLavoro[3]));
    ComboBox1->clear();
    for (int k = 1; k <= 3; ++k) ComboBox1->addItem(Q(s.NomiNormative[static_cast<std::size_t>(k)]));
    // Codes 1 and 2 select items 0 and 1, any other value the third item. A stored 0 therefore
    // shows item 2 and becomes 3 when the dialog is confirmed.
    ComboBox1->setCurrentIndex(p.Normativa == 1 || p.Normativa == 2 ? p.Normativa - 1 : 2);
    // Called directly so that the check box and tooltip are right even when the selection above
    // leaves the index unchanged and emits no signal.
    ComboBox1Click();
    // The flag is inverted here and inverted again in Button1Click; the two lines must be changed
    // together, or each OK would flip the stored value.
    CheckBox4->setChecked(!p.SpecificaRFI);
    CheckBox4->setToolTip(Q(s.NomiNormative[4]));
    // The input mode is shown only: it cannot be changed here.
    RadioButton1->setChecked(p.ModoInputSoll == 1);
    RadioButton2->setChecked(p.ModoInputSoll == 0);
    if (p.ModoInputSoll != 0 && p.ModoInputSoll != 1) {
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
        // lifted while this one is cleared.
        RadioButton1->setAutoExclusive(false);
        RadioButton1->setChecked(false);
        RadioButton1->setAutoExclusive(true);
    }
    RadioButton1->setEnabled(false);
    RadioButton2->setEnabled(false);
    CheckBox1->setChecked(p.SollecitazioniCambioAppoggi);
    Edit4->setText(TestoReale(p.PassoPuntiCalcolo));

    // Instant i is named by NomiIstanti[i + 1].
    ComboBox2->clear();
    for (int i = 0; i <= 4; ++i) ComboBox2->addItem(Q(s.NomiIstanti[static_cast<std::size_t>(i + 1)]));
    ComboBox4->clear();
    // The list position is not the instant number: items 0, 1, 2 stand for instants 5, 7, 6, named
    // by entries 6, 8 and 7.
    for (int i : IstantiFase2) ComboBox4->addItem(Q(s.NomiIstanti[static_cast<std::size_t>(i + 1)]));
    ComboBox3->clear();
    // The clamp keeps the loop within beams 1..MaxPref whatever count is stored; with no beams the
    // list stays empty.
    for (int n = 1; n <= std::clamp(p.NPref, 0, MaxPref); ++n)
        ComboBox3->addItem(Testo("0225pref.") + QString::number(n) + " " + Q(p.NomePref[static_cast<std::size_t>(n)]));
    // Instants 0..4 are also the list positions. Anything else leaves the list without a
    // selection, which Button1Click takes as "keep the stored value".
    ComboBox2->setCurrentIndex(p.IstanteFase1Visualizzato >= 0 && p.IstanteFase1Visualizzato <= 4 ? p.IstanteFase1Visualizzato : -1);
    const int* fase2 = std::find(std::begin(IstantiFase2), std::end(IstantiFase2), p.IstanteFase2Visualizzato);
    // Instant 7 is found at position 1 and selects item 1; an instant outside the table selects
    // nothing.
    ComboBox4->setCurrentIndex(fase2 == std::end(IstantiFase2) ? -1 : static_cast<int>(fase2 - std::begin(IstantiFase2)));
    // Beams count from 1 and items from 0. With two beams and a stored beam 3, 2 < 2 fails and
    // nothing is selected.
    ComboBox3->setCurrentIndex(p.PrefVisualizzato - 1 < ComboBox3->count() ? p.PrefVisualizzato - 1 : -1);
    // The dialog is made once: without this it would open wherever the
    // focus was when it last closed.
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

// The only field that can be rejected is read first, so a bad step returns before any part of the
// project has been touched and the dialog stays open.
void TfrmDatiGenKOLV::Button1Click() {
    double passo = 0;
    if (!suite::LeggiRealeControllo(*Edit4, passo)) return;
    ProgettoKOLV& p = programma_.progetto;
    p.TitoliLavoro[1] = Edit1->text().toStdString();
    p.TitoliLavoro[2] = Edit2->text().toStdString();
    p.TitoliLavoro[3] = Edit3->text().toStdString();
    p.Normativa = ComboBox1->currentIndex() + 1;
    p.SpecificaRFI = !CheckBox4->isChecked();
    // Both buttons are disabled, so these lines write back the mode that was shown; with neither
    // checked the stored mode stays as it is.
    if (RadioButton1->isChecked()) p.ModoInputSoll = 1;
    if (RadioButton2->isChecked()) p.ModoInputSoll = 0;
    p.SollecitazioniCambioAppoggi = CheckBox1->isChecked();
    p.PassoPuntiCalcolo = passo;
    // A list with nothing chosen keeps what was stored.
    if (ComboBox2->currentIndex() >= 0) p.IstanteFase1Visualizzato = ComboBox2->currentIndex();
    // Goes back through the same table as FormShow: item 1 is stored as instant 7, not as 1.
    if (ComboBox4->currentIndex() >= 0) p.IstanteFase2Visualizzato = IstantiFase2[ComboBox4->currentIndex()];
    if (ComboBox3->currentIndex() >= 0) p.PrefVisualizzato = ComboBox3->currentIndex() + 1;
    Conferma();
}

}  // namespace kolv
