// The main window of the section-check program: menu bar and pop-up menus, the
// toolbar panels, the input drawing, the data pane and the status bar.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QMap>
#include <QTimer>
#include <QWidget>
#include <QCursor>
#include <functional>
#include <memory>
#include <optional>

#include "dorvan/gui/AttesaCalcolo.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/dialoghi/AutoArm.h"
#include "dorvan/dialoghi/DialoghiModifica.h"
#include "dorvan/dialoghi/DialoghiProprieta.h"
#include "dorvan/dialoghi/DxfToCheck.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/input/LayoutDORVAN.h"
#include "dorvan/input/OspiteDORVAN.h"
#include "dorvan/input/PulsantiDORVAN.h"
#include "dorvan/output/SelezioneDORVAN.h"
#include "dorvan/output/VistaSezione.h"
#include "dorvan/output/gui/OutputNDORVAN.h"
#include "dorvan/output/gui/StrisciaPulsante.h"
#include "dorvan/output/gui/StampeKESTRO.h"
#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
#include "foundation/ZoomPan.h"
#include "foundation/gui/AnimatedToolButton.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"

namespace sections {
struct SectionEditorState;
}

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class QUrl;
class QSplitter;

namespace dorvan {

class PannelliDatiDORVAN;


/// The owner-drawn status bar: nine panels laid out by AggiornaBarraStato.
class StatusBarDORVAN : public QWidget {
    Q_OBJECT
public:
    explicit StatusBarDORVAN(QWidget* parent = nullptr);
    BarraStatoDORVAN Barra;
    /// The program's picture drawn in panel 8 (Image50): a section with its bars.
    const QPixmap& Image50() const { return image50_; }

signals:
    void PressioneMouse(int pannello);
    void Ridimensionata();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap image50_;
};

/// Notes that the mouse moved anywhere in the program (moves, enters,
/// leaves, wheel turns), for the buttons' timer.
class OsservatoreMouse : public QObject {
public:
    bool Mosso = true;
    /// Called at every such event, so that a sleeping timer starts again.
    std::function<void()> Risveglio;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

/// Sees every key of the program first, for the main window's guard of
/// the controls its data pane hides (TfrmInputNDORVAN::TastoFuoriVista).
class GuardiaTasti : public QObject {
public:
    std::function<bool(QObject*, QEvent*)> Filtro;
    bool eventFilter(QObject* oggetto, QEvent* evento) override { return Filtro && Filtro(oggetto, evento); }
};

class TfrmInputNDORVAN : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmInputNDORVAN(ProgrammaDORVAN& programma, QWidget* parent = nullptr);
    ~TfrmInputNDORVAN() override;

    // Routines of the main window.
    void AggiornaTitolo();
    void AggiornaBarraStato();
    /// Every change of the check data ends here: the data count as unsaved.
    void SegnalaModifica();
    void ZoomEstensione1Click();
    /// DXF import: the open step, the dialog, then section 1 and the type A bars anew.
    void ImportaDXF1Click();
    /// The automatic bars dialog, shown without waiting, for either bar type.
    void Inseriscimagliaarmature1Click();
    /// The properties of the selection, by the edit mode: vertices, bars,
    /// dimension lines or labels.
    void Proprieta1Click();
    /// Takes the focus from a data-pane control whose focused cell the pane
    /// has scrolled out of view.
    void FuocoFuoriVista();
    /// Whether a control of the data pane is out of view: the control, or
    /// for a table its current cell, has no pixel in the pane's viewport.
    bool FuoriVista(const QWidget* controllo) const;
    /// A key sent to a control out of view goes to the window instead;
    /// true when it was taken so.
    bool TastoFuoriVista(QObject* oggetto, QEvent* evento);
    /// Takes the focus from a control of the data pane, the pane kept where it is.
    void LasciaFuoco(QWidget* controllo);
    void ScrollBox1Resize();
    void Panel1Resize();
    /// Lays the data pane's stored share of the width on the splitter.
    void ApplicaRapportoDati();
    /// After a move of the splitter: the data pane's new share is stored.
    void MemorizzaRapportoDati();
    /// The report command: the report options dialog, modally (the results
    /// window's report button and menu item call it).
    void ApriRelazione();

