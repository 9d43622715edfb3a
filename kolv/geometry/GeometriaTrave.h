// Answers about the beam's geometry along the span: global abscissae, the
// beam and cast part at an abscissa with their blended section rings, the
// supports of the first-phase scheme and the octagon that stands for a duct.
//
// Vertex lists are 1-based (entry 0 unused) and grow with what is appended.
#pragma once

#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/project/ProgettoKOLV.h"

#include <span>
#include <vector>

namespace kolv {

/// The global abscissa of local abscissa `x` of precast beam `trave` (0..10),
/// measured from the origin of the beam's local axes (`riferimento` 1), from
/// that origin plus half the beam's length (2) or plus the whole length (3);
/// any other reference gives 0. A beam index outside 0..10 throws
/// std::out_of_range.
double AscissaGlobale(const ProgettoKOLV& progetto, int riferimento, int trave, double x);

/// Where a global abscissa falls: precast beam b with its segments s1, s2 and
/// the weight t of s1 (1 at the end of s1, 0 at the start of s2); cast part g
/// with g1, g2 and u the same way. 0 for "none".
struct PosizioneAscissa {
    int b = 0, s1 = 0, s2 = 0;
    double t = 0;
    int g = 0, g1 = 0, g2 = 0;
    double u = 0;
};

/// The beam and cast part strictly containing x (the last one wins), and the
/// segments around x in each.
PosizioneAscissa LocalizzaAscissa(const ProgettoKOLV& progetto, double x);

/// The abscissa whose section stands for x at an end: x itself inside a beam
/// (or, outside the beams, inside a cast part) or away from every end; at an
/// end that no beam holds, within 1e-9 of the length, the abscissa 1e-9 of the
/// length inside it. Where two beams touch, the one that ends at x (the left
/// one) wins over the one that starts there. A cast part's end counts only
/// outside the beams. The cross-section view and the shear checks take their
/// section here; the strict lookup stays as it is.
double AbscissaOfEndSection(const ProgettoKOLV& progetto, double x);

/// Where a global abscissa falls for what is drawn: LocalizzaAscissa at
/// AbscissaOfEndSection, so that an end falls in the beam (cast part) ending
/// there, with its end segment.
PosizioneAscissa LocalizzaAscissaVista(const ProgettoKOLV& progetto, double x);

/// The rings at a position, and the extents of each ring.
struct VerticiSezione {
    std::vector<double> Y{0.0}, Z{0.0};  ///< [1..Totale]
    int FineTrave = 1;                   ///< closing copy of the beam ring, or nB + 1 without cast
    int Totale = 0;
    double ZMinTrave = 0, ZMaxTrave = 0;
    double ZMinGetto = 0, ZMaxGetto = 0;
};

/// The beam ring (vertices 1..FineTrave - 1, closed at FineTrave when a cast
/// ring follows) and the cast ring (FineTrave + 1..Totale, closed), blended
/// between the segments of the position; beam b = 0 or cast g = 0 give none.
void VerticiInAscissa(const ProgettoKOLV& progetto, const PosizioneAscissa& p, VerticiSezione& v);
/// The same, with the lowest and highest Z of each ring (0 for an empty one).
void VerticiPrefInterpolati(const ProgettoKOLV& progetto, const PosizioneAscissa& p, VerticiSezione& v);

/// Whether (y, z) lies in the concrete of the rings 1..Totale of `v`: inside
/// one ring, and not in a hole of it, by the crossing rule, or on an edge
/// (within 1e-9 of the rings' extent). No ring holds no point.
bool PuntoNelCalcestruzzo(const VerticiSezione& v, double y, double z);
/// The same for the outline y, z[1..n] of one ring or of rings chained as
/// VerticiSezione chains them.
bool PuntoNelCalcestruzzo(int n, std::span<const double> y, std::span<const double> z, double py, double pz);

/// Copies the rings into the outline of a section record.
void CopiaContorno(const VerticiSezione& v, SezioneCorrente& s);

/// The supports of the first-phase scheme of beam i: P[1..5], positions
/// without a span break keeping the left support.
std::array<double, 6> LivelliSezionePref(const ProgettoKOLV& progetto, int i);

/// Appends to the outline Y, Z[1..n] (closing it first when open) an octagon of
/// the circle's area about (yc, zc) and a copy of the vertex it left from, so
/// that it is filled as a hole; diameter 0 adds nothing, nor does a centre
/// outside the concrete the outline holds (ducts already chained are holes).
void AggiungiOttagono(int& n, std::vector<double>& y, std::vector<double>& z, double yc, double zc, double d);

/// (Bar ends serve the calculation and the composition of the current
/// section alike.) The anchored stretch a1..a2 of a bar placed from points of its beam (codes
/// 1 start, 2 mid-span, 3 end, other: start), and a3..a4 its mirror about
/// mid-span (or a copy when not mirrored). d in millimetres; the anchorage
/// is k diameters, d / 10 x fattoreLunghezza each (the current length unit's
/// factor).
void EstremiBarraRiferimento(int codiceInizio, int codiceFine, bool specchio, double scostInizio, double scostFine,
                             double x0, double d, double l, double k, double fattoreLunghezza, double& a1, double& a2,
                             double& a3, double& a4);
/// The anchored stretch of a bar placed from the supports (codes 0..10 a
/// support, 101..109 the middle of a span).
void EstremiBarraAppoggi(const ProgettoKOLV& progetto, int codiceInizio, int codiceFine, double scostInizio,
                         double scostFine, double d, double k, double fattoreLunghezza, double& a1, double& a2);

/// Area of a round bar of diameter d (millimetres) in the current area unit,
/// with the length factor of the current unit's name: the shared factors may
/// hold the ratios of a change of units, and are left untouched.
double AreaBarra(double d);

/// The name of strand kind 1..7; other kinds leave `testo` unchanged.
void NomeTrefolo(int tipo, std::string& testo);

/// The positions 1..n in the order strands are placed symmetrically from the
/// middle outwards: entries [1..n] of the result.
std::vector<int> OrdineSimmetrico(int n);

/// The drawing record of the catalogue's strand kind named exactly `nome`
/// (the first match), or a closed square of area a about the strand's centre.
TipoTrefolo SagomaDaNome(const ImpostazioniKOLV& impostazioni, const std::string& nome, double a);

}  // namespace kolv
