// The results window of the beam program: one diagram along the beam at a
// time, chosen by kind, instant and row, with its scale, the view of each kind
// (zoom, wheel, pan), the query of values along the beam, the labels and the
// selection boxes, copy and print, the prints of the frame models and the
// hand-over of a section to the section-check program.
//
// Created at program start and never destroyed; the recalculation driver shows,
// refreshes and closes it. Pieces of the program that live elsewhere are
// reached through the std::function members, each one a named seam.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
#include "foundation/ZoomPan.h"
#include "foundation/gui/AnimatedToolButton.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"
#include "kolv/results/DiagrammiKOLV.h"
#include "kolv/views/GestioneViste.h"
#include "kolv/views/SelezioneInput.h"
#include "kolv/views/StrumentiInput.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;

namespace kolv {

class PulsanteKOLV;
class TfrmParaGeoKOLV;
struct CalcoloKOLV;

/// What the mouse does over the diagram (`ModoDiagramma`). The label modes'
/// numbers are the tool codes the label outlines and picking read.
enum class DiagramMode : int {
    Unset = -1,               ///< before the window is shown: the first mode is entered whole
    Normal = 0,               ///< the boxes of instants and rows answer
    SelectLabels = 7,         ///< a click picks or drops a label
    DragBox = 10,             ///< a box of instants or rows follows the mouse by its title
    Query = 15,               ///< the values under the mouse are read out
    WindowSelectLabels = 71,  ///< a rubber band picks the labels it meets
    MoveLabels = 72,          ///< the picked labels follow the mouse
};
constexpr int Code(DiagramMode m) { return static_cast<int>(m); }
/// The modes that work on the picked labels.
constexpr bool IsLabelMode(DiagramMode m) {
    return m == DiagramMode::SelectLabels || m == DiagramMode::WindowSelectLabels || m == DiagramMode::MoveLabels;
}

class TfrmOutputKOLV : public QMainWindow {
    Q_OBJECT
public:
    /// `programma` and `risultati` must outlive the window.
    TfrmOutputKOLV(ProgrammaKOLV& programma, RisultatiDiagrammi& risultati, QWidget* parent = nullptr);
    ~TfrmOutputKOLV() override;

    /// What the diagrams are drawn from.
    RisultatiDiagrammi& Risultati() { return risultati_; }

    // --- Seams ------------------------------------------------------------
    /// The side view of the beam under a diagram ("Struttura").
    std::function<void(suite::GrafB&)> DisegnaStruttura;
    /// The report-contents dialog, modal.
    std::function<void()> RelazioneDiCalcolo;
    /// The frame-model print dialog, modal, for a model family and index.
    std::function<void(int tipo, int indice)> StampaModello;
    /// The label-properties dialog over the selection, modal.
    std::function<void()> ProprietaEtichette;
    /// Starts a program of the installation folder with its arguments.
    std::function<void(const std::string& programma, const std::vector<std::string>& argomenti)> AvviaProgramma;

    // --- State --------------------------------------------------------------
    std::array<suite::WorldWindow, NumeroTipiDiagramma> FinestraVista{};
    /// The windows filed for zoom previous, per kind (view 0 of each).
    std::array<StoriaZoomInput, NumeroTipiDiagramma> StoriaVista;
    /// The zoom-window and pan code: 0 idle, 1 zoom window armed, 2 first
    /// corner set; +4 while panning.
    int StatoZoomPan() const { return zoomPan_.Code(); }
    DiagramMode ModoDiagramma = DiagramMode::Normal;
    bool PanInCorso = false;
    double AscissaInterrogata = 0;
    suite::PointD PuntoMouseDiagramma;
    suite::PointD AngoloSelezione, UltimoPunto{1e30, -1e30}, OrigineSpostamento;
    /// The query marker last drawn: abscissa and four ordinates; valid when set.
    struct Marcatore {
        bool Valido = false;
        double X = 0, DMax = 0, DMin = 0, RMax = 0, RMin = 0;
    } MarcatorePrecedente;
    int BoxTrascinato = 0;
    QPoint PresaBox, SpostamentoBox{-1000, -1000};
    int AncoraggioTrascinato = 0;
    StatoDisegnoDiagramma Disegno;
    ArchivioEtichette Etichette;
    OggettiSelezionati Selezione;

