#include "foundation/gui/AnimatedToolButton.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace suite {
namespace {

// Rules written for the test, simpler than any program's: state 0 disabled
// (frame 6), 2 normal (0, 4 under the mouse), 3 latched (8, 12); 9 a press
// that shows frame 5 for two more ticks and lands on the frame of the state
// kept. The hover takes one frame per tick.
class FadeRules final : public ToolButtonRules {
public:
    void SetState(int state, bool hovered) override {
        if (state == 9) {
            frame_ = ToolButtonFrames::Pressed;
            pressTicks_ = 2;
            return;
        }
        state_ = state;
        frame_ = Landing(hovered);
    }
    void Tick(bool hovered) override {
        if (frame_ == ToolButtonFrames::Pressed) {
            if (--pressTicks_ < 0) frame_ = Landing(hovered);
            return;
        }
        if (frame_ % 8 >= 6) return;
        const int target = hovered ? 4 : 0;
        if (frame_ % 8 < target) ++frame_;
        if (frame_ % 8 > target) --frame_;
    }
    int State() const override { return state_; }
    int Frame() const override { return frame_; }
    bool Clickable() const override { return state_ > 1; }
    bool AtRest(bool hovered) const override { return frame_ % 8 >= 6 || frame_ % 8 == (hovered ? 4 : 0); }

private:
    int Landing(bool hovered) const { return state_ < 2 ? 6 : (state_ - 2) * 8 + (hovered ? 4 : 0); }
    int state_ = 2, frame_ = 0, pressTicks_ = 0;
};

// A button that notes what it was asked to paint and how often it was pressed.
class RecordingButton final : public AnimatedToolButton {
public:
    RecordingButton(const QString& name, const ToolButtonFrames& frames, QWidget* parent)
        : AnimatedToolButton(name, std::make_unique<FadeRules>(), frames, parent) {}
    std::vector<int> painted;
    int presses = 0;

protected:
    void PaintFrame(QPainter& painter, int frame) override {
        painted.push_back(frame);
        painter.fillRect(rect(), frame == ToolButtonFrames::Pressed ? Qt::darkBlue : Qt::white);
    }
    void Press() override {
        ++presses;
        SetState(9);
    }
};

// A window of three buttons side by side, 40 x 40 each, and a bare area
// below them for the mouse to rest on.
class ButtonRow : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 120);
        for (int i = 0; i < 3; ++i) {
            auto* b = new RecordingButton(QStringLiteral("Button%1").arg(i + 1), frames, &window);
            b->move(40 * i, 0);
            buttons.push_back(b);
            driver.Add(b);
        }
        // Not under the mouse of the test before, which the new window
        // would take as entered without a leave to follow.
        QCursor::setPos(-1000, -1000);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        MoveAway();
        Settle();
        for (const RecordingButton* b : buttons) ASSERT_FALSE(b->Hovered());
    }
    void MoveOnto(QWidget* w) { QTest::mouseMove(&window, w->geometry().center()); }
    void MoveAway() { QTest::mouseMove(&window, QPoint(100, 100)); }
    /// Ticks by hand while the timer runs; the number of ticks it took.
    int Settle() {
        int ticks = 0;
        while (timer.isActive() && ticks < 100) {
            driver.Tick();
            ++ticks;
        }
        return ticks;
    }
    std::vector<int> Frames(RecordingButton* b, int ticks) {
        std::vector<int> seen;
        for (int i = 0; i < ticks; ++i) {
            driver.Tick();
            seen.push_back(b->Frame());
        }
        return seen;
    }

    ToolButtonFrames frames{};
    QWidget window;
    QTimer timer;
    ToolButtonTimer driver{timer};
    std::vector<RecordingButton*> buttons;
};

TEST_F(ButtonRow, TheMouseFadesAButtonInAndOutThroughItsFrames) {
    RecordingButton* b = buttons[1];
    EXPECT_EQ(timer.interval(), ToolButtonTimer::IntervalMs);
    EXPECT_EQ(b->size(), QSize(40, 40));
    MoveOnto(b);
    EXPECT_TRUE(b->Hovered());
    EXPECT_EQ(Frames(b, 5), (std::vector<int>{1, 2, 3, 4, 4}));
    // The other buttons stayed where they were.
    EXPECT_EQ(buttons[0]->Frame(), 0);
    EXPECT_EQ(buttons[2]->Frame(), 0);
    MoveAway();
    EXPECT_FALSE(b->Hovered());
    EXPECT_EQ(Frames(b, 5), (std::vector<int>{3, 2, 1, 0, 0}));
    // What the button paints is the frame it is on.
    b->repaint();
    ASSERT_FALSE(b->painted.empty());
    EXPECT_EQ(b->painted.back(), 0);
}

