// The one design of the slab's table dialogs: a grid with one row per item, a
// header and a grey end row, text, number, list, label and geometry columns,
// Insert and Delete, a validation pass on Ok and the write-back of every row.
// Polygons and paths are typed in the vertex editor TfrmVertici.
#pragma once

#include <QDialog>
#include <QPolygon>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/TestoQt.h"
#include "wolb/core/DatiPiastra.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace wolb {

/// A grid that refuses its in-place editor where the dialog says so.
class GrigliaDialogo : public suite::StringGrid {
    Q_OBJECT
public:
    using suite::StringGrid::StringGrid;
    /// (col, row) -> may the cell be typed into; unset: every cell.
    std::function<bool(int col, int row)> Modificabile;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};

/// Roles of a column. Intero: a whole number typed, checked against
/// MassimoIntero; Spunta: a check cell independent of the label cell;
/// Pulsante: a cell that acts as a button (ClicPulsante).
enum class RuoloColonna { Testo, Numero, Lista1, Lista2, Etichetta, Geometria, Intero, Spunta, Pulsante };

struct ColonnaGriglia {
    QString Titolo;
    int Larghezza = 80;
    RuoloColonna Ruolo = RuoloColonna::Testo;
};

/// Column numbers of the special roles; 999 for none.
constexpr int NessunaColonna = 999;
enum : int { ColEtichetta = 0, ColLista1 = 1, ColLista2 = 2, ColGeometria = 3, ColPulsante = 4 };

/// Where a row came from and what moves with it when rows are inserted or
/// deleted: the working copy of its polygon or path and its label data.
struct RigaDialogo {
    int Origine = 0;   ///< the item the row was filled from; 0 for a new row
    std::vector<Punto2> Punti;
    /// Wall loads: qi, qf, mi, mf of the segments 1..50 (element s - 1).
    std::vector<std::array<double, 4>> Tratti;
    Etichetta DatiEtichetta{};
};

/// The bounding box, scale and pixel mapping of a thumbnail. `scalaZero` is the
/// scale of a zero extent (1e30 for paths, 0 for polygons). The box may be
/// widened before the mapping; empty when the cell centre is not positive.
struct Miniatura {
    double Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;
    bool Valida = false;
    void Aggiungi(const Punto2& p);
    /// Pixels of the points in `cella`, scaled on column 1's width and row 1's height.
    QPolygon Mappa(const std::vector<Punto2>& punti, const QRect& cella, int larghezzaColonna1,
                   int altezzaRiga1, double scalaZero) const;
};

/// The vertex editor: X and Y of a polygon's vertices or a path's points.
class TfrmVertici : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVertici(ProgrammaWOLB& programma, QWidget* parent = nullptr);

    GrigliaDialogo* StringGrid1;
    QPushButton *Button1, *Button2, *Button3;
    /// The most rows Insert may reach (-1 refuses every insertion).
    int Tag = 0;

    /// Fills the rows with the points (general format).
    void Imposta(const std::vector<Punto2>& punti);
    /// The points of rows 1..RowCount-2 (NormalizzaNumero; a bad cell reads 0).
    std::vector<Punto2> Punti() const;

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProgrammaWOLB& programma_;
};

/// The grid dialog of the slab's geometry and loads; a member gives its columns
/// and maximum, fills a row from an item and stores the rows back.
class TfrmGrigliaPiastra : public QDialog {
    Q_OBJECT
public:
    TfrmGrigliaPiastra(ProgrammaWOLB& programma, const char* titolo, const char* titoloNumero,
                       std::vector<ColonnaGriglia> colonne, int massimo, QWidget* parent = nullptr);

    GrigliaDialogo* StringGrid1;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QComboBox *ComboBox1, *ComboBox2;
    QLabel* ImageOV;
    TfrmVertici* frmVertici;
    std::array<int, 5> ColonneSpeciali{NessunaColonna, NessunaColonna, NessunaColonna, NessunaColonna,
                                       NessunaColonna};
    /// Whether F4 that reaches the form toggles the automatic advance.
    virtual bool F4SulForm() const { return true; }
    /// A click on ImageOV toggles the automatic advance (ribs and columns only).
    bool ImageOVCliccabile = false;

