// The finite-element model drawing: restraints and springs, the mesh edges,
// element fills, the model loads, node and element numbers, node markers and,
// in the results window, the floating selection boxes of the slot. It is the
// model layer of the input drawing and the base of every result drawing.
#pragma once

#include <array>
#include <vector>

#include "wolb/drawing/SimboliWOLB.h"
#include "wolb/results/RisultatiVOMA.h"

namespace wolb {

/// Floating boxes of a results slot: 0 structural elements, 1 load conditions,
/// 2 combinations, 3 quantity, 4 drawing mode.
constexpr int NumRiquadri = 5;
using RiquadriVista = std::array<Riquadro, NumRiquadri>;

class DisegnoModello {
public:
    DisegnoModello(SimboliWOLB& simboli, const RisultatiVOMA& risultati);

    /// Paints the model of view slot `vista` on the open graph; `soloBordi`
    /// limits the mesh to the boundary edges.
    void DisegnaModello(int vista, bool soloBordi);
    /// The largest absolute vertical force of the nodal loads and, while the
    /// results are valid, of the vertical reactions; 0 when there is none.
    double MassimaForzaNodale() const;

    /// The rows of floating box `indice` of slot `vista` as the painter draws
    /// them, top to bottom: true for a row a click may choose, false for a
    /// greyed one. Empty for a box without rows (the combinations box).
    std::vector<bool> RigheRiquadro(int vista, int indice) const;

    /// The pixel rectangles of the boxes of each slot as last drawn on a screen.
    std::array<RiquadriVista, NumViste> RiquadriMenu{};
    /// Names of the drawing modes in the mode box (the results window's mode
    /// menu captions).
    std::array<std::string, 4> NomiModi{"3D", "Vettori verticali", "Isolinee", "Vettori orizzontali"};

private:
    void Riquadri(int vista);
    void Font(int indice);

    SimboliWOLB& simboli_;
    VisteWOLB& viste_;
    suite::GrafA& g_;
    const RisultatiVOMA& risultati_;
};

}  // namespace wolb
