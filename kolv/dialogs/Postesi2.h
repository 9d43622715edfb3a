// The post-tensioned tendons, one grid row each: those of the precast beams
// (set A, beam by beam) or those of the second-phase structure (set B). The
// grid works on the tendons' working copy, which the path dialogs share and
// which only OK writes back.
#pragma once

#include <functional>

#include "kolv/dialogs/DialogoKOLV.h"
#include "kolv/dialogs/regole/CopiaCavi.h"

class QComboBox;
class QHideEvent;
class QLabel;
class QSpinBox;

namespace kolv {

class EvidenziazioneRiga;

class TfrmPostesi2 : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmPostesi2(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    /// 1 set A, 2 set B: set by the caller before showing.
    int Tag = InsiemeCaviB;
    /// Opens the path grid on working-copy row `riga` with `titolo`; a seam
    /// until the path grid is built.
    std::function<void(int riga, const QString& titolo)> MostraTracciato;
    /// Toggle the highlight of a tendon in the input views: of grid row `riga`
    /// of beam `trave` (set A), of grid row `riga` (set B).
    std::function<void(int trave, int riga)> EvidenziaCavoA;
    std::function<void(int riga)> EvidenziaCavoB;

    suite::StringGrid* StringGrid1;
    QComboBox *ComboBox1, *ComboBox2;
    QLabel* Label11;
    QSpinBox* SpinEdit3;
    QPushButton *Button3, *Button4;
    CopiaCavi Copia;
    /// Paths copied from the grid; kept from one showing to the next.
    AppuntiTracciati Appunti;

    void FormShow() override;
    void Button1Click() override;
    void Button3Click();
    void Button4Click();
    void MostraCaviGriglia();
    bool LeggiCaviGriglia();
    /// The title the path dialogs show for grid row r.
    QString PreparaTitoloTracciato(int r) const;
    /// The beam whose tendons the grid shows (1 for set B).
    int TraveMostrata() const { return Tag == InsiemeCaviA ? trave_ : 1; }
    void CellaPremuta(int colonna, int riga);
    void CommutaLatoTiro(int riga);

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tasto(int& key, Qt::KeyboardModifiers shift);
    bool DisegnaCella(QPainter& painter, const QRect& rect, int colonna, int riga);
    void DisegnaLatoTiro(QPainter& painter, const QRect& rect, int lato);
    void MostraCombo(QComboBox& combo, int colonna, int riga);
    void Disponi();
    int trave_ = 1;
    EvidenziazioneRiga* evidenziazione_;
};

}  // namespace kolv
