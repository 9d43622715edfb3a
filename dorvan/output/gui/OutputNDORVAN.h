// The results window of the section check: the ultimate-limit-state graph,
// the section with its service results and the result text side by side,
// with the picture buttons, the combination lists, the bending-sign choice
// and the query read-out above them; the labels of the two graphs are
// selected, moved, added and deleted with the mouse.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dorvan/input/PulsantiDORVAN.h"
#include "dorvan/output/GraficiSLU.h"
#include "dorvan/output/SelezioneDORVAN.h"
#include "dorvan/output/VistaSezione.h"
#include "foundation/GrafB.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QRadioButton;
class QSplitter;

namespace suite {
class GrafA;
class GraphView;
class QtGraphDevices;
}  // namespace suite

namespace dorvan {

struct ProgrammaDORVAN;
struct RisultatiDORVAN;

/// The side of a button of the results window's tool strips, and so the
/// strips' height [pixel].
inline constexpr int LatoPulsante = 40;

class TfrmOutputNDORVAN : public QWidget {
    Q_OBJECT
public:
    TfrmOutputNDORVAN(ProgrammaDORVAN& programma, const RisultatiDORVAN& risultati, QWidget* parent = nullptr);
    ~TfrmOutputNDORVAN() override;

    /// Shows the graph and text boxes the enabled checks need, sized by the
    /// stored ratios.
    void DisponiPannelliOutput();
    /// The picture buttons by the combinations there are and the tool strip
    /// flowed into rows of the window's width.
    void Panel1Resize();
    /// Refills the ultimate (1) or service (2) combination list and selects `scelta`.
    void RiempiCombinazioni(int lista, const std::vector<std::string>& voci, int scelta);
    /// The driver's five menu items: the graph menu, printing the ultimate
    /// and the section graph, the two view submenus.
    void AbilitaMenu(bool grafico1, bool grafico2, bool grafico6, bool verificheSLU, bool verificheSLE);
    /// Draws the three boxes again.
    void Ridisegna();

    void PaintBox1Paint();
    void PaintBox2Paint();
    void PaintBox3Paint();

    // ------------------------------------------------------------ buttons
    /// Button n of group 1 (graphs, 1..6) or 2 (report and print, 1..2).
    void ImpostaStatoPulsante(int gruppo, int n, int stato);
    const PulsanteAnimato& StatoPulsante(int gruppo, int n) const { return pulsanti_->Pulsante(gruppo, n); }
    /// One tick of the buttons' animation.
    void Timer15msTimer();
    QTimer Timer15ms;
    /// False while the handlers must not run (the strip being resized).
    bool GestoriAttivi = true;

    // ------------------------------------------------------------ edit modes
    void ImpostaModoEditOutput(int modo);
    void AbilitaComboGraficoAttivo(bool abilita);
    void ScegliGraficoSLU(int n);
    void RidisegnaGraficoAttivo(int n);
    void EliminaEtichettaLibera(int k);
    void RidisegnaSovrapposizioniOutput();

    int ModoEditOutput = 0;     ///< 0 none, 7, 15 query, 70 select, 71 window, 72 move
    int GraficoEditOutput = 0;  ///< 0 none, 1 PaintBox1, 2 PaintBox2, 3 PaintBox3
    /// The selection list; the main window shares its own.
    Selezione* SelezioneInput = &selezionePropria_;
    PuntoEdit Ancora, Corrente, Precedente;  ///< the mouse points [world]
    PuntoEdit AngoloFinestra;                ///< second corner of the selection window
    PuntoEdit PuntoQuery;                    ///< the element found by the last query move
    PuntoEdit MarcatoreQuery;                ///< where the square marker was drawn
    double LatoMarcatoreQuery = 0;
    double ValoreQuery = 0;
    int TipoQuery = 0, IndiceQuery = 0;      ///< element found by the query

    // ------------------------------------------------------------ handlers
    void Image1MouseDown(int n);  ///< picture buttons 1..8
    void Resetetichette1Click();
    void Relazionedicalcolo1Click();
    void Grafico2Click();  ///< print the ultimate graph
    void Grafico6Click();  ///< print the section graph
    void Grafico7Click();  ///< print the text
    void Grafico3Click();  ///< copy the ultimate graph
    void Grafico4Click();  ///< copy the section graph
    void Grafico5Click();  ///< copy the text
    void Annulla1Click();
    void Sposta1Click();
    void Cancella1Click();
    void Propriet1Click();
    void Inseriscietichetta1Click();
    void PaintBoxMouseMove(int grafico, QMouseEvent* event);
    void PaintBoxMouseDown(int grafico, QMouseEvent* event);
    /// Esc: leaves an edit mode.
    void FormKeyDown(int tasto);

    // ------------------------------------------------------------ hooks
    /// Marks the check as changed (the labels are saved with it).
    std::function<void()> SegnalaModifica;
    /// The report options dialog.
    std::function<void()> ApriRelazione;
    /// The label-properties dialog, modally, on the selection.
    std::function<void(const Selezione&)> MostraProprietaEtichette;

