// Scaling of the beam program's data by the unit factors, and the units command.
//
// Every routine multiplies each unit-dependent value of its group by a product
// of the entries of FattoriUnita as they stand: the caller chooses the direction
// (current factors: base to current; their reciprocals: current to base; the
// ratios the units dialog leaves: old to new). Counted arrays are scaled from 1
// to their count; integers, booleans and texts are never touched.
#pragma once

#include <functional>

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// Which slots of the project's counted arrays a conversion of a project half
/// scales.
enum class Slots {
    /// 1..count of each group: the data a file or the host has just put in base
    /// units over a memory whose other slots are already in the current units.
    Counted,
    /// Every slot: the whole half is in one system of units (start, New, a
    /// change of units), so the defaults and leftovers that a girder, a steel,
    /// a bar or any item added later starts from follow the units as well.
    All,
};

/// Program options and catalogue: snap step, cross-hair, grid ranges and steps,
/// material columns x F/L², strand areas x L², strand drawings x L.
void ConvertiUnitaImpostazioni(ImpostazioniKOLV& impostazioni);
/// The main-file half of the project. The archive section parameters are scaled
/// only in linked mode (`modoCollegato`), where the host sends them.
/// SollPuntoComb, sized to its counts, is scaled up to them in either case.
void ConvertiUnitaJWX(ProgettoKOLV& progetto, bool modoCollegato, Slots slots = Slots::Counted);
/// The companion-file half of the project.
void ConvertiUnitaKQV(ProgettoKOLV& progetto, Slots slots = Slots::Counted);
/// The derived values: beam starts and lengths, cast-part starts, model extents,
/// then the stores that other parts of the program registered.
void ConvertiUnitaDerivati(ProgrammaKOLV& programma);
/// The parameters of archive reference `voce` (1..34) by its shape kind.
void ConvertiParametriSezione(ProgettoKOLV& progetto, int voce);

/// The units command, after the units dialog was confirmed (FattoriUnita holds
/// the new/old ratios): base materials, settings, companion half, derived
/// values, main half; then FattoriUnita holds the current units' factors again
/// and `aggiornaCalcolo` recalculates in the new units.
void CambiaUnita(ProgrammaKOLV& programma, const std::function<void()>& aggiornaCalcolo);

// The calling protocol: between two events every value in memory is in the
// current units and every value in a file is in base units.

/// Start-up, once the settings, both project defaults and any project named on
/// the command line are in memory (all in base units): materials, settings,
/// derived values and both halves to the current units.
void ConvertAtStart(ProgrammaKOLV& programma);

/// Runs `azione` with the suite's material constants and the program's
/// settings in base units, as the defaults are written, then puts both back in
/// the current units, also when `azione` throws (the exception goes on).
void ConCostantiInUnitaBase(ProgrammaKOLV& programma, const std::function<void()>& azione);

/// The New command's reset: both halves and the name lists to their defaults,
/// in the current units. The defaults are taken while the suite's materials and
/// the catalogue are in base units, so that each value is converted once.
void ResetProjectInCurrentUnits(ProgrammaKOLV& programma);

/// After both project files were read (base units): both halves to the
/// current units. The main half is scaled up to its counts; the companion half
/// in every slot, since an open starts it from its defaults in base units. The
/// caller then recomputes the derived values.
void ConvertAfterOpen(ProgettoKOLV& progetto, bool modoCollegato);

/// Runs `azione` (typically writing a file) with one group in base units:
/// current factors, their reciprocals, `conversione`; then the current factors
/// and `conversione` once more, also when `azione` throws (the exception goes on).
void InBaseUnits(const std::function<void()>& conversione, const std::function<void()>& azione);

}  // namespace kolv
