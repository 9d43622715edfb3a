#include "kolv/linked/CollegamentoKOLV.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "kolv/geometry/ControllaAppoggi.h"

namespace kolv {

CollegamentoKOLV::CollegamentoKOLV(ProgrammaKOLV& programma, QObject* parent)
    : QObject(parent), programma_(programma) {}

CollegamentoKOLV::~CollegamentoKOLV() = default;

void CollegamentoKOLV::Collega(QWidget* finestra) {
    if (finestra_) finestra_->removeEventFilter(this);
    finestra_ = finestra;
    if (finestra_) finestra_->installEventFilter(this);
    // A command may have come before the window was attached.
    Pianifica();
}

bool CollegamentoKOLV::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == finestra_ && evento->type() == QEvent::Paint) Pianifica();
    return QObject::eventFilter(oggetto, evento);
}

void CollegamentoKOLV::Pianifica() {
    if (pianificato_) return;
    pianificato_ = true;
    QTimer::singleShot(0, this, [this] {
        pianificato_ = false;
        Esamina();
    });
}

void CollegamentoKOLV::Esamina() {
    if (!finestra_) return;
    // A command showing a message box runs the event loop, where the next
    // paint arrives: that one is taken when this command is done.
    if (inCorso_) {
        ancora_ = true;
        return;
    }
    inCorso_ = true;
    do {
        ancora_ = false;
        PollHostCommand(programma_, *this);
    } while (ancora_ && finestra_);
    inCorso_ = false;
}

bool CollegamentoKOLV::AvvioCollegato() {
    if (!StartLinked(programma_, *this)) return false;
    controlloHost_ = new QTimer(this);
    connect(controlloHost_, &QTimer::timeout, this, &CollegamentoKOLV::ControllaHost);
    controlloHost_->start(IntervalloControlloHostMs);
    return true;
}

void CollegamentoKOLV::ControllaHost() {
    const StatoKOLV& s = programma_.stato;
    if (!s.ModoCollegato || terminato_) {
        controlloHost_->stop();  // detached: an ordinary program from now on
        return;
    }
    // A host that is busy or stopped is still there: only one whose program
    // ended or whose window closed is gone.
    if (platform::IsWindowAlive(s.FinestraOspite)) {
        assenzeHost_ = 0;
        if (paintInAttesa_ != 0 && platform::PostPaintMessage(paintInAttesa_, AttesaPaintRipetutoMs)) paintInAttesa_ = 0;
        return;
    }
    if (++assenzeHost_ < 2) return;
    controlloHost_->stop();
    HostAssente(programma_, *this);
}

EsitoPrenotazione CollegamentoKOLV::PrenotaCollegamento(const std::string& comando) {
    prenotazione_ = std::make_unique<platform::ClaimedName>(QString::fromStdString(comando));
    switch (prenotazione_->state()) {
        case platform::ClaimedName::State::Held: return EsitoPrenotazione::Preso;
        case platform::ClaimedName::State::Taken: return EsitoPrenotazione::Occupato;
        case platform::ClaimedName::State::Unavailable: break;
    }
    return EsitoPrenotazione::Impossibile;
}

bool CollegamentoKOLV::FinestraEsiste(long long finestra) { return platform::IsWindowAlive(finestra); }

bool CollegamentoKOLV::InviaPaint(long long finestra) {
    // A paint for a host that takes no messages now waits for it, as a
    // posted message waits in a busy window's queue: the host checks send it
    // again until it is taken. Only a window that is gone refuses it.
    if (paintInAttesa_ == finestra) return platform::IsWindowAlive(finestra);
    if (platform::PostPaintMessage(finestra)) return true;
    if (!platform::IsWindowAlive(finestra)) return false;
    paintInAttesa_ = finestra;
    return true;
}

