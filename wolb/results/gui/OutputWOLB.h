// The results window of the slab program: one of five result drawings of the
// finite-element model on a paint box, with its animated tool buttons, the
// scale or isoline panel, the menus, the zoom history of each drawing and the
// mouse: zoom window, pan, dragging and clicking the floating boxes.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "foundation/ZoomPan.h"
#include "foundation/gui/AnimatedToolButton.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"
#include "wolb/core/GraficiWOLB.h"
#include "wolb/input/DisegniWOLB.h"
#include "wolb/input/RegoleFinestra.h"
#include "wolb/results/AnalisiWOLB.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;

namespace wolb {

class BottoneWOLB;

class TfrmOutputWOLB : public QMainWindow, private FinestraModi {
    Q_OBJECT
public:
    TfrmOutputWOLB(ProgrammaWOLB& programma, GraficiWOLB& grafici, suite::QtGraphDevices& dispositivi,
                   DisegniWOLB& disegni, AnalisiWOLB& analisi, QWidget* parent = nullptr);
    ~TfrmOutputWOLB() override;

    void AggiornaToolBar();
    /// After an analysis: the drawings are made again from the new results
    /// (the isolines kept of the current drawing first), and repainted.
    void RisultatiNuovi();
    void AbilitaMenu(bool abilitati) override;
    void SelezionaVista(int vista);
    /// The first condition shown in the slot (1 when none), which stays the only one shown.
    int PrimaCondizioneVisibile(int vista);
    void Panel1Resize();
    void SalvaZoom(bool conferma);
    void AzzeraStoriaZoom(int vista);
    /// Group 1..4, button 1..; state 0 disabled, 1 selected, 2 normal, 3 on, -4 pressed.
    void StatoPulsante(int gruppo, int bottone, int stato);
    void PreparaPulsanti();
    void Timer15msTimer();

    // Commands.
    void PaintBox1Paint();
    void Zoomestensione1Click();
    void ZoomTutto1Click();
    void ZoomWindow1Click();
    void ZoomPrecedente1Click();
    void ZoomIn1Click();
    void ZoomOut1Click();
    void Pan1Click();
    void Interrogazionediagrammi1Click();
    void Grafico2Click();
    void Grafico3Click();
    void ImpostaModoVista(int modo);
    void RuotaA(double x, double z, bool storia, int bottone);
    void Button1Click();

    QAction* Voce(const QString& nome) const;
    QMenu* Menu(const QString& nome) const;
    BottoneWOLB* Bottone(int gruppo, int bottone) const { return bottoni_[gruppo][bottone]; }
    QWidget* Pannello(const QString& nome) const;
    /// The zoom-window and pan code: 0 idle, 1 zoom window armed, 2 first
    /// corner set; +4 while panning.
    int StatoMouse() const { return zoomPan_.Code(); }
    ResultsMode Modo() const { return disegni_.Modi.ModoRisultati; }

    /// The report chapters dialog ("Tabulato"). Empty: nothing.
    std::function<void()> ApriStampe;
    /// What the rotations use to animate; tests drive it without waiting.
    AmbienteRotazione Rotazione;

    suite::GraphView* PaintBox1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer Timer15ms;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Cursore(CursoreModo cursore) override;
    void MenuContestuale(int) override {}
    void FormCreate();
    void FormShow();
    void CreaMenu();
    void CreaPannelli();
    void AggiornaSegni(QMenu* menu);
    void Ridisegna();
    void ApriGrafico();
    /// The drawing's size, from which its legends are placed, taken from the
    /// output the open graph draws on: the paint box, the printed page or the
    /// copied picture.
    void DimensioniDisegno();
    int Vista() const;
    /// The scale entry (1..7) of the slot's quantity; 0 for slot 5.
    int IndiceScala() const;
    /// r = A / (40 DimGraficaGrande) of the slot's quantity.
    double RapportoScala() const;
    void Edit1Change();
    void TrackBar1Change();
    bool CalcolaIsolinee(double massimo, double minimo, double passo);
    /// The isolines of the current drawing from the results as they are now,
    /// with the slot's level settings; none when the drawing shows none.
    void RicostruisciIsolinee();
    /// Drops the isolines kept, their levels and the settings they were made with.
    void DimenticaIsolinee();
    AnelloZoom Anello(int vista);
    void MouseDown(QMouseEvent* e);
    void MouseMove(QMouseEvent* e);
    void MouseUp(QMouseEvent* e);
    void Wheel(QWheelEvent* e);
    /// Carries out what a call of the zoom-window and pan tools asks, in
    /// their order: the rubber band, the buttons, cursor and context menu the
    /// tools take and give back, the zoom, the grab and the pan.
    void EffettiZoomPan(const suite::ZoomPanEffects& e);
    /// The zoom window's rubber band between two corners, in inverting mode.
    void FinestraZoom(const std::array<suite::PointD, 2>& angoli);
    void ClicRiquadri(int x, int y);
    suite::PointD PuntoVista(double x, double y) const;

    ProgrammaWOLB& programma_;
    GraficiWOLB& grafici_;
    DisegniWOLB& disegni_;
    AnalisiWOLB& analisi_;
    std::map<QString, QAction*> voci_;
    std::map<QString, QMenu*> menu_;
    std::map<QString, QWidget*> pannelli_;
    std::array<std::array<BottoneWOLB*, 7>, 5> bottoni_{};
    suite::ToolButtonTimer buttonTimer_{Timer15ms};
    /// The zoom window and the pan, with their corners and anchor [plan]. The
    /// pan gesture turns the pan on and off, as the pan command does; while the
    /// pan is on, any other press grabs.
    suite::ZoomPan zoomPan_{suite::PanRules{.GestureEndsPan = true, .EveryPressGrabs = true}};
    /// Where the zoom window's rubber band is drawn on the picture; none when not drawn.
    std::optional<std::array<suite::PointD, 2>> banda_;
    double mouseX_ = 0, mouseY_ = 0;  ///< last mouse point [plan]
    // Box drag: the press pixel, the box, the outline drawn and its corner code.
    int pressioneX_ = 0, pressioneY_ = 0, riquadro_ = -1, codiceAngolo_ = 0;
    Riquadro contorno_{};
    bool contornoDisegnato_ = false;
    QCursor cursoreSalvato_;
    Qt::ContextMenuPolicy menuSalvato_ = Qt::DefaultContextMenu;
};

}  // namespace wolb
