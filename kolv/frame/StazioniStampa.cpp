#include "kolv/frame/StazioniStampa.h"

#include <algorithm>
#include <cmath>

#include "kolv/frame/TdatiGOLP.h"

namespace kolv {

std::vector<double> StazioniStampa(double lunghezza, double passo, double xSpecifica) {
    double s = passo;
    if (!(s > 0) || s > lunghezza) s = lunghezza;
    // A member of no length (or a step that is not a number) has one station.
    const double intervalli = s > 0 ? std::ceil(lunghezza / s) : 0.0;
    const long k = std::isfinite(intervalli)
                       ? static_cast<long>(std::min(intervalli, double(MaxStazioniStampa)))
                       : 0;
    std::vector<double> x;
    x.reserve(static_cast<std::size_t>(std::min<long>(k + 2, MaxStazioniStampa)));
    for (long i = 0; i <= k; ++i) {
        double xi = static_cast<double>(i) * s;
        const double ultima = x.empty() ? 0.0 : x.back();
        if (xSpecifica > ultima && xSpecifica < std::min(xi, lunghezza)) {
            if (static_cast<int>(x.size()) == MaxStazioniStampa) break;
            x.push_back(xSpecifica);
        }
        if (xi > lunghezza) xi = lunghezza;
        if (static_cast<int>(x.size()) == MaxStazioniStampa) break;
        x.push_back(xi);
    }
    return x;
}

std::vector<double> StazioniStampa(const TdatiGOLP& modello, int asta) {
    return StazioniStampa(modello.LunghezzaAsta[asta], modello.PassoStampa, modello.XSpecifica);
}

}  // namespace kolv
