// Isolines of a result over the selected finite elements: the levels, a fine
// sub-grid inside each element valued with the element's shape functions, linear
// contouring of each sub-cell on two triangles, and the chaining of the pieces
// into polylines for the isoline painter.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "wolb/core/DatiPiastra.h"
#include "wolb/results/EstremiRisultati.h"
#include "wolb/results/RisultatiVOMA.h"

namespace wolb {

inline constexpr int MaxIsolinee = 200;
inline constexpr int MaxSegmentiIsolinea = 8000;

/// One element for the contouring: its node count and, for nodes 1..count, x, y and the value.
struct NodoIsolinee {
    int NumNodi = 0;
    std::array<std::array<double, 3>, 9> Punti{};
};

/// Segment x1, y1, x2, y2.
using SegmentoIsolinea = std::array<double, 4>;

struct Isolinea {
    double Livello = 0;
    std::vector<SegmentoIsolinea> Segmenti;   ///< consecutive segments join end to start
};

/// The computed isolines and the level settings of the last computation.
struct StatoIsolinee {
    std::vector<Isolinea> IsolineeCalcolate;   ///< at most MaxIsolinee
    std::optional<std::array<double, 3>> Ricordati;   ///< step, max, min of the last call
    /// Max, min and step of the levels last computed (automatic ones resolved).
    std::optional<std::array<double, 3>> Livelli;
};

/// The levels: every multiple of the step in [min, max], bounds included.
std::vector<double> LivelliIsolinee(double minimo, double massimo, double passo);

/// The automatic step of a range: 8 x q x 10^(e-1) with m = range / 8, e = floor(log10 m), q = trunc(m / 10^e).
double PassoAutomatico(double minimo, double massimo);

/// Computes the isolines of `livelli` over the elements with `n` subdivisions of
/// each side. An inconsistent cell leaves "Errore interno 102" in `messaggio`.
void TracciaIsolinee(StatoIsolinee& stato, const std::vector<NodoIsolinee>& nodi, std::vector<double> livelli, int n,
                     std::string& messaggio);

/// The larger principal moment of Mx, My, Mxy: the field the isolines of the
/// principal moments (slot 2, component 5) follow, from the smoothed nodal
/// values; a field of zeros would draw no line at all.
double MomentoPrincipaleMaggiore(const Sollecitazioni& m);

/// The isolines of results slot `vista` (1 displacements, 2 element resultants,
/// 3 soil pressure), component and load case, over the selected elements
/// (`selezionati`[e], e = 1..). 0 for min, max or step means automatic; a
/// negative step recomputes with everything automatic. False when nothing was
/// computed: the same settings as the last call, or levels that cannot be built.
bool PreparaIsolinee(StatoIsolinee& stato, const ProgettoPiastra& p, const RisultatiVOMA& r,
                     const EstremiRisultati& estremi, int vista, int componente, int caso,
                     const std::vector<bool>& selezionati, double minimo, double massimo, double passo, int n,
                     std::string& messaggio);

}  // namespace wolb
