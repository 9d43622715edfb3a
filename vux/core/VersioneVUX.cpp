/*
 * Splits a "major.minor" text into numbers and decides from them whether a version is accepted and
 * whether the stored update state is reset. Text that cannot be read leaves the state untouched.
 */
#include "vux/core/VersioneVUX.h"

#include <climits>

#include "foundation/Numeri.h"

namespace vux {

std::optional<std::pair<int, int>> NumeriVersioneVUX(const std::string& versione) {
    const std::size_t punto = versione.find('.');
    if (punto == std::string::npos) return std::nullopt;
    const auto maggiore = suite::ConvertiIntero(std::string_view(versione).substr(0, punto));
    const auto minore = suite::ConvertiIntero(std::string_view(versione).substr(punto + 1));
    // Checked before the casts to int, which would change a number out of range.
    if (!maggiore || !minore || *maggiore < INT_MIN || *maggiore > INT_MAX || *minore < INT_MIN ||
        *minore > INT_MAX)
        return std::nullopt;
    return std::pair{static_cast<int>(*maggiore), static_cast<int>(*minore)};
}

suite::LetturaVersione::EsitoVersione RegolaVersioneVUX(const std::string& versione,
                                                        const std::string& etichetta,
                                                        StatoAggiornamenti& stato) {
    const auto numeri = NumeriVersioneVUX(versione);
    if (!numeri) return {};
    const auto [maggiore, minore] = *numeri;
    // 8.4 and 9.0 pass, 8.3 does not; 8.10 passes because 10 is compared as a number.
    if (!(maggiore > 8 || (maggiore == 8 && minore >= 4))) return {};
    if (etichetta.empty() ||
        (maggiore == stato.Valore1 && minore == stato.Valore2 && etichetta == stato.Testo1))
        return {true, false};
    // No accepted version has major 0, so the stored state matches none until Valore1 is set
    // again.
    stato.Valore1 = 0;
    return {true, true};
}

}  // namespace vux
