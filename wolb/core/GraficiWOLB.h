// The slab program's graphs: the input drawing and the result drawing on the
// screen, the printer and the clipboard, and the simultaneity drawing of the
// limit-state coefficients dialog, over the suite's graph layer.
//
// Unlike the suite's default, opening graph 0 or any code not in the list drops
// the current output without delivering it; ConcludiGrafico delivers (prints
// the page, hands the picture to the clipboard). A printer start while a page
// is open is refused with a beep; a cancelled set-up suspends drawing until
// ConcludiGrafico.
#pragma once

#include <functional>

#include "foundation/GrafB.h"
#include "wolb/core/DatiPiastra.h"

namespace wolb {

// Graph codes.
constexpr int GraficoInput = 1;
constexpr int GraficoInputStampa = 3;
constexpr int GraficoOutput = 4;
constexpr int GraficoOutputStampa = 6;
constexpr int GraficoContemporaneita = 200;
constexpr int GraficoInputAppunti = 1001;
constexpr int GraficoOutputAppunti = 1004;

// Names of the paint boxes the screen graphs draw on.
inline constexpr const char* SuperficieInput = "TfrmInputWOLB.PaintBox1";
inline constexpr const char* SuperficieOutput = "TfrmOutputWOLB.PaintBox1";
inline constexpr const char* SuperficieContemporaneita = "TfrmCombSL1.PaintBox1";

class GraficiWOLB {
public:
    GraficiWOLB(ProgrammaWOLB& programma, suite::GrafA& grafica, suite::GraphDevices& dispositivi);

    /// Opens graph n; returns the current code (negative after a cancelled or
    /// refused printer start, 0 for a dropped output).
    int ApriGrafico(int n);
    /// Finishes the current output.
    void ConcludiGrafico();
    /// Drops the current output unfinished; drawing off.
    void AzzeraUscitaGrafica();
    int Codice() const { return codice_; }

    suite::GrafA& Grafica() { return grafica_; }
    suite::GrafB& Grafi() { return grafB_; }

    /// The view preparation of the drawings (seam until the drawings exist).
    std::function<void(int vista)> ImpostaVista;
    /// The fixed world window of the simultaneity drawing.
    suite::WorldWindow FinestraContemporaneita{0.5, 0.5, 1, 1};
    /// Report pictures (codes 998, 999, 9991) are finished by the report writer.
    std::function<void(int codice)> ConcludiBitmap;

private:
    ProgrammaWOLB& programma_;
    suite::GrafA& grafica_;
    suite::GrafB grafB_;
    int codice_ = 0;
};

}  // namespace wolb