    void FormShow();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    /// Flips the label or check cell under the current cell of a data row.
    void Col345Click();
    /// A press on a cell (grid coordinates), at `punto` of the viewport.
    void StringGrid1MouseDown(int col, int row, const QPoint& punto);
    void StringGrid1MouseMove(const QPoint& punto);
    /// The choice of an item in list box 1 or 2.
    void ComboChange(QComboBox& combo, int voce);

    /// Per data row 1..n (element r - 1).
    std::vector<RigaDialogo> Righe;
    /// The height of every row below the header, new ones included.
    void AltezzaRighe(int altezza);
    int Massimo() const { return massimo_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

    virtual int Conteggio() const = 0;
    virtual void RiempiListe() {}
    /// Cells of row r from item k (text and number cells; lists through TestoLista).
    virtual void RiempiRiga(int r, int k) = 0;
    virtual std::vector<Punto2> Geometria(int k) const { (void)k; return {}; }
    /// Other working data of item k taken into its row.
    virtual void CopiaDiLavoro(RigaDialogo& riga, int k) const { (void)riga; (void)k; }
    virtual Etichetta EtichettaItem(int k) const = 0;
    /// Stores rows 1..n once every number cell converts.
    virtual void Memorizza(int n) = 0;
    /// The geometry cell of row r was clicked at `globale`.
    virtual void ApriGeometria(int r, const QPoint& globale);
    virtual void DisegnaGeometria(QPainter& painter, const QRect& cella, int r);
    /// After Insert gave row r its defaults.
    virtual void NuovaRiga(int r) { (void)r; }
    /// After Delete removed row r.
    virtual void RigaCancellata(int r) { (void)r; }
    /// The end of every opening.
    virtual void DopoApertura() {}
    /// Whether cell (c, r) of a validated column holds what the column asks.
    virtual bool CellaValida(int c, int r) const;
    /// The largest value of an integer column (the smallest is 0).
    virtual int MassimoIntero(int c) const { (void)c; return std::numeric_limits<int>::max(); }
    /// A button cell of row r was pressed (click or Space).
    virtual void ClicPulsante(int r) { (void)r; }
    /// What a successful Ok marks as stale, after the rows are stored.
    virtual void SegnaModificato();

    /// Caption, `Tag` and kind of the vertex editor; path: rows are points 0..m.
    QString titoloVertici_;
    /// When set, the dialog's own caption while the vertex editor of a row is
    /// open: this text, a blank and the row number.
    QString titoloPoligono_;
    int tagVertici_ = 100;
    bool percorso_ = false;
    QColor colorePercorso_;
    /// Number columns checked by Ok, in this order.
    std::vector<int> convalida_;

    double Numero(int c, int r) const;
    /// The integer of cell (c, r); 0 when it is none.
    int Intero(int c, int r) const;
    /// Index of the last item of the list of column c equal to the cell; none: `precedente`.
    int IndiceLista(int c, int r, int precedente) const;
    QString TestoLista(int c, int indice) const;
    bool EtichettaAccesa(int r) const;
    /// The label data of row r with its flag from the label cell.
    Etichetta EtichettaRiga(int r) const;
    QComboBox* ListaColonna(int c) const;
    bool RigaDati(int r) const { return r >= 1 && r <= StringGrid1->RowCount() - 2; }
    void Numera();
    /// Opens the vertex editor for the working copy of row r; true when confirmed.
    bool ModificaVertici(int r, const QPoint& globale, const QString& titolo, int tag, bool percorso);

    ProgrammaWOLB& programma_;
    std::vector<ColonnaGriglia> colonne_;
    /// Data rows the grid shows before it scrolls.
    int righeMostrate_ = 8;

private:
    int massimo_;
    int rigaLista_ = 0, colonnaLista_ = 0;
};

/// A typed number (NormalizzaNumero, the system's separator); nullopt when it is none.
std::optional<double> LeggiNumero(const QString& testo);
/// A typed whole number (NormalizzaNumero); nullopt when it is none.
std::optional<std::int64_t> LeggiIntero(const QString& testo);
/// First cell of the given columns, row by row, that is not a number; null when all are.
QPoint PrimaCellaErrata(const suite::StringGrid& g, const std::vector<int>& colonne, int primaRiga, int ultimaRiga);
/// Beep, the cell selected, "Input non valido", the grid focused.
void InputNonValido(suite::StringGrid& g, QPoint cella);

/// Stands for the numbered text shown to the user.
inline QString TestoQ(const char* letterale) { return suite::T(letterale); }
/// A number in the grid's general format.
QString NumeroQ(double x);

}  // namespace wolb
