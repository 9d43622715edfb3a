// Material laws of the archive as the engines receive them, for the engine tests.
#pragma once

#include <string>

#include "dorvan/core/MaterialiDORVAN.h"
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

}  // namespace dorvan::test
