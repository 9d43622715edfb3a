// The main window of the beam program: the three input views, the nine tool
// groups, the message panel, the status bar and the menus, from the start of
// the program to its end, with the commands of its menus.
//
// The rules are plain functions of kolv/input; this form moves values between
// them and its widgets. Dialogs, drawings and windows that belong to other
// parts of the program are reached through the std::function members below,
// each one named seam; an empty seam does nothing (a dialog: not confirmed).
#pragma once

#include <QCursor>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
#include "foundation/gui/AnimatedToolButton.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"
#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/input/InputKOLVMenu.h"
#include "kolv/input/ServiziKOLV.h"
#include "kolv/views/ContestoViste.h"
#include "kolv/views/ContorniVistaLongitudinale.h"
#include "kolv/views/EvidenziazioniInput.h"
#include "kolv/views/GestioneViste.h"
#include "kolv/views/MarcheInput.h"
#include "kolv/views/PickingViste.h"
#include "kolv/views/StrumentiInput.h"
#include "platform/MemoriaGrande.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSlider;
class QUrl;
class QSplitter;
class QToolButton;

namespace suite {
class TfrmBozza;
}

namespace kolv {

class PulsanteKOLV;
class TfrmSposta;
class TfrmPropPostB;
class TfrmPropLong;
class StatusBarKOLV;

/// The program's composed cross-section and the cut outlines of the
/// longitudinal view: what the input views draw and the main window's export
/// writes. Other callers compose sections of their own.
struct VisteSezioneKOLV {
    SezioneCorrente Sezione;
    ContorniVistaLongitudinale Contorni;
};

class TfrmInputKOLV : public QMainWindow {
    Q_OBJECT
public:
    /// Runs the creation steps (settings, defaults, command line, companion
    /// data, units, texts). `programma` and `servizi` must outlive the window.
    TfrmInputKOLV(ProgrammaKOLV& programma, ServiziKOLV& servizi, const std::vector<std::string>& argomenti,
                  QWidget* parent = nullptr);
    ~TfrmInputKOLV() override;

    VisteSezioneKOLV& VisteSezione() { return *visteSezione_; }
    /// Composes the section of the cross-section view and cuts the outlines of
    /// the longitudinal view at the current abscissa, instant and plane.
    void ComponiVisteSezione(bool longitudinale, bool trasversale);
    /// The same for the views asked for that are shown; a hidden one is
    /// composed when it is shown again.
    void ComponiVisteMostrate(bool longitudinale, bool trasversale);

