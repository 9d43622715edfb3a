// The installer's wizard: page 1 greets, page 2 shows the target folder, the
// re-installation choice and the start options, page 3 takes the user and the
// company and runs the installation, logging each step.
#pragma once

#include <QWidget>

#include <memory>

#include "setup/core/Installazione.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace setup {

class TMainForm : public QWidget {
    Q_OBJECT
public:
    /// `procedura` has run FormCreate (the wizard is shown only when it allows).
    explicit TMainForm(Installazione& procedura, QWidget* parent = nullptr);

    void Traduci(bool italiano);
    void MostraPagina(int n);
    /// -2 disabled, -1 read-only look, 0 editable with auto-select, 1 editable.
    void ImpostaCampo(QLineEdit* edit, const QString& testo, int modo);
    /// The short or the long part of the re-installation hint at x.
    QString MostraSuggerimentoReinstallazione(int x) const;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    /// Focus leaving the back button for the start options goes to their last box.
    void Button1Exit();
    void Image2Click();  ///< English
    void Image3Click();  ///< Italian

    int Pagina = 1;
    QLabel *Image1, *Image2, *Image3;
    QLabel *Label0, *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label12;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QGroupBox* RadioGroup1;
    QRadioButton *Completa, *Veloce;
    QGroupBox* GroupBox1;
    QCheckBox *CheckBox1, *CheckBox2;
    QPlainTextEdit* Memo1;
    QPushButton *Button1, *Button2, *Button3;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Installa();
    void MostraControlli(int pagina, bool mostra);

    Installazione& proc_;
    bool installata_ = false;
};

}  // namespace setup
