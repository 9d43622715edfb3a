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
constexpr int PassoAnimazione = 35;  // ms between the frames of a press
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

bool PulsanteKOLV::SecondoAspetto() const { return stato_ == 3 && !seconda_.isEmpty(); }

void PulsanteKOLV::AggiornaNome() {
    const QString lettere = SecondoAspetto() && !lettereSeconda_.isEmpty() ? lettereSeconda_ : lettere_;
    setAccessibleName(lettere);
    setToolTip(suggerimento_.isEmpty() ? lettere : suggerimento_ + QStringLiteral(" (") + lettere + QLatin1Char(')'));
}

int PulsanteKOLV::Fotogramma() const {
    if (stato_ <= 1) return stato_ < 0 ? 0 : stato_;
    if (stato_ == 2 && sopra_) return 10;
    return stato_;
}

QPixmap PulsanteKOLV::Immagine() const {
    const double dpr = devicePixelRatioF();
    if (Fotogramma() <= 1) {
        if (grigia_.isNull()) grigia_ = ImmagineComando(immagine_, LatoImmagine, dpr, true);
        return grigia_;
    }
    if (SecondoAspetto()) {
        if (secondaImmagine_.isNull()) secondaImmagine_ = ImmagineComando(seconda_, LatoImmagine, dpr, false);
        return secondaImmagine_;
    }
    if (normale_.isNull()) normale_ = ImmagineComando(immagine_, LatoImmagine, dpr, false);
    return normale_;
}

void PulsanteKOLV::ImpostaStato(int stato) {
    if (stato == stato_) return;
    stato_ = stato;
    setEnabled(stato_ > 1);
    AggiornaNome();
    update();
    if (stato_ >= 4) QTimer::singleShot(PassoAnimazione, this, &PulsanteKOLV::Avanza);
}

void PulsanteKOLV::Avanza() {
    if (stato_ < 4) return;
    // The press plays frames up to 9 and ends in the state less 7 (9 -> 2).
    if (stato_ < 9) {
        ++stato_;
        update();
        QTimer::singleShot(PassoAnimazione, this, &PulsanteKOLV::Avanza);
    } else {
        ImpostaStato(stato_ - 7);
    }
}

void PulsanteKOLV::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DisegnaFotogramma(p, Fotogramma(), Immagine());
}

void PulsanteKOLV::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || stato_ <= 1) return;
    ImpostaStato(9);
    if (comando_ && comando_->isEnabled()) comando_->trigger();
}

void PulsanteKOLV::enterEvent(QEnterEvent*) {
    sopra_ = true;
    update();
}

void PulsanteKOLV::leaveEvent(QEvent*) {
    sopra_ = false;
    update();
}

}  // namespace kolv
