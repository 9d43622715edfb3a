// The cross-section view: the section composed at the abscissa shown, with
// its hatches, stop-end holes, strands, tendons, bars and their labels, the
// user dimension lines of the section, grid and reference axes, title box,
// properties box and, off screen, the heading.
#pragma once

#include <string>
#include <vector>

#include "foundation/GrafB.h"
#include "kolv/views/ContestoViste.h"

namespace kolv {

/// Draws the cross-section on the open graph (screen 1, printer 3, clipboard
/// 1001) and stores the outlines of the labels it draws (kinds 702 to 706).
void DisegnaVistaTrasversale(suite::GrafB& grafico, ContestoVisteInput& contesto);

/// The pixel boxes the drawing writes over the section on the open graph: the
/// title box and, when the section has properties, the properties box. The
/// framing keeps the section clear of them.
std::vector<BoxPixel> RiquadriVistaTrasversale(suite::GrafB& grafico, ContestoVisteInput& contesto);

/// One line of the properties box; titles are written in bold.
struct RigaProprieta {
    std::string Testo;
    bool Titolo = false;
};

/// The lines of the properties box of a composed section: the precast beam
/// alone, then beam and cast part with the cast weighted by the ratio of the
/// moduli (or the cast part alone). `d` is the number of length decimals.
std::vector<RigaProprieta> RigheProprietaSezione(const SezioneCorrente& sezione, const ProgettoKOLV& progetto, int d);

/// The edges of the composed outline that are drawn: edge k joins vertex k to
/// the next; pairs running over the same two points in opposite directions on
/// the same side of the split vertex m (the bridges to the duct holes) are
/// hidden. Entry k (1..n) is 1 for a shown edge.
std::vector<char> LatiMostratiSezione(int n, int m, const std::vector<double>& y, const std::vector<double>& z);

/// The vertex numbers of the outline: coincident vertices share one text, the
/// lower number, "/" and the higher; an empty entry writes nothing.
std::vector<std::string> NumeriVertici(int n, const std::vector<double>& y, const std::vector<double>& z);

/// Diameter of the stop-end holes of a strand template code (1, 2, 3) in the
/// current length unit; 0 for any other code.
double DiametroForoFermagetto(int codice, double fattoreLunghezza);

}  // namespace kolv
