// Units of measure for the tests: the current units set by name, and a change of
// units as the units dialog leaves it when confirmed.
#pragma once

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"

namespace suite::test {

/// Adds a few alternative units to the tables: length "m" (0.01) and "mm" (10),
/// force "kN" (0.001) and "daN" (0.1), angle "deg".
inline void AggiungiUnitaAlternative() {
    ImpostazioniSuite& s = Impostazioni();
    auto aggiungi = [&s](int tipo, std::initializer_list<std::pair<const char*, double>> unita) {
        TabellaUnita& t = s.Unita[tipo];
        for (const auto& [nome, fattore] : unita) {
            ++t.N;
            t.Nomi[t.N] = nome;
            t.Fattori[t.N] = fattore;
        }
    };
    aggiungi(Lunghezza, {{"m", 0.01}, {"mm", 10}});
    aggiungi(Forza, {{"kN", 0.001}, {"daN", 0.1}});
    aggiungi(Angolo, {{"deg", 57.295779513082323}});
}

/// Makes `lunghezza`, `forza` and `angolo` the current units (factors current).
inline void UnitaCorrenti(const std::string& lunghezza, const std::string& forza, const std::string& angolo) {
    auto& nomi = Impostazioni().NomiUnita;
    nomi[Lunghezza] = lunghezza;
    nomi[Forza] = forza;
    nomi[Angolo] = angolo;
    if (ImpostaUnitaCorrenti() != 0) throw std::logic_error("unknown test unit");
}

/// A confirmed units dialog: the new units named, FattoriUnita holding the
/// ratios from the old units to the new ones.
inline void CambioUnitaConfermato(const std::string& lunghezza, const std::string& forza,
                                  const std::string& angolo) {
    ImpostaUnitaCorrenti();
    const std::array<double, NumeroTipiUnita> vecchi = Impostazioni().FattoriUnita;
    UnitaCorrenti(lunghezza, forza, angolo);
    for (int k = 0; k < NumeroTipiUnita; ++k) Impostazioni().FattoriUnita[k] /= vecchi[k];
}

}  // namespace suite::test
