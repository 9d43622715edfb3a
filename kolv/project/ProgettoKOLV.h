// The running beam program's data: settings, name lists and state, the project
// (both file halves and the derived values) and the frame models.
//
// One ProgrammaKOLV exists per running program (Programma()); engines, dialogs
// and tests take the parts they need by reference, and tests build fresh ones
// on the heap (the project holds a few megabytes of fixed-size tables).
#pragma once

#include <functional>
#include <vector>

#include "kolv/project/DatiProgettoJWX.h"
#include "kolv/project/DatiProgettoKQV.h"
#include "kolv/project/ImpostazioniKOLV.h"
#include "kolv/project/StatoKOLV.h"

namespace kolv {

/// Indexes of EstensioniModello.
enum EstensioneModello : int { EstMinX = 1, EstMaxX = 2, EstMinY = 3, EstMaxY = 4, EstMinZ = 5, EstMaxZ = 6 };

/// Values derived from the geometry after every load or edit; never stored.
struct DatiDerivati {
    UpTo<double, MaxPref> XInizioPref{};     ///< global abscissa of the start of each beam [L]
    UpTo<double, MaxPref> LunghezzaPref{};   ///< length of each beam [L]
    UpTo<double, MaxGetti> XInizioGetto{};   ///< global abscissa of the start of each cast part [L]
    /// Extents of the model, indexed by EstensioneModello: minimum and maximum
    /// global x, y and z [L].
    UpTo<double, 6> EstensioniModello{};
};

/// The project: the main-file half, the companion-file half and the derived
/// values, reachable as one flat set of names (progetto.NPref,
/// progetto.CalcestruzzoPref, progetto.LunghezzaPref).
struct ProgettoKOLV : DatiProgettoJWX, DatiProgettoKQV, DatiDerivati {};

struct ProgrammaKOLV {
    ImpostazioniKOLV impostazioni;  ///< catalogue and program options ("KOLV.INI")
    StatoKOLV stato;                ///< name lists and program state
    ProgettoKOLV progetto;          ///< the beam project
    /// Seam: derived stores that belong to the drawings and the results window
    /// (view windows, global polygons, current-section buffers, results
    /// windows) register their unit scaling here; ConvertiUnitaDerivati runs
    /// each with FattoriUnita as it stands.
    std::vector<std::function<void()>> conversioniDerivati;
};

/// The running program's data, created on first use.
ProgrammaKOLV& Programma();

}  // namespace kolv
