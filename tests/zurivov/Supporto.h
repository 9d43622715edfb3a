// What the archive editor's tests share: the golden archive and the
// millimetre as the length unit.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "tests/foundation/Supporto.h"

namespace zurivov::test {

/// The archive of tests/zurivov/data/golden.acc, as written by hand.
inline std::string Golden() {
    return suite::test::LeggiFile(std::string(SUITE_SOURCE_DIR) + "/tests/zurivov/data/golden.acc");
}

/// The lines, each followed by CR LF.
inline std::string Righe(std::initializer_list<std::string_view> righe) {
    std::string s;
    for (std::string_view r : righe) (s += r) += "\r\n";
    return s;
}

/// Offers the millimetre (10 per centimetre) as a length unit; with `scegli`
/// it becomes the current one and the factors are recomputed.
inline void Millimetri(bool scegli = true) {
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    imp.Unita[0].N = 1;
    imp.Unita[0].Nomi[1] = "mm";
    imp.Unita[0].Fattori[1] = 10;
    if (!scegli) return;
    imp.NomiUnita[0] = "mm";
    suite::ImpostaUnitaCorrenti();
}

}  // namespace zurivov::test
