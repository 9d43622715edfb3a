// The property dialogs of the elements selected in the input drawing: bars,
// vertices, dimension lines and labels, and the choice of a new dimension
// line's direction. A value shows only when every selected element has it; an
// empty edit, an unselected combo box, unchecked radio buttons or a grayed
// check box leave that property of every element as it was.
#pragma once

#include <QDialog>

#include <array>

#include "dorvan/dialoghi/DialoghiModifica.h"

class QComboBox;

namespace dorvan {

/// Bars of both types: position, size, type and label visibility.
class TfrmPropArma : public DialogoVerifica {
    Q_OBJECT
public:
    TfrmPropArma(DatiVerifica& verifica, AgganciModifica& agganci, QWidget* parent = nullptr);

    Selezione Elementi;   ///< the bars (kinds 2 and 4) to edit
    void Button1Click();

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QRadioButton *RadioButton1, *RadioButton2;
    QCheckBox* CheckBox1;
    QPushButton *Button1, *Button2;

private:
    void FormShow() override;

};

/// Vertices of either section: position.
class TfrmPropVert : public DialogoVerifica {
    Q_OBJECT
public:
    TfrmPropVert(DatiVerifica& verifica, const PreferenzeDORVAN& preferenze, AgganciModifica& agganci,
                 QWidget* parent = nullptr);

    Selezione Elementi;   ///< the vertices (kinds 1 and 6)
    void Button1Click();

    QLineEdit *Edit1, *Edit2;
    QPushButton *Button1, *Button2;

private:
    void FormShow() override;

    const PreferenzeDORVAN& preferenze_;
};

/// Dimension lines: ends, kinds of the ends, direction, offset.
class TfrmPropQuotNDORVAN : public DialogoVerifica {
    Q_OBJECT
public:
    TfrmPropQuotNDORVAN(DatiVerifica& verifica, AgganciModifica& agganci, QWidget* parent = nullptr);

    Selezione Elementi;   ///< the dimension lines (their indices)
    void Button1Click();

    /// The kind of an end for each combo item, and back (-1: no item).
    static constexpr std::array<int, 5> TipiVoci{1, 2, 6, 4, 8};
    static int VoceDiTipo(int tipo);

    QLineEdit *Edit1, *Edit2, *Edit3;
    QComboBox *ComboBox1, *ComboBox2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QPushButton *Button1, *Button2;

private:
    void FormShow() override;

};

/// The direction of the dimension line being placed: a click on a direction
/// chooses it and closes; the window button keeps the previous one.
class TfrmTipoQuota : public QDialog {
    Q_OBJECT
public:
    TfrmTipoQuota(int& tipoQuotaCorrente, QWidget* parent = nullptr);

    std::array<QRadioButton*, 3> RadioButton{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormClose();

    int& tipoQuotaCorrente_;
};

/// Which data the selected labels show (kinds 10 and 13 bar labels, 15 the
/// section's property labels, 11 the ultimate-combination labels of the
/// results graph shown).
class TfrmPropEti : public DialogoVerifica {
    Q_OBJECT
public:
    TfrmPropEti(DatiVerifica& verifica, AgganciModifica& agganci, QWidget* parent = nullptr);

    Selezione Elementi;
    void Button1Click();

    std::array<QCheckBox*, 5> CheckBox{};
    QPushButton *Button1, *Button2;

private:
    void FormShow() override;

};

}  // namespace dorvan
