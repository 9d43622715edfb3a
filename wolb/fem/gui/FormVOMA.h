// The solver's progress window: a tool window with an empty picture panel on the
// left and a read-only memo holding one line per solver phase.
#pragma once

#include <QWidget>

#include "wolb/fem/CalcoloVOMA.h"

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace wolb {

class TfrmVOMA : public QWidget, public FinestraProgressoVOMA {
    Q_OBJECT
public:
    explicit TfrmVOMA(QWidget* parent = nullptr);

    /// Shows the memo's lines from now on; the driver's repaints come through it.
    void Collega(MemoProgresso& memo);

    void Mostra() override;
    void Chiudi() override;

    QPlainTextEdit* Memo1() const { return memo1_; }

private:
    void FormCreate();
    /// Copies the lines into the memo and repaints at once, without running the
    /// event loop, so nothing else can happen between the solver's phases.
    void AggiornaMemo();

    QFrame* panel1_ = nullptr;
    QLabel* image1_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
    MemoProgresso* memo_ = nullptr;
};

}  // namespace wolb
