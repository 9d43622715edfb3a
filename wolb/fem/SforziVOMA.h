// Stress recovery and nodal smoothing helpers that the tests reach directly.
#pragma once

#include <array>
#include <vector>

#include "wolb/fem/VOMAProg.h"

namespace wolb {

/// Principal moments and the direction of M1 (pi/2 when Mx equals M2 exactly).
struct MomentiPrincipali {
    double M1 = 0, M2 = 0, Alfa = 0;
};
MomentiPrincipali CalcolaMomentiPrincipali(double Mx, double My, double Mxy);

/// Values at the element's nodes 1..n from its point values (five components each).
using ValoriNodo = std::array<double, 5>;
void EstrapolaQuad8(const std::vector<ValoriNodo>& punti, std::array<ValoriNodo, 9>& nodi);
void EstrapolaTri6(const std::vector<ValoriNodo>& punti, std::array<ValoriNodo, 9>& nodi);

/// Element-node tables of the smoothing, element e's nodes from Inizio[e].
struct ValoriNodaliElementi {
    std::vector<std::size_t> Inizio;  ///< [1..E + 1]
    std::vector<ValoriNodo> Valori;
};

/// Averages ValoriNodaliElemento over the elements of each material meeting at a
/// node into ValoriNodaliMediati (entries no average reaches keep their values).
void MediaNodiGruppo(const DatiVOMA& d, const ValoriNodaliElementi& elemento,
                     ValoriNodaliElementi& mediati);

}  // namespace wolb
