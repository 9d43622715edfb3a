// The picture tool buttons of the main windows: each shows one frame of a
// strip of 13 (0 at rest .. 4 under the mouse, 5 pressed, 6 and 7 disabled,
// 8 latched at rest .. 12 latched under the mouse), moved by the state the
// program sets and by a hover fade that a 15 ms timer steps. The programs
// agree on the frames and differ in their state codes, in where a press lands
// and in their pictures: those come in as each program's rules, frame table
// and painting. The timer that steps a window's buttons sleeps while all of
// them rest, so an idle window costs no ticks.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QTimer;

namespace suite {

/// The state rules of one program's buttons, in its own state codes: which
/// frame a state shows, how a press flashes and where it lands, how the hover
/// fades at the ticks.
class ToolButtonRules {
public:
    virtual ~ToolButtonRules() = default;
    /// Sets a state; `hovered`: the mouse is over the button.
    virtual void SetState(int state, bool hovered) = 0;
    /// One tick of the 15 ms timer.
    virtual void Tick(bool hovered) = 0;
    /// The state last set, as the rules keep it.
    virtual int State() const = 0;
    /// The frame shown now, 0..12.
    virtual int Frame() const = 0;
    /// Whether a left press runs the button.
    virtual bool Clickable() const = 0;
    /// Whether ticks would change nothing until the state is set or the mouse
    /// comes or goes: the frame is the resting one for `hovered`.
    virtual bool AtRest(bool hovered) const = 0;
};

/// One program's frame table: the size of a frame and how the frames it
/// shows meet the widget around it.
struct ToolButtonFrames {
    static constexpr int Count = 13;   ///< frames of a strip
    static constexpr int Pressed = 5;  ///< the frame a press flashes
    int width = 40, height = 40;       ///< of a frame, the button's size [pixel]
    /// The widget stays enabled while the pressed frame shows, whatever state
    /// the press's command set meanwhile.
    bool enabledWhilePressed = false;
    /// The pressed frame is painted at once, before the command the press runs.
    bool paintPressAtOnce = false;
    /// The mouse counts as over the button only while the button can be seen.
    bool hoverOnlyWhileVisible = false;
};

class AnimatedToolButton : public QWidget {
    Q_OBJECT
public:
    /// The button owns `rules`.
    AnimatedToolButton(const QString& name, std::unique_ptr<ToolButtonRules> rules, const ToolButtonFrames& frames,
                       QWidget* parent = nullptr);
    ~AnimatedToolButton() override;

    /// Sets the state (the rules' codes) and shows its frame.
    void SetState(int state);
    int State() const { return rules_->State(); }
    int Frame() const { return rules_->Frame(); }
    /// One tick of the window's timer; false when the button rests and wants
    /// no more ticks until it sends wantsTicks.
    bool Tick();
    /// Whether the mouse is over the button.
    bool Hovered() const;
    /// Holds the hover on or off whatever the mouse does (a test's hand on it).
    void ForceHovered(bool hovered);
    const ToolButtonRules& Rules() const { return *rules_; }

signals:
    /// The mouse came or went, the state was set or the button was shown:
    /// ticks are wanted again.
    void wantsTicks();

protected:
    /// Paints `frame` over the whole button.
    virtual void PaintFrame(QPainter& painter, int frame) = 0;
    /// A left press on a clickable button.
    virtual void Press() = 0;
    /// The frame shown changed from `previous` (the state was set or a tick moved it).
    virtual void FrameChanged(int previous) { (void)previous; }

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void UpdateEnabled();

    std::unique_ptr<ToolButtonRules> rules_;
    ToolButtonFrames frames_;
    int forcedHover_ = -1;  ///< -1 the mouse decides, 0 or 1 held by ForceHovered
    bool entered_ = false;  ///< between an enter and a leave event
};

/// Drives a window's 15 ms timer for its buttons: each tick steps every
/// button, and the tick that finds them all at rest stops the timer; a button
/// that wants ticks again (mouse, state, shown) starts it. The window owns the
/// timer and keeps it alive as long as this driver.
class ToolButtonTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 15;

    explicit ToolButtonTimer(QTimer& timer, QObject* parent = nullptr);

    /// Steps `button` at every tick from now on (not owned).
    void Add(AnimatedToolButton* button);
    /// Another animation stepped with the buttons: `tick` runs one step and
    /// answers whether anything still moves; the owner calls Wake when it
    /// wants ticks again.
    void Add(std::function<bool()> tick);
    /// Hidden buttons are not stepped (a button wakes the timer when shown).
    void SkipHiddenButtons() { skipHidden_ = true; }
    /// Starts the timer when it sleeps.
    void Wake();
    /// One tick; stops the timer when nothing moves. True while something moves.
    bool Tick();

private:
    QTimer& timer_;
    std::vector<QPointer<AnimatedToolButton>> buttons_;
    std::vector<std::function<bool()>> others_;
    bool skipHidden_ = false;
};

}  // namespace suite
