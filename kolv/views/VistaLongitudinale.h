// The longitudinal view: the beam cut by a vertical plane along its axis and
// seen from the front, with its faces and cut faces, support blocks and axes,
// strands, tendons, the section marker, user dimension lines, grid, reference
// axes, title box and, on the printer, the heading. As the background of a
// results diagram (graphs 10, 12, 1010) only concrete and support blocks.
#pragma once

#include <vector>

#include "foundation/GrafB.h"
#include "kolv/views/ContestoViste.h"

namespace kolv {

/// Draws view 1 on the open graph (screen 4, printer 6, clipboard 1004, or a
/// results background) and refreshes the tendon outlines and marker grips.
void DisegnaVistaLongitudinale(suite::GrafB& grafico, ContestoVisteInput& contesto);

/// One piece of the strand a template level shows: abscissae from the beam
/// start, and whether it is a sheath.
struct PezzoTrefolo {
    double X1 = 0, X2 = 0;
    bool Guaina = false;
};
/// The strand level i of beam b shows at the plane `piano`: the first
/// occupied hole at or beyond it, by increasing y'. `gruppo` gets its group
/// (0 when the level shows nothing); the pieces run over the beam's length.
std::vector<PezzoTrefolo> PezziTrefoloLivello(const ProgettoKOLV& progetto, int b, int i, double piano, int& gruppo);

/// A straight piece of strand of area `area` between two world points: band,
/// light upper half and lay lines (run and pitch of `sagoma`, left out while
/// `rapido`), or only its axis when it is 2 pixels thin or less.
void DisegnaTrefolo(suite::GrafA& g, const TipoTrefolo& sagoma, double area, bool rapido, double x1, double z1,
                    double x2, double z2);
/// The sheath on a strand of area `area` at height z from x1 to x2.
void DisegnaGuainaTrefolo(suite::GrafA& g, double area, double z, double x1, double x2);

/// Side of the anchor plates of a tendon of n strands of area a at initial
/// stress sigma on concrete of strength rck: sqrt(n a sigma / (0.35 rck)); a
/// strength of 0 takes 3000 N/cm² in the current units (force factor f over
/// the square of the length factor l).
double DimensioneAncoraggio(int n, double a, double sigma, double rck, double f, double l);

/// Pieces of about 6 cm (times the length factor l) of a duct stretch dx
/// long, halves to even; below 1 the stretch is not drawn.
int PezziCavo(double dx, double l);

/// A tendon path x, y, z [1..n] moved by (ox, oy, oz), as the view draws it.
struct TracciatoVista {
    int N = 0;
    std::vector<double> X{0.0}, Y{0.0}, Z{0.0};
    double OX = 0, OY = 0, OZ = 0;
    double Diametro = 0;     ///< duct diameter
    double Ancoraggio = 0;   ///< anchor size
    suite::Colore Colore = suite::Nero;
    bool Numeri = false;     ///< number the path points
};
/// Draws a tendon cut at the plane `piano` (the part at or beyond it) and
/// writes its outline: upper edge 0..n-1, far plate n..n+3, lower edge
/// n+4..2n+3, near plate 2n+4..2n+7, entry 2n+8 = entry 0. The outline is
/// resized to 2n + 9 keeping the entries of what is not drawn.
void DisegnaCavo(suite::GrafA& g, const TracciatoVista& t, double piano, double fattoreLunghezza,
                 ContornoCavo& contorno);
/// Point number k in a small circle of the lightened colour at (x, z).
void DisegnaNumeroPunto(suite::GrafA& g, int k, suite::Colore colore, double x, double z);

/// Width of the block of second-phase support a (1..n) at the abscissae x:
/// 0.012 of the distance between its neighbours (one side at the ends), or of
/// the model's length `estensione` when there is a single support.
double LarghezzaAppoggio(const std::vector<double>& x, int n, int a, double estensione);

}  // namespace kolv
