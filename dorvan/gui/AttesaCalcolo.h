// The small window shown while the interaction domain is traced: a bar that
// fills with the engine's progress, and the only way to stop a run (Esc).
#pragma once

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;

namespace dorvan {

class TfrmAttesaCalcolo : public QWidget {
public:
    /// `principale` is the window the progress window centres on when shown.
    explicit TfrmAttesaCalcolo(QWidget* principale = nullptr);

    /// Shows the bar at `percentuale` (nothing at 0 or less) and returns
    /// false once the user asked to stop. Lets pending events through so Esc
    /// is seen; while the window shows, no other window takes user input.
    bool AggiornaAttesa(double percentuale);

    bool InterruzioneRichiesta = false;

    QLabel* Image2 = nullptr;   ///< background
    QLabel* Label10 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;   ///< the bar, moved inside Panel1

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    QWidget* principale_;
    /// The window that was active when the bar showed; it gets the
    /// activation back when the bar goes (not the main window by default).
    QPointer<QWidget> precedente_;
};

}  // namespace dorvan
