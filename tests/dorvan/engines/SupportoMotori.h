// Material laws of the archive as the engines receive them, for the engine tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dorvan/core/MaterialiDORVAN.h"
#include "dorvan/engines/TensioniSLE.h"
#include "tests/support/RegistroMessaggi.h"

namespace dorvan::test {

/// The check law (without reference strength) of archive entry k of group 1
/// (concrete) or 2 (steel), with its limit strains.
struct LeggeArchivio {
    TDynDblArr Legge;
    double Resistenza = 0, EpsMin = 0, EpsMax = 0;
};

inline LeggeArchivio LeggeDaArchivio(int gruppo, const std::string& nome) {
    ArchivioMaterialiDORVAN archivio;
    CostruisciArchivioMateriali(archivio);
    LeggeArchivio l;
    const auto& nomi = archivio.Nomi[static_cast<std::size_t>(gruppo)];
    for (std::size_t k = 1; k < nomi.size(); ++k)
        if (nomi[k] == nome)
            ImpostaLegameMateriale(archivio.Leggi[static_cast<std::size_t>(gruppo)][k], l.Legge, l.Resistenza,
                                   l.EpsMin, l.EpsMax);
    return l;
}

using suite::test::RegistroMessaggi;

using Punti = std::vector<std::pair<double, double>>;

/// The joined outline as the driver builds it: section 1, closed when section
/// 2 follows, then section 2 closed; the closing index of section 1 (one past
/// its last point without section 2).
inline void UnisciContorno(const Punti& sez1, const Punti& sez2, IngressiSLE& in) {
    in.X.assign(1, 0.0);
    in.Y.assign(1, 0.0);
    const auto aggiungi = [&in](const Punti& p, bool chiudi) {
        for (const auto& [x, y] : p) {
            in.X.push_back(x);
            in.Y.push_back(y);
        }
        if (chiudi && p.back() != p.front()) {
            in.X.push_back(p.front().first);
            in.Y.push_back(p.front().second);
        }
    };
    aggiungi(sez1, !sez2.empty());
    in.InizioSezione2 = sez2.empty() ? static_cast<int>(sez1.size()) + 1 : static_cast<int>(in.X.size()) - 1;
    if (!sez2.empty()) aggiungi(sez2, true);
    in.N = static_cast<int>(in.X.size()) - 1;
}

}  // namespace dorvan::test
