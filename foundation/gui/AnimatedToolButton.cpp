#include "foundation/gui/AnimatedToolButton.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace suite {

AnimatedToolButton::AnimatedToolButton(const QString& name, std::unique_ptr<ToolButtonRules> rules,
                                       const ToolButtonFrames& frames, QWidget* parent)
    : QWidget(parent), rules_(std::move(rules)), frames_(frames) {
    setObjectName(name);
    setFixedSize(frames_.width, frames_.height);
}

AnimatedToolButton::~AnimatedToolButton() = default;

bool AnimatedToolButton::Hovered() const {
    if (forcedHover_ >= 0) return forcedHover_ == 1;
    return entered_ && (!frames_.hoverOnlyWhileVisible || isVisible());
}

void AnimatedToolButton::ForceHovered(bool hovered) {
    forcedHover_ = hovered ? 1 : 0;
    emit wantsTicks();
}

void AnimatedToolButton::UpdateEnabled() {
    setEnabled(rules_->Clickable() || (frames_.enabledWhilePressed && Frame() == ToolButtonFrames::Pressed));
}

void AnimatedToolButton::SetState(int state) {
    emit wantsTicks();
    const int before = Frame();
    rules_->SetState(state, Hovered());
    UpdateEnabled();
    if (Frame() == before) return;
    FrameChanged(before);
    if (frames_.paintPressAtOnce && Frame() == ToolButtonFrames::Pressed) repaint();
    else update();
}

bool AnimatedToolButton::Tick() {
    const int before = Frame();
    rules_->Tick(Hovered());
    if (Frame() != before) {
        UpdateEnabled();
        FrameChanged(before);
        update();
    }
    return !rules_->AtRest(Hovered());
}

void AnimatedToolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintFrame(painter, Frame());
}

void AnimatedToolButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rules_->Clickable()) Press();
}

// The frames under the mouse follow at the timer's ticks, and the timer sleeps
// while every button rests: the mouse coming or going wakes it. (The cursor is
// followed through these events: asking the display server where it is at
// every tick of every button was a round trip each time.)
void AnimatedToolButton::enterEvent(QEnterEvent* event) {
    entered_ = true;
    emit wantsTicks();
    QWidget::enterEvent(event);
}

void AnimatedToolButton::leaveEvent(QEvent* event) {
    entered_ = false;
    emit wantsTicks();
    QWidget::leaveEvent(event);
}

// A window that steps only its visible buttons did not step this one while it
// was hidden.
void AnimatedToolButton::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit wantsTicks();
}

ToolButtonTimer::ToolButtonTimer(QTimer& timer, QObject* parent) : QObject(parent), timer_(timer) {
    timer_.setInterval(IntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ToolButtonTimer::Tick);
}

void ToolButtonTimer::Add(AnimatedToolButton* button) {
    buttons_.emplace_back(button);
    connect(button, &AnimatedToolButton::wantsTicks, this, &ToolButtonTimer::Wake);
}

void ToolButtonTimer::Add(std::function<bool()> tick) { others_.push_back(std::move(tick)); }

void ToolButtonTimer::Wake() {
    if (!timer_.isActive()) timer_.start();
}

bool ToolButtonTimer::Tick() {
    bool moving = false;
    for (const QPointer<AnimatedToolButton>& button : buttons_)
        if (button && (!skipHidden_ || button->isVisible())) moving = button->Tick() || moving;
    for (const std::function<bool()>& tick : others_) moving = tick() || moving;
    if (!moving) timer_.stop();
    return moving;
}

}  // namespace suite
