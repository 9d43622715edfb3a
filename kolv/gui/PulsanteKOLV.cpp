#include "kolv/gui/PulsanteKOLV.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "foundation/GeneralProc.h"

namespace kolv {
namespace {
constexpr int Lato = 40;
constexpr int PassoAnimazione = 35;  // ms between the frames of a press
}  // namespace

PulsanteKOLV::PulsanteKOLV(const QString& nome, const QPixmap& striscia, QWidget* parent)
    : QWidget(parent), striscia_(striscia) {
    setObjectName(nome);
    setFixedSize(Lato, Lato);
    setAttribute(Qt::WA_Hover);
}

void PulsanteKOLV::ImpostaComando(QAction* comando, const QString& suggerimento) {
    comando_ = comando;
    if (!suggerimento.isEmpty()) {
        setToolTip(suggerimento);
    } else if (comando) {
        setToolTip(QString::fromStdString(suite::TogliAcceleratore(comando->text().toStdString())));
    }
}

int PulsanteKOLV::Fotogramma() const {
    if (stato_ <= 1) return stato_ < 0 ? 0 : stato_;
    if (stato_ == 2 && sopra_) return 10;
    return stato_;
}

void PulsanteKOLV::ImpostaStato(int stato) {
    if (stato == stato_) return;
    stato_ = stato;
    setEnabled(stato_ > 1);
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
    p.drawPixmap(0, 0, striscia_, 0, Fotogramma() * Lato, Lato, Lato);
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
