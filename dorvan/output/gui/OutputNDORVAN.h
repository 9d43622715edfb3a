// The results window of the section check: the ultimate-limit-state graph,
// the section with its service results and the result text side by side,
// with the combination lists and the bending-sign choice above them.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "dorvan/output/GraficiSLU.h"
#include "dorvan/output/VistaSezione.h"
#include "foundation/GrafB.h"

class QComboBox;
class QFrame;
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

class TfrmOutputNDORVAN : public QWidget {
    Q_OBJECT
public:
    TfrmOutputNDORVAN(ProgrammaDORVAN& programma, const RisultatiDORVAN& risultati, QWidget* parent = nullptr);
    ~TfrmOutputNDORVAN() override;

    /// Shows the graph and text boxes the enabled checks need, sized by the
    /// stored ratios.
    void DisponiPannelliOutput();
    /// The tool strip's panels by the combinations there are.
    void Panel1Resize();
    /// Refills the ultimate (1) or service (2) combination list and selects `scelta`.
    void RiempiCombinazioni(int lista, const std::vector<std::string>& voci, int scelta);
    /// Draws the three boxes again.
    void Ridisegna();

    void PaintBox1Paint();
    void PaintBox2Paint();
    void PaintBox3Paint();

    QWidget* Panel1 = nullptr;
    QFrame* Panel4 = nullptr;   ///< holds ComboBox2
    QFrame* Panel6 = nullptr;   ///< holds ComboBox1
    QFrame* Panel17 = nullptr;  ///< the bending-sign buttons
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

private:
    void CreaGrafici();

    ProgrammaDORVAN& programma_;
    const RisultatiDORVAN& risultati_;
    std::unique_ptr<suite::GrafA> grafica_;
    std::unique_ptr<suite::QtGraphDevices> dispositivi_;
    std::unique_ptr<suite::GrafB> grafico_;
    suite::WorldWindow finestraSezione_{0, 0, 1, 1};
    bool riempimento_ = false;  // combination lists being filled: no handler
};

}  // namespace dorvan
