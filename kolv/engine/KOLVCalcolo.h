// Plane properties of concrete cross-sections given as vertex lists, and the
// cross-section of the beam at an abscissa for one construction instant.
//
// Vertex lists: X across the section and Y upwards, 1-based (entry 0 unused),
// n vertices. A list may hold two polygons, the precast beam in 1..m and the
// cast-in-place part in m+1..n, each closed (vertex m repeats vertex 1); with
// one polygon m = n + 1. Clockwise polygons count positive, counter-clockwise
// ones (duct holes) negative.
#pragma once

#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/project/ProgettoKOLV.h"

#include <span>
#include <vector>

namespace kolv {

/// Anchorage length of a bar, in bar diameters.
constexpr double DiamAncoraggio = 40;

/// Clips the list at Y = y0 and keeps the part at or above it (lato 1) or at or
/// below it (lato -1), closing the result; the edge from vertex n back to
/// vertex 1 is not cut. The lists grow as crossing points are inserted.
void TagliaPoligono(int& n, std::vector<double>& x, std::vector<double>& y, double y0, int lato);

struct CaratteristichePoligonali {
    double A = 0;       ///< area
    double J = 0;       ///< second moment about the horizontal axis through the centroid
    double H = 0, B = 0;  ///< ordinate and abscissa extents
    double xg = 0, yg = 0;
};
/// Edges starting below index m count fully, the others with weight f.
CaratteristichePoligonali CaratteristichePoligono(int n, int m, double f, std::span<const double> x,
                                                   std::span<const double> y);

/// Point steel areas a[1..n] at ordinates y[1..n], with modular ratio r.
struct GruppoAcciaio {
    int N = 0;
    std::span<const double> Y, A;
    double R = 0;
};
struct CaratteristicheIdeali {
    double Ai = 0, Ji = 0, yGi = 0;
    double S = 0;  ///< static moment of the part above the ideal centroid about it
};
/// The transformed section of the concrete list (cast weighted by f) and two
/// steel groups.
CaratteristicheIdeali SezioneIdeale(int n, int m, double f, std::span<const double> x, std::span<const double> y,
                                    const GruppoAcciaio& g1, const GruppoAcciaio& g2);

/// The lowest and highest vertex of the first polygon (quale 1, vertices
/// 1..m-1) or of the second (m+1..n); the first of equal ones wins, 0 for none.
void VerticiEstremi(int n, int m, std::span<const double> y, int quale, int& iMin, int& iMax);

/// The section at global abscissa x for construction instant `tipo` (0..7):
/// the section at AbscissaOfEndSection, which is x itself except at an end
/// that no beam holds (the strict lookup leaves the ends out), where it is the
/// section just inside the beam that ends there (or the cast part, outside
/// the beams): the outline, the cast part over it, the steel anchored there
/// and the shear data of the segment the end touches. A bar, strand level or
/// tendon is in the section only where it lies in the section's concrete
/// (a level: within the height of its beam's ring). fattoreLunghezza is the
/// current length unit's factor, which turns bar diameters (mm) into lengths.
void SezioneInAscissa(const ProgettoKOLV& progetto, int tipo, double x, SezioneCorrente& sezione,
                      double fattoreLunghezza);
/// The same section, giving back the abscissa taken, where the stirrups of
/// the section are read.
double SezioneTaglioInAscissa(const ProgettoKOLV& progetto, int tipo, double x, SezioneCorrente& sezione,
                              double fattoreLunghezza);
/// The section of precast beam `trave` at x, for the checks of that beam
/// alone: x held within the beam by the step the end sections take, so that
/// at a joint each beam has its own end section (not the one of the beam
/// ending there). A beam index out of range gives the section at x itself.
void SezioneTraveInAscissa(const ProgettoKOLV& progetto, int tipo, int trave, double x, SezioneCorrente& sezione,
                           double fattoreLunghezza);

/// The strands of one straight level that are bonded at xl (from the beam's
/// start; beam length l, transfer length lt): all of them, less the sheathed
/// ones of the sheathing zone, widened by lt, that holds xl. The right zone
/// mirrors the left one when the sheaths are symmetric; where the two zones
/// overlap the right zone's count replaces the left's.
int BondedStrands(const LivelloGruppoTrefoli& livello, bool guaineSimmetriche, double xl, double l, double lt);
/// The shear and torsion values of a section outside the precast beams, in a
/// cast-in-place stretch, from its outline and its bar ordinates: bw the
/// narrowest width over the mid-height of the cast ring, the extreme bars and
/// the vertices between them; teff = A / P, Ak = 0.65 A, uk = 0.75 P of the
/// outline's area A and perimeter P.
void ShearValuesOfCastStretch(SezioneCorrente& sezione);

/// Horizontal trapezoidal strips of an outline: strip k (1..N) between the
/// k-th and (k+1)-th distinct vertex ordinates.
struct StrisceSezione {
    int N = 0;
    std::vector<double> Altezza{0.0}, BaseInferiore{0.0}, BaseSuperiore{0.0};
};
void SegmentaTrave(int n, std::span<const double> x, std::span<const double> y, StrisceSezione& strisce);

}  // namespace kolv
