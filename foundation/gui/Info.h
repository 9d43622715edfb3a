// The about box of every program but the installer: the suite, the program's
// title, the maker, and the user's and company's names from the suite settings.
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;

namespace suite {

class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* parent = nullptr);

    QLabel* Label1;   ///< the suite's name
    QLabel* Label2;   ///< "Prodotto:"
    QLabel* Label3;   ///< the application title
    QLabel* Label4;   ///< "Produttore:"
    QLabel* Label5;   ///< the maker, three lines
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;   ///< "Utente:"
    QLabel* Label12;  ///< NomeUtente
    QLabel* Label9;   ///< "Società:"
    QLabel* Label13;  ///< NomeSocieta
    QDialogButtonBox* Pulsanti;  ///< the close button

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormShow();
};

}  // namespace suite
