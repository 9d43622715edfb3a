// The drawings of the archive editor: the working section with its axes and
// dimension lines, and three coupled sheet piles side by side.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Canvas.h"
#include "foundation/GrafB.h"
#include "zurivov/ZURIVOVProc.h"

namespace zurivov {

constexpr int GraficoSezione = 1;     ///< PaintBox1, margin 0.8
constexpr int GraficoPalancole = 10;  ///< PaintBox2, margin 0.5

/// The hatch of steel, 64 x 64 pixels.
std::shared_ptr<const suite::PatternBitmap> RetinoAcciaio();

/// Extents of the vertices 1..n and of the displaced end points of the
/// dimension lines (1..m) on two existing vertices.
void DisegnaQuotatura(int n, const std::vector<double>& X, const std::vector<double>& Y, int m,
                      const std::array<sections::DimensionLine, MaxQuotature + 1>& quote, double& xMin,
                      double& xMax, double& yMin, double& yMax);

/// Which edges of the outline 1..n are drawn (entry i: the edge from vertex
/// i - 1 to i, vertex 0 standing for n): an edge that runs back along another
/// is hidden with it, so the cut of a section drawn as one polygon shows no line.
std::vector<bool> LatiVisibili(int n, const std::vector<double>& X, const std::vector<double>& Y);

/// Couples the outline 1..n in place (the lists grow as needed) by the code's
/// first decimal: 1 the section itself; 2 a copy at X + pitch mirrored about
/// Y = delta and reversed; 3 the copy also mirrored about X = sigma. Returns
/// the repeat distance W; n becomes 2n when a copy was appended.
double AccostaPalancole(int& n, std::vector<double>& X, std::vector<double>& Y, double passo, double codice,
                        double delta, double sigma);

/// What DisegnaSezione draws with.
struct StileSezione {
    int decimali = 1;
    std::string nomeFont = "Arial";
    double dimensioneFont = 9;
    suite::Colore font = suite::Nero;
    suite::Colore assi = suite::RGB(128, 128, 128);
    suite::Colore contorno = suite::Nero;
};

/// Draws a section on graph `grafico` (its world window is written into
/// `finestra`, which the graph reads when it opens); `evidenziato` (1..n, 0
/// none) gets a red circle. Nothing is drawn without vertices.
void DisegnaSezione(suite::GrafB& grafB, const SezioneZurivov& s, const StileSezione& stile, int grafico,
                    int evidenziato, suite::WorldWindow& finestra);

/// Draws three coupled copies of the outline on graph 10 with the wall's
/// height dimensioned.
void DisegnaPalancole(suite::GrafB& grafB, const SezioneZurivov& s, double passo, double codice, double delta,
                      double sigma, suite::WorldWindow& finestra);

}  // namespace zurivov
