// The label frames one window's screen drawing of the section leaves behind
// for its picking, with the centroids it drew.
#pragma once

#include <array>
#include <vector>

#include "dorvan/core/DatiVerifica.h"
#include "foundation/GrafA.h"

namespace dorvan {

/// A stored position meaning "nothing drawn there yet".
constexpr double Nessuno = 1e30;

struct PuntoEdit {
    double x = Nessuno, y = Nessuno;

    bool operator==(const PuntoEdit&) const = default;
};

/// Points a label frame may have.
constexpr int MaxPuntiCornice = 18;

/// The frame of a label as last drawn [world], at most 18 points.
struct ContornoEtichetta {
    int N = 0;
    std::array<double, MaxPuntiCornice> X{}, Y{};
};

/// The frame of the points given (a longer one keeps its first 18 points).
ContornoEtichetta Contorno(const std::vector<suite::PointD>& punti);

constexpr int MaxContorniSLU = 2008;

/// What one window's last screen drawing of the section left for the
/// picking: the label frames and the two centroids. Prints, copies and report
/// pictures draw into a scratch one.
struct DisegnoSezione {
    /// Bar A labels 1..1000; slot 0 the concrete centroid's box.
    std::vector<ContornoEtichetta> ArmatureA = std::vector<ContornoEtichetta>(MaxArmature + 1);
    /// Bar B labels 1..1000; slot 0 the ideal section's box.
    std::vector<ContornoEtichetta> ArmatureB = std::vector<ContornoEtichetta>(MaxArmature + 1);
    std::array<ContornoEtichetta, 9> Tensioni{};                     ///< stress label slots 1..8
    std::array<ContornoEtichetta, MaxEtichetteVarie + 1> Varie{};  ///< free labels 1..20
    /// The labels of the ultimate combinations in the domain plot, 1..2008;
    /// sized by the plot that draws them.
    std::vector<ContornoEtichetta> ContorniEtichetteSLU;
    PuntoEdit BaricentroSezione{0, 0}, BaricentroIdeale{0, 0};
};

}  // namespace dorvan
