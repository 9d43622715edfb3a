// The frame every data dialog of the beam program shares: OK and Cancel, the
// fill at each opening with the shared outcome flag cleared last, Cancel, Esc
// and the close box writing nothing, and the table conventions (numbered
// items, a grey spare row that is never edited, the suite's key handling
// first).
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/TestoQt.h"
#include "kolv/project/ProgettoKOLV.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kolv {

/// The fill of grid cells that are shown but not edited (pale cyan).
inline const QColor ColoreCelleNonEditabili{221, 255, 255};

/// A numbered text as shown.
inline QString Testo(const char* numerato) { return suite::T(numerato); }
/// A real as the dialogs show it: general format, 15 significant digits,
/// the system's decimal separator.
QString TestoReale(double x);
/// The cell as a real after ControllaCellaReale (an empty or one-blank text
/// reads 0); false after the message, with the cell selected.
bool LeggiCellaReale(suite::StringGrid& griglia, int colonna, int riga, double& valore);
/// A typed text as a real or a whole number after NormalizzaNumero (an empty
/// or one-blank text reads 0); nullopt when it is not one.
std::optional<double> RealeDigitato(const QString& testo);
std::optional<int> InteroDigitato(const QString& testo);
/// The cell as a whole number within minimo..massimo (a count beyond what the
/// data can hold is refused like a text); false after the message, with the
/// cell selected and the grid focused.
bool LeggiCellaIntera(suite::StringGrid& griglia, int colonna, int riga, int& valore,
                      int minimo = std::numeric_limits<int>::min(), int massimo = std::numeric_limits<int>::max());
/// The edit as a whole number; false after the message, with the focus on it.
bool LeggiEditIntero(QLineEdit& edit, int& valore);

class DialogoKOLV : public QDialog {
    Q_OBJECT
public:
    explicit DialogoKOLV(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    QPushButton* Button1;  ///< OK
    QPushButton* Button2;  ///< Cancel (also Esc and the close box)
    QLabel* ImageOV = nullptr;  ///< the auto-advance switch of table dialogs

    /// Shows the dialog modally; the shared outcome flag afterwards.
    bool Mostra();

    virtual void FormShow() = 0;
    virtual void Button1Click() = 0;
    /// Cancel, Esc and the close box: nothing confirmed.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    /// After an OK that wrote the data: the outcome flag set, the form closed.
    void Conferma();

    /// Table set-up: header font (Arial 8, black), columns, widths, row height,
    /// wrapped titles, and the grid's key handler that runs the suite's handling
    /// first and then `tasto` with the key as it was. `rigaFinale`: the grey
    /// spare row is a data row too (no spare row, or Enter may move into it).
    void ImpostaGriglia(suite::StringGrid& griglia, const QStringList& titoli, const std::vector<int>& larghezze,
                        int altezzaRiga, bool rigaFinale = false);
    /// Rows for `n` items plus the title row and the spare row; items numbered,
    /// the spare row and the `bloccate` columns not editable.
    void RigheGriglia(suite::StringGrid& griglia, int n, const std::vector<int>& bloccate);
    /// Opens an empty data row r among n (columns 1..colonne move down; the
    /// grid gets one more row, the new row takes the typing: EntraNellaRiga)
    /// or closes row r (the rows below move up; the caller sets the row count).
    static void ApriRiga(suite::StringGrid& griglia, int n, int r, int colonne);
    static void ChiudiRiga(suite::StringGrid& griglia, int n, int r, int colonne);
    /// Closes the current data row (ChiudiRiga) and returns it; 0 after a beep
    /// when the grid has no data row or the spare row is current.
    static int ChiudiRigaCorrente(suite::StringGrid& griglia, int colonne);
    /// Draws the spare row grey; true when it drew the cell.
    static bool CellaRigaFinale(QPainter& painter, const QRect& rect, suite::StringGrid& griglia, int riga);
    /// A cell whose value is chosen from a drop-down: its text and the arrow.
    static void CellaTendina(QPainter& painter, const QRect& rect, const suite::StringGrid& griglia, const QString& testo);
    /// The dialog's own keys, after the suite's handling.
    virtual void TastoDialogo(suite::StringGrid& griglia, int tasto, Qt::KeyboardModifiers shift);

    /// The row commands of a table dialog ("Inserisci", "Cancella"), all four
    /// buttons of one size, and the auto-advance switch.
    void CreaComandiRighe(QPushButton*& inserisci, QPushButton*& cancella, std::function<void()> inserire,
                          std::function<void()> cancellare);
    /// The switch picture of the grids' auto-advance option (ImageOV), with its
    /// hint; a click on it, or F4 anywhere in the form, toggles the option.
    void CreaInterruttore();
    /// Shows the option's state on the switch.
    void MostraAvanzamento();
    void CommutaAvanzamento();
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ProgrammaKOLV& programma_;
};

}  // namespace kolv