    // --- Components -------------------------------------------------------
    /// The rows of buttons: the kinds 1..9 then the query, and the view commands.
    static constexpr int KindRow = 1, ViewRow = 2;
    static constexpr int QueryButton = 10;  ///< of the kind row
    /// Of the view row.
    static constexpr int ZoomWindowButton = 2, ZoomPreviousButton = 3, PanButton = 7;
    QAction* Voce(const std::string& nome) const;
    PulsanteKOLV* Pulsante(int riga, int bottone) const;
    QWidget *Panel1 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr;
    suite::GraphView* PaintBox1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    /// Label3 .. Label12 of the query readout at 3..12.
    std::array<QLabel*, 13> EtichetteLettura{};
    QLineEdit* Edit2 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QMenu *PopupMenu0 = nullptr, *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    QMenu *SLU1 = nullptr, *SLE1 = nullptr, *Visualizza1 = nullptr;
    QTimer Timer15ms;
    suite::GrafB& Grafico() { return *grafico_; }
    suite::QtGraphDevices& Dispositivi() { return *dispositivi_; }

    // --- Routines -----------------------------------------------------------
    void AggiornaToolBar();
    void AbilitaMenu(bool valore);
    void ImpostaBottone(int riga, int bottone, ButtonState stato);
    /// Flashes the button's pressed frame, then rests it in `poi`.
    void LampeggiaBottone(int riga, int bottone, ButtonState poi);
    static int BottoneTipoDiagramma(int k);
    void ScegliTipo(int k);
    void Edit2Change();
    void TrackBar1Change();
    void Panel1Resize();
    void Timer15msTimer();
    void ApriSLU();
    void ApriSLE();
    void ApriVisualizza();
    void PaintBox1Paint();
    /// Takes the results background colour of the settings (made and after
    /// the colours dialog) and repaints the diagram with it.
    void ImpostaColoreSfondo();
    /// Follows a change of the length unit by the ratio `l`: the stored view
    /// window of each kind, the zoom history, the queried abscissa and the
    /// query marker, so that the same diagram and section stay in view.
    void ScalaLunghezze(double l);

    // View.
    void ZoomEstensione1Click();
    void ZoomWindow1Click();
    void ZoomPrecedente1Click();
    void ZoomIn1Click();
    void ZoomOut1Click();
    void Pan1Click();
    void VistaDiagramma(bool conferma);
    /// Zooms about the mouse at `globale`; false (not handled) outside the paint box.
    bool FormMouseWheel(int delta, const QPoint& globale);

    // Mouse on the diagram (pixels of the paint box).
    void PaintBox1MouseDown(Qt::MouseButton tasto, Qt::KeyboardModifiers stato, int x, int y);
    void PaintBox1MouseMove(Qt::MouseButtons tasti, int x, int y);
    void PaintBox1MouseUp(Qt::MouseButton tasto, int x, int y);
    void FormKeyDown(int tasto);

    // Query and labels.
    void ImpostaModoDiagramma(DiagramMode modo);
    void Interrogazionediagrammi1Click();
    void Selezioneetichette1Click();
    void InserisciEtichetta(int estremo);
    void Sposta1Click();
    void Componi1Click();
    void Cancella1Click();
    void Riposiziona1Click();
    void PopupMenu1Popup();

