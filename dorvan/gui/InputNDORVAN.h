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

#include "dorvan/gui/AttesaCalcolo.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/core/dialoghi/AutoArm.h"
#include "dorvan/core/dialoghi/DialoghiModifica.h"
#include "dorvan/core/dialoghi/DialoghiProprieta.h"
#include "dorvan/core/dialoghi/DxfKESTRO.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/input/LayoutDORVAN.h"
#include "dorvan/input/OspiteDORVAN.h"
#include "dorvan/input/PulsantiDORVAN.h"
#include "dorvan/output/SelezioneDORVAN.h"
#include "dorvan/output/VistaSezione.h"
#include "dorvan/output/gui/OutputNDORVAN.h"
#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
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
class QSplitter;

namespace dorvan {

class PannelliDatiDORVAN;

/// The 13-frame strip of an animated picture button with a glyph on it.
QPixmap StrisciaPulsante(int larghezza, int altezza, const QString& simbolo);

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

/// A form that exists from the start but whose contents arrive with a later
/// part of the program (seam): an empty window that keeps its bounds.
class FormSeam : public QWidget {
    Q_OBJECT
public:
    explicit FormSeam(const QString& nome, QWidget* parent = nullptr);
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
    void ScrollBox1Resize();
    void Panel1Resize();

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
    /// The drawing's edit state: the selection, the points picked, the
    /// direction of the next dimension line (chosen in frmTipoQuota).
    StatoEditInput Edit;
    /// Label frames and centroids of the last screen drawing of the section.
    StatoVistaSezione VistaSezione;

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
    /// in creation order after the main window; those not built yet are seams.
    QWidget* Forma(const QString& classe) const { return forme_.value(classe, nullptr); }
    const QStringList& OrdineForme() const { return ordineForme_; }

    /// A menu item by its name ("Salvaverifica1").
    QAction* Voce(const QString& nome) const { return voci_.value(nome, nullptr); }
    /// A data panel by its name ("Panel4").
    QFrame* PannelloDati(const QString& nome) const;
    /// A toolbar panel by its name ("Panel16").
    QWidget* PannelloBarra(const QString& nome) const;
    suite::GrafB& Grafico() { return *grafico_; }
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

    /// Leaves the drawing's current edit mode and enters modo.
    void ImpostaModoEditInput(int modo);
    static constexpr double LatoSimboloSelezione = 4;  ///< half side of a selection mark [px]
    /// The drawing's pop-up in the current mode: PopupMenu1, PopupMenu2 or none.
    QMenu* PopupDisegno() const { return popupDisegno_; }
    void PaintBox1MouseDown(QMouseEvent* event);
    void PaintBox1MouseMove(QMouseEvent* event);
    void PaintBox1MouseUp(QMouseEvent* event);
    /// The delete command of the main commands; nothing until they land.
    std::function<void()> Cancella1Click;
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
    std::array<std::array<QLabel*, MaxPulsantiGruppo + 1>, GruppiPulsanti + 1> immagini_{};
    bool mostrata_ = false;
    bool inPanel1Resize_ = false;
    bool aggiornamentoOfferto_ = false;
    QString testoCancellato_;  ///< panel 0's text while it is wiped
    QMenu* popupDisegno_ = nullptr;
    /// The mouse in world coordinates, snapped to the snap step.
    PuntoEdit PuntoMondo(const QPoint& pixel, Qt::KeyboardModifiers tasti, bool aggancio);
    void AbilitaPopup1();
    /// The selection marks, the polyline being entered and the selection window.
    void DisegnaFiguraEdit(suite::GrafA& g);
};

}  // namespace dorvan
