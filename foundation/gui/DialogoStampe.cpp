/*
 * Runs the commands of a report-options dialog around steps that the derived form supplies.
 * Preview, word processor and export each call MemorizzaScelte first and go on only if it left the
 * shared Condivisi().EsitoOK true, so a form must set that flag on every path. The form then shows
 * or writes the report, and the result decides whether the dialog closes. The desktop's dialogs
 * and programs are reached through replaceable function members, which the constructor fills with
 * the standard ones.
 */
#include "foundation/gui/DialogoStampe.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include <utility>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/DestinazioniRelazione.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/TestoQt.h"

namespace suite {

DialogoStampe::DialogoStampe(QWidget* parent, const char* filtroRTF, std::string fileWordProcessor,
                             DopoBozzaFallita dopo)
    : QDialog(parent), fileWordProcessor_(std::move(fileWordProcessor)), dopoBozzaFallita_(dopo) {
    // The lambda keeps the filtroRTF pointer, not a copy of the text, so the string must outlive
    // the dialog, as a literal does. The text is looked up each time the export name is asked for.
    ChiediNomeFile = [this, filtroRTF](const std::string& proposto) {
        return ChiediFileRelazioneRTF(this, TestoNumerato(filtroRTF), proposto);
    };
    CartellaDocumenti = CartellaDocumentiUtente;
    ApriDocumento = ApriDocumentoDesktop;
    ScegliFont = [this](const QFont& iniziale) { return ScegliFontStandard(iniziale, this); };
}

QString DialogoStampe::T(const char* letterale) { return suite::T(letterale); }

void DialogoStampe::CreaPulsanti() {
    const auto pulsante = [this](const char* nome, void (DialogoStampe::*comando)()) {
        auto* b = new QPushButton(this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, comando] { (this->*comando)(); });
        return b;
    };
    Button1 = pulsante("Button1", &DialogoStampe::Button1Click);
    Button2 = pulsante("Button2", &DialogoStampe::Button2Click);
    Button3 = pulsante("Button3", &DialogoStampe::Button3Click);
    Button4 = pulsante("Button4", &DialogoStampe::Button4Click);
}

void DialogoStampe::Button1Click() {
    MemorizzaScelte();
    if (!Condivisi().EsitoOK) return;
    // A preview that fails under Resta skips accept(), but the choices stored above stay stored.
    if (MostraBozza() || dopoBozzaFallita_ == DopoBozzaFallita::Chiude) accept();
}

void DialogoStampe::Button2Click() {
    MemorizzaScelte();
    if (!Condivisi().EsitoOK) return;
    // The folder and the name are simply joined, so the folder must end with its separator; with
    // no CartellaDocumenti the bare file name is used.
    const std::string nome = (CartellaDocumenti ? CartellaDocumenti() : std::string()) + fileWordProcessor_;
    if (!ScriviRelazione(nome)) return;
    // The report is there even when no program opens it: the user must learn where.
    if (ApriDocumento && !ApriDocumento(nome))
        Messaggi().Messaggio(
            IconaMessaggio::Avviso,
            TestoNumerato("0000Nessun programma ha potuto aprire la relazione, che è stata scritta in:") + "\n" + nome,
            PulsanteOK, PulsanteOK);
    accept();
}

void DialogoStampe::Button3Click() {
    MemorizzaScelte();
    if (!Condivisi().EsitoOK) return;
    // This is a reference into the form's own data: assigning to it below changes the name
    // proposed next time. A cancelled dialog or a failed write leaves the old name.
    std::string& proposto = FileEsportato();
    const std::string nome = ChiediNomeFile ? ChiediNomeFile(proposto) : std::string();
    if (nome.empty()) return;
    if (ScriviRelazione(nome)) proposto = nome;
}

void DialogoStampe::Button4Click() { reject(); }

void DialogoStampe::PreparaPannelloFont(QLabel& pannello) {
    pannelloFont_ = &pannello;
    pannello.setAutoFillBackground(true);
    pannello.setAlignment(Qt::AlignCenter);
    pannello.setFrameShape(QFrame::Panel);
    pannello.setFrameShadow(QFrame::Sunken);
    pannello.setCursor(Qt::PointingHandCursor);
    pannello.installEventFilter(this);
}

void DialogoStampe::ImpostaFontPannello(const QFont& font, int colore) {
    colorePannello_ = colore;
    // The colour is stored even before a panel exists, but the font is kept only by the panel, so
    // call PreparaPannelloFont first.
    if (pannelloFont_) MostraFontPannello(*pannelloFont_, font, colore);
}

void DialogoStampe::ScegliFontPannello() {
    if (!pannelloFont_ || !ScegliFont) return;
    const std::optional<QFont> scelto = ScegliFont(pannelloFont_->font());
    if (!scelto) return;
    ImpostaFontPannello(*scelto, colorePannello_);
}

void DialogoStampe::showEvent(QShowEvent* event) {
    // The controls are filled before the base class handles the event, and again at each later
    // show event.
    FormShow();
    QDialog::showEvent(event);
}

bool DialogoStampe::eventFilter(QObject* oggetto, QEvent* evento) {
    if (pannelloFont_ && oggetto == pannelloFont_ && evento->type() == QEvent::MouseButtonRelease) {
        ScegliFontPannello();
        // Returning true ends the release here, so the label does not handle it too.
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

}  // namespace suite
