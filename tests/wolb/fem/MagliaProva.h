// Rectangular meshes of 8-node quadrilaterals or 6-node triangles built straight
// into the solver data, for the tests and the benchmarks.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "wolb/fem/ElementiVOMA.h"
#include "wolb/fem/ModelloVOMA.h"
#include "wolb/fem/VOMAProg.h"

namespace wolb::test {

/// Sizes the model arrays of d for its counts, every element of material 1.
inline void DimensionaProva(DatiVOMA& d) {
    wolb::DimensionaModello(d);
    for (auto& nome : d.NomiCondizioniCalcolo) nome = "Condizione";
    for (auto& m : d.ElMateriale) m = 1;
}

/// Material m from thickness, E, nu and shear factor (no self weight unless given).
inline void Materiale(DatiVOMA& d, int m, double t, double E, double nu, double kappa = 1.2,
                      double peso = 0, double alfa = 0) {
    RigidezzeLastra r;
    bool ok = false;
    RigidezzePiastra(t, E, nu, kappa, 1.0, r, ok);
    d.ValoriMateriali[static_cast<std::size_t>(m)] = {E, nu, kappa, t, peso, alfa, r.D, r.Dnu, r.D, r.Dt, r.S, r.S};
}

/// A rectangle a x b in nx x ny cells: 8-node quadrilaterals (rule 12) or 6-node
/// triangles (rule 2, each cell split along alternating diagonals). Nodes are
/// numbered column by column along x (across the side b).
struct Maglia {
    DatiVOMA d;
    int nx = 0, ny = 0;
    double a = 0, b = 0;
    std::map<std::pair<int, int>, int> nodo;  ///< (i, j) on the half-step grid -> node

    int Nodo(int i, int j) const { return nodo.at({i, j}); }
    double X(int n) const { return d.CoordX[static_cast<std::size_t>(n)]; }
    double Y(int n) const { return d.CoordY[static_cast<std::size_t>(n)]; }

    template <class F>
    void PerNodo(F f) const {
        for (const auto& [ij, n] : nodo) f(ij.first, ij.second, n);
    }
};

inline Maglia MagliaRettangolare(int nx, int ny, double a, double b, bool triangoli, int condizioni = 1) {
    Maglia m;
    m.nx = nx;
    m.ny = ny;
    m.a = a;
    m.b = b;
    std::vector<std::pair<int, int>> punti;
    for (int i = 0; i <= 2 * nx; ++i)
        for (int j = 0; j <= 2 * ny; ++j)
            if (triangoli || i % 2 == 0 || j % 2 == 0) punti.push_back({i, j});
    DatiVOMA& d = m.d;
    d.TitoloModello = {"Piastra di prova", "rettangolare"};
    d.NNodi = static_cast<int>(punti.size());
    d.NElementi = triangoli ? 2 * nx * ny : nx * ny;
    d.NMateriali = 1;
    d.NCondizioni = condizioni;
    DimensionaProva(d);
    for (std::size_t k = 0; k < punti.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        m.nodo[punti[k]] = n;
        d.CoordX[n] = a * punti[k].first / (2.0 * nx);
        d.CoordY[n] = b * punti[k].second / (2.0 * ny);
    }
    int e = 0;
    for (int ci = 0; ci < nx; ++ci)
        for (int cj = 0; cj < ny; ++cj) {
            const int i = 2 * ci, j = 2 * cj;
            auto N = [&](int di, int dj) { return m.nodo.at({i + di, j + dj}); };
            if (!triangoli) {
                ++e;
                d.ElNumNodi[e] = 8;
                d.ElRegola[e] = 12;
                d.ElNodi[e] = {0, N(2, 2), N(2, 1), N(2, 0), N(1, 0), N(0, 0), N(0, 1), N(0, 2), N(1, 2)};
                continue;
            }
            // Corners clockwise (x right, y up): corner, mid, corner, mid, corner, mid.
            if ((ci + cj) % 2 == 0) {  // diagonal (0,0)-(2,2)
                d.ElNodi[++e] = {0, N(0, 0), N(0, 1), N(0, 2), N(1, 2), N(2, 2), N(1, 1)};
                d.ElNodi[++e] = {0, N(0, 0), N(1, 1), N(2, 2), N(2, 1), N(2, 0), N(1, 0)};
            } else {  // diagonal (2,0)-(0,2)
                d.ElNodi[++e] = {0, N(0, 0), N(0, 1), N(0, 2), N(1, 1), N(2, 0), N(1, 0)};
                d.ElNodi[++e] = {0, N(2, 0), N(1, 1), N(0, 2), N(1, 2), N(2, 2), N(2, 1)};
            }
            for (int k : {e - 1, e}) {
                d.ElNumNodi[k] = 6;
                d.ElRegola[k] = 2;
            }
        }
    return m;
}

/// Uniform pressure q on every element in condition c.
inline void CaricoUniforme(DatiVOMA& d, double q, int c = 1) {
    d.NCarSuperficie += 1;
    d.RecCarichiSuperficie.push_back({c, 1, d.NElementi, 1, q});
}

/// Simple supports on the four edges of a rectangle: Wz and the rotation along the edge.
inline void AppoggiBordo(Maglia& m, bool incastro = false) {
    m.PerNodo([&](int i, int j, int n) {
        auto& v = m.d.CodiciVincolo[static_cast<std::size_t>(n)];
        const bool bx = i == 0 || i == 2 * m.nx, by = j == 0 || j == 2 * m.ny;
        if (!bx && !by) return;
        v[0] = 1;
        if (incastro) v = {1, 1, 1};
        if (bx) v[2] = 1;
        if (by) v[1] = 1;
    });
}

}  // namespace wolb::test
