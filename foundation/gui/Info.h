// The about box of every program but the installer: the suite, the program's
// title, the maker, the user's and company's names from the suite settings,
// the caller's run counter and the lines the caller lists about its data.
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QTreeWidget;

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
    QLabel* Label14;  ///< the run counter, shown when the caller gives one
    /// The caller's lines: column 0 empty, the parts of each line in 1, 2, ...
    QTreeWidget* ListView1;

    /// The caller's run counter; 0 shows none.
    int ContatoreEsecuzioni = 0;

    /// Adds a row from comma text: parts separated by blanks or commas, a part
    /// in double quotes kept whole ("" inside it is one quote). Columns 1 and 2
    /// are sized to their contents.
    void AggiungiRigaInfo(const QString& riga);
    /// Empties the list (after the box closed).
    void SvuotaRigheInfo();
    /// The parts of a comma text.
    static QStringList DividiTestoVirgole(const QString& testo);
    QDialogButtonBox* Pulsanti;  ///< the close button

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormShow();
};

}  // namespace suite