    suite::QtGraphDevices& Dispositivi() { return *dispositivi_; }
    /// The pixel of a world point on box 1 or 2 as its last screen drawing
    /// maps it.
    suite::PointD PuntoSchermo(int grafico, const PuntoEdit& p);

    // ------------------------------------------------------------ controls
    QMenuBar* MainMenu1 = nullptr;
    QMenu *Grafico1 = nullptr, *Editgrafico1 = nullptr, *Stampa1 = nullptr, *Copia1 = nullptr,
          *Visualizza1 = nullptr, *VerificheSLE1 = nullptr, *VerificheSLU1 = nullptr;
    std::array<QAction*, 7> GraficiSLU{};  ///< Ncostante1 .. pianoperasseMy1 (1..6)
    QAction *Selezionaetichette1 = nullptr, *Resetetichette1 = nullptr, *Relazionedicalcolo1 = nullptr,
            *Grafico2 = nullptr, *Grafico6 = nullptr, *Grafico7 = nullptr, *Grafico3 = nullptr, *Grafico4 = nullptr,
            *Grafico5 = nullptr, *Numerazionevertici1 = nullptr, *Numerazionearmature1 = nullptr,
            *Tutteetichettecomb1 = nullptr;
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr, *PopupMenu4 = nullptr;
    QAction *Selezionaetichette2 = nullptr, *Interroga2 = nullptr, *Copiagrafico1 = nullptr,
            *Selezionaetichette3 = nullptr, *Interroga1 = nullptr, *Copiagrafico2 = nullptr, *Annulla1 = nullptr,
            *Sposta1 = nullptr, *Cancella1 = nullptr, *Propriet1 = nullptr, *Inseriscietichetta1 = nullptr,
            *Annulla2 = nullptr;
    /// The pop-up menu a right click on PaintBox1 or PaintBox2 opens (the mode's).
    QMenu* MenuGrafico(int grafico) const { return grafico == 1 ? menu1_ : grafico == 2 ? menu2_ : nullptr; }

    QWidget* Panel1 = nullptr;
    QFrame* Panel3 = nullptr;   ///< Image1..Image6
    QFrame* Panel5 = nullptr;   ///< Image7, Image8
    QFrame* Panel4 = nullptr;   ///< holds ComboBox2
    QFrame* Panel6 = nullptr;   ///< holds ComboBox1
    QFrame* Panel17 = nullptr;  ///< the bending-sign buttons
    QFrame* Panel8 = nullptr;   ///< the query read-out
    std::array<QLabel*, 9> Image{};     ///< Image1..Image8
    std::array<QLabel*, 11> Label{};    ///< Label3..Label10
    QComboBox* ComboBox1 = nullptr;  ///< ultimate combinations
    QComboBox* ComboBox2 = nullptr;  ///< service combinations
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QSplitter* Splitter2 = nullptr;
    QWidget* Panel2 = nullptr;
    suite::GraphView* PaintBox1 = nullptr;  ///< ultimate graph (graph 2)
    suite::GraphView* PaintBox2 = nullptr;  ///< section with service results (graph 7)
    suite::GraphView* PaintBox3 = nullptr;  ///< result text (graph 10)

    /// What the last screen drawings left: the plot's window and, for the
    /// labels' picking, one store of frames for both graphs.
    StatoGraficoSLU GraficoSLU;
    DisegnoSezione Disegno;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaGrafici();
    void CreaPulsanti();
    void CreaMenu();
    void CreaPannelloQuery();
    void FormShow();
    /// Opens the screen graph of box 1 or 2 with the transform its last
    /// drawing left; false (and closed) when it cannot be opened.
    bool ApriGraficoSchermo(int grafico);
    void ChiudiGrafico();
    /// The frames of the selected labels moved by (dx, dy), in XOR.
    void DisegnaContorniSelezionati(double dx, double dy);
    /// The labels of box 1 or 2 drawn on graph `numero` (screen, copy, print).
    void DisegnaGraficoSLU(StatoGraficoSLU& stato, DisegnoSezione& disegno);
    void DisegnaSezione(DisegnoSezione& disegno);
    /// Draws a picture on the clipboard or printer graph `numero`.
    void Consegna(int numero, int box);
    void Query(const PuntoEdit& p);
    void DisegnaMarcatoriQuery();
    /// The label record of a selected label on the graph being edited; null
    /// when it has none.
    Etichetta* EtichettaDi(int tipo, int indice);
    void Modificato();

    ProgrammaDORVAN& programma_;
    const RisultatiDORVAN& risultati_;
    std::unique_ptr<suite::GrafA> grafica_;
    std::unique_ptr<suite::QtGraphDevices> dispositivi_;
    std::unique_ptr<suite::GrafB> grafico_;
    std::unique_ptr<PulsantiAnimati> pulsanti_;
    suite::WorldWindow finestraSezione_{0, 0, 1, 1};
    Selezione selezionePropria_;
    QMenu* menu1_ = nullptr;
    QMenu* menu2_ = nullptr;
    bool riempimento_ = false;  // combination lists being filled: no handler
    bool mostrato_ = false;
};

}  // namespace dorvan
