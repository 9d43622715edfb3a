// The suite's input tables: a string grid whose fixed first row and column
// are the table's headers, with the shared key handling (Enter wrap, Delete,
// tab-separated copy and paste of blocks), wrapped column titles, row insertion
// and deletion that resize the form, sizing of the grid to its cells, and the
// cell-drawing helpers the dialogs use in their own cell painting.
//
// Cells are addressed as (column, row) with row 0 the title row and column 0
// the fixed column, so that ColCount and RowCount count them too.
#pragma once

#include <QPointer>
#include <QTableWidget>

#include <array>
#include <functional>
#include <vector>

class QPainter;
class QPixmap;

namespace suite {

/// The wrapped title of one column: its text, its line count (1..22) and the
/// character position (1-based) where each line starts, entries 1..Righe.
struct IntestazioneColonna {
    QString Titolo;
    int Righe = 1;
    std::array<int, 26> Interruzioni{};
};

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);
    using QTableWidget::edit;  // the public edit(index) beside the override below

    /// Columns and rows including the fixed column and the title row (>= 1).
    int ColCount() const { return columnCount() + 1; }
    int RowCount() const { return rowCount() + 1; }
    void SetColCount(int n);
    void SetRowCount(int n);

    /// Text of a cell; empty outside the grid. Writes outside the grid are ignored.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    /// The current cell (0 when there is none).
    int Col() const { return currentColumn() + 1; }
    int Row() const { return currentRow() + 1; }
    void SetCurrent(int col, int row);
    /// The selected block as cells (left = first column, top = first row); the
    /// current cell when nothing is selected.
    QRect Selection() const;

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);
    int DefaultRowHeight() const;
    /// Pixels of frame around the cells, both sides together.
    int BorderWidth() const { return 2 * frameWidth(); }

    /// The wrapped titles drawn in the title row, one per column (entry 0 is the
    /// corner cell); set by ImpostaIntestazioneGriglia.
    std::vector<IntestazioneColonna> Intestazione;
    QFont FontIntestazione;

    /// The dialog's key handler (key may be changed; 0 consumes it). Unset, the
    /// grid calls TastoGriglia with MuoviLungoRighe and ContaUltimaRiga.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    bool MuoviLungoRighe = true;
    bool ContaUltimaRiga = true;
    /// Custom drawing of a data cell; returns true when it drew the cell itself.
    std::function<bool(QPainter& painter, const QRect& rect, int col, int row)> OnDrawCell;
    /// Custom drawing of a title cell (col >= 1) over the header background;
    /// returns true when it drew the title itself (symbols, subscripts).
    std::function<bool(QPainter& painter, const QRect& rect, int col)> OnDrawHeader;
    /// Whether the cell may be typed into; unset, every data cell may.
    std::function<bool(int col, int row)> OnGetEditText;

    /// Closes the cell editor when one is open, keeping what was typed.
    void ChiudiEditor();
    /// Closes the cell editor when one is open, dropping what was typed;
    /// false when none was open.
    bool AnnullaEditor();

    /// Whether the data cell may be typed into: its column shown, the dialog's
    /// OnGetEditText allowing it and its item (when it has one) editable.
    bool CellaModificabile(int col, int row) const;
    /// Makes the first cell of `row` that may be typed into current and gives
    /// the grid the keyboard focus, so that typing goes into the row at once.
    /// The dialog may still lock cells of the row before the next event: the
    /// choice is made again then, unless the cursor was moved meanwhile.
    void EntraNellaRiga(int row);

    /// Runs a key through the grid's handling as if pressed on the grid.
    void PremiTasto(int key, Qt::KeyboardModifiers shift = Qt::NoModifier);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

signals:
    /// The user finished editing a cell (not emitted for changes made by code).
    void CellEdited(int col, int row);

private:
    friend class CellDelegate;
    bool HandleKey(QKeyEvent* event);
    void EnsureHeaderItems();
    void SettleEnteredRow();

    QString corner_;             // text of the cell (0, 0)
    int enteredRow_ = 0;         // the row EntraNellaRiga placed the cursor in, until settled
    QPointer<QWidget> opened_;   // the cell editor the delegate made last
    QPointer<QWidget> window_;   // the window whose Escape the grid watches
};

/// Wraps each title to its column's width and sets the title row's height.
void ImpostaIntestazioneGriglia(const QStringList& titoli, std::vector<IntestazioneColonna>& righe,
                                StringGrid& griglia, const QFont& font);
