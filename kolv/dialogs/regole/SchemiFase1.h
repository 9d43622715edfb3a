// The preview of a precast beam's phase-1 static scheme as the schemes dialog
// draws it: the nodes along the beam for each page (supports at strand cutting
// and in storage, lifting points, supports and props at the slab cast) and the
// small frame model built on them.
#pragma once

#include <vector>

#include "kolv/frame/TdatiGOLP.h"

namespace kolv {

/// The scheme of a page: 1 cutting and storage (also the transport page),
/// 2 lifting, 4 in place at the second-phase cast.
enum class PaginaSchema { Stoccaggio = 1, Sollevamento = 2, Opera = 4 };

/// One node of the scheme along the beam axis.
struct NodoSchemaFase1 {
    double x = 0;          ///< from the left end [L]
    bool vincolo = false;  ///< vertical restraint (a support)
    bool molla = false;    ///< vertical spring of 1.0 (a prop)
    bool carico = false;   ///< nodal load of 1.0 (a lifting point)
};

/// The values of one row of the schemes dialog.
struct RigaSchemaFase1 {
    double lunghezza = 0;  ///< the beam's length [L]
    double sbalzoSinistro = 0, sbalzoDestro = 0;  ///< [L]
    int puntelli = 0;      ///< props 0..3 (in place only)
    double x1 = 0;         ///< prop 1 from the left support [L]
    double lcx = 0;        ///< prop 2 from the right support [L]
    double x3x1 = 0;       ///< prop 3 from prop 1 [L]
};

/// Nodes from the left end: the ends, the supports or lifting points, and in
/// place the props in the order 1, 3, 2 (those that exist).
std::vector<NodoSchemaFase1> NodiSchemaFase1(PaginaSchema pagina, const RigaSchemaFase1& riga);

/// The frame model of the preview over a fresh `modello` (reset here): the
/// nodes joined by members, restraints, springs and loads, one dimension line
/// per member at E/10 and the whole at 1.5 E/10, the drawing sizes from
/// `estensione` E (the longest beam), no heading and no grid.
void ModelloSchemaFase1(TdatiGOLP& modello, const std::vector<NodoSchemaFase1>& nodi, double estensione);

}  // namespace kolv
