// The supports of the second-phase structure: up to 10, each a label, an
// abscissa, three rigid restraints shown as check cells and three springs.
// Linked to a host program the dialog only renames the support axes.
#pragma once

#include "kolv/dialogs/DialogoKOLV.h"

namespace kolv {

class TfrmAppoggi : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmAppoggi(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    suite::StringGrid* StringGrid1;
    QPushButton* Button3;  ///< insert
    QPushButton* Button4;  ///< delete

    void FormShow() override;
    void Button1Click() override;
    void Button3Click();
    void Button4Click();
    /// Mouse down on a data cell (column, row >= 1).
    void StringGrid1MouseDown(int colonna, int riga);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void TastoDialogo(suite::StringGrid& griglia, int tasto, Qt::KeyboardModifiers shift) override;

private:
    /// The restraint cell (column 3..5 of a support row) toggled.
    bool CommutaSpunta(int colonna, int riga);
    bool DisegnaCella(QPainter& painter, const QRect& rect, int colonna, int riga);
    void FormResize();
    bool Collegato() const;
};

}  // namespace kolv
