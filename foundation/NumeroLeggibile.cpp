#include "foundation/NumeroLeggibile.h"

#include "foundation/Numeri.h"

#include <algorithm>
#include <cmath>

namespace suite {

namespace {

/// True when the text has no digit other than 0 before any exponent: what a
/// reader takes for zero.
bool SembraZero(std::string_view testo) {
    for (const char c : testo) {
        if (c == 'E' || c == 'e') break;
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

}  // namespace

std::string NumeroCheEntra(double x, int precisione, int decimali,
                           const std::function<bool(std::string_view)>& entra) {
    std::string piuCorto = FormatoFissoLeggibile(x, precisione, decimali);
    if (entra(piuCorto) || !std::isfinite(x)) return piuCorto;
    const auto prova = [&](std::string testo) {
        if (testo.size() < piuCorto.size()) piuCorto = testo;
        return entra(testo);
    };
    for (int d = decimali - 1; d >= 0; --d) {
        std::string testo = FormatoFisso(x, precisione, d);
        // Rounding away every nonzero digit is a wrong number, not a shorter one.
        if (x != 0 && SembraZero(testo)) break;
        if (prova(testo)) return testo;
    }
    for (int cifre = std::max(precisione, 1); cifre >= 1; --cifre) {
        std::string testo = FormatoEsponente(x, cifre, 0);
        if (prova(testo)) return testo;
    }
    return piuCorto;
}

}  // namespace suite