    // The forms the program block creates after the main window.
    TfrmOutputNDORVAN* frmOutputNDORVAN = nullptr;  ///< results window
    QWidget* frmBozza = nullptr;           ///< report preview
    TfrmAttesaCalcolo* frmAttesaCalcolo = nullptr;  ///< progress window
    TfrmDxfKESTRO* frmDxfKESTRO = nullptr; ///< DXF import
    TfrmSpostaDuplica* frmSpostaDuplica = nullptr;
    TfrmSpecchia* frmSpecchia = nullptr;
    TfrmRuota* frmRuota = nullptr;
    TfrmAutoArm* frmAutoArm = nullptr;
    TfrmTipoQuota* frmTipoQuota = nullptr;
    TfrmPropArma* frmPropArma = nullptr;
    TfrmPropEti* frmPropEti = nullptr;
    TfrmPropVert* frmPropVert = nullptr;
    TfrmPropQuotNDORVAN* frmPropQuotNDORVAN = nullptr;
    TfrmStampeKESTRO* frmStampeKESTRO = nullptr;  ///< report options
    /// The drawing's edit state: the selection, the points picked, the
    /// direction of the next dimension line (chosen in frmTipoQuota).
    StatoEditInput Edit;

    // Components named as the form names them.
    QWidget* Panel1 = nullptr;             ///< toolbar
    suite::GraphView* PaintBox1 = nullptr; ///< input drawing
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel57 = nullptr;            ///< data pane
    QScrollArea* ScrollBox1 = nullptr;
    StatusBarDORVAN* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;           ///< edit operations
    QMenu* PopupMenu2 = nullptr;           ///< pop-up of the input drawing
    QMenu* PopupMenu3 = nullptr;           ///< copy and paste of the tables

    /// The forms the program creates at start, by class name ("TfrmDatiCls"),
    /// in creation order after the main window.
    QWidget* Forma(const QString& classe) const { return forme_.value(classe, nullptr); }
    const QStringList& OrdineForme() const { return ordineForme_; }

    /// A menu item by its name ("Salvaverifica1").
    QAction* Voce(const QString& nome) const { return voci_.value(nome, nullptr); }
    /// A data panel by its name ("Panel4").
    QFrame* PannelloDati(const QString& nome) const;
    /// A toolbar panel by its name ("Panel16").
    QWidget* PannelloBarra(const QString& nome) const;
    suite::GrafB& Grafico() { return *grafico_; }
    suite::QtGraphDevices& Dispositivi() { return *dispositivi_; }
    /// The full refresh after a load or a change of units.
    void RicalcolaTutto();
    /// The refresh of the results after a change (flags 3 and 4 have no effect).
    void AggiornaOutput(bool flessioneSLU, bool taglio, bool flag3, bool flag4);
    RisultatiDORVAN& Risultati() { return risultati_; }
    /// The animated buttons and their 15 ms timer.
    PulsantiAnimati& Pulsanti() { return *pulsanti_; }
    QLabel* Immagine(int g, int b) const;
    /// Puts a picture into slot (g, b) of the animated buttons.
    void RegistraPulsante(int g, int b, QLabel* immagine);
    /// The cross-section editor's state, shared by its forms.
    sections::SectionEditorState& StatoEditor() { return *statoEditor_; }
    /// The tables and controls of the data panels.
    PannelliDatiDORVAN* Dati = nullptr;
    QTimer Timer15ms;

    /// The short wipe of the status bar's first panel after a successful save:
    /// its text loses its first character every 5 ms, then comes back.
    void CancellaBarraStato();
    void PassoCancellazione();  ///< one tick of the wipe
    QTimer TimerCancellazione;

