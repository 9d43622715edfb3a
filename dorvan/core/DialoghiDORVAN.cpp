/*
 * Turns material laws between their stored form and the fixed array the dialogs work on, and keeps
 * the material list, the grid limits and the delay within bounds. A law goes from
 * CaricaLeggeLavoro into the working array and back out through ScriviLeggeLavoro or
 * InserisciMaterialeLista, with Lunghezza deciding how much of it counts. List entries are
 * numbered from 1, so a search result of 0 means not found.
 */
#include "dorvan/core/DialoghiDORVAN.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/Numeri.h"

namespace dorvan {

int LeggeAcciaioBilineare(std::span<double> legge, double epsMax, double epsMin, double es, double f) {
    const double snervamento = es != 0 ? f / es : 0;
    const double valori[18] = {17, 4, 1, 2, 2, 1, epsMin, -f, -snervamento, 0, es, 0, 0, es, snervamento, f, epsMax, f};
    for (std::size_t i = 0; i < 18 && i < legge.size(); ++i) legge[i] = valori[i];
    return 17;
}

void LeggeClsAutomatica(std::span<double> legge, double r) {
    const double valori[15] = {0, 3, 1, 3, 1, -0.0035, -r, -0.002, 0, 1000 * r, 250000 * r, 0, 0, 1, r};
    for (std::size_t i = 1; i < 15 && i < legge.size(); ++i) legge[i] = valori[i];
}

LeggeLavoro CaricaLeggeLavoro(const TDynDblArr& legge) {
    LeggeLavoro l{};
    const std::size_t n = std::min<std::size_t>(legge.size(), l.size());
    l[0] = static_cast<double>(legge.size());
    for (std::size_t i = 1; i < n; ++i) l[i] = legge[i];
    return l;
}

namespace {
// The length is capped at 100, so a loop over i < n stays inside the 101-element array; a negative
// length becomes 0.
std::size_t Lunghezza(const LeggeLavoro& l) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(suite::Arrotonda(l[0]), 0, static_cast<std::int64_t>(l.size()) - 1));
}
}  // namespace

void ScriviLeggeLavoro(const LeggeLavoro& lavoro, TDynDblArr& legge) {
    const std::size_t n = Lunghezza(lavoro);
    // Read before assign, which overwrites element 0.
    const double primo = legge.empty() ? static_cast<double>(n) : legge[0];
    legge.assign(n, 0.0);
    if (n == 0) return;
    legge[0] = primo;
    for (std::size_t i = 1; i < n; ++i) legge[i] = lavoro[i];
}

void InserisciMaterialeLista(ListaMateriali& lista, const std::string& nome, const LeggeLavoro& legge,
                             double resistenza) {
    int k = CercaMateriale(lista, nome);
    if (k == 0) {
        k = ++lista.N;
        lista.Nomi.resize(static_cast<std::size_t>(k) + 1);
        lista.Leggi.resize(static_cast<std::size_t>(k) + 1);
    }
    const std::size_t n = Lunghezza(legge);
    TDynDblArr& l = lista.Leggi[static_cast<std::size_t>(k)];
    l.assign(n + 1, 0.0);
    l[0] = static_cast<double>(n);
    for (std::size_t i = 1; i < n; ++i) l[i] = legge[i];
    // With n = 18 the entry has 19 elements: 18 in element 0, the law in 1..17 and the strength in
    // 18.
    l[n] = resistenza;
    lista.Nomi[static_cast<std::size_t>(k)] = nome;
}

bool TogliMaterialeLista(ListaMateriali& lista, const std::string& nome) {
    const int k = CercaMateriale(lista, nome);
    if (k == 0) return false;
    // Element 0 is an unused slot, so offset k is entry k.
    lista.Nomi.erase(lista.Nomi.begin() + k);
    if (static_cast<std::size_t>(k) < lista.Leggi.size()) lista.Leggi.erase(lista.Leggi.begin() + k);
    --lista.N;
    return true;
}

void OrdinaGriglia(PreferenzeDORVAN& p) {
    if (p.GrigliaXMin > p.GrigliaXMax) std::swap(p.GrigliaXMin, p.GrigliaXMax);
    if (p.GrigliaYMin > p.GrigliaYMax) std::swap(p.GrigliaYMin, p.GrigliaYMax);
    p.PassoGriglia = std::abs(p.PassoGriglia);
    if (p.PassoGriglia == 0) p.PassoGriglia = 1;
}

int SecondiRitardo(int millisecondi) {
    // 2500 ms gives 2.5 and so 2; 12000 ms gives 10.
    return static_cast<int>(std::clamp<std::int64_t>(suite::Arrotonda(millisecondi / 1000.0), 0, 10));
}

}  // namespace dorvan
