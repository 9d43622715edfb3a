#include "dorvan/gui/AttesaCalcolo.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"

namespace dorvan {

namespace {

constexpr int AltezzaCliente = 16;
constexpr int LarghezzaBarra = 200;
constexpr int AltezzaBarra = 8;

// A soft vertical shade, the window's background.
QPixmap Sfondo(int w, int h) {
    QPixmap p(w, h);
    QPainter g(&p);
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, QColor(236, 236, 236));
    grad.setColorAt(1, QColor(196, 196, 196));
    g.fillRect(0, 0, w, h, grad);
    g.setPen(QColor(128, 128, 128));
    g.drawRect(0, 0, w - 1, h - 1);
    return p;
}

// The bar: a blue shade with a lighter band along its top.
QPixmap Barra() {
    QPixmap p(LarghezzaBarra, AltezzaBarra);
    QPainter g(&p);
    QLinearGradient grad(0, 0, 0, AltezzaBarra);
    grad.setColorAt(0, QColor(150, 190, 255));
    grad.setColorAt(1, QColor(0, 70, 180));
    g.fillRect(0, 0, LarghezzaBarra, AltezzaBarra, grad);
    return p;
}

}  // namespace

TfrmAttesaCalcolo::TfrmAttesaCalcolo(QWidget* principale)
    : QWidget(principale, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      principale_(principale) {
    setObjectName("frmAttesaCalcolo");
    // While the domain is traced the engines read the check data: no other
    // window may take input, only this one (Esc).
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setScaledContents(true);
    Label10 = new QLabel(this);
    Label10->setObjectName("Label10");
    Label10->setFont(QFont("Arial Narrow"));
    Label10->setStyleSheet("color: black; background: transparent;");
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(pal);
    Panel1->setFixedSize(LarghezzaBarra, AltezzaBarra);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setPixmap(Barra());
    Image1->setGeometry(0, 0, LarghezzaBarra, AltezzaBarra);
    resize(280, AltezzaCliente);
    FormCreate();
}

void TfrmAttesaCalcolo::FormCreate() {
    setWindowTitle(QString::fromStdString(suite::Impostazioni().TitoloApplicazione + " - " +
                                          suite::TestoNumerato("0179calcolo in esecuzione")));
    Label10->setText(QString::fromStdString(suite::TestoNumerato("0180Calcolo in esecuzione (ESC per interrompere)") + " .."));
    Label10->adjustSize();
    Label10->move(4, (AltezzaCliente - Label10->height()) / 2);
    Label10->hide();
    Panel1->move(Label10->geometry().right() + 1 + 4, (AltezzaCliente - AltezzaBarra) / 2);
    Panel1->hide();
    Image1->move(-Image1->width(), 0);
    const int larghezza = Panel1->geometry().right() + 1 + 6;
    setFixedSize(larghezza, AltezzaCliente);
    Image2->setGeometry(0, 0, larghezza, AltezzaCliente);
    Image2->setPixmap(Sfondo(larghezza, AltezzaCliente));
    Image2->lower();
}

void TfrmAttesaCalcolo::FormShow() {
    if (principale_) {
        const QRect m = principale_->frameGeometry();
        move(m.left() + static_cast<int>(std::lround((m.width() - width()) / 2.0)),
             m.top() + static_cast<int>(std::lround((m.height() - height()) / 2.0)));
    }
    activateWindow();
    setFocus();
    // A stop asked during one run must not stop the next one.
    InterruzioneRichiesta = false;
}

void TfrmAttesaCalcolo::showEvent(QShowEvent* e) {
    QWidget* attiva = QApplication::activeWindow();
    precedente_ = attiva != this ? attiva : nullptr;
    QWidget::showEvent(e);
    FormShow();
}

void TfrmAttesaCalcolo::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // The desktop would hand the activation to the window this one belongs
    // to, the main window, which then comes over the results window the user
    // was looking at when an automatic recalculation ran.
    if (precedente_ && precedente_->isVisible()) precedente_->activateWindow();
    precedente_ = nullptr;
}

void TfrmAttesaCalcolo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        InterruzioneRichiesta = true;
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TfrmAttesaCalcolo::AggiornaAttesa(double p) {
    const bool visibile = p > 0;
    Panel1->setVisible(visibile);
    Label10->setVisible(visibile);
    Label10->repaint();
    if (visibile)
        Image1->move(static_cast<int>(std::lround(p * Panel1->width() / 100.0)) - Image1->width(), 0);
    Panel1->repaint();
    // The window is application-modal while shown, so only its own Esc gets
    // through here; hidden, it lets no user input through at all.
    QApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !InterruzioneRichiesta;
}

}  // namespace dorvan
