// The main window's commands and the mouse on its input drawing: project and
// model files, print and copy, units, combinations, model generation and
// analysis, the zoom commands, views and display switches, the about box; the
// co-ordinate read-out, zoom window, pan, wheel, the on-screen boxes, label
// selection and moves, distributed-load selection and the move dialog.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "wolb/gui/InputWOLB.h"
#include "wolb/gui/Sposta.h"
#include "wolb/input/DisegniWOLB.h"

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

    int StatoZoomPan() const { return statoZoomPan_; }
    TfrmSposta& Sposta() { return *sposta_; }
    /// The read-out of a view point: "x=" and "y=" texts with the snap.
    static std::pair<std::string, std::string> LetturaCoordinate(double x, double y, double passo, int decimali);
    /// The nearest zone vertex within half the viewfinder size, unless only Ctrl is held.
    void AgganciaVerticeZona(double& x, double& y, Qt::KeyboardModifiers tasti) const;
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
    bool ClicRiquadri(int x, int y);
    void OggettoNelPunto(double px, double py, int& tipo, int& indice);
    void SelezionaNellaFinestra(bool shift, double x1, double y1, double x2, double y2);
    void DisegnaSelezionate(double dx, double dy);
    void SpostaEtichette(double dx, double dy, bool azzera);
    void ApplicaSpostamento(double dx, double dy);
    void Mirino(double x, double y);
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
    int statoZoomPan_ = 0;
    double x_ = 0, y_ = 0;             ///< the pointer's last view point
    double angoloX_ = 0, angoloY_ = 0; ///< first corner of a window
    double ultimoX_ = 0, ultimoY_ = 0; ///< last corner drawn
    double ancoraX_ = 0, ancoraY_ = 0; ///< pan start, label drag start, move base point
    double spostX_ = 0, spostY_ = 0;   ///< offset last drawn
    double mirinoX_ = 0, mirinoY_ = 0;
    bool mirinoDisegnato_ = false;
    int pressioneX_ = 0, pressioneY_ = 0, riquadro_ = -1, codiceAngolo_ = 0;
    Riquadro contorno_{};
    bool contornoDisegnato_ = false;
    double tempoPannelloIcone_ = 0;
    QCursor cursoreSalvato_;
    Qt::ContextMenuPolicy menuSalvato_ = Qt::CustomContextMenu;
};

}  // namespace wolb