    // --- Seams to the other parts of the program ---------------------------
    /// The visible edges of a cut outline, for the longitudinal view.
    ScrittoreLatiVisibili LatiVisibiliPoligono;
    /// Input dialogs: shows the form named `form` modally with `tag`; true when
    /// the user confirmed it.
    std::function<bool(const std::string& form, int tag)> MostraDialogo;
    /// The recalculation driver; when empty the message list is emptied.
    std::function<void()> AggiornaCalcoloSeam;
    /// Draws input view 1 (longitudinal), 2 (cross-section) or 3 (the static
    /// scheme of the model of the instant) on the open graph.
    std::function<void(int vista, suite::GrafB&)> DisegnaVistaInput;
    /// Zoom to the extents of the active view; the editing tool of the views;
    /// a view-menu command of the drawings (by item name).
    std::function<void()> ZoomEstensioneSeam;
    /// The clock and the sleep of the animated zoom to extents (the corner
    /// button of a view); the window repaints the view at each step itself.
    OrologioZoom OrologioAnimazione;
    std::function<void(const std::string& voce)> ComandoViste;
    /// The aperture of the results window, redrawn from the old side to the
    /// new one while its tool shows it; empty until that window exists.
    std::function<void(double latoVecchio, double latoNuovo)> MirinoRisultati;
    /// The results window takes the results background of the settings and
    /// repaints; empty until that window exists.
    std::function<void()> ColoriRisultati;
    /// Writes "DORVAN.GU_" for the current cross-section; true when written.
    std::function<bool()> EsportaSezioneDORVAN;
    /// The Cancel button of the move dialog; when empty the window ends the
    /// move itself as the Cancel would.
    std::function<void()> AnnullaSposta;
    /// Closes the tendon properties dialog of the path generator when shown.
    std::function<void()> ChiudiProprietaCavo;
    /// The move dialog: the displacement a drag has reached is written into
    /// its two edits; its OK applies it.
    std::function<void(double d1, double d2)> ScriviSposta;
    std::function<void()> ConfermaSposta;
    /// The move and duplicate dialog shown (modeless), the tendon properties
    /// dialog shown (modeless), the bar properties dialog shown modally (true
    /// when confirmed).
    std::function<void()> MostraSposta;
    /// The move and duplicate dialog (a child of this window); null until it is
    /// first needed or the construction is completed.
    TfrmSposta* frmSposta = nullptr;
    /// The tendon and bar properties dialogs (children of this window), made
    /// in the same way.
    TfrmPropPostB* frmPropPostB = nullptr;
    TfrmPropLong* frmPropLong = nullptr;
    std::function<void()> MostraProprietaCavi;
    std::function<bool()> MostraProprietaBarre;
    /// What the tendon dialogs highlight while they are shown: the tendon of
    /// the current row and the point of the path grid.
    struct CaviDialoghi {
        bool Cavi = false;        ///< the tendons dialog is shown
        bool SecondaFase = true;  ///< it serves the second-phase tendons (else those of Trave)
        int Trave = 0, Cavo = 0;
        bool Punti = false;       ///< the path grid is shown
        int CodicePunti = 0;      ///< the tendon code of the path grid's highlight
        int Punto = 0;
    };
    std::function<CaviDialoghi()> CaviEvidenziatiDialoghi;
    /// The label properties dialog, modal, with `tag`.
    std::function<void(int tag)> MostraProprietaEtichette;
    /// The output windows (results, preview, verification details).
    std::function<void()> ChiudiFinestreUscita;
    /// The file dialogs: the chosen name, or empty when cancelled.
    std::function<std::string(bool salva, const std::string& iniziale)> ScegliFile;
    /// Opens a web address; false when no browser opened it.
    std::function<bool(const QUrl&)> ApriIndirizzo;
    /// The report preview window (made after this window by the program
    /// block, possibly after its first show); its placement and chapter pane
    /// are kept in the settings. Null while not made: the settings then keep
    /// what they read.
    suite::TfrmBozza* frmBozza = nullptr;
    /// The verification-details window, placed with the others; not owned.
    QWidget* frmParaGeoKOLV = nullptr;
    /// Place the preview (with its chapter pane) and the details window as the
    /// settings say: at the first show, or when made later.
    void PosizionaAnteprima();
    void PosizionaDettagli();
    /// Called once the window has closed: the program ends (also from inside
    /// a modal dialog's loop, and whatever other windows are still open).
    std::function<void()> FineProgramma;

    /// Windows, symbol sizes, zoom states and zoom history of the input views.
    StatoVisteInput StatoViste;
    /// Runs `fai` on the context the drawings of views 1 and 2 read.
    void ConContestoViste(const DidascaliaGrafico& didascalia, const std::function<void(ContestoVisteInput&)>& fai);
    /// The hatches of the input views, made once: precast concrete, cast
    /// concrete, steel.
    RetiniInput Retini = CreaRetiniInput();
    /// The editing tool of the views, the points the mouse handlers share and
    /// the selected objects.
    StatoStrumentiInput Strumenti;
    /// Captions of the move dialog's two delta labels, in the Symbol font.
    std::array<std::string, 2> EtichetteSposta{"DC", "DZ"};
    /// Label outlines and section-marker grips the views leave for picking.
    /// Half a megabyte of tables: in memory of large pages, so that clearing
    /// it at start costs a few page faults instead of a hundred.
    const platform::PuntatoreGrande<ArchivioEtichette> archivioEtichette_ =
        platform::CreaGrande<ArchivioEtichette>();
    ArchivioEtichette& Etichette = *archivioEtichette_;
    TBoxCarichiTelaio BoxCarichiTelaio;
    BoxMarcatoreSezione Marcatori{};
    /// The tendon outlines of the longitudinal view.
    ContorniCaviVista ContorniCavi;
    /// The copy of the frame model of the situation shown that the static
    /// scheme works on.
    const TdatiGOLP& ModelloSchema() const { return *modelloSchema_; }
    /// The devices of the views' graphs (tests print to a file through it).
    suite::QtGraphDevices& DispositiviGrafici() { return *dispositivi_; }
    /// Copies the model of the situation shown into ModelloSchema.
    void AggiornaModelloSchema();
    /// Frames view v on what it shows and sets its symbol sizes; for the
    /// static scheme also the model copy and the drawing sizes of the model.
    void CalcolaEstensioneVista(int v);

