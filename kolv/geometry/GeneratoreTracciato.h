// The geometry of a tendon's path generator: stretches that are parabolas
// with a vertical axis or straight lines between a start and an end point,
// turned into path points at a chosen spacing. Plain functions, shared by the
// generator dialog and the mouse editing of the input views.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// The vertex abscissa of the parabola through (X1, z1) and (X2, z2) with its
/// vertex at height zv; without such a parabola, where the chord reaches zv.
struct Raccordo {
    double xv = 0;
    bool esiste = false;
};
Raccordo RaccordoParabole(double X1, double z1, double X2, double z2, double zv);

/// dz/dx at the two ends of a stretch of kind 0 (parabolic) or 1 (linear);
/// nullopt for any other kind.
struct Pendenze {
    double inizio = 0, fine = 0;
};
std::optional<Pendenze> PendenzaRaccordo(int tipo, bool esiste, double X1, double z1, double xv, double zv, double X2,
                                         double z2);

/// vA + (t - tA) / (tB - tA) (vB - vA); vA when tA = tB.
double InterpolaLineare(double t, double tA, double tB, double vA, double vB);

/// True for n <= 100 path points; otherwise `avviso` (the beep and the
/// "too many points" message) and false.
bool ControllaNumeroPunti(int n, const std::function<void()>& avviso);

/// One stretch in the path's coordinates (set A: the beam's local abscissa).
struct TrattoTracciato {
    double X1 = 0, z1 = 0, y1 = 0;
    double X2 = 0, z2 = 0, y2 = 0;
    double passo = 0;  ///< point spacing; 0 or less: one step over the stretch
    double zv = 0;     ///< vertex height of a parabolic stretch
    int tipo = 0;      ///< 0 parabolic, 1 linear
};

/// The path abscissae X1, X2 of a stretch typed as x1, x2: for a tendon of
/// precast beam b (set A) x'1 from the start of its first segment and x'2
/// back from the end of its last one; for b = 0 (set B) as they are.
std::pair<double, double> AscisseTratto(const ProgettoKOLV& p, int b, double x1, double x2);

/// A stored stretch by name: start x1, z1, y1, end x2, z2, y2 (set A: x'1
/// from the beam's start, x'2 back from its end), vertex height, step, kind.
struct DatiTratto {
    double x1 = 0, z1 = 0, y1 = 0, x2 = 0, z2 = 0, y2 = 0, zv = 0, passo = 0;
    int tipo = 0;
};
DatiTratto LeggiTratto(const TrattoGenerazioneCavo& t);
void ScriviTratto(TrattoGenerazioneCavo& t, const DatiTratto& d);
/// The beam length between its first segment's start and its last one's end.
double LunghezzaTrave(const ProgettoKOLV& p, int b);

/// A path: points 1..count of (longitudinal, transverse, vertical).
struct PuntiTracciato {
    int N = 0;
    std::array<double, MaxPuntiTracciato + 1> X{}, Y{}, Z{};
};

/// Generates the path of the stretches into `punti`: with no stretch the path
/// stays as it is. A stretch that reaches 100 points ends there with its end
/// point as the 100th; later stretches add nothing, and `avviso` is called
/// once. Two consecutive points at one abscissa keep the later one.
void GeneraVerticiCavo(const std::vector<TrattoTracciato>& tratti, PuntiTracciato& punti,
                       const std::function<void()>& avviso);

}  // namespace kolv
