// Test helpers of the host link: command files as a host writes them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "dorvan/input/OspiteDORVAN.h"
#include "foundation/Numeri.h"

namespace dorvan::test {

/// The lines with CR LF after each, as the host writes them.
inline std::string Righe(const std::vector<std::string>& righe) {
    std::string s;
    for (const std::string& r : righe) s += r + "\r\n";
    return s;
}

/// Reals in the files' 23-character form, one blank between them.
inline std::string Reali(std::initializer_list<double> x) {
    std::string s;
    for (double v : x) s += (s.empty() ? "" : " ") + suite::RealeFile(v);
    return s;
}

/// A "d" file for project "pilastro": a square of side 250 on `vertici`
/// lines, `rare` rare combinations (N = -1000 i), one ultimate one (Vy 600).
inline std::vector<std::string> FileDatiOspite(int vertici, int rare) {
    std::vector<std::string> r{IntestazioneOspite, "d", "pilastro", "Pilastro P1", "piano terra", "2",
                               std::to_string(vertici)};
    for (int i = 1; i <= vertici; ++i) r.push_back(Reali({i == 2 || i == 3 ? 250.0 : 0.0, i >= 3 ? 250.0 : 0.0}));
    r.push_back("0");
    r.push_back(std::to_string(rare));
    for (int i = 1; i <= rare; ++i) {
        r.push_back("host R" + std::to_string(i));
        r.push_back(Reali({-1000.0 * i, 0, 0, 50000, 0}));
    }
    for (const char* n : {"0", "0", "1"}) r.push_back(n);
    r.push_back("host U1");
    r.push_back(Reali({-5000, 1, 2, 3, 4, 600}));
    return r;
}

}  // namespace dorvan::test
