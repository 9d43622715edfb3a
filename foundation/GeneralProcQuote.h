// Dimension lines and whole cross-section pictures: a polygon in two parts
// filled with colours or hatch patterns, with its axes and dimension lines,
// fitted into a graph window. Coordinates are world units unless a routine
// says pixels; arrays are 1-based (entry 0 unused).
#pragma once

#include "foundation/Canvas.h"
#include "foundation/GrafA.h"
#include "foundation/GrafB.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

/// Dimension records of a section, parallel arrays 1..count.
struct DimensionRecords {
    int count = 0;
    std::span<const int> first;      ///< start vertex index
    std::span<const int> second;     ///< end vertex index
    std::span<const int> mode;       ///< 0 horizontal, 1 vertical, other along the segment
    std::span<const double> offset;  ///< distance of the line from the points, + to the left
};

/// What fills one part of a section: the pattern when there is one, else the colour.
struct Fill {
    std::shared_ptr<const PatternBitmap> pattern;
    Colore color = Bianco;
};

/// One dimension line on the open graph with the caller's pen, brush and
/// font; the font is left inclined along the line. A text beginning with
/// "[sotto]" puts the value above the line and the rest of the text below it.
/// `decimali` is the program's decimals setting, `decimaliExtra` added to it.
void DisegnaQuota(GrafA& g, int modo, int decimaliExtra, std::string_view testo,
                  double x1, double y1, double x2, double y2, double d, double e, int decimali);

/// End points of the dimension line that DisegnaQuota draws.
void SpostaQuota(int modo, double x1, double y1, double x2, double y2, double d,
                 double& X1, double& Y1, double& X2, double& Y2);

/// Bounding box of the vertices 1..n and of the dimension lines whose vertex
/// indices are within 1..n; all four are 0 when n < 1.
void EstensioneQuote(int n, std::span<const double> x, std::span<const double> y,
                     const DimensionRecords& quote,
                     double& xMax, double& xMin, double& yMax, double& yMin);

/// Fills the part of vertices 1..m-1 and the part m+1..n (pixels), then draws
/// the edges flagged visible (edge i from vertex i to i+1, edge n back to 1).
void RiempiSezione(GrafA& g, int n, int m, std::span<const double> x, std::span<const double> y,
                   const std::vector<bool>& visibili, const Fill& prima, const Fill& seconda,
                   Colore bordo);

/// The options of a section picture.
struct SectionPictureStyle {
    bool usaRetini = false;                          ///< fill with the patterns when they exist
    std::shared_ptr<const PatternBitmap> retino1, retino2;
    Colore bordo = Nero;        ///< outline
    Colore riempimento = Bianco;  ///< first part; the second part gets it lightened
    Colore quote = Nero;        ///< dimension lines
    Colore font = Nero;
    double dimensioneFont = 8;  ///< points
    std::string nomeFont = "Arial";
    int decimaliExtra = 0;
    int decimali = 2;           ///< the program's decimals setting
};

/// The whole section picture: fits the second window of FinestraMondo to the
/// section and its dimensions, opens graph `numeroGrafico`, draws the axes,
/// the dimension lines and the two filled parts without the cuts that join
/// holes to the outline. The caller ends the graph.
void DisegnaSezione(GrafB& grafico, int n, int m, std::span<const double> x,
                    std::span<const double> y, int numeroGrafico, const SectionPictureStyle& stile,
                    const DimensionRecords& quote);

/// DisegnaSezione without patterns.
void TracciaSezione(GrafB& grafico, int n, int m, std::span<const double> x,
                    std::span<const double> y, int numeroGrafico, SectionPictureStyle stile,
                    const DimensionRecords& quote);
/// DisegnaSezione with patterns and fill colour 0.
void TracciaSezioneRetini(GrafB& grafico, int n, int m, std::span<const double> x,
                          std::span<const double> y, int numeroGrafico, SectionPictureStyle stile,
                          const DimensionRecords& quote);

}  // namespace suite
