// Import of section outlines and bars from a drawing-exchange (DXF) file.
//
// Only a small subset of the text form is read: the ENTITIES section, and in it
// the polylines (POLYLINE with its VERTEX entities, LWPOLYLINE with bulges that
// become polygon pieces) and the circles. Every polyline counts as closed; their
// edges are joined again into one vertex list in the form the check and the
// engines use for sections with holes: outlines clockwise, holes anticlockwise,
// all loops chained through seams run once in each direction. Circles become
// bars given by their area.
//
// Coordinates are taken as the file gives them, as lengths in the current unit.
// The section checker and the steel archive share the reader; each hands the
// result over to its own data.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace suite {
class Canvas;
}

namespace sections {

constexpr int MaxPolilineeDxf = 10;
constexpr int MaxCerchiDxf = 1000;

/// The working store of one import dialog. Arrays are 0-based vectors here;
/// the hand-over numbers them from 1 as the check does.
struct ArchivioDxf {
    /// Most points of a polyline and of the rebuilt polygon (the section
    /// checker's 200; the steel archive's 170). Segments are one fewer.
    int LimiteVertici = 200;

    struct Punto {
        double x = 0, y = 0;
        bool operator==(const Punto&) const = default;
    };
    struct Cerchio {
        double x = 0, y = 0, area = 0;
    };
    struct Segmento {
        Punto a, b;
    };

    std::vector<std::vector<Punto>> Polilinee;  ///< in file order, at most MaxPolilineeDxf
    std::vector<Cerchio> Cerchi;                 ///< at most MaxCerchiDxf
    std::vector<Segmento> Segmenti;              ///< at most LimiteVertici - 1
    std::vector<Punto> Poligono;                 ///< the rebuilt vertex list
    std::vector<int> InizioAnelli;               ///< index in Poligono of each loop's first vertex
    double Tolleranza = 0;
    /// 0 none; 1 too many polygons; 2 too many vertices; 3 too many bars (the last one set).
    int TipoErrore = 0;
};

/// Reads `nomeFile` into the store (the previous result replaced as the import
/// rules say), copying its ENTITIES section to `fileCopia` first, rebuilds the
/// polygon and reports what went wrong through the message boxes. Returns false
/// only when the file cannot be read as a DXF file (a group-code line that is
/// not a whole number, a line that cannot be read or is too long, no memory for
/// what it holds): then the store is left as it was before the call and the
/// caller changes nothing else.
bool LeggiEntitaDxf(ArchivioDxf& archivio, const std::string& nomeFile,
                    const std::string& fileCopia = "ENTITIES.dxf");

/// The points 2..m of the polygon replacing the arc from (x1, y1) to (x2, y2)
/// with the given bulge; m = 0 on entry asks for the automatic count (at most
/// 8). Points 1 and m + 1 are the ends and are not written. On a failure the
/// message box is shown (no beep), m is left and nothing is written.
void DaArcoaPoligono(int& m, std::array<double, 17>& XO, double x1, double y1, double x2, double y2,
                     double bulge, std::array<double, 17>& YO);

/// Builds the segments of the polylines, the tolerance and the vertex list.
void RicostruisciPoligono(ArchivioDxf& archivio);

/// The preview of the store on a client area of w x h pixels.
void DisegnaAnteprimaDxf(suite::Canvas& canvas, const ArchivioDxf& archivio, int w, int h);

}  // namespace sections