    /// Makes at once what the window leaves for after its first paint (the
    /// move and properties dialogs); what is already made stays.
    void CompletaCostruzione();

    // --- State routines -----------------------------------------------------
    void AbilitaMenu(bool abilitato);
    void AggiornaToolBar();
    void AggiornaBarraStato();
    void DisponiPannelli();
    void AggiornaGraficiInput(bool longitudinale, bool trasversale, bool schema, bool ricalcolo);
    void AggiornaCalcolo();
    /// Fills the message panel with the messages of the last calculation.
    void MostraMessaggi(const std::vector<std::string>& messaggi);
    void ImpostaStatoBottone(int gruppo, int pulsante, int stato);
    /// Enters tool code `codice` of the input views.
    void ImpostaStrumento(int codice);
    /// The paint box of view 1, 2, 3 (null otherwise).
    suite::GraphView* PaintBox(int vista) const;
    /// One tick of the buttons' animation (Timer15ms).
    void Timer15msTimer();
    /// The snap step, the aperture side typed and the aperture slider.
    void Edit1Change();
    void Edit2Change();
    void TrackBar1Change();
    /// Redraws the aperture square of the active view with side `lato` and
    /// keeps the side.
    void ImpostaMirino(double lato);
    /// The mouse on paint box v (1, 2, 3): button 1 left, 2 right, 3 middle;
    /// the pixel in the box.
    void PaintBoxMouseDown(int v, int bottone, Qt::KeyboardModifiers tasti, QPoint pixel);
    void PaintBoxMouseMove(int v, Qt::MouseButtons bottoni, Qt::KeyboardModifiers tasti, QPoint pixel);
    void PaintBoxMouseUp(int v);
    /// The keys of the views: Esc cancels the zoom window, the pan or the tool.
    void FormKeyDown(int tasto);
    /// Zooms the view under `globale` (screen pixels) about the mouse point;
    /// false when no view takes the turn.
    bool FormMouseWheel(int delta, const QPoint& globale);
    void RidisegnaPaintBox(int vista);
    /// What the highlights and picking read: the views' graphs, the section
    /// and tendon outlines drawn, the situation shown.
    ContestoEvidenziazioni ContestoViste();
    /// The highlights the tendon dialogs move from row to row (drawn twice
    /// they vanish).
    void EvidenziaCavoA(int trave, int cavo, int strumento, double dZ, double dY, double dX);
    void EvidenziaCavoB(int cavo, int strumento, double dZ, double dY, double dX);
    void EvidenziaPuntoCavo(int codice, int k);
    /// Vertices [pixel] of the corner buttons of each view as last painted.
    std::array<PulsantiAngolo, 4> PulsantiAngoloViste{};
    void EspandiPannelloCalcolo();
    /// Advances the calculation indicator (panel 8) while a calculation holds
    /// the event loop: the panel is repainted at once when its picture is due
    /// to change (the engine asks at every section, the picture changes about
    /// every 0.86 s).
    void MostraAvanzamento();
    /// The picture panel 8 shows now: 0 idle, 1..9 the frames of a running
    /// calculation.
    int FotogrammaAvanzamento() const;

    // --- Components ---------------------------------------------------------
    QAction* Voce(const std::string& nome) const;
    PulsanteKOLV* Pulsante(int gruppo, int pulsante) const;
    QWidget* Pannello(const std::string& nome) const;
    StatusBarKOLV* StatusBar1 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel10 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Panel20 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QSplitter* Splitter2 = nullptr;
    suite::GraphView* PaintBox1 = nullptr;
    suite::GraphView* PaintBox2 = nullptr;
    suite::GraphView* PaintBox3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QCheckBox* CheckBox0Fittizio = nullptr;
    QTimer Timer1;
    QTimer Timer15ms;
    QMenu* PopupMenu01 = nullptr;
    QMenu* PopupMenu02 = nullptr;
    QMenu* PopupMenu03 = nullptr;
    QMenu* PopupMenu011 = nullptr;
    QMenu* PopupMenu021 = nullptr;
    QMenu* PopupMenu4 = nullptr;
    /// Time of the last mouse pass over the right end of the status bar; unset
    /// while panel 8 is narrow.
    std::chrono::steady_clock::time_point OraPassaggioStato{};
    /// When the running checks started (the calculation indicator's clock).
    std::chrono::steady_clock::time_point InizioCalcolo{};
    /// The picture panel 8 was last painted with (-1 before the first paint).
    int FotogrammaDisegnato = -1;
    /// The open and the grabbing hand, drawn when first wanted.
    const QCursor& Cursore1();
    const QCursor& Cursore2();
    QCursor CursoreSalvato;      ///< a paint box's cursor while zooming or panning

