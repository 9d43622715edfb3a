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
#include <string>
#include <vector>

#include "foundation/Canvas.h"
#include "foundation/GrafB.h"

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

/// The title of a drawing in a silver box at the top right corner, in `font`.
void RiquadroTesto(suite::GrafB& grafico, const std::string& testo, const FontDisegno& font);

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
