// The modal dialog that edits the longitudinal bar groups (of the precast
// beams and of the slab) selected in an input view all at once.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kolv {

class TfrmInputKOLV;
struct ProgrammaKOLV;
struct BarraLongitudinale;
struct EtichettaElemento;

class TfrmPropLong : public QDialog {
    Q_OBJECT
public:
    TfrmPropLong(TfrmInputKOLV& finestra, ProgrammaKOLV& programma);

    /// Fills the fields from the current selection (values all groups share).
    void Prepara();
    /// Writes what was given to every selected group and accepts.
    void Button1Click();

    QLineEdit* Edit1 = nullptr;      ///< description
    QLineEdit* Edit2 = nullptr;      ///< number of bars
    QComboBox* ComboBox1 = nullptr;  ///< diameter
    QLineEdit* Edit3 = nullptr;      ///< y'
    QLineEdit* Edit4 = nullptr;      ///< z'
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    struct Gruppo {
        BarraLongitudinale* barra;
        EtichettaElemento* etichetta;
    };
    /// The selected groups in selection order, with their label names.
    std::vector<Gruppo> Gruppi(std::vector<std::string>* nomi = nullptr) const;
    /// The label flag edited: the longitudinal view's for tool 4, else the
    /// cross-section view's.
    std::size_t VistaEtichetta() const;

    TfrmInputKOLV& finestra_;
    ProgrammaKOLV& programma_;
};

}  // namespace kolv