    // --- Commands (menus, tool buttons, pop-ups) ----------------------------
    void Grafico1Click();
    void Nuovo1Click();
    void Carica1Click();
    void Salva1Click();
    void Salvacome1Click();
    void Sezionelongitudinale1Click();
    void Sezionetrasversale1Click();
    void Schemastatico1Click();
    void Stampasezionelongit1Click();
    void Stampasezionetrasv1Click();
    void Stampamodellodicalcolo1Click();
    void Image19Click();
    void Unitdimisura1Click();
    void Salvapartizionepaginacomedefault1Click();
    void Uscire1Click();
    void Verifica2Click();
    void Esportasezione1Click();
    void Esportamodello1Click();
    void Copiagrafico1Click();
    void Guida2Click();
    void Scaricanuovarevisione1Click();
    void Cercaaggiornamentiallavvio1Click();
    /// The help menu opens: the start-up update item is ticked only while
    /// both update notices of the suite settings are off, and enabled only
    /// while unticked.
    void Aiuto1Click();
    void Guida3Click();
    void Messaggiderrore1Click();
    /// The View menu opens: the phase shown is ticked, and the error messages
    /// item is enabled when there are messages and ticked while their pane
    /// is shown.
    void Visualizza1Click();
    void SpeedButton1Click();
    void Annulla1Click();
    /// The framing commands of the View menu on the active view, the phase
    /// shown and the visibility items; false for any other item.
    bool ComandoVisteInput(const std::string& voce);
    void StatusBar1MouseDown(int x);
    void StatusBar1MouseMove(int x);
    void Timer1Timer();
    void Splitter1Moved();
    void Splitter2Moved();
    /// The edit commands of the views (by item name); false for other items.
    bool ComandoEditInput(const std::string& voce);
    void Editgrafico1Click();
    void PopupMenu01Popup();
    void Resetquotature1Click();
    void Resetetichette1Click();
    void Resetdisposizionetrefoli1Click();
    void Cancella1Click();
    /// Move (true) or duplicate the selection of the current tool.
    void SpostaODuplica(bool sposta);
    void Propriet1Click();
    /// The label popup: hide, move, put back, composition.
    void Rendiinvisibile1Click();
    void Sposta1Click();
    void Riposiziona1Click();
    void Composizione1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* event) override;

private:
    void ImpostaSeamPredefiniti();
    TfrmSposta& Sposta();
    TfrmPropPostB& ProprietaCavi();
    TfrmPropLong& ProprietaBarre();
    /// The label properties dialog over the label fields of the selection.
    void ProprietaEtichetteSelezione(int tag);
    void FormCreate(const std::vector<std::string>& argomenti);
    void CreaMenu();
    void CreaPopup();
    void CreaPannelli();
    void CreaPulsanti();
    void CreaGrafici();
    void FormShow();
    void FormClose();
    void Panel1Resize();
    QAction* Azione(QMenu* menu, const std::string& nome, const std::string& letterale,
                    const std::string& suffisso = {});
    QMenu* Sottomenu(QMenu* menu, const std::string& nome, const std::string& letterale);
    void Collega(const std::string& nome, void (TfrmInputKOLV::*comando)());
    void Dialogo(const std::string& voce);
    void ApriUnita();
    void RidisegnaViste();
    void ZoomEstensioneViste();
    /// Zoom previous and its button follow the zoom history of view v.
    void AggiornaZoomPrecedente(int v);
    /// Cursor, popup menu, zoom-window button and menus after a zoom-window
    /// or pan command on view v.
    void ApplicaZoomPan(int v, const EffettiZoomPan& e);
    /// Ticks the visibility items and the phase shown as their menus open.
    void CollegaOpzioniViste();
    /// Frames the active view on what it shows and files the old window.
    void ZoomEstensioneVistaAttiva();
    /// The same reached in animated steps, for the corner button of view v.
    void ZoomEstensioneAnimatoVista(int v);
    /// The graph number of view v on screen (4, 1, 7).
    static int GraficoSchermo(int v) { return v == 1 ? 4 : v == 2 ? 1 : 7; }
    void CopiaOStampa(int grafico, int vista);
    void Larghezza(QWidget* pannello, int larghezza);
    std::string IndirizzoSito(const std::string& percorso) const;

