// The verification-details window of the beam program: the details of one
// section, as the results window's query wrote them, in a rich-text view the
// user may copy from or trim. A sizeable tool window, created at program
// start and never destroyed; the results window fills and shows it, the
// recalculation driver refreshes or closes it.
#pragma once

#include <QWidget>

#include <string>

class QAction;
class QMenu;
class QTextEdit;

namespace kolv {

class TfrmParaGeoKOLV : public QWidget {
    Q_OBJECT
public:
    explicit TfrmParaGeoKOLV(QWidget* parent = nullptr);

    /// Loads an RTF file into the view; throws when it cannot be read.
    virtual void CaricaTesto(const std::string& nomeFile);

    QTextEdit* RichEdit1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copia1 = nullptr;
    QAction* Cancella1 = nullptr;

    /// Enables the two commands when some text is selected.
    void PopupMenu1Popup();
    void Copia1Click();
    void Cancella1Click();

private:
    void FormCreate();
};

}  // namespace kolv
