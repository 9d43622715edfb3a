// The contents of the main window's data column: the eight input tables with
// their buttons and count boxes, the deferred reading of the tables on Timer1,
// and the controls of the data panels.
#pragma once

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <vector>

#include "dorvan/input/TabelleDORVAN.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace suite {
class StringGrid;
}

namespace dorvan {

class TfrmInputNDORVAN;
struct ProgrammaDORVAN;

/// A picture button of the data panels: a strip of frames inside a small
/// clipping panel; the animated-button register moves the strip.
class PulsanteImmagine : public QLabel {
    Q_OBJECT
public:
    PulsanteImmagine(const QString& nome, int larghezza, int altezza, const QString& simbolo, QWidget* pannello);
    /// The clipping panel that holds the strip.
    QWidget* Cornice() const { return parentWidget(); }

signals:
    void Premuto();
    void Rilasciato();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// Places `pedice` as the subscript of `etichetta`: right after it, half its
/// height lower, with a font 4 points smaller, showing `testo`.
void ImpostaPedice(QLabel& etichetta, QLabel& pedice, const QString& testo);

/// One of the eight tables and what stands beside it.
struct TabellaInput {
    int Codice = 0;
    QFrame* Pannello = nullptr;
    suite::StringGrid* Griglia = nullptr;
    int RigheVisibili = 0;
    QStringList Titoli;            ///< column 0's base text, then the headings
    QColor ColoreFisso;            ///< colour of the heading row and column 0
    bool Modificata = false;       ///< a cell was typed since the last reading was scheduled
    QLineEdit* CasellaNumero = nullptr;
    QLabel* EtichettaNumero = nullptr;
    QLabel* Titolo = nullptr;      ///< the panel's caption, right of the buttons
    std::array<PulsanteImmagine*, 4> Pulsanti{};  ///< add, delete, less space, more space
};

class PannelliDatiDORVAN : public QObject {
    Q_OBJECT
public:
    PannelliDatiDORVAN(TfrmInputNDORVAN& finestra, ProgrammaDORVAN& programma);
    ~PannelliDatiDORVAN() override;

    // ------------------------------------------------------------ tables
    TabellaInput& Tabella(int codice) { return tabelle_[static_cast<std::size_t>(codice)]; }
    suite::StringGrid* Griglia(int codice) { return Tabella(codice).Griglia; }

    void RiempiGrigliaSLU() { RiempiTabella(TabellaSLU); }
    void RiempiGrigliaRare() { RiempiTabella(TabellaRare); }
    void RiempiGrigliaFrequenti() { RiempiTabella(TabellaFrequenti); }
    void RiempiGrigliaQuasiPerm() { RiempiTabella(TabellaQuasiPerm); }
    /// Any table from the check data (the vertex and bar tables are also
    /// filled by their panels' fillers).
    void RiempiTabella(int codice);
    /// Every panel and table from the check data.
    void AggiornaGriglie();
    /// Reads table `codice` (LeggiGriglia1 .. LeggiGriglia8) into the check.
    void LeggiGriglia(int codice, int& errori);

    void LetturaDifferita(int codice, int ritardo);
    void Timer1Timer();
    QTimer Timer1;
    int CodiceTimer1 = 0;   ///< the pending work (the timer's Tag)

    bool AggiungiRigaTabella(int codice);
    void TogliRigaTabella(int codice);
    void ImpostaNumeroRighe(int codice, int obiettivo);
    /// Adds at the end of the table the rows that the text pasted from the
    /// current cell needs past the last data row (at most the most rows).
    void RigheIncollate(int codice, const QString& testo);
    void RiduciSpazioTabella(int codice);
    void AumentaSpazioTabella(int codice);
    void MostraCasellaNumero(int codice);
    void NascondiCasellaNumero(int codice);
    /// Where the count box opens: beside the panel's caption (the caption
    /// hidden instead, while the box is open, when there is no room).
    int InizioCasellaNumero(int codice);
    /// Enter in a count box.
    void CasellaNumeroInvio(int codice);
    /// Heading of column 0, column widths, height and heading wrap of a table.
    void RicostruisciTabella(int codice);
    /// The resize rule of a table's panel: the rows that fit, the table's size.
    void DisponiTabella(int codice);

    void Copia1Click();
    void Incolla1Click();
    int GrigliaCorrente = 0;       ///< code of the table that last had the focus
    int PosizioneScorrimento = 0;

    /// What a deferred reading triggers; tests may watch them.
    std::function<void(bool, bool, bool, bool)> AggiornaOutput;
    std::function<void()> RidisegnaInput;

    /// A data-panel or tool-bar control by its name ("Edit39", "Image27", "Label72").
    QWidget* Controllo(const QString& nome) const;
    template <class W>
    W* Controllo(const QString& nome) const { return qobject_cast<W*>(Controllo(nome)); }

    /// False while the fillers write the controls.
    bool PannelliAttivi = false;

    // ------------------------------------------------------------ panels
    void RiempiDatiGenerali();
    void RiempiSezione1();
    void RiempiSezione2();
    void RiempiArmatureA();
    void RiempiArmatureB();
    void RiempiParametriTaglio();
    void RiempiParametriFessurazione();
    void RiempiListeMateriali();
    void AbilitaControlliProcedure();
    /// Every panel value and table read into the check; false at the first
    /// that does not read (that box or cell has the focus).
    bool LeggiPannelli();

