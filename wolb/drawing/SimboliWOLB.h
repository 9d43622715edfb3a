// Symbols and solids shared by the slab painters: restraints and springs,
// extruded polygons with their hidden sides, the reference grid and axes, the
// three-dimensional load arrows and moments, labels with leaders, legend boxes
// and the inverting feedback of the mouse operations.
//
// Everything draws through the suite's graph layer on the graph the caller
// opened, projecting plan points with the view of VisteWOLB, and leaves pen,
// brush and font as it set them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "wolb/drawing/VisteWOLB.h"

namespace wolb {

using suite::Colore;
using suite::PenStyle;

/// The cyclic colour index 1..16 of n.
int IndiceColore(int n);

/// Painting order of the sides of a closed polygon (vertices 1..n) seen along
/// (c, d): ordine[k] is a side number (from vertex k to the next) or 0 for a
/// side turned away; the kept ones are ordered far to near.
void OrdineFacceVisibili(int n, const double* x, const double* y, double c, double d, std::vector<int>& ordine);

/// Sides k (vertex k to the next, 1..n, closed) that another side covers run
/// the other way (or, with `stessoVerso`, also the same way): the bridges that
/// join a hole to its contour.
std::vector<bool> LatiPonte(int n, const double* x, const double* y, bool stessoVerso);

/// The value at position 1..8 of an 8-node element from its corner values.
double ValoreInPosizione(int posizione, const std::array<double, 4>& angoli);

/// A pixel rectangle: left, top, right, bottom.
struct Riquadro {
    int Sinistra = 0, Alto = 0, Destra = 0, Basso = 0;
    bool operator==(const Riquadro&) const = default;
};

/// A label's outline in pixels (at most 18 points used for five lines).
struct Sagoma {
    int NumPunti = 0;
    std::array<double, 18> X{}, Y{};
};

class SimboliWOLB {
public:
    explicit SimboliWOLB(VisteWOLB& viste);
    VisteWOLB& Viste() { return viste_; }

    /// Pixel size of the drawing (right and bottom edge), for placements and
    /// the visible-window tests.
    double LarghezzaDisegno = 0, AltezzaDisegno = 0;

    // Restraints and springs at nodes.
    void SimboloVincoloVerticale(bool dallaSeconda, double x, double y, double z);
    void SimboloVincoloRotazione(int tipo, double x, double y, double z);
    void SimboloMolla(int tipo, double x, double y, double z);

    /// Extruded polygon (vertices 1..n, at most 100), turned by `rotazione`
    /// about (rifX, rifY) and moved by (dx, dy); `marcato` 1..n marks a vertex.
    void DisegnaPrisma(int n, const double* x, const double* y, double base, double cima, double rotazione,
                       double rifX, double rifY, double dx, double dy, int marcato, Colore colore);
    /// A variable surface load over an element's node polygon (up to 8 nodes):
    /// vertical lines at the nodes and side faces up to value x scale.
    void DisegnaCaricoVariabile(int n, const double* x, const double* y, const std::array<double, 4>& valori,
                                double scala, double rotazioneZ, Colore colore);
    /// The side faces of a polygon between two heights, in painting order.
    void DisegnaFacceLaterali(int n, const double* x, const double* y, double base, double cima);
    void DisegnaPilastro(int i);
    void DisegnaParete(int i, double base, double cima);

    /// Inclines the font along the projected direction from point 1 to point 2,
    /// never upside down; returns cos and sin of the direction and of the text angle.
    std::array<double, 4> OrientaTesto(double x1, double y1, double x2, double y2);
    void DisegnaGriglia(double xmin, double ymin, double xmax, double ymax);
    void DisegnaGrigliaRiferimento();
    void DisegnaAssi();
    void PennaPerModo(Colore a, Colore b);
    /// Name, size, colour and style of drawing font 1..11 of the settings.
    void ImpostaFont(int indice);
    void PennelloPerModo(Colore a, Colore b);

    // Three-dimensional load symbols and labels.
    /// A vertical force; returns false (and leaves the end) for a zero value.
    bool DisegnaFreccia3D(double x, double y, double z, double valore, double scala, double rotZ,
                          std::array<double, 3>& fine);
    void DisegnaMomento3D(double x, double y, double z, double valore, double dx, double dy);
    /// Lines as one label centred on (cx, cy) rotated by `angolo`, with a leader
    /// to (ax, ay); the outline (3n + 2 points) goes to `sagoma`.
    void DisegnaEtichetta(std::span<const std::string> righe, double cx, double cy, double ax, double ay,
                          double angolo, Sagoma& sagoma);

    // Legend boxes.
    Riquadro DisegnaLegenda(int n, std::span<const std::string> nomi, std::span<const int> colori,
                            std::span<const bool> visibili, double ancoraX, double ancoraY, int posizione);
    Riquadro DisegnaLegendaScelta(int n, std::span<const std::string> nomi, std::span<const int> colori,
                                  std::span<const bool> abilitate, int scelta, double ancoraX, double ancoraY,
                                  int posizione);

    // Inverting feedback.
    void DisegnaFinestraZoom(double x1, double y1, double x2, double y2);
    void DisegnaFinestraSelezione(double x1, double y1, double x2, double y2);
    /// The outline of an on-screen box being dragged, two pixels wide [pixel].
    void DisegnaContornoRiquadro(const Riquadro& r);
    void DisegnaTrascinamento(const Sagoma& sagoma, double dx, double dy);
    void EvidenziaPunto(double x, double y);
    void EvidenziaNodo(int n);
    void DisegnaQuadratoCattura(double lato, double x, double y);
    void DisegnaMirino(double x, double y);

private:
    double E() const;   ///< base symbol size
    double A() const;   ///< load symbol size
    void Poligono3D(std::span<const std::array<double, 3>> punti);
    bool InFinestra(suite::PointD a, suite::PointD b) const;
    Riquadro Legenda(int primo, int n, std::span<const std::string> nomi, std::span<const int> colori,
                     std::span<const bool> pieni, std::span<const bool> neri, double ancoraX, double ancoraY,
                     int posizione);

    VisteWOLB& viste_;
    suite::GrafA& g_;
};

}  // namespace wolb