    /// The host link's windows (main window handle, paint messages).
    AmbienteOspite Ospite;
    /// The host poll: runs the host's command file when there is one.
    void CaricadatidafileGU1Click();
    /// How often the host's window is looked for in host mode; it counts as
    /// gone after two looks in a row find that its program ended or its window
    /// closed (a busy host is still there).
    static constexpr int IntervalloControlloHostMs = 1500;
    /// How long a host check waits for a host to take a paint it did not take before.
    static constexpr int AttesaPitturaRipetutaMs = 100;
    QTimer TimerControlloHost;
    /// Looks for the host's window: nobody is left to command a program whose
    /// host is gone, so two misses in a row close it as the host's "f" does.
    void ControllaHost();

    /// Leaves the drawing's current edit mode and enters modo.
    void ImpostaModoEditInput(int modo);
    /// What the last screen drawing of the section left for the picking
    /// (label frames, centroids).
    DisegnoSezione Disegno;
    /// The drawing's pop-up in the current mode: PopupMenu1, PopupMenu2 or none.
    QMenu* PopupDisegno() const { return popupDisegno_; }
    void PaintBox1MouseDown(QMouseEvent* event);
    void PaintBox1MouseMove(QMouseEvent* event);
    void PaintBox1MouseUp(QMouseEvent* event);
    /// The delete command (also the Delete key): the selection, from the
    /// highest index down.
    std::function<void()> Cancella1Click;

    // ------------------------------------------------------------ commands
    void Nuovaverifica1Click();
    void Caricaverifica1Click();
    void Salvaverifica1Click();
    void Salvaverificacome1Click();
    void Stampagrafico1Click();
    void Copiaimmagine1Click();
    void Unitadimisura2Click();
    /// Captions and visibility of the edit menu by what the check holds.
    void Editgrafico1Click();
    void Datisezione1Click();
    void Visualizza1Click();
    /// The two bar-placing commands: on when no mode is, else back to mode 0.
    void Inserisciarmature1Click();
    void Inserisciarmaturetipo21Click();
    void Annulla1Click();
    void CancellaSelezione();
    void Sposta1Click();
    /// Scrolls the data pane smoothly until the panel's middle is at its middle.
    void MostraPannelloDati(const QString& nome);
    void Calcolo2Click();
    void ZoomTutto1Click();
    void ZoomIn1Click();
    void ZoomOut1Click();
    /// Pan by a tenth of the visible extent: dx, dy are -1, 0 or 1.
    void PanPasso(int dx, int dy);
    void ZoomWindow1Click();
    void Pan1Click();
    void Vista3D1Click();
    void Getto11Click();
    void Getto21Click();
    void Resetetichettearmature1Click();
    void Sitoweb1Click();
    void Scaricanuovarevisione1Click();
    void Cercaaggiornamentiallavvio1Click();
    void Info1Click();
    /// A press on a tool-bar picture: its animation, then its command.
    void PremiPulsanteBarra(int gruppo, int pulsante);
    /// The file dialogs (open, or save when salva); empty when cancelled.
    std::function<std::string(bool salva, const std::string& proposto)> ScegliFile;
    /// Opens a page in the desktop's browser; false when none opened it.
    std::function<bool(const QUrl&)> ApriIndirizzo;
    /// Draws the section on an open graph (print, copy), its label frames
    /// kept apart from the screen's.
    void DisegnaVistaSezione(suite::GrafA& g);
    /// Draws the section on an open graph, its label frames into `disegno`.
    void DisegnaVistaSezione(suite::GrafA& g, DisegnoSezione& disegno);
    /// The open and closed hands of the pan tool (screen cursors 1 and 2).
    QCursor CurMano, CurPugno;

signals:
    /// The main window closed: the program ends, also when it was hidden.
    void Chiusa();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// FormKeyDown and FormKeyPress (the form sees every key first).
    bool FormKeyDown(QKeyEvent* event);
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaMenu();
    void CreaBarra();
    void CreaPannelliDati();
    void CreaGrafici();
    void CreaPulsanti();
    void FormShow();
    bool FormCloseQuery();
    /// Hides the main window and the windows that go with it.
    void NascondiFinestre();
    void FormClose();
    void PaintBox1Paint();
    void StatusBar1MouseDown(int pannello);

