// Drawing helpers shared by the input views of the beam program and by the
// frame-model drawing: the reference grid, multi-line labels with a leader and
// a recorded outline, the title box and the heading of printed drawings.
//
// They draw on the open graph through GrafA in device pixels, converting world
// points with MondoAPixel. Colours and fonts are set by the caller except where
// a routine says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/Canvas.h"
#include "foundation/GrafB.h"
#include "kolv/project/ImpostazioniKOLV.h"

namespace kolv {

/// Area and step of the grid of one input view [L].
struct GrigliaDisegno {
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    double Passo = 0;
};

/// A font of the drawings: name, size in points, colour, style bits.
struct FontDisegno {
    std::string Nome = "Arial";
    double Dimensione = 8;
    suite::Colore Colore = suite::Nero;
    int Stile = 0;
};

/// Selects `font` on the open graph (no inclination).
void ImpostaFont(suite::GrafA& g, const FontDisegno& font);

/// The outline of a label: a closed polygon of 3n + 2 points at indices
/// 1..N (world units), room for five lines.
struct ContornoEtichetta {
    int N = 0;
    std::array<double, 18> X{}, Y{};
};

/// Most lines a label outline has room for.
constexpr int MaxRigheEtichetta = 5;

/// Dots per grid step of the lattice grid for a step of `pixel` pixels.
int PuntiReticoloGriglia(std::int64_t pixel);

/// The grid of a view with its coordinate labels. `reticolo` draws a lattice
/// of dots (the screen) instead of dotted lines (the printer).
void DisegnaGriglia(suite::GrafB& grafico, const GrigliaDisegno& griglia, bool reticolo);

/// A label of `righe` (1..5 lines; more are not drawn) at the anchor (x, y)
/// moved by (dx, dy), turned by `angolo` radians, on a box filled with
/// `sfondo`, joined to the anchor by a dotted leader. Its outline goes to
/// `contorno`.
void DisegnaEtichette(suite::GrafA& g, const std::vector<std::string>& righe, double angolo, double x, double y,
                      double dx, double dy, suite::Colore sfondo, ContornoEtichetta& contorno);

/// Moves the offset (dx, dy) of an unturned label of `righe` at the anchor
/// (x, y), in the font set now, so that its box lies inside the drawing
/// surface (`area`: its last pixel column and row) where it fits there: a
/// label near the view's edge is read whole, not cut.
void EtichettaNellArea(suite::GrafA& g, const std::vector<std::string>& righe, double x, double y, double& dx,
                       double& dy, suite::PointD area);

/// Pixel box of a framed value box of the results diagrams, or of a label.
struct BoxPixel {
    double Sinistra = 0, Alto = 0, Destra = 0, Basso = 0;
};

/// Moves the offset (dx, dy) of an unturned label of `righe` at the anchor
/// (x, y), in the font set now, further from its anchor up or down the
/// surface (the side it already stands on; down when level with it) until its
/// box clears every box of `occupati`, then adds its own box to them. Loads
/// meeting at one end of a beam put their labels at the same place, and one
/// written over the other cannot be read.
void EtichettaLibera(suite::GrafA& g, const std::vector<std::string>& righe, double x, double y, double& dx,
                     double& dy, std::vector<BoxPixel>& occupati);

/// One line of a framed value box: its text, legend colour and whether it is
/// active (black) or not (silver).
struct RigaRiquadro {
    std::string Testo;
    suite::Colore Colore = suite::Nero;
    bool Attiva = true;
};

/// The framed multi-line box of the results diagrams with a legend mark per
/// line; line `evidenziata` (1-based; 0 none) gets the filled mark. Placement
/// 0 puts the top-left corner at the world point; otherwise the reference
/// pixel is the left edge (1, 2) or the right edge (3, 4), and the top (1, 3)
/// or the bottom (2, 4). Returns the box for picking.
BoxPixel RiquadroEtichetta(suite::GrafA& g, const std::vector<RigaRiquadro>& righe, int evidenziata, int posizione,
                           double xMondo, double yMondo, double xRif, double yRif);

/// The circles and polygons of a strand or bar outline moved by (dx, dy), with
/// the caller's pen and brush.
void DisegnaSagoma(suite::GrafA& g, const TipoTrefolo& sagoma, double dx, double dy);

/// The edges of the polygon of vertices 1..n (closed) seen along (e, f), in
/// drawing order: entry l of the result (1..n) names an edge or is 0. An edge
/// shows when its flag is set and it runs against the direction; where two
/// shown edges overlap across the direction the deeper one is drawn later.
std::vector<int> LatiVisibiliPoligono(int n, std::span<const double> x, std::span<const double> y,
                                      std::span<const char> lati, double e, double f);

/// Pixel boxes of the two grips of the current-section marker of a view.
struct BoxMarcatore {
    double Sinistra = 0, Destra = 0;
    double AltoSuperiore = 0, BassoSuperiore = 0;  ///< top grip
    double AltoInferiore = 0, BassoInferiore = 0;  ///< bottom grip
};
/// Per view index 1..2.
using BoxMarcatoreSezione = std::array<BoxMarcatore, 3>;

/// Side of the marker grips in pixels for a model of vertical extent zMin..zMax.
int DimensioneMarcatore(double scalaY, double zMin, double zMax);

/// The marker of the current cross-section at abscissa x of a view whose model
/// spans zMin..zMax vertically. A negative view index draws the rubber band
/// of a marker being dragged, in XOR. The grips go to box[|vista|].
void DisegnaMarcatoreSezione(suite::GrafB& grafico, int vista, double x, double zMin, double zMax,
                             BoxMarcatoreSezione& box);

/// The text lines of a bar-group label: flag 0 the name (text 0), flag 1 the
/// description (text 1), flag 2 the bars ("4Ø16", or their area in the
/// current unit when the diameter is 0); flags 3 and 4 add nothing.
std::vector<std::string> TestiEtichettaBarra(const std::array<bool, 5>& contenuto, const std::string& testo0,
                                             const std::string& testo1, int n, double d, int decimaliLunghezze,
                                             const std::string& unitaLunghezza);

/// The colour index 1..10 of tendon k: tendons 11, 21, ... take colour 1 again.
constexpr int IndiceColoreCavo(int k) { return k - 10 * ((k - 1) / 10); }

/// The title of a drawing in a silver box at the top right corner, in `font`,
/// its top `alto` pixels down; gives the box's lower edge, where a box below
/// it can start.
double RiquadroTesto(suite::GrafB& grafico, const std::string& testo, const FontDisegno& font, double alto = 4);

/// The pixel box RiquadroTesto fills for the same title (selects `font`), its
/// black shadow lines included: what another box must keep clear of.
BoxPixel BoxRiquadroTesto(suite::GrafB& grafico, const std::string& testo, const FontDisegno& font, double alto = 4);

/// What the heading of a printed or copied drawing shows.
struct DidascaliaGrafico {
    bool Titoli = true;            ///< the job titles
    bool NomeFile = false;         ///< the project file name
    bool DataOra = false;          ///< date and time
    std::string Titolo1, Titolo2;  ///< job titles
    std::string NomeFileProgetto;  ///< without ".KQV"; empty when none
    std::string TestoDataOra;      ///< date and time as the system shows them
    FontDisegno Font;              ///< the font of graph titles
};

/// The heading line of a drawing, centred at the bottom of the device.
void IntestazioneGrafico(suite::GrafB& grafico, const DidascaliaGrafico& didascalia);

}  // namespace kolv
