// The materials of the beam project on seven pages: the concrete of the
// precast beams and of the cast-in-place parts, the reinforcing steel and up
// to four prestressing steels, with catalogue picks and the small diagrams of
// shrinkage and relaxation in time.
#pragma once

#include <QWidget>

#include <array>

#include "kolv/dialogs/DialogoKOLV.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace kolv {

/// A development diagram box: draws the shrinkage (0) or the relaxation of a
/// steel (1..4) with the values its page holds.
class PaintBoxSviluppo : public QWidget {
    Q_OBJECT
public:
    PaintBoxSviluppo(class TfrmMateriali& form, int acciaio, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TfrmMateriali& form_;
    int acciaio_;
};

class TfrmMateriali : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmMateriali(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    std::array<QWidget*, 8> TabSheet{};      ///< TabSheet1..TabSheet7
    std::array<QLineEdit*, 53> Edit{};       ///< Edit1..Edit52 (the ones the form has)
    std::array<QComboBox*, 18> ComboBox{};   ///< ComboBox1..ComboBox17 (13 unused)
    std::array<QCheckBox*, 9> CheckBox{};    ///< CheckBox1, CheckBox7, CheckBox8
    /// "n = Es/Ec": 0 the reinforcing steel, 1..4 the prestressing steels.
    std::array<QCheckBox*, 5> CheckBoxN{};
    std::array<QLineEdit*, 5> EditN{};
    std::array<QLabel*, 5> LabelN{};
    /// PaintBox1..PaintBox4 (steels) and PaintBox5 (shrinkage).
    std::array<PaintBoxSviluppo*, 6> PaintBox{};
    QPushButton *Button3, *Button4;

    void FormShow() override;
    void Button1Click() override;
    void Button3Click();
    void Button4Click();
    /// A catalogue pick in a name list (items 1.. fill the page's values).
    void ComboClick(int n);
    /// The "n = Es/Ec" box of steel k (0 reinforcing) applied to its edit.
    void CheckBoxNClick(int k);
    /// Visible prestressing steel pages, contiguous from steel 1.
    int NumeroAcciai() const;

    /// The edits of steel k (1..4): fp(0.1)k, Ep, n, safety factor, the two
    /// relaxation percentages.
    QLineEdit* EditAcciaio(int k, int campo) const;
    /// The two percentages a diagram reads: steel 1..4, 0 the shrinkage.
    std::pair<double, double> PercentualiDiagramma(int acciaio) const;
    /// The slab-cast day written under the diagrams.
    int GiornoGetto() const { return programma_.progetto.TempiCostruzione[3]; }

private:
    /// Class name, Rck and the five rows shared by the two concrete pages:
    /// name list `combo`, Rck from row y on edit `primo`, then the next five.
    void CreaCalcestruzzo(QWidget* p, QGridLayout* g, int combo, int primo);
    void CreaPaginaPref();
    void CreaPaginaGetto();
    void CreaPaginaLento();
    void CreaPaginaAcciaio(int k);
    bool ControllaPagina(int pagina, std::initializer_list<int> edit, bool tutti);
    void PercentualeViscosita(int cambiato, int altro);
    bool aggiornando_ = false;
};

}  // namespace kolv
