// The path of one post-tensioned tendon as a list of points, on its row of
// the tendons' working copy; the generator can rebuild the points from
// stretches.
#pragma once

#include <functional>

#include "kolv/dialogs/DialogoKOLV.h"
#include "kolv/dialogs/regole/CopiaCavi.h"

namespace kolv {

class EvidenziazioneRiga;

class TfrmPostesi3 : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmPostesi3(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    // Set by the tendon dialog before showing.
    CopiaCavi* Copia = nullptr;
    int Tag = 0;          ///< the working-copy row
    QString Titolo;
    /// Opens the path generator on the same row; a seam until it is built.
    std::function<void(int riga)> MostraGeneratore;
    int Trave = 1;  ///< set A: the beam the tendon dialog shows
    /// Toggles the mark of path point `punto` of the tendon `codice` in the
    /// input views (set A 10000 + 100 x beam + the tendon's grid row, set B
    /// the tendon's grid row).
    std::function<void(int codice, int punto)> EvidenziaPuntoCavo;
    int CodiceEvidenziazione = 0;

    suite::StringGrid* StringGrid1;
    QPushButton *Button3, *Button4, *Button5;

    void FormShow() override;
    /// Stores the points into the working copy and closes; this dialog leaves
    /// the shared outcome flag to the tendon dialog.
    void Button1Click() override;
    void Button3Click();
    void Button4Click();
    void Button5Click();
    /// The grid refilled from the working-copy row.
    void MostraPunti();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    EvidenziazioneRiga* evidenziazione_;
};

}  // namespace kolv
