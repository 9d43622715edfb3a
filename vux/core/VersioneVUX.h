// The launcher's rule for the version line of the update reply: "VUX", the
// version as major.minor, then a label. Versions from 8.4 on are newer; the
// user's dismissal of a version is kept in the suite settings' update state.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "foundation/Initiera.h"
#include "foundation/TelCasaVersione.h"

namespace vux {

/// The update state of the suite settings: dismissed major, minor, label, news.
using StatoAggiornamenti = decltype(suite::ImpostazioniSuite::StatoAvvisi);

/// Major and minor number of "major.minor"; nullopt when the text is not that.
std::optional<std::pair<int, int>> NumeriVersioneVUX(const std::string& versione);

/// Whether the version is newer and whether it is announced. An announced
/// version clears the stored major number (the dismissal no longer holds).
suite::LetturaVersione::EsitoVersione RegolaVersioneVUX(const std::string& versione,
                                                        const std::string& etichetta,
                                                        StatoAggiornamenti& stato);

}  // namespace vux
