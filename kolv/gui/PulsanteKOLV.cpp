#include "kolv/gui/PulsanteKOLV.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "foundation/GeneralProc.h"
#include "kolv/gui/ImmaginiKOLV.h"

namespace kolv {
namespace {
constexpr int Lato = 40;
}  // namespace

PulsanteKOLV::PulsanteKOLV(const QString& nome, const QString& immagine, const QString& lettere, QWidget* parent,
                           const QString& seconda, const QString& lettereSeconda)
    : QWidget(parent), immagine_(immagine), seconda_(seconda), lettere_(lettere), lettereSeconda_(lettereSeconda) {
    setObjectName(nome);
    setFixedSize(Lato, Lato);
    setAttribute(Qt::WA_Hover);
    AggiornaNome();
}

void PulsanteKOLV::ImpostaComando(QAction* comando, const QString& suggerimento) {
    comando_ = comando;
    if (!suggerimento.isEmpty()) {
        suggerimento_ = suggerimento;
    } else if (comando) {
        suggerimento_ = QString::fromStdString(suite::TogliAcceleratore(comando->text().toStdString()));
    }
    AggiornaNome();
}

bool PulsanteKOLV::SecondoAspetto() const { return Fotogramma() >= 8 && !seconda_.isEmpty(); }

void PulsanteKOLV::AggiornaNome() {
    const QString lettere = SecondoAspetto() && !lettereSeconda_.isEmpty() ? lettereSeconda_ : lettere_;
    setAccessibleName(lettere);
    setToolTip(suggerimento_.isEmpty() ? lettere : suggerimento_ + QStringLiteral(" (") + lettere + QLatin1Char(')'));
}

QPixmap PulsanteKOLV::Aspetto(int fotogramma) const {
    const double dpr = devicePixelRatioF();
    if (fotogramma == 6 || fotogramma == 7) {
        if (grigia_.isNull()) grigia_ = ImmagineComando(immagine_, LatoImmagine, dpr, true);
        return grigia_;
    }
    if (fotogramma >= 8 && !seconda_.isEmpty()) {
        if (secondaImmagine_.isNull()) secondaImmagine_ = ImmagineComando(seconda_, LatoImmagine, dpr, false);
        return secondaImmagine_;
    }
    if (normale_.isNull()) normale_ = ImmagineComando(immagine_, LatoImmagine, dpr, false);
    return normale_;
}

QPixmap PulsanteKOLV::Immagine() const { return Aspetto(Fotogramma()); }

void PulsanteKOLV::ImpostaStato(int stato) {
    emit risveglio();
    const int prima = Fotogramma();
    animazione_.ImpostaStato(stato, sopra_);
    setEnabled(animazione_.Abilitato());
    AggiornaNome();
    if (Fotogramma() != prima) update();
}

bool PulsanteKOLV::Tick() {
    const int prima = Fotogramma();
    animazione_.Tick(sopra_);
    if (Fotogramma() != prima) {
        if ((prima >= 8) != (Fotogramma() >= 8)) AggiornaNome();
        update();
    }
    return !animazione_.Ferma(sopra_);
}

// Straight onto the button: a frame is a rounded square and a picture, cheaper
// to draw than a picture of its own is to make, and the first paint of forty
// buttons made one each.
void PulsanteKOLV::paintEvent(QPaintEvent*) {
    const int f = Fotogramma();
    QPainter p(this);
    DisegnaFotogramma(p, f, Aspetto(f));
}

void PulsanteKOLV::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !animazione_.Abilitato()) return;
    if (AlClic) {
        AlClic();
        return;
    }
    ImpostaStato(9);
    // A button runs its command itself, whatever its menu item's state: the
    // menu rules grey the geometry items in a project without beams, and the
    // buttons are the way to make the first one. (A disabled action ignores
    // trigger(), so its signal is raised here.)
    if (comando_) emit comando_->triggered(comando_->isChecked());
}

// The frames under the mouse follow at the timer's ticks; the timer sleeps
// while every button rests, so the mouse wakes it.
void PulsanteKOLV::enterEvent(QEnterEvent*) {
    sopra_ = true;
    emit risveglio();
}

void PulsanteKOLV::leaveEvent(QEvent*) {
    sopra_ = false;
    emit risveglio();
}

// A window that ticks only its visible buttons did not tick this one while
// it was hidden.
void PulsanteKOLV::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit risveglio();
}

void SvegliaTimer(PulsanteKOLV& pulsante, QTimer& timer) {
    QObject::connect(&pulsante, &PulsanteKOLV::risveglio, &timer, [&timer] {
        if (!timer.isActive()) timer.start();
    });
}

}  // namespace kolv