/// Same, keeping the wrapped titles in the grid for its title row to draw.
void ImpostaIntestazioneGriglia(const QStringList& titoli, StringGrid& griglia, const QFont& font);
/// Draws a wrapped title centred in the rectangle.
void DisegnaCellaGriglia(QPainter& canvas, const IntestazioneColonna& testo, const QFont& font,
                         const QRect& rect);

/// The suite's key handling of a grid; records Condivisi().StatoTastoGriglia.
/// `key` is a Qt key code and may be set to 0 (consumed).
void TastoGriglia(StringGrid& griglia, int& key, Qt::KeyboardModifiers shift, bool lungoRighe,
                  bool contaUltimaRiga);

/// The rows a paste of `testo` covers from the current cell on: rows end in
/// CR LF, a lone CR or a lone LF, and the last one needs no end.
int RigheTestoIncollato(const QString& testo);

/// Cell-drawing helpers for OnDrawCell.
void TestoInCella(QPainter& canvas, const QRect& rect, const QString& testo);
void CellaGrigia(QPainter& canvas, const QRect& rect, const StringGrid& griglia);
void ColoraCella(QPainter& canvas, const QRect& rect, const QColor& colore);
void ImmagineCentrataInCella(QPainter& canvas, const QPixmap& immagine, const QRect& rect);
void ImmagineInCella(QPainter& canvas, const QPixmap& immagine, const QRect& rect);
/// The 13-pixel picture of a ticked or an unticked check cell.
QPixmap ImmagineSpunta(bool spuntata);

/// Sizes the grid to show all its columns, the title row and at most `righe` rows.
void DimensionaGriglia(StringGrid& griglia, int righe);
/// DimensionaGriglia for a grid placed by a layout: that size becomes the
/// grid's minimum, its width held to 90 % of the screen's; a grid held
/// narrower scrolls sideways, its height then taking the scroll bar too.
void DimensionaGrigliaNelLayout(StringGrid& griglia, int righe);
/// Sets only the grid's height: the title row and at most `righe` rows.
void DimensionaAltezzaGriglia(StringGrid& griglia, int righe);
/// The rows a form fitted to its grid keeps in view however short the user makes it.
inline constexpr int MinimumGridRows = 3;
/// Sizes the form around the grid plus a strip for the buttons (at most 90 % of
/// the screen) and fixes its width; its height may shrink down to the title row,
/// MinimumGridRows rows and the strip.
void AdattaFormAGriglia(StringGrid& griglia, QWidget& form, const QWidget& pulsante);
/// The height of the title row and MinimumGridRows rows (fewer when the grid
/// has fewer), with the sideways scroll bar when it scrolls sideways.
int MinimumGridHeight(const StringGrid& griglia, bool scorreDiLato);
/// Stretches the grid over the form's client area less a strip for the buttons.
void AdattaGrigliaAForm(StringGrid& griglia, const QWidget& form, const QWidget& pulsante);

/// Moves the form's top edge by `delta` (down when positive) keeping its
/// bottom edge. Grown upwards, the form keeps its title bar on the screen: it
/// grows downwards what the top of the screen cannot give, no further than the
/// bottom of the screen.
void SpostaBordoSuperiore(QWidget& form, int delta);

/// Inserts an empty row at the current row, growing the form; `righeMostrate`
/// rows fit without scrolling, at most `righeMassime` data rows. Returns the row,
/// or 0 (after a beep) when the grid is full.
int InserisciRigaGriglia(StringGrid& griglia, QWidget& form, int righeMostrate, int righeMassime);
/// Inserts an empty row at the current row (the cells from column 1 move down,
/// the row numbers of column 0 stay) and returns it; the form is not touched.
/// The row's first cell that may be typed into becomes current, the grid
/// focused (EntraNellaRiga).
int InserisciRigaVuota(StringGrid& griglia);
/// Removes the current data row (the cells below move up, the row numbers of
/// column 0 stay) and returns it; the form is not touched. With no data row, or
/// on the end row: a beep and 0.
int TogliRigaCorrente(StringGrid& griglia);
/// Width of a vertical scroll bar in the widget's style.
int LarghezzaScrollBar(const QWidget& widget);
/// Deletes the current row (the texts of column 0 stay in place); 0 (after a
/// beep) when the grid holds no data rows or the current row is the last one.
int TogliRigaCorrente(StringGrid& griglia);
/// Deletes the current row, shrinking the form; 0 (after a beep) when refused.
int CancellaRigaGriglia(StringGrid& griglia, QWidget& form, int righeMostrate);
/// As CancellaRigaGriglia; the form shrinks by one row when fewer than `a` data
/// rows remain and at least `b` rows are left besides the entry row.
int CancellaRigaGrigliaLimite(StringGrid& griglia, QWidget& form, int a, int b);

}  // namespace suite