    ProgrammaDORVAN& programma_;
    QMap<QString, QAction*> voci_;
    QMap<QString, QWidget*> barra_;
    std::array<QFrame*, NumeroPannelliDatiDORVAN + 1> pannelli_{};
    QWidget* contenutoScroll_ = nullptr;
    std::unique_ptr<suite::GrafA> grafica_;
    std::unique_ptr<suite::QtGraphDevices> dispositivi_;
    std::unique_ptr<suite::GrafB> grafico_;
    void CreaForme();
    void CreaAgganciModifica();
    AgganciModifica agganciModifica_;
    QMap<QString, QWidget*> forme_;
    QStringList ordineForme_;
    std::unique_ptr<sections::SectionEditorState> statoEditor_;
    RisultatiDORVAN risultati_;
    std::unique_ptr<UscitaDORVAN> uscita_;
    std::unique_ptr<PulsantiAnimati> pulsanti_;
    std::optional<QPoint> cursoreTick_;  ///< the cursor read once for a tick of Timer15ms
    OsservatoreMouse osservatoreMouse_;
    GuardiaTasti guardiaTasti_;
    suite::ToolButtonTimer buttonTimer_{Timer15ms};
    std::array<std::array<QLabel*, MaxPulsantiGruppo + 1>, GruppiPulsanti + 1> immagini_{};
    int assenzeHost_ = 0;  ///< looks in a row that found no host window
    /// In host mode the close was asked, its answer written, and it waits
    /// (the windows hidden) for the host checks to deliver the answer's paint.
    bool chiusuraInAttesa_ = false;
    bool mostrata_ = false;
    bool inPanel1Resize_ = false;
    QMenu* popupDisegno_ = nullptr;
    /// The mouse in world coordinates, snapped to the snap step.
    PuntoEdit PuntoMondo(const QPoint& pixel, Qt::KeyboardModifiers tasti, bool aggancio);
    /// The point into the tool bar's read-out (Label45, Label46).
    void MostraCoordinate(const PuntoEdit& p);
    void AbilitaPopup1();
    void CollegaComandi();
    void CommutaPiazzaBarre(int modo, int pulsante);
    /// Seam: the results window's section drawing repainted when it shows.
    void RidisegnaSezioneRisultatiSeam();
    /// Units to base and back around a reset or a reading of the check.
    void UnitaBase();
    void UnitaCorrenti();
    /// The results window and the report preview closed when visible.
    void ChiudiUscita();
    /// Writes the check to nome; a failure beeps and says so.
    bool ScriviVerifica(const std::string& nome);
    void StampaOCopia(int grafico);
    /// Cursor and pop-up of the drawing kept while zoom window or pan is on.
    QCursor cursoreSalvato_;
    QMenu* popupSalvato_ = nullptr;
    /// The pan has grabbed a point: a drag with the middle or left button moves the view.
    bool panInCorso_ = false;
    /// The press just handled must not open the drawing's pop-up.
    bool popupSoppresso_ = false;
    /// The tool-bar pictures and their (group, button).
    QMap<QObject*, std::pair<int, int>> pulsantiBarra_;
    /// Zoom window and pan: true when they took the press.
    bool ZoomPanMouseDown(QMouseEvent* event);
    /// Carries out what the zoom window and pan did: the drawing's cursor,
    /// pop-up and tool buttons, the zoom, the grab, the pan, the repaint.
    void ApplicaZoomPan(const suite::ZoomPanEffects& e);
    /// The offset of the dimension line being placed (15) or moved (8) with
    /// the cursor where it is: an existing line under it lends its own unless
    /// Ctrl alone is held.
    double OffsetDalCursore(Qt::KeyboardModifiers tasti);
    /// The mesh (12) or circle (13) fields of the bars dialog into the edit
    /// state; false when one does not read.
    bool LeggiParametriMaglia(int modo);
    /// The selection marks, the polyline being entered and the selection window.
    void DisegnaFiguraEdit(suite::GrafA& g);
};

}  // namespace dorvan