void CollegamentoKOLV::Termina() {
    // The socket goes with the handle, so no stale socket is left behind.
    handle_.reset();
    terminato_ = true;
    if (Halt) {
        Halt();
    } else {
        // A halt from inside an event handler: the application and its
        // windows are still alive, so no destructor may run now.
        std::fflush(nullptr);
        std::_Exit(1);
    }
}

bool CollegamentoKOLV::LeggiProgettoJWX(const std::string& nomeFile) { return LeggiJWX && LeggiJWX(nomeFile); }

bool CollegamentoKOLV::ScriviProgettoKQV(const std::string& nomeFile) { return ScriviKQV && ScriviKQV(nomeFile); }

void CollegamentoKOLV::ControllaAppoggi() { kolv::ControllaAppoggi(programma_); }

void CollegamentoKOLV::ResetDisposizioneTrefoli(int pref) {
    if (ResetTrefoli) ResetTrefoli(pref);
}

long long CollegamentoKOLV::HandleFinestra() {
    // Only a host that has been given the handle sends to it, so the channel
    // is opened when the handle is first asked for (a linked start), not at
    // every start; after the end of the link there is none.
    if (!handle_ && !terminato_) {
        handle_ = std::make_unique<platform::WindowHandle>();
        // The host forces a repaint after writing a command: it must be taken
        // even while the window is hidden, so the message is not held until it
        // shows.
        connect(handle_.get(), &platform::WindowHandle::paintRequested, this, &CollegamentoKOLV::Pianifica);
    }
    return handle_ ? handle_->handle() : 0;
}

void CollegamentoKOLV::DatiRicevuti() {
    if (RidisegnaVista) {
        RidisegnaVista(1);
        RidisegnaVista(2);
    }
    if (AbilitaMenuFinestra) AbilitaMenuFinestra(true);
    if (AggiornaCalcoloFinestra) AggiornaCalcoloFinestra();
    if (RidisegnaVista) RidisegnaVista(3);
}

void CollegamentoKOLV::AggiornaBarraStato() {
    if (AggiornaBarraStatoFinestra) AggiornaBarraStatoFinestra();
}

void CollegamentoKOLV::ChiudiFinestra() {
    if (finestra_) finestra_->close();
}

void CollegamentoKOLV::MostraFinestra() {
    if (!finestra_) return;
    finestra_->show();
    finestra_->raise();
    finestra_->activateWindow();
}

QList<QWidget*> CollegamentoKOLV::AltreFinestre() const {
    QList<QWidget*> altre;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != finestra_ && w->isVisible() && w->isWindow()) altre.push_back(w);
    return altre;
}

void CollegamentoKOLV::NascondiFinestre() {
    // Dialogs are closed as cancelled (a modal one returns from its loop); the
    // output windows are only hidden.
    for (QWidget* w : AltreFinestre()) {
        if (auto* dialogo = qobject_cast<QDialog*>(w)) {
            dialogo->reject();
        } else {
            w->hide();
        }
    }
    if (finestra_) finestra_->hide();
}

void CollegamentoKOLV::StatoFinestre(StatoFinestraOspite stato) {
    QList<QWidget*> finestre;
    if (finestra_) finestre.push_back(finestra_);
    for (QWidget* w : AltreFinestre())
        if (!qobject_cast<QDialog*>(w)) finestre.push_back(w);
    const Qt::WindowStates nuovo = stato == FinestraMinimizzata    ? Qt::WindowMinimized
                                   : stato == FinestraMassimizzata ? Qt::WindowMaximized
                                                                   : Qt::WindowNoState;
    // A window the host hid takes the state without showing up: it appears
    // in it at the next "m".
    for (QWidget* w : finestre)
        w->setWindowState((w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | nuovo);
}

void CollegamentoKOLV::Sganciata() {
    if (finestra_) finestra_->show();
    if (AbilitaMenuFinestra) AbilitaMenuFinestra(true);
    if (AggiornaToolBarFinestra) AggiornaToolBarFinestra();
}

}  // namespace kolv
