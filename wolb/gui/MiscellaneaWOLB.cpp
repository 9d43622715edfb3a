/*
 * Edits the program's preferences through a reference to an OpzioniWOLB object. Showing the dialog
 * copies the settings into the controls, and OK copies them back. The two scale sliders work
 * differently: moving either one writes both scales at once and runs Ridisegna, so the drawings
 * preview the change. Accepting and rejecting both pass through done, which puts back the scales
 * saved at show unless the result is Accepted.
 */
#include "wolb/gui/MiscellaneaWOLB.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/TestoQt.h"
#include "wolb/core/DatiPiastra.h"
#include "wolb/gui/FormeWOLB.h"

namespace wolb {

namespace {

using suite::T;

}  // namespace

// The settings are kept by reference, so they must outlive the dialog. Only the controls are built
// here; their values are loaded at show.
TfrmMiscellaneaWOLB::TfrmMiscellaneaWOLB(OpzioniWOLB& opzioni, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), o_(opzioni) {
    setObjectName("frmMiscellaneaWOLB");
    setWindowTitle(QStringLiteral(" ") + T("0092Preferenze"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    // Every tab shows its whole caption: the form is as wide as the tabs need.
    PageControl1->setUsesScrollButtons(false);
    layout->addWidget(PageControl1);

    auto* tab1 = new QWidget;
    auto* l1 = new QVBoxLayout(tab1);
    auto* g1 = new QGroupBox(T("0096Bottoniera superiore"), tab1);
    auto* lg1 = new QVBoxLayout(g1);
    CheckBox1 = new QCheckBox(T("0098Bottoni per zoom"), g1);
    CheckBox2 = new QCheckBox(T("0099Casella snap"), g1);
    CheckBox3 = new QCheckBox(T("0100Casella e cursore mirino"), g1);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) lg1->addWidget(c);
    l1->addWidget(g1);
    // Creates one slider and stores it in the member pointer passed by reference. Its unit is a
    // hundredth of a scale: 20 to 200 stands for 0.20 to 2.00, and one step changes the scale by
    // 0.10.
    auto traccia = [&](const char* testo, QSlider*& barra) {
        l1->addWidget(new QLabel(T(testo), tab1));
        barra = new QSlider(Qt::Horizontal, tab1);
        barra->setRange(20, 200);
        barra->setSingleStep(10);
        barra->setPageStep(10);
        l1->addWidget(barra);
        // Connected after setRange, which moves a new slider from 0 to 20 and emits valueChanged.
        // With the connection already made, the first slider could reach TrackBarChange before
        // TrackBar2 points to anything.
        connect(barra, &QSlider::valueChanged, this, [this] { TrackBarChange(); });
    };
    traccia("0114Scalatura grafica simboli", TrackBar1);
    traccia("0115Scalatura grafica carichi", TrackBar2);
    PageControl1->addTab(tab1, T("0093Gestione input"));

    auto* tab2 = new QWidget;
    auto* l2 = new QVBoxLayout(tab2);
    auto* g2 = new QGroupBox(T("0097Formato numeri"), tab2);
    auto* lg2 = new QVBoxLayout(g2);
    auto decimali = [&](const char* testo, QSpinBox*& spin) {
        auto* riga = new QHBoxLayout;
        auto* etichetta = new QLabel(g2);
        // The label is created before its text because RiempiPuntini needs its font metrics. The
        // same 250 is then its fixed width, so the spin boxes line up in a column.
        etichetta->setText(suite::RiempiPuntini(T(testo), 250, etichetta->fontMetrics()));
        etichetta->setFixedWidth(250);
        spin = new QSpinBox(g2);
        spin->setRange(0, 6);
        riga->addWidget(etichetta);
        riga->addWidget(spin);
        lg2->addLayout(riga);
    };
    decimali("0101n. decimali per lunghezze", SpinEdit1);
    decimali("0102n. decimali per forze e momenti", SpinEdit2);
    decimali("0103n. decimali per angoli", SpinEdit3);
    decimali("0104n. decimali per pressioni", SpinEdit4);
    decimali("0105n. decimali per spostamenti", SpinEdit5);
    decimali("0106n. decimali per carichi lineari", SpinEdit6);
    l2->addWidget(g2);
    CheckBox4 = new QCheckBox(T("0107Bozza output automatica"), tab2);
    l2->addWidget(CheckBox4);
    PageControl1->addTab(tab2, T("0094Gestione output"));

    auto* tab3 = new QWidget;
    auto* l3 = new QVBoxLayout(tab3);
    auto* g3 = new QGroupBox(T("0109Didascalie in grafici"), tab3);
    auto* lg3 = new QVBoxLayout(g3);
    // The numbers run backwards down this group: 8, 7, 6. FormShow and Button1Click must keep the
    // same pairing with the options.
    CheckBox8 = new QCheckBox(T("0110Titoli"), g3);
    CheckBox7 = new QCheckBox(T("0111Nome file"), g3);
    CheckBox6 = new QCheckBox(T("0112Data e ora"), g3);
    for (QCheckBox* c : {CheckBox8, CheckBox7, CheckBox6}) lg3->addWidget(c);
    l3->addWidget(g3);
    CheckBox9 = new QCheckBox(T("0113Stampante b/n"), tab3);
    l3->addWidget(CheckBox9);
    PageControl1->addTab(tab3, T("0095Stampe grafici"));

    PulsantiOkAnnulla(*this, *layout, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The window follows the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmMiscellaneaWOLB::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmMiscellaneaWOLB::FormShow() {
    CheckBox1->setChecked(o_.BottoniZoom);
    CheckBox2->setChecked(o_.CasellaSnap);
    CheckBox3->setChecked(o_.Mirino);
    CheckBox4->setChecked(o_.BozzaAutomatica);
    CheckBox8->setChecked(o_.DidascaliaTitoli);
    CheckBox7->setChecked(o_.DidascaliaNomeFile);
    CheckBox6->setChecked(o_.DidascaliaDataOra);
    CheckBox9->setChecked(o_.StampanteBiancoNero);
    SpinEdit1->setValue(o_.Decimali[DecLunghezze]);
    SpinEdit2->setValue(o_.Decimali[DecForze]);
    SpinEdit3->setValue(o_.Decimali[DecAngoli]);
    SpinEdit4->setValue(o_.Decimali[DecPressioni]);
    SpinEdit5->setValue(o_.Decimali[DecSpostamenti]);
    SpinEdit6->setValue(o_.Decimali[DecCarichiLineari]);
    suite::StatoCondiviso& c = suite::Condivisi();
    // setValue emits valueChanged, and TrackBarChange reads both sliders. Without this guard,
    // setting the first would overwrite ScalaCarichi with the second slider's old position before
    // that scale had been loaded.
    c.GestoriAttivi = false;
    // Rounded, not truncated: 1.15 * 100 is slightly below 115 in floating point, and a plain cast
    // would show 114.
    TrackBar1->setValue(static_cast<int>(std::lround(o_.ScalaSimboli * 100)));
    TrackBar2->setValue(static_cast<int>(std::lround(o_.ScalaCarichi * 100)));
    c.GestoriAttivi = true;
    scalaSimboliSalvata_ = o_.ScalaSimboli;
    scalaCarichiSalvata_ = o_.ScalaCarichi;
    anteprima_ = false;
    // Cleared at each show, so a dialog closed without OK does not report the success of an
    // earlier one.
    OperazioneRiuscita() = false;
}

void TfrmMiscellaneaWOLB::TrackBarChange() {
    if (!suite::Condivisi().GestoriAttivi) return;
    // The settings hold the previewed scales until the dialog closes, so every
    // repaint meanwhile draws with them; closing without OK restores them.
    o_.ScalaSimboli = TrackBar1->value() / 100.0;
    o_.ScalaCarichi = TrackBar2->value() / 100.0;
    anteprima_ = true;
    if (Ridisegna) Ridisegna();
}

void TfrmMiscellaneaWOLB::Button1Click() {
    o_.BottoniZoom = CheckBox1->isChecked();
    o_.CasellaSnap = CheckBox2->isChecked();
    o_.Mirino = CheckBox3->isChecked();
    o_.BozzaAutomatica = CheckBox4->isChecked();
    o_.DidascaliaTitoli = CheckBox8->isChecked();
    o_.DidascaliaNomeFile = CheckBox7->isChecked();
    o_.DidascaliaDataOra = CheckBox6->isChecked();
    o_.StampanteBiancoNero = CheckBox9->isChecked();
    o_.Decimali[DecLunghezze] = SpinEdit1->value();
    o_.Decimali[DecForze] = SpinEdit2->value();
    o_.Decimali[DecAngoli] = SpinEdit3->value();
    o_.Decimali[DecPressioni] = SpinEdit4->value();
    o_.Decimali[DecSpostamenti] = SpinEdit5->value();
    o_.Decimali[DecCarichiLineari] = SpinEdit6->value();
    // Written even when no slider was moved, so a scale takes the nearest value the slider can
    // show: 1.234 is stored as 1.23.
    o_.ScalaSimboli = TrackBar1->value() / 100.0;
    o_.ScalaCarichi = TrackBar2->value() / 100.0;
    OperazioneRiuscita() = true;
    accept();
}

// The flag limits the restore and its repaint to dialogs where a slider really moved. It is
// cleared on both outcomes, after the test that needs it.
void TfrmMiscellaneaWOLB::done(int esito) {
    if (anteprima_ && esito != QDialog::Accepted) {
        o_.ScalaSimboli = scalaSimboliSalvata_;
        o_.ScalaCarichi = scalaCarichiSalvata_;
        if (Ridisegna) Ridisegna();
    }
    anteprima_ = false;
    QDialog::done(esito);
}

}  // namespace wolb
