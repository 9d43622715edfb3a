// The internal forces and deflections at a global abscissa that every check,
// diagram and report reads: the first-phase tables of the precast beams, the
// restraint-change forces at the second-phase sections and the user's
// combinations at the sample abscissae, interpolated linearly.
#pragma once

#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/project/ProgettoKOLV.h"

#include <algorithm>

namespace kolv {

/// Quantity codes.
enum QuantitaAscissa { QMomento = 0, QTaglio = 1, QTorsione = 2, QSforzoNormale = 3, QFreccia = 4 };

/// The greatest and the smallest value merged by one lookup.
struct EstremiAscissa {
    double Max = -1e30, Min = 1e30;
    bool Unito = false;  ///< whether any value was merged

    void AggiornaEstremi(double v) {
        Max = std::max(Max, v);
        Min = std::min(Min, v);
        Unito = true;
    }
};

/// Two entries a and b of a sorted abscissa list and the weight of b at an
/// abscissa: a value is interpolated (or extended) between the two entries.
struct TrattoAscissa {
    int a = 0, b = 0;
    double w = 0;
    bool valido = false;  ///< false for an empty list: every value is 0

    template <class Valore>
    double operator()(Valore&& v) const {
        if (!valido) return 0;
        const double va = v(a);
        if (a == b || w == 0) return va;
        // On the second section its own value, even beside one holding no
        // number (a stress search that did not converge there).
        if (w == 1 && va != va) return v(b);
        return va + (v(b) - va) * w;
    }
};

/// Greatest (vmax) and smallest (vmin) value of quantity q at global abscissa
/// x for construction instant `istante` (0..6) and combination kind `riga`
/// (1 every ultimate kind, 2..8 one kind). Both are 0 when nothing was merged.
/// `trovato` tells whether x lies within the range of the instant's source.
void ValoreInAscissa(const ProgettoKOLV& progetto, const RisultatiVerifiche& risultati, int q, int istante, int riga,
                     double x, bool& trovato, double& vmax, double& vmin);

/// Quantity q of kind `tipo` at point `punto` of the first set of beam
/// `trave`'s first-phase tables; the axial force and unknown codes give 0.
double ValoreTabellaFase1(const ProgettoKOLV& progetto, int q, int trave, int tipo, int punto);
/// The same on the second set (lifting and transport).
double ValoreTabellaMovimentazione(const ProgettoKOLV& progetto, int q, int trave, int tipo, int punto);

/// Quantity q (0..4) of the maximum and of the minimum set of combination
/// `comb` at sample abscissa `punto`; any other q gives 0.
double ValoreCombinazioneMax(const ProgettoKOLV& progetto, int q, int comb, int punto);
double ValoreCombinazioneMin(const ProgettoKOLV& progetto, int q, int comb, int punto);

}  // namespace kolv
