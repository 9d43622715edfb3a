// The label-properties dialog: which fields the selected labels show and, for
// the labels of a diagram, their abscissa. The program that shows it says
// what is selected and how each object's fields are read and written, so the
// dialog serves every program without knowing their labels.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace suite {

/// The selected objects (positions 1..N of the caller's selection list) and
/// their five label fields.
struct EtichetteSelezionate {
    int N = 0;
    /// Field 0..4 of the object at a position; writing a field of an object
    /// that has none changes nothing (the caller's rule).
    std::function<bool(int posizione, int campo)> CampoEtichetta;
    std::function<void(int posizione, int campo, bool valore)> ImpostaCampoEtichetta;
    /// Diagram labels (Tag 1): automatic labels have no abscissa of their own;
    /// user labels do.
    std::function<bool(int posizione)> Automatica;
    std::function<bool(int posizione)> Utente;
    std::function<double(int posizione)> Ascissa;
    std::function<void(int posizione, double x)> ImpostaAscissa;
    /// Kind of the diagram shown (Tag 1): the fourth field applies to kind 0 only.
    int TipoDiagramma = 0;
};

/// Tag 1: the labels of the results diagrams; Tag 0: the labels of the input
/// views. Set Tag and Selezione, then show it modally.
class TfrmPropEti : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPropEti(QWidget* parent = nullptr);

    int Tag = 1;
    EtichetteSelezionate Selezione;

    QGroupBox* GroupBox1;
    std::array<QCheckBox*, 5> CheckBox{};  ///< CheckBox1..CheckBox5
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void Button1Click();
};

}  // namespace suite
