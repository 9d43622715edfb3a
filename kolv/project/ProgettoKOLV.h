// The running beam program's data: settings, name lists and state, the project
// (both file halves and the derived values) and the frame models.
//
// One ProgrammaKOLV exists per running program (Programma()); engines, dialogs
// and tests take the parts they need by reference, and tests build fresh ones
// on the heap (the project holds a few megabytes of fixed-size tables).
#pragma once

#include <functional>
#include <vector>

#include "kolv/frame/TdatiGOLP.h"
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

    bool operator==(const DatiDerivati&) const = default;
};

/// The project: the main-file half, the companion-file half and the derived
/// values, reachable as one flat set of names (progetto.NPref,
/// progetto.CalcestruzzoPref, progetto.LunghezzaPref).
struct ProgettoKOLV : DatiProgettoJWX, DatiProgettoKQV, DatiDerivati {
    bool operator==(const ProgettoKOLV&) const = default;
};

/// The frame models of the construction phases. Of ModelloFase2 the project
/// keeps the span table (the "structural elements": NCampate and its four
/// lists) and the four static-scheme flags OpzioniDisegno.
struct ModelliTelaioKOLV {
    TdatiGOLP ModelloFase2;                        ///< second phase, on the final supports
    UpTo<TdatiGOLP, MaxPref> ModelliFase1T0;       ///< per beam: phase 1 at t = 0
    UpTo<TdatiGOLP, MaxPref> ModelliGettoSoletta;  ///< per beam: at the slab cast
    UpTo<TdatiGOLP, MaxPref> ModelliSollevamento;  ///< per beam: at lifting
    UpTo<TdatiGOLP, MaxPref> ModelliTrasporto;     ///< per beam: at transport

    bool operator==(const ModelliTelaioKOLV&) const = default;
};

struct ProgrammaKOLV {
    ImpostazioniKOLV impostazioni;  ///< catalogue and program options ("KOLV.INI")
    StatoKOLV stato;                ///< name lists and program state
    ProgettoKOLV progetto;          ///< the beam project
    ModelliTelaioKOLV modelli;      ///< frame models of the phases
    /// Seam: derived stores that belong to the drawings and the results window
    /// (view windows, global polygons, current-section buffers, results
    /// windows) register their unit scaling here; ConvertiUnitaDerivati runs
    /// each with FattoriUnita as it stands.
    std::vector<std::function<void()>> conversioniDerivati;
};

/// The running program's data, created on first use.
ProgrammaKOLV& Programma();

}  // namespace kolv
