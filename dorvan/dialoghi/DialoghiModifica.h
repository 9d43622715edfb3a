// The edit operation dialogs of the input drawing: move or duplicate, mirror
// and rotate the selected elements. They are shown without being modal: the
// user keeps picking points in the drawing, which fills their edits and calls
// their confirm handlers; closing one in any way ends the drawing's picking.
#pragma once

#include <QDialog>

#include <functional>

#include "dorvan/core/OperazioniModifica.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace dorvan {

struct BufferEdit;
struct PreferenzeDORVAN;

/// What the dialogs need of the main window and its drawing.
struct AgganciModifica {
    std::function<int()> Modo;                      ///< the drawing's edit mode
    std::function<void(int)> ImpostaModo;           ///< ImpostaModoEditInput
    std::function<Selezione()> SelezioneCorrente;   ///< the selected elements, in selection order
    std::function<void()> Ridisegna;                ///< repaint of the input drawing
    std::function<void(int)> Riempi;                ///< refill of the tables (TabellaSez1 | ...)
    std::function<void()> SegnalaModifica;
    std::function<void(bool, bool, bool, bool)> AggiornaOutput;
    QWidget* Principale = nullptr;                  ///< the main window the dialogs sit on
};

/// A dialog on the check: FormShow fills it at every showing.
class DialogoVerifica : public QDialog {
    Q_OBJECT
public:
    DialogoVerifica(DatiVerifica& verifica, AgganciModifica& agganci, QWidget* parent = nullptr,
                    Qt::WindowFlags flag = {});

protected:
    void showEvent(QShowEvent* event) override;
    virtual void FormShow() = 0;

    DatiVerifica& verifica_;
    AgganciModifica& agganci_;
};

/// Places a dialog at the top right of the main window.
void PosizionaInAltoADestra(QWidget& dialogo, const QWidget* principale);

/// Move (Tag 1) or duplicate (Tag 2).
class TfrmSpostaDuplica : public DialogoVerifica {
    Q_OBJECT
public:
    TfrmSpostaDuplica(DatiVerifica& verifica, const PreferenzeDORVAN& preferenze, AgganciModifica& agganci,
                      QWidget* parent = nullptr);

    int Tag = 1;

    /// Enables the origin, destination or displacement rows by the mode and the
    /// points choice.
    void AbilitaSpostaDuplica(int modo, bool punti);
    /// The displacement in the delta edits, with the decimals of lengths.
    void AggiornaDelta(double dx, double dy);
    void Edit1Change();
    void RadioButton1Click();
    void Button1Click();
    void Button2Click();

    QRadioButton *RadioButton1, *RadioButton2;
    QWidget *Panel1, *Panel2;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    QPushButton *Button1, *Button2;

private:
    void FormShow() override;
    void FormClose();

    const PreferenzeDORVAN& preferenze_;
    bool gestori_ = false;
};

class TfrmSpecchia : public DialogoVerifica {
    Q_OBJECT
public:
    TfrmSpecchia(DatiVerifica& verifica, BufferEdit& buffer, AgganciModifica& agganci, QWidget* parent = nullptr);

    void PreparaBufferSpecchio();
    /// The preview of the copies for the axis P1-P2, into the edit buffer.
    void SpecchiaSelezione(double x1, double y1, double x2, double y2);
    void CheckBox1Click();
    void Button1Click();
    void Button2Click();

    QGroupBox* GroupBox1;
    QLabel *Label1, *Label4;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QCheckBox* CheckBox1;
    QPushButton *Button1, *Button2;

private:
    void FormShow() override;
    void FormClose();

    BufferEdit& buffer_;
    Specchio specchio_;
};

class TfrmRuota : public DialogoVerifica {
    Q_OBJECT
public:
    TfrmRuota(DatiVerifica& verifica, AgganciModifica& agganci, QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();

    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *Button1, *Button2;

private:
    void FormShow() override;
    void FormClose();

};

}  // namespace dorvan
