// Analysis of a frame model: ordered model checks, per-condition stiffness
// solution, reactions, stations along members with their internal forces and
// displacements, and the extremes of every structural element over the
// combinations.
#pragma once

#include "kolv/frame/TdatiGOLP.h"

#include <array>
#include <functional>
#include <string>

namespace kolv {

/// Receives one message line of the solver (in the program, the main window's
/// message list). A line may hold CR LF for a message of several lines.
using ListaMessaggiTelaio = std::function<void(const std::string&)>;

/// What the solver needs of the program around it; one per program.
struct ContestoTelaio {
    /// Current unit factors; [0] sets the station offset δ = 1e-5 × [0], [5]
    /// scales rotations (results and imposed rotations).
    std::array<double, 6> FattoriUnita{1, 1, 1, 1, 1, 1};
    ListaMessaggiTelaio Messaggi;  ///< where messages go; empty drops them
    /// Title of the last model analysed, appended to every message of the
    /// analysis and of the envelope searches.
    std::string TitoloModelloCorrente;

    /// Adds `testo` + two blanks + the current title to the message list.
    void Segnala(const std::string& testo) const;
};

/// Checks and solves the model, rewriting its derived geometry and results.
/// Returns true when the analysis completed; after a problem one message has
/// been sent and the result is false. Precondition: GeometriaAste has been run
/// on the current geometry (the first checks read the stored lengths).
bool RisolviTelaio(TdatiGOLP& modello, ContestoTelaio& contesto);

}  // namespace kolv