    /// Hands the section at the queried abscissa and the instant shown to the
    /// section-check program.
    void DORVAN1Click();
    /// Writes the check details of the section at the queried abscissa, for
    /// the kind and time shown, and shows them in the details window; EsitoOK
    /// tells whether they were written. The recalculation driver runs it too.
    /// Writes the details of the queried section and loads them into their
    /// window (shown); false when the file could not be written. A window
    /// that cannot load them closes, and EsitoOK says so.
    bool ScriviDettagli();
    void Dettagliverifica1Click();
    /// The details window and the calculation the details read; not owned.
    TfrmParaGeoKOLV* frmParaGeoKOLV = nullptr;
    const CalcoloKOLV* Calcolo = nullptr;

    // Output.
    void Copiagrafico1Click();
    void Grafico2Click();
    void Modellodi2afase1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* event) override;

private:
    void FormCreate();
    void CreaMenu();
    void CreaPannelli();
    void CreaGrafici();
    void FormShow();
    QAction* Azione(QMenu* menu, const std::string& nome, const std::string& letterale,
                    const std::string& suffisso = {});
    /// An item whose caption is written as it reads, not a numbered text.
    QAction* AzioneLetterale(QMenu* menu, const std::string& nome, const std::string& testo);
    void Collega(const std::string& nome, const std::function<void()>& comando);
    /// The tool code with which the label outlines and picking serve this window.
    static constexpr int LabelTool = Code(DiagramMode::SelectLabels);
    int Tipo() const;
    OpzioniDiagramma& Opzioni();
    /// Opens the screen graph and converts the pixel into PuntoMouseDiagramma.
    bool ApriSchermo();
    void MouseInMondo(int x, int y);
    /// Draws exclusive-or marks over the picture now shown.
    void Sovrapponi(const std::function<void()>& disegno);
    void RegistraVista(int k);
    void AggiornaZoomPrecedente();
    /// Carries out what a call of the zoom-window and pan tools asks, in
    /// their order: the rubber band, the commands, buttons, cursor and pop-up
    /// menu the tools take and give back, the zoom, the grab and the pan.
    void ApplicaZoomPan(const suite::ZoomPanEffects& e);
    /// The zoom window's rubber band from its first corner to `angolo`, drawn
    /// or erased (exclusive or) on the picture shown.
    void ElasticoZoom(suite::PointD angolo);
    void RiabilitaComandi();
    void MostraScala(double s);
    void ImpostaCursore(const QCursor& c);
    void DisegnaSovrapposizioni();
    /// Back to the normal mode with the query command enabled, after a label command.
    void FineComandoEtichette();
    void EvidenziaSelezione(double dx, double dy);
    void ElasticoBox();
    void MuoviInterrogazione();
    /// The query marker and read-out at abscissa `x` from the values now
    /// held; draws nothing.
    Marcatore LetturaInterrogazione(double x);
    /// Empties the values of the read-out and forgets the marker.
    void AzzeraLettura();
    void DisegnaMarcatore(const Marcatore& m);
    /// Shows `perche` across the read-out row starting with box `prima` (10
    /// the design values, 5 the resistances); empty puts the boxes back.
    void LetturaNonEseguita(int prima, const std::string& perche);

    ProgrammaKOLV& programma_;
    RisultatiDiagrammi& risultati_;
    std::map<std::string, QAction*> voci_;
    std::map<std::pair<int, int>, PulsanteKOLV*> pulsanti_;
    suite::ToolButtonTimer buttonTimer_{Timer15ms};
    std::unique_ptr<suite::GrafA> grafica_;
    std::unique_ptr<suite::QtGraphDevices> dispositivi_;
    std::unique_ptr<suite::GrafB> grafico_;
    suite::ZoomPan zoomPan_;
    /// Where the rubber band is drawn to on the picture; none when not drawn.
    std::optional<suite::PointD> banda_;
    QCursor cursoreSalvato_;
    QMenu* menuSalvato_ = nullptr;
    QMenu* popupCorrente_ = nullptr;
    bool popupAutomatico_ = true;
    bool collocata_ = false;
};

}  // namespace kolv
