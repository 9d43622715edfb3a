// Steps shared by the builders of the first-phase and final models.
#pragma once

#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/ModelliFase.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kolv::modelli {

/// The looked-up numbered text.
std::string T(std::string_view letterale);

/// Inserts a free node after node `dopo` at (x, y); later nodes move up by one
/// with their restraints and springs. False when the node table is full.
bool InserisciNodo(TdatiGOLP& modello, int dopo, double x, double y);

/// Appends a fictitious member from node i to node i + 1 with the reference
/// section's area and second moment (already scaled) and modulus e.
void AggiungiAstaFittizia(TdatiGOLP& modello, int i, double area, double inerzia, double e);

/// The polygon at a position and its properties, the cast part weighted by f.
CaratteristichePoligonali SezioneInPosizione(const ProgettoKOLV& progetto, const PosizioneAscissa& p, double f,
                                             VerticiSezione& v);

/// The message sent when a frame-model table is full: the table and its limit.
std::string MessaggioTabellaPiena(const std::string& modello, const std::string& tabella, int limite);

/// The distance along member m of a point a horizontal distance dx from the
/// member's first node. On an inclined member (the axis following the
/// centroid through a flare) the division by the cosine can round a point at
/// the member's end a little past its length, which the frame model refuses
/// as an abscissa off the member: such a point stays on the member.
inline double AscissaLungoAsta(const TdatiGOLP& modello, int m, double dx) {
    return std::clamp(dx / std::abs(modello.CosAsta[m]), 0.0, modello.LunghezzaAsta[m]);
}

/// Sorts a[1..n] and removes exact duplicates.
void OrdinaUnici(std::vector<double>& a, int& n);

}  // namespace kolv::modelli
