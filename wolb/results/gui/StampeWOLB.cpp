/*
 * Fills the chapter dialog from the project and, at the button, writes the report to disk and
 * loads that same file into the preview window. The project's CapitoliRelazione array is the
 * shared state: showing the dialog copies it into the boxes, and the button copies the boxes back
 * before the report is written. The dialog closes only after the writing and the loading have both
 * succeeded.
 */
#include "wolb/results/gui/StampeWOLB.h"

#include <QCheckBox>
#include <QPushButton>
#include <exception>

#include "foundation/Testi.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/DataOraSistema.h"
#include "foundation/gui/RtfReader.h"
#include "foundation/gui/TestoQt.h"

namespace wolb {
namespace {

using suite::T;

// The order is binding: caption i labels box i, which is stored in CapitoliRelazione[i + 1]. The
// entry at index 3, for example, labels CheckBox4 and switches element 4.
constexpr std::array<const char*, 8> Capitoli = {
    "0000Dati generali",
    "0000Geometria",
    "0000Spostamenti",
    "0000Reazioni dei vincoli",
    "0000Componenti di sollecitazione nei punti di integrazione",
    "0000Sollecitazioni principali nei punti di integrazione",
    "0000Componenti di sollecitazione mediate nei nodi",
    "0000Sollecitazioni principali mediate nei nodi",
};

}  // namespace

std::string NomeRelazioneWLB(const ProgrammaWOLB& programma) {
    return programma.opzioni.CartellaProgetto + "REL1WLB.RTF";
}

bool ScriviRelazioneBozza(const ProgrammaWOLB& programma, const RisultatiVOMA& risultati,
                          const std::string& nomeFile, suite::TfrmBozza& bozza,
                          const ContestoRelazioneWLB& contesto) {
    // The print date as the desktop writes dates, as in the suite's other reports.
    ContestoRelazioneWLB c = contesto;
    // Only empty fields are filled, so a caller can impose its own date or time.
    if (c.Data.empty()) c.Data = suite::DataSistema();
    if (c.Ora.empty()) c.Ora = suite::OraSistema();
    suite::ReportChapters capitoli;
    // The tree is emptied before writing, so it holds no entries of the previous report meanwhile;
    // the second call shows the chapters collected by the writer.
    bozza.ShowChapters(capitoli);
    const bool scritta = ScriviRelazioneWLB(programma, risultati, nomeFile, capitoli, c);
    bozza.ShowChapters(capitoli);
    return scritta;
}

TfrmStampeWOLB::TfrmStampeWOLB(ProgrammaWOLB& programma, const RisultatiVOMA& risultati,
                               QPointer<suite::TfrmBozza>& bozza, QWidget* parent)
    : QDialog(parent), programma_(programma), risultati_(risultati), bozza_(bozza) {
    setFixedSize(374, 296);
    for (int i = 0; i < 8; ++i) {
        CheckBox[std::size_t(i)] = new QCheckBox(this);
        CheckBox[std::size_t(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        CheckBox[std::size_t(i)]->setGeometry(8, 16 + 20 * i, 220, 17);
    }
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(65, 212, 80, 25);
    connect(Button1, &QPushButton::clicked, this, &TfrmStampeWOLB::Button1Click);
    // Has to follow the creation of the widgets, since it sets texts on all of them. The ticks
    // come later, at each show.
    FormCreate();
}

void TfrmStampeWOLB::FormCreate() {
    setWindowTitle(QStringLiteral(" ") + T("0000Stampe"));
    Button1->setText(T("0000Bozza"));
    for (std::size_t i = 0; i < 8; ++i) CheckBox[i]->setText(T(Capitoli[i]));
    // The long captions run past the 220-pixel boxes; the form has room for them.
    for (QCheckBox* c : CheckBox) c->resize(std::max(220, c->sizeHint().width()), 17);
}

void TfrmStampeWOLB::FormShow() {
    for (std::size_t i = 0; i < 8; ++i) CheckBox[i]->setChecked(programma_.progetto.CapitoliRelazione[i + 1]);
}

void TfrmStampeWOLB::showEvent(QShowEvent* event) {
    // Loaded before the base class handles the event, so the dialog appears with the project's
    // current choices.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmStampeWOLB::LeggiSceltaCapitoli() {
    for (std::size_t i = 0; i < 8; ++i) programma_.progetto.CapitoliRelazione[i + 1] = CheckBox[i]->isChecked();
}

void TfrmStampeWOLB::Button1Click() {
    LeggiSceltaCapitoli();
    // The choices are already stored here, so they are kept even without a preview. The QPointer
    // turns null when its window is destroyed, and being held by reference it follows the owner's
    // pointer.
    if (!bozza_) return;
    const std::string nome = NomeRelazioneWLB(programma_);
    if (!ScriviRelazioneBozza(programma_, risultati_, nome, *bozza_)) return;
    // A report that cannot be shown leaves the preview closed and the dialog open.
    if (!suite::CaricaOChiudi(*bozza_, [&] { suite::CaricaTestoRTF(*bozza_->RichEdit1, nome); })) return;
    bozza_->show();
    accept();
}

}  // namespace wolb
