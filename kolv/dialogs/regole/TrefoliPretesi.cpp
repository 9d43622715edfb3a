#include "kolv/dialogs/regole/TrefoliPretesi.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "kolv/geometry/GeometriaTrave.h"

namespace kolv {

void AggiornaForiLivello(UpTo<int, MaxForiLivello>& o, int H, int g, int strands, int sheathed) {
    H = std::clamp(H, 0, MaxForiLivello);
    const std::vector<int> ordine = OrdineSimmetrico(H);
    auto foro = [&o](int h) -> int& { return o[static_cast<std::size_t>(h)]; };
    auto conta = [&](auto&& vale) {
        int n = 0;
        for (int h = 1; h <= H; ++h) n += vale(foro(h)) ? 1 : 0;
        return n;
    };
    // The order's entries are [1..H].
    auto primo = [&](auto&& vale) {
        for (int i = 1; i <= H; ++i)
            if (vale(foro(ordine[static_cast<std::size_t>(i)]))) return ordine[static_cast<std::size_t>(i)];
        return 0;
    };
    auto ultimo = [&](auto&& vale) {
        for (int i = H; i >= 1; --i)
            if (vale(foro(ordine[static_cast<std::size_t>(i)]))) return ordine[static_cast<std::size_t>(i)];
        return 0;
    };
    const auto delGruppo = [g](int x) { return std::abs(x) == g; };
    const auto libero = [](int x) { return x == 0; };
    const auto pieno = [g](int x) { return x == g; };
    const auto guainato = [g](int x) { return x == -g; };

    for (int c = conta(delGruppo); c < strands; ++c) {
        const int h = primo(libero);
        if (h == 0) break;
        foro(h) = g;
    }
    for (int c = conta(delGruppo); c > strands; --c) foro(ultimo(delGruppo)) = 0;
    for (int s = conta(guainato); s < sheathed; ++s) {
        const int h = ultimo(pieno);
        if (h == 0) break;
        foro(h) = -g;
    }
    for (int s = conta(guainato); s > sheathed; --s) foro(primo(guainato)) = g;
}

void AggiornaDisposizioneTrefoli(ProgettoKOLV& p, int b) {
    const auto B = static_cast<std::size_t>(b);
    const MascheraTrefoli& m = p.MascheraTrefoliPref[B];
    LivelliTrefoliTrave& l = p.LivelliTrefoli[B];
    const int livelli = std::clamp(m.NLivelliMaschera, 0, MaxLivelliMaschera);
    for (int g = 1; g <= std::clamp(p.NGruppiTrefoli[B], 0, MaxGruppiTrefoli); ++g)
        for (int k = 1; k <= livelli; ++k) {
            const auto K = static_cast<std::size_t>(k);
            const LivelloGruppoTrefoli& v = l.Gruppi[static_cast<std::size_t>(g)][K];
            AggiornaForiLivello(l.Occupazione[K], m.NForiLivello[K], g, v.Strands, v.Sheathed);
        }
}

}  // namespace kolv