TEST_F(ButtonRow, APressFlashesThePressedFrameThenLandsWhereTheMouseIs) {
    RecordingButton* b = buttons[0];
    MoveOnto(b);
    Settle();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(b->presses, 1);
    EXPECT_EQ(b->Frame(), ToolButtonFrames::Pressed);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(Frames(b, 4), (std::vector<int>{5, 5, 4, 4}));
    // The right button is not a press.
    QTest::mouseClick(b, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(b->presses, 1);
}

TEST_F(ButtonRow, ADisabledButtonNeitherPressesNorFollowsTheMouse) {
    RecordingButton* b = buttons[2];
    b->SetState(0);
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->Frame(), 6);
    MoveOnto(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(b->presses, 0);
    EXPECT_EQ(Frames(b, 8), std::vector<int>(8, 6));
    b->SetState(3);
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->Frame(), 12);  // latched, and the mouse is on it
}

// The timer runs only while something moves: it stops at the tick that finds
// every button at rest, and the mouse coming or going, a state set or a
// button shown start it again.
TEST_F(ButtonRow, TheTimerSleepsWhileEveryButtonRestsAndWakesForTheMouseAndTheState) {
    EXPECT_FALSE(timer.isActive());
    RecordingButton* b = buttons[1];
    MoveOnto(b);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(Settle(), 4);  // four steps, the last of them onto the resting frame
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(b->Frame(), 4);
    MoveOnto(buttons[2]);  // leaves one, enters the other
    EXPECT_TRUE(timer.isActive());
    Settle();
    EXPECT_EQ(b->Frame(), 0);
    EXPECT_EQ(buttons[2]->Frame(), 4);
    MoveAway();
    Settle();
    b->SetState(3);
    EXPECT_TRUE(timer.isActive());
    Settle();
    EXPECT_EQ(b->Frame(), 8);
    b->hide();
    Settle();
    b->show();
    EXPECT_TRUE(timer.isActive());
    Settle();
    // The real timer, not the test's hand, drives it to rest.
    MoveOnto(buttons[0]);
    ASSERT_TRUE(timer.isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }, 5000));
    EXPECT_EQ(buttons[0]->Frame(), 4);
}

TEST_F(ButtonRow, AnotherAnimationKeepsTheTimerAwakeWhileItMoves) {
    int steps = 3;
    driver.Add([&] { return --steps > 0; });
    driver.Wake();
    EXPECT_EQ(Settle(), 3);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(ButtonRow, HiddenButtonsAreSkippedWhenTheWindowAsksSo) {
    RecordingButton* b = buttons[1];
    b->SetState(9);
    b->hide();
    driver.SkipHiddenButtons();
    EXPECT_EQ(Settle(), 1);  // nothing in sight moves
    EXPECT_EQ(b->Frame(), ToolButtonFrames::Pressed);
    b->show();
    EXPECT_TRUE(timer.isActive());
    Settle();
    EXPECT_EQ(b->Frame(), 0);
}

// The frame table's switches: the press frame painted before the press's
// command runs and the button enabled while it shows, and the mouse counted
// only over a button in sight.
TEST(AnimatedToolButtonFrames, TheFrameTableDecidesPaintingEnablingAndHover) {
    struct Case {
        const char* name;
        ToolButtonFrames frames;
        bool paintedAtOnce, enabledWhilePressed, hoverWhileHidden;
    };
    const Case cases[] = {
        {"plain", ToolButtonFrames{}, false, false, true},
        {"every switch",
         ToolButtonFrames{.width = 32,
                          .height = 24,
                          .enabledWhilePressed = true,
                          .paintPressAtOnce = true,
                          .hoverOnlyWhileVisible = true},
         true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(100, 100);
        auto* b = new RecordingButton("B", c.frames, &window);
        EXPECT_EQ(b->size(), QSize(c.frames.width, c.frames.height));
        // The mouse on a button not in sight.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(b, &enter);
        EXPECT_EQ(b->Hovered(), c.hoverWhileHidden);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        EXPECT_FALSE(b->Hovered());
        b->ForceHovered(true);
        EXPECT_TRUE(b->Hovered());
        b->ForceHovered(false);
        EXPECT_FALSE(b->Hovered());

        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        b->painted.clear();
        b->SetState(9);
        EXPECT_EQ(!b->painted.empty() && b->painted.back() == ToolButtonFrames::Pressed, c.paintedAtOnce);
        // A press whose command disabled the button meanwhile.
        b->SetState(0);
        b->SetState(9);
        EXPECT_EQ(b->isEnabled(), c.enabledWhilePressed);
    }
}

}  // namespace
}  // namespace suite
