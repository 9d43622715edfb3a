// The sample points along the beam at which the second-phase internal forces
// are given. The forces belong to the point numbers: inserting or deleting a
// point leaves them where they are.
#pragma once

#include "kolv/dialogs/DialogoKOLV.h"

namespace kolv {

class TfrmXSoll : public DialogoKOLV {
    Q_OBJECT
public:
    static constexpr int RigheMostrate = 8;

    explicit TfrmXSoll(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    suite::StringGrid* StringGrid1;
    QPushButton* Button3;  ///< insert
    QPushButton* Button4;  ///< delete

    void FormShow() override;
    void Button1Click() override;
    void Button3Click();
    void Button4Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The title of the number column, with the count from eight points on.
    void TitoloConteggio();
    void AllargaAscisse();
    static constexpr int LarghezzaAscisse = 240;  ///< the abscissa column at least [pixel]
    QStringList titoli_;
};

}  // namespace kolv
