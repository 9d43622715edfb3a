// The window of the internal forces per elementary load condition: an empty
// window that changes nothing (the input mode it belongs to is not offered).
#pragma once

#include <QDialog>

namespace kolv {

class TfrmSollCond : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSollCond(QWidget* parent = nullptr);
    /// Shows the window modally; never confirmed.
    bool Mostra();
};

}  // namespace kolv
