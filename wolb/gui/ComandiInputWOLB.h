// The main window's commands and the mouse on its input drawing: project and
// model files, print and copy, units, combinations, model generation and
// analysis, the zoom commands, views and display switches, the about box; the
// mouse events of the input drawing, turned into calls of the zoom-window and
// pan tools and of the input modes' rules (wolb/input/MouseInput.h), whose
// outcome the window carries out: the inverting-mode drawing, the cursors,
// the move dialog and the repaints.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/ZoomPan.h"
#include "wolb/gui/InputWOLB.h"
#include "wolb/gui/Sposta.h"
#include "wolb/input/DisegniWOLB.h"
#include "wolb/input/MouseInput.h"

class QDialog;
class QMouseEvent;
class QWheelEvent;

namespace suite {
class TfrmInfo;
}

namespace wolb {

class ComandiInputWOLB : public QObject {
    Q_OBJECT
public:
    ComandiInputWOLB(TfrmInputWOLB& finestra, ProgrammaWOLB& programma, ServiziWOLB& servizi, DisegniWOLB& disegni);
    ~ComandiInputWOLB() override;

    // What the commands open; a null dialog makes its command do nothing.
    QDialog* DialogoUnita = nullptr;
    QDialog* DialogoCombTA = nullptr;
    QDialog* DialogoCombSL = nullptr;
    suite::TfrmInfo* DialogoInfo = nullptr;
    /// The label-properties dialog of the selected labels. Empty: nothing.
    std::function<void()> ProprietaEtichette;
    /// The model generation into CartellaProgetto + "LAST.PBB"; true when written.
    /// Empty: nothing is generated.
    std::function<bool()> CreaModelloVOMA;
    /// The file chosen in an open (salva false) or save dialog; empty when cancelled.
    std::function<std::string(const std::string& filtro, const std::string& estensione, const std::string& iniziale,
                              bool salva)>
        SceltaFile;
    /// The results window's handle for the about box.
    std::function<long long()> ManigliaRisultati;
    /// What the rotations use to animate; tests drive it without waiting.
    AmbienteRotazione Rotazione;

    // Commands.
    void Nuovapiastra1Click();
    void Caricapiastra1Click();
    void Salvapiastra1Click();
    void Salvapiastracome1Click();
    void CaricamodelloVOMA1Click();
    void SalvamodelloVOMAcome1Click();
    void Stampagrafico1Click();
    void Copiagrafico1Click();
    void Unitadimisura1Click();
    void Combinazionidicarico1Click();
    void Paramgenmodello1Click();
    bool Creamodello1Click();
    /// Takes the model just read (or emptied) as the one last generated when
    /// the project marks it generated.
    void ModelloLetto();
    void Calcolo2Click();
    void ModoPiastra(bool piastra);
    void ZoomTutto1Click();
    void ZoomInOut(double fattore);
    void ZoomWindow1Click();
    void ZoomPrecedente1Click();
    void Pan1Click();
    void RuotaA(double x, double z, bool storia, int bottone);
    void Info1Click();
    /// The about box's rows, as comma texts.
    std::vector<std::string> RigheInfo() const;

    /// Unrolls the status bar's icon panel to its full width and starts the roll-back timer.
    void ApriPannelloIcone();
    /// The roll-back timer: about 2 s after the unrolling the panel rolls back.
    void Timer1Timer();
    /// Now, in days; tests drive it.
    std::function<double()> Adesso;
    /// The press on the status bar at x.
    void StatusBar1MouseDown(int x);
    /// The hint of the status bar at x.
    QString SuggerimentoStatusBar(int x);

    /// The zoom-window and pan tools' state code (0 none, 1 and 2 zoom window, 4..6 pan).
    int StatoZoomPan() const { return zoomPan_.Code(); }
    TfrmSposta& Sposta() { return *sposta_; }
    /// A new viewfinder size; in the move modes the snap square is redrawn with it.
    void ImpostaDimensioneMirino(double dimensione);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Comando(const char* voce, std::function<void()> comando);
    void ApriGrafico();
    void Ridisegna();
    void ChiudiFinestre();
    void DopoLettura();
    void SalvaStoria(bool arma);
    void AzzeraStoria();
    void Esc();
    void MouseDown(QMouseEvent* e);
    void MouseMove(QMouseEvent* e);
    void MouseUp(QMouseEvent* e);
    void Wheel(QWheelEvent* e);
    /// Runs one event of the zoom-window and pan tools and carries out its
    /// effects; true when the event was theirs.
    bool Strumenti(const std::function<suite::ZoomPanEffects(suite::ZoomPan&)>& evento);
    /// The zoom window's rubber band between two corners, in inverting mode.
    void FinestraZoom(const std::array<suite::PointD, 2>& angoli);
    std::array<OnScreenBox, 2> Riquadri() const;
    // Inverting-mode drawings: drawn again at the same place, they vanish.
    void DisegnaVoce(const VoceSelezionata& v, suite::PointD scostamento);
    void DisegnaSelezionate(suite::PointD scostamento);
    void Banda(InputMode modo, const Band& banda);
    void Mirino(suite::PointD punto);
    void ApplicaSpostamento(double dx, double dy);
    /// The project's file the file dialogs start from: the open one's, else
    /// the last project's, in the project folder.
    std::string FileProgettoDialoghi() const;
    /// Icon slot at x of the status bar (0..8), -1 before the icon panel, 9 beyond it.
    int SlotIcone(int x) const;
    void LarghezzaPannelloIcone(int larghezza);
    /// The question before a generated model replaces `precedente`, the one
    /// in memory that differs from it (the generated one is in the project).
    std::string DomandaSostituzione(const ProgettoPiastra& precedente) const;

    TfrmInputWOLB& finestra_;
    ProgrammaWOLB& programma_;
    ServiziWOLB& servizi_;
    DisegniWOLB& disegni_;
    QPointer<TfrmSposta> sposta_;   ///< a child of the main window
    /// The model as the last generation gave it, or as the slab file held it
    /// marked generated (its text in base units): a stored model still equal
    /// to it holds no edit, whatever the slab became since.
    std::string modelloGenerato_;
    /// The pan gesture turns the pan on and off, as the pan command does.
    suite::ZoomPan zoomPan_{suite::PanRules{.GestureEndsPan = true}};
    /// Where the zoom window's rubber band is drawn on the picture; none when not drawn.
    std::optional<std::array<suite::PointD, 2>> banda_;
    InputDrag drag_;
    double tempoPannelloIcone_ = 0;
    QCursor cursoreSalvato_;
    Qt::ContextMenuPolicy menuSalvato_ = Qt::CustomContextMenu;
};

}  // namespace wolb