    /// The text a box held when it got the focus (Edit5Enter).
    QString TestoPrecedente;
    /// Leaving a box of the panels (the exit handlers of its group).
    void UscitaCasella(QLineEdit* casella);
    /// A check box or radio button of the panels was clicked.
    void ClickCasella(QWidget* casella);

    /// The drop-down material lists 1..4 (ListBox1 .. ListBox4).
    void MostraLista(int lista);
    void NascondiLista(int lista);
    /// Hides every open material list (Esc).
    void NascondiListeAperte();
    /// A click on entry `riga` (0-based) of list 1..4.
    void ListaClick(int lista, int riga);

    /// Section generation through the cross-section editor (Image1, Image26, Image19).
    void GeneraSezione();
    /// The material dialog of section 1 or 2 (concrete) or bars A or B (steel).
    void ApriMateriale(bool acciaio, int tag);
    /// The automatic bars dialog for type A (1) or B (2) bars.
    void ApriArmatureAutomatiche(int tipo);
    /// Shows the cross-section editor modally; true when confirmed.
    std::function<bool()> MostraEditoreSezione;
    /// Shows a material dialog modally (steel or concrete, with its Tag); the
    /// result is EsitoOK.
    std::function<bool(bool acciaio, int tag)> MostraDialogoMateriale;
    /// Shows the automatic bars dialog without waiting (seam until it lands).
    std::function<void(int tipo)> MostraArmatureAutomatiche;

    // The tool bar's snap, viewfinder and bar-diameter controls.
    /// Their values from the settings (the caption refresh).
    void RiempiBarra();
    void Edit1Change();
    void Edit2Change();
    void TrackBar1Change();
    /// The viewfinder marker redrawn at the size just set.
    void RidisegnaMirino();
    void SpinEdit1Change();
    /// The splitter beside the data pane, while dragged: the drawing is
    /// redrawn without its grid.
    void Splitter1CanResize();
    /// The splitter let go: bevelled when the data pane is below its
    /// minimum, the drawing redrawn whole.
    void Splitter1Moved();
    static constexpr int MinimoPannelloDati = 40;
    /// A press on the scroll strip: down when below its middle.
    void Image61MouseDown(int y);

    /// The preference commands of the menu: each dialog, then what it changes.
    void CollegaPreferenze();
    /// The fixed colours of the tables from the settings.
    void ColoraTabelle();

    /// The section's name shown after generation.
    QLabel* Label6 = nullptr;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaTabelle();
    void CreaTabella(int codice);
    PulsanteImmagine* CreaPulsante(QFrame* pannello, const QString& nome, int gruppo, int larghezza, int altezza,
                                   const QString& simbolo);
    void ChiudiRisultati();
    void PremiPulsante(int gruppo);
    int RitardoLettura() const;
    void AdattaRigheVisibili(int codice);
    void PressioneAggiungi(int codice);
    void RilascioAggiungi(int codice);

    bool FiltroPannelli(QObject* oggetto, QEvent* evento);
    void CreaPannelli();
    void CreaDatiGenerali();
    void CreaMateriale(int pannello);
    void CreaTaglioFessurazione();
    void CreaBarra();
    void CreaStriscia();
    void DisponiPannello(QFrame* pannello);
    /// Width of the material group of the panel named \p pannello at the
    /// panel width \p w (0 for a panel without one); the panel's grid takes
    /// what is left of it.
    int LarghezzaGruppoMateriale(const QString& pannello, int w) const;
    QLineEdit* NuovaCasella(QWidget* genitore, const char* nome, int gruppo);
    QLabel* NuovaEtichetta(QWidget* genitore, const char* nome, const QString& testo);
    void Aggiorna(int a, int b, int c, int d) { if (AggiornaOutput) AggiornaOutput(a, b, c, d); }
    bool LeggiCasella(QLineEdit* casella);
    void ScriviCasella(const char* nome, double valore, bool angolo = false);
    void RiempiMateriale(int pannello);

    /// What each box of the panels holds: its exit group and its item.
    struct CampoPannello {
        QLineEdit* Casella = nullptr;
        int Gruppo = 0;  ///< 0 text, 1 Edit10Exit, 2 Edit8Exit, 3 Edit16Exit, 4 Edit19Exit, 5 Edit31Exit
        double& (*Reale)(DatiVerifica&) = nullptr;
        int& (*Intero)(DatiVerifica&) = nullptr;
    };
    std::vector<CampoPannello> campi_;
    const CampoPannello* Campo(const QLineEdit* casella) const;
    std::array<QListWidget*, 5> liste_{};
    std::array<QLineEdit*, 5> nomiMateriale_{};
    std::array<QLabel*, 5> frecce_{};
    std::array<QGroupBox*, 5> gruppiMateriale_{};
    QSlider* trackBar1_ = nullptr;

    TfrmInputNDORVAN& finestra_;
    ProgrammaDORVAN& programma_;
    std::array<TabellaInput, NumeroTabelle + 1> tabelle_{};
    QFont fontIntestazioni_;
};

}  // namespace dorvan
