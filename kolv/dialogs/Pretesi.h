// The pre-tensioned strands of every precast beam: groups of strands with
// their type, steel and initial stress, straight (counted level by level of
// the beam's hole template, with their sheaths) or deviated (pulling head,
// friction and deviation points). Edited on a working copy of every beam;
// OK writes it back and lays the straight strands into the template's holes.
#pragma once

#include <QTimer>

#include <vector>

#include "kolv/dialogs/DialogoKOLV.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace kolv {

/// Every strand datum of one beam that the dialog edits.
struct TrefoliTrave {
    int NGruppi = 0;
    bool Simmetriche = false;
    UpTo<GruppoTrefoliProgetto, MaxGruppiTrefoli> Gruppi;
    UpTo<UpTo<LivelloGruppoTrefoli, MaxLivelliMaschera>, MaxGruppiTrefoli> Livelli{};
    UpTo<GuaineTrefoliGruppo, MaxGruppiTrefoli> Deviazione{};
};

class TfrmPretesi : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmPretesi(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    // Beam and group selectors.
    QLabel *Label11, *Label10;
    QSpinBox *SpinEdit3, *SpinEdit2;
    QPushButton *Button3, *Button4, *Button7;
    // Group fields.
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label24;
    QLineEdit *Edit1, *Edit2;
    QComboBox *ComboBox1, *ComboBox2;
    QWidget* Panel5;
    QRadioButton *RadioButton1, *RadioButton2;
    // Straight strands.
    QCheckBox* CheckBox1;
    suite::StringGrid* StringGrid1;
    QWidget* Panel2;
    QLabel *LabelN, *LabelL, *LabelAp, *LabelZp;  ///< the totals' values
    QWidget* Panel3;
    QLabel* Label20;
    // Deviated strands.
    QLabel *Label7, *Label8, *Label9, *Label12, *Label13;
    QSpinBox* SpinEdit1;
    QWidget* Panel1;
    QRadioButton *RadioButton3, *RadioButton4;
    QLineEdit* Edit3;
    QWidget* Panel4;
    suite::StringGrid* StringGrid2;
    QPushButton *Button5, *Button6;
    QLabel* Label23;
    QTimer Timer1;

    std::vector<TrefoliTrave> Copia;  ///< per beam 0..10
    int TraveCorrente = 1;
    int GruppoCorrente = 1;

    void FormShow() override;
    void Button1Click() override;
    void AggiornaControlli();
    bool LeggiControlli();
    void AggiornaTotali();
    void AggiustaForm();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void ComboBox1Click();
    /// The stress as a multiple of the chosen steel's fp(0.1)k.
    void RapportoTensione();
    void CambioTrave(int nuova);
    void CambioGruppo(int nuovo);
    void CambioModo();
    void CheckBox1Click();

    /// The working copy of the current beam.
    TrefoliTrave& Trave() { return Copia[static_cast<std::size_t>(TraveCorrente)]; }

private:
    int Livelli() const;
    bool Rettilineo() const;
    void ImpostaSelettore(QSpinBox& s, int massimo, int valore);
    /// The level grid's columns and headers for the sheath switch.
    void ImpostaColonneLivelli();
    /// The level rows from the working copy, columns from `primaColonna` on.
    void RiempiGriglia(int primaColonna);
    void TastoLivelli(int& key, Qt::KeyboardModifiers shift);
    double AreaScelta() const;
    int vecchiaTrave_ = 1, vecchioGruppo_ = 1;
};

}  // namespace kolv
