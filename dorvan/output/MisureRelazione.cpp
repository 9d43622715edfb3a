#include "dorvan/output/MisureRelazione.h"

#include <cmath>
#include <cstdlib>

#include "foundation/GeneralProcRTF.h"

namespace dorvan {

void AdattaLarghezze(int totale, std::vector<int>& larghezze, int n) {
    const int ultima = std::min(n, static_cast<int>(larghezze.size()) - 1);
    double somma = 0;
    for (int i = 0; i <= ultima; ++i) somma += std::abs(larghezze[static_cast<std::size_t>(i)]);
    if (!(somma > 0)) return;
    const double fattore = (totale - 5) / somma;
    for (int i = 0; i <= ultima; ++i) {
        int& l = larghezze[static_cast<std::size_t>(i)];
        l = static_cast<int>(std::lround(l * fattore));
    }
}

void DimensioniBitmap(double& larghezza, double& altezza, int cellaTwip, double dx, double dy) {
    const double c = cellaTwip / 9.6;
    larghezza = altezza = 0;
    if (dy >= dx && dy > 0) {
        larghezza = altezza = c;
    } else if (dx > dy && dx > 0) {
        larghezza = c;
        altezza = std::round(dy * c / dx);
    }
}

std::string SimboloRelazione(std::string_view lettere, std::string_view pedice, int dimensioneTabelle) {
    return "{\\fs" + std::to_string(2 * dimensioneTabelle + 2) + " " + suite::SimboliRTF(lettere, pedice, false) + "}";
}

}  // namespace dorvan
