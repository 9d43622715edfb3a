#include "wolb/fem/gui/FormVOMA.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace wolb {

TfrmVOMA::TfrmVOMA(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("frmVOMA");
    move(225, 303);
    resize(517, 328);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    panel1_ = new QFrame(this);
    panel1_->setObjectName("Panel1");
    panel1_->setFixedWidth(209);
    image1_ = new QLabel(panel1_);
    image1_->setObjectName("Image1");
    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName("Memo1");
    memo1_->setFixedWidth(265);
    FormCreate();
}

void TfrmVOMA::FormCreate() {
    setWindowTitle("VOMA");
    panel1_->setFrameShape(QFrame::NoFrame);  // both bevels none, no caption
    auto* pannello = new QVBoxLayout(panel1_);
    pannello->setContentsMargins(0, 0, 0, 0);
    pannello->addWidget(image1_);  // the picture fills the panel; nothing draws into it
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel1_);
    layout->addStretch(1);
    layout->addWidget(memo1_);
    memo1_->setReadOnly(true);
    memo1_->setFrameShape(QFrame::NoFrame);
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1_->clear();
}

void TfrmVOMA::Collega(MemoProgresso& memo) {
    memo_ = &memo;
    memo.Ridisegna = [this] { AggiornaMemo(); };
}

void TfrmVOMA::AggiornaMemo() {
    if (!memo_) return;
    QStringList righe;
    for (const std::string& r : memo_->Righe) righe << QString::fromStdString(r);
    memo1_->setPlainText(righe.join('\n'));
    if (isVisible()) repaint();
}

void TfrmVOMA::Mostra() {
    memo1_->clear();
    show();
    raise();
}

void TfrmVOMA::Chiudi() { hide(); }

}  // namespace wolb