    ProgrammaKOLV& programma_;
    ServiziKOLV& servizi_;
    std::map<std::string, QAction*> voci_;
    std::map<std::string, QWidget*> pannelli_;
    std::map<std::pair<int, int>, PulsanteKOLV*> pulsanti_;
    suite::ToolButtonTimer buttonTimer_{Timer15ms};
    std::unique_ptr<suite::GrafA> grafica_;
    std::unique_ptr<suite::QtGraphDevices> dispositivi_;
    std::unique_ptr<suite::GrafB> grafico_;
    bool mostrata_ = false;
    int vistaPopup_ = 0;
    /// The popup menu each paint box opens now (null: none); the tools change it.
    std::array<QMenu*, 4> popupViste_{};
    // Shared with the unit conversion registered in the program, which must not
    // reach a window that no longer exists.
    std::shared_ptr<VisteSezioneKOLV> visteSezione_ = std::make_shared<VisteSezioneKOLV>();
    std::unique_ptr<TdatiGOLP> modelloSchema_ = std::make_unique<TdatiGOLP>();
    /// The longitudinal outlines and the cross-section left as they were by a
    /// change made while their view was hidden.
    bool contorniDaComporre_ = false, sezioneDaComporre_ = false;
    /// Composes what was left so in the views shown now.
    void ComponiVisteRiapparse();
    /// Draws input view v on the open graph (the default of DisegnaVistaInput).
    void DisegnaVista(int v, suite::GrafB& grafico);
    /// After a change of the data: frames again each view still showing the
    /// whole model as its last zoom to extents left it.
    void InquadraVisteIntere();
    /// The size of the cross-section's pane when its view was last framed:
    /// the room left beside the boxes depends on it, so a view still showing
    /// the whole section is framed again when the pane changes size.
    QSize paneInquadrato_;
    /// After view v is drawn: its corner buttons, the tool's XOR feedback,
    /// the tendon dialogs' highlights and those of the selection.
    void DisegnaSopraVista(int v);
    void RidisegnaTracce(int v);
    void EvidenziaSelezione(int v);
    /// Draws on the picture of view v as it stands (pending paints flushed).
    void DisegnaSuVista(int v, const std::function<void(suite::GrafA&)>& disegno);
    PuntoVista PixelAMondo(int v, QPoint pixel);
    /// The tool branches of the mouse by view.
    void MouseDownStrumento(int v, int bottone, Qt::KeyboardModifiers tasti, QPoint pixel);
    /// The path preview and control symbols of the generator's scratch tendon.
    void DisegnaSimboliGeneratore(suite::GrafA& g);
    void MouseMoveVista(int v, Qt::KeyboardModifiers tasti, QPoint pixel);
    /// Picks and toggles under the mouse (tools 2..6, 7, 70); false when
    /// nothing was found.
    bool ScegliInPunto(int v);
    /// Ends a window selection (codes 21..71) with the corner clicked.
    void ChiudiElastico(int v, int bottone, Qt::KeyboardModifiers tasti);
    /// The drag of a move or duplicate: highlights of the selection displaced
    /// by (d1, d2) in view v's axes, drawn or erased.
    void EvidenziaSpostamento(int v, double d1, double d2);
    /// Adds (dx, dy) to the offsets of the selected labels of view v.
    void SpostaEtichette(int v, double dx, double dy);
    ContestoPicking ContestoScelta(ContestoEvidenziazioni& viste);
    std::optional<QCursor> cursore1_, cursore2_;
};

/// The window of the running program (frmInputKOLV); null before it exists.
TfrmInputKOLV* frmInputKOLV();

}  // namespace kolv
