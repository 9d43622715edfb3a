// The frame the four passive-reinforcement dialogs share: bar groups and
// stirrup zones, of the precast beams (one tab page per beam) or of the
// cast-in-place slab (one table). Each row is a group or zone whose ends are a
// reference point chosen from a drop-down plus an offset; the diameter has its
// own drop-down of standard sizes; flags are check cells toggled by a click.
#pragma once

#include <QStringList>

#include <vector>

#include "kolv/dialogs/DialogoKOLV.h"

class QComboBox;
class QTabWidget;

namespace kolv {

/// Slab references: item i of the list (supports first, then spans) and the
/// stored code (support k, or 100 + k for the middle of span k).
int CodiceRiferimentoSoletta(int indice, int nAppoggi);
/// The item of a stored slab code, or -1 when the list has none for it.
int IndiceRiferimentoSoletta(int codice, int nAppoggi);

enum class CellaArmatura { Testo, Intero, Reale, Diametro, Riferimento, Spunta };
/// Titles drawn rather than written: phi over "[mm]", Delta X' with i or f below.
enum class SimboloTitolo { Nessuno, Diametro, DeltaIniziale, DeltaFinale };

struct ColonnaArmatura {
    const char* Titolo;  ///< numbered text, or a plain literal such as "y'"
    int Larghezza;
    CellaArmatura Tipo;
    SimboloTitolo Simbolo = SimboloTitolo::Nessuno;
};

/// What tells the four dialogs apart.
struct VarianteArmatura {
    const char* Titolo;
    bool Travi;                           ///< one page per precast beam
    int Massimo;                          ///< rows at most on a page
    bool SpazioCommuta;                   ///< Space toggles a check cell
    bool ControllaRigaFinale;             ///< the OK also reads the blank last row
    std::vector<ColonnaArmatura> Colonne; ///< columns 1 and up
};

class TfrmArmatura : public DialogoKOLV {
    Q_OBJECT
public:
    static constexpr int PagineMassime = 12;
    static constexpr int RigheMostrate = 8;

    TfrmArmatura(const VarianteArmatura& variante, ProgrammaKOLV& programma, QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;    ///< precast only
    std::vector<suite::StringGrid*> Griglie;  ///< StringGrid1 .. (one per page, or the slab's one)
    suite::StringGrid* StringGrid1;
    QComboBox* ComboBox1;  ///< diameters
    QComboBox* ComboBox2;  ///< reference points
    QPushButton* Button3;  ///< insert
    QPushButton* Button4;  ///< delete

    void FormShow() override;
    void Button1Click() override;
    void Button3Click();
    void Button4Click();
    /// Mouse down on a data cell (column, row >= 1) of a grid.
    void StringGrid1MouseDown(suite::StringGrid& griglia, int colonna, int riga);
    /// The user picked an item of a drop-down: its text into the cell.
    void ComboBox1Click();
    void ComboBox2Click();
    /// The grid of the page shown (precast: the beam PaginaBarreAttiva()).
    suite::StringGrid& GrigliaAttiva();
    int PaginaBarreAttiva() const;
    /// The column of the first cell of the given kind (0 none).
    int Colonna(CellaArmatura tipo, int ordine = 1) const;

protected:
    virtual int NumeroElementi(int pagina) const = 0;
    virtual void RiempiRiga(int pagina, int k, suite::StringGrid& g) = 0;
    virtual void ScriviPagina(int pagina, suite::StringGrid& g) = 0;
    virtual QString EtichettaRiga(int pagina, int k) const = 0;
    virtual void NuovaRiga(suite::StringGrid& g, int r) = 0;
    virtual QStringList VociRiferimento() const = 0;
    virtual int CodiceDaIndice(int indice) const { return indice + 1; }
    virtual int IndiceDaCodice(int codice) const;

    /// A reference cell showing the item of `codice` (empty when none); the code
    /// travels with the row so an unmatched cell writes it back unchanged.
    void ScriviRiferimento(suite::StringGrid& g, int colonna, int riga, int codice);
    /// The code chosen in a reference cell; its row's own code when the text
    /// names no item, else `memorizzato`.
    int LeggiRiferimento(const suite::StringGrid& g, int colonna, int riga, int memorizzato) const;
    QString VoceRiferimento(int indice) const;
    static QString TestoSpunta(bool spuntata) { return spuntata ? QStringLiteral(" ") : QString(); }
    static bool Spunta(const suite::StringGrid& g, int colonna, int riga) { return g.Cell(colonna, riga) == " "; }
    /// A cell already checked: its value (empty or one blank read 0).
    static int Intero(const suite::StringGrid& g, int colonna, int riga);
    static double Reale(const suite::StringGrid& g, int colonna, int riga);

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreaGriglia(suite::StringGrid& g);
    void PreparaRighe(suite::StringGrid& g, int pagina, int n);
    void NumeraRighe(suite::StringGrid& g, int pagina);
    bool DisegnaCella(suite::StringGrid& g, QPainter& painter, const QRect& rect, int colonna, int riga);
    bool DisegnaTitolo(const suite::StringGrid& g, QPainter& painter, const QRect& rect, int colonna) const;
    void MostraCombo(QComboBox& combo, suite::StringGrid& g, int colonna, int riga);
    void NascondiCombo();
    void ComboScelto(QComboBox& combo);
    /// Precast: sizes the page control and the form to the grids.
    void Dimensiona();
    void FormResize();
    int Pagine() const;
    CellaArmatura Tipo(int colonna) const;
    std::vector<int> ColonneBloccate() const;

    const VarianteArmatura& variante_;
    QStringList voci_;
    suite::StringGrid* grigliaCombo_ = nullptr;
    int colonnaCombo_ = 0;
    int rigaCombo_ = 0;
};

}  // namespace kolv
