// Test helpers of the section-check core: a fresh program with the factory
// lists and settings, and current units with a metre alternative.
#pragma once

#include <memory>

#include "../../foundation/Supporto.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"

namespace dorvan::test {

/// A program as the start-up leaves it before the settings file: suite
/// defaults, factory lists, settings defaults, check and state reset.
inline std::unique_ptr<ProgrammaDORVAN> ProgrammaDiFabbrica() {
    suite::test::AzzeraImpostazioni();
    auto p = std::make_unique<ProgrammaDORVAN>();
    ImpostaListeMateriali(p->materiali, p->preferenze);
    InizializzaVerifica(*p);
    InizializzaStato(*p);
    return p;
}

/// Adds "m" (0.01 per cm) and "kN" (0.001 per N) and "deg" to the unit tables
/// and makes them the current units.
inline void UnitaMetriKN(bool correnti = true) {
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    imp.Unita[suite::Lunghezza].N = 1;
    imp.Unita[suite::Lunghezza].Nomi[1] = "m";
    imp.Unita[suite::Lunghezza].Fattori[1] = 0.01;
    imp.Unita[suite::Forza].N = 1;
    imp.Unita[suite::Forza].Nomi[1] = "kN";
    imp.Unita[suite::Forza].Fattori[1] = 0.001;
    imp.Unita[suite::Angolo].N = 1;
    imp.Unita[suite::Angolo].Nomi[1] = "deg";
    imp.Unita[suite::Angolo].Fattori[1] = 57.29577951308232;
    if (correnti) {
        imp.NomiUnita[suite::Lunghezza] = "m";
        imp.NomiUnita[suite::Forza] = "kN";
        imp.NomiUnita[suite::Angolo] = "deg";
    }
}

}  // namespace dorvan::test
