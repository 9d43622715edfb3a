#include "dorvan/core/LatiVisibili.h"

#include <algorithm>
#include <utility>

namespace dorvan {

std::vector<bool> MarcaLatiVisibili(int n, const double* x, const double* y) {
    std::vector<bool> visibile(static_cast<std::size_t>(n > 0 ? n : 0) + 1, true);
    const auto succ = [n](int i) { return i == n ? 1 : i + 1; };
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const int i2 = succ(i), j2 = succ(j);
            if (x[i] == x[j2] && y[i] == y[j2] && x[i2] == x[j] && y[i2] == y[j]) {
                visibile[static_cast<std::size_t>(i)] = !visibile[static_cast<std::size_t>(i)];
                visibile[static_cast<std::size_t>(j)] = !visibile[static_cast<std::size_t>(j)];
            }
        }
    return visibile;
}

double InterpolaProfondita(double d1, double d2, double t1, double t2, double t) {
    if (t2 == t1) return d1;
    return d1 + (t - t1) * (d2 - d1) / (t2 - t1);
}

std::vector<int> FacceVisibili3D(int n, const double* x, const double* y, double dx, double dy) {
    std::vector<int> lista(static_cast<std::size_t>(n > 0 ? n : 0) + 1, 0);
    const auto succ = [n](int i) { return i == n ? 1 : i + 1; };
    for (int k = 1; k <= n; ++k) {
        const int k2 = succ(k);
        if ((y[k2] - y[k]) * dx < (x[k2] - x[k]) * dy) lista[static_cast<std::size_t>(k)] = k;
    }
    // Across the offset (t) and along it (s) at the two ends of edge e.
    auto t = [&](int i) { return dx * y[i] - dy * x[i]; };
    auto s = [&](int i) { return dx * x[i] + dy * y[i]; };
    // The depths of edges a and b at the middle of their overlap across the
    // offset; false when they do not overlap.
    auto confronta = [&](int a, int b, double& da, double& db) {
        const double ta1 = t(a), ta2 = t(succ(a)), tb1 = t(b), tb2 = t(succ(b));
        const double basso = std::max(std::min(ta1, ta2), std::min(tb1, tb2));
        const double alto = std::min(std::max(ta1, ta2), std::max(tb1, tb2));
        if (!(basso < alto)) return false;
        const double m = (basso + alto) / 2;
        da = InterpolaProfondita(s(a), s(succ(a)), ta1, ta2, m);
        db = InterpolaProfondita(s(b), s(succ(b)), tb1, tb2, m);
        return true;
    };
    for (int k = 1; k < n; ++k) {
        if (lista[static_cast<std::size_t>(k)] == 0) continue;
        for (int j = k + 1; j <= n; ++j) {
            const int a = lista[static_cast<std::size_t>(k)], b = lista[static_cast<std::size_t>(j)];
            if (b == 0) continue;
            double da = 0, db = 0;
            if (confronta(a, b, da, db) && da > db) std::swap(lista[static_cast<std::size_t>(k)], lista[static_cast<std::size_t>(j)]);
        }
    }
    return lista;
}

}  // namespace dorvan
