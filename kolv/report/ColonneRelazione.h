// Shorthands of the chapter writers for describing table columns.
#pragma once

#include <string>

#include "kolv/report/KOLVRTF.h"

namespace kolv::colonne {

using Colonna = RelazioneKOLV::Colonna;

/// No row-number column.
inline const Colonna SenzaNumeri{};

/// A text column; the header and the cells share the alignment.
inline Colonna Testo(std::string h, int w, suite::DatiColonnaRTF d, const std::string& a = "qr") {
    return Colonna{std::move(h), w, a, a, suite::ColonnaTesto, d, 0};
}
/// A real column, right-aligned, with `dec` decimals.
inline Colonna Reale(std::string h, int w, suite::DatiColonnaRTF d, int dec) {
    return Colonna{std::move(h), w, "qr", "qr", suite::ColonnaReale, d, dec};
}

/// The program options that hold the decimals.
inline const OpzioniMiscellaneaKOLV& Opzioni(const RelazioneKOLV& r) {
    return r.programma.impostazioni.OpzioniMiscellanea;
}

}  // namespace kolv::colonne
