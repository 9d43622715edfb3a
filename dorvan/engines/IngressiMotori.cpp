/*
 * Prepares the data of a check for the engines and keeps it consistent when elements are deleted.
 * One group joins the two sections into a single outline and the two bar tables into a single
 * list, finds the seams of such an outline and looks up a combination by its joint number. The
 * other removes a vertex or bar, closes the gap in its table and then passes the same index and
 * tipo to EliminaQuotatureElemento, so that the dimensions follow the new numbering.
 */
#include "dorvan/engines/IngressiMotori.h"

#include <algorithm>
#include <utility>

namespace dorvan {
namespace {

// Appends the vertices 1..n, and the first again when `chiudi` and the last differs.
void Aggiungi(PoligonoUnito& u, int n, const std::array<double, MaxVertici + 1>& x,
              const std::array<double, MaxVertici + 1>& y, bool chiudi) {
    for (int i = 1; i <= n; ++i) {
        u.X.push_back(x[static_cast<std::size_t>(i)]);
        u.Y.push_back(y[static_cast<std::size_t>(i)]);
    }
    // The comparison reads x[n], so n must be at least 1; both calls are made only then.
    if (chiudi && (x[static_cast<std::size_t>(n)] != x[1] || y[static_cast<std::size_t>(n)] != y[1])) {
        u.X.push_back(x[1]);
        u.Y.push_back(y[1]);
    }
    u.N = static_cast<int>(u.X.size()) - 1;
}

}  // namespace

std::vector<bool> LatiDiCucitura(int n, const double* X, const double* Y) {
    std::vector<bool> cucitura(static_cast<std::size_t>(std::max(n, 0)) + 1, false);
    // The last edge runs from n back to 1.
    const auto fine = [n](int i) { return i < n ? i + 1 : 1; };
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (X[fine(i)] == X[j] && Y[fine(i)] == Y[j] && X[i] == X[fine(j)] && Y[i] == Y[fine(j)])
                cucitura[static_cast<std::size_t>(i)] = cucitura[static_cast<std::size_t>(j)] = true;
    return cucitura;
}

PoligonoUnito UnisciPoligoniSezione(const DatiVerifica& v) {
    PoligonoUnito u;
    const int p = std::clamp(v.NVerticiSez1, 0, MaxVertici);
    const int q = std::clamp(v.NVerticiSez2, 0, MaxVertici);
    const bool sezione2 = v.AbilitaSezione2 && q > 0;
    if (p >= 1) {
        Aggiungi(u, p, v.XVerticiSez1, v.YVerticiSez1, sezione2);
        // Section 1 is closed only when section 2 follows, so that the way out and the way back
        // run over the same bridge. With 4 and 3 open vertices, section 1 takes 1..4 and closes at
        // 5, and section 2 takes 6..8 and closes at 9. Alone, the outline stays open and Chiusura
        // is the position its closing point would take.
        u.Chiusura = sezione2 ? u.N : p + 1;
    }
    if (sezione2) Aggiungi(u, q, v.XVerticiSez2, v.YVerticiSez2, true);
    return u;
}

ArmatureUnite UnisciArmature(const DatiVerifica& v) {
    ArmatureUnite u;
    auto aggiungi = [&u](const Tabella<Armatura, MaxArmature>& t, int n) {
        for (int i = 1; i <= std::clamp(n, 0, MaxArmature); ++i) {
            const Armatura& a = t[i];
            u.X.push_back(a.X);
            u.Y.push_back(a.Y);
            u.Area.push_back(a.Area);
            u.Diametro.push_back(a.Diametro);
        }
    };
    // Bars of B follow those of A: with 8 in A, joint number 10 is the second of B.
    aggiungi(v.ArmatureA, v.NArmatureA);
    if (v.AbilitaArmatureB) aggiungi(v.ArmatureB, v.NArmatureB);
    u.N = static_cast<int>(u.X.size()) - 1;
    return u;
}

AzioniCombinazione DatiCombinazione(const DatiVerifica& v, int k) {
    const Combinazione* c = nullptr;
    double limite = 0;
    // Negative k selects ultimate combination -k. From 0 up the service lists follow one another:
    // with 3 rare and 2 frequent, k = 5 is frequent 2 and k = 6 quasi-permanent 1. The crack limit
    // stays 0 for ultimate and rare ones.
    if (k < 0) {
        c = &v.CombSLU[std::min(-k, MaxCombSLU)];
    } else if (k <= v.NCombRare) {
        c = &v.CombRare[std::min(k, MaxCombSLE)];
    } else if (k <= v.NCombRare + v.NCombFrequenti) {
        c = &v.CombFrequenti[std::min(k - v.NCombRare, MaxCombSLE)];
        limite = v.ParametriGenerali.WkFrequenti;
    } else {
        c = &v.CombQuasiPerm[std::clamp(k - v.NCombRare - v.NCombFrequenti, 0, MaxCombSLE)];
        limite = v.ParametriGenerali.WkQuasiPerm;
    }
    return {c->N, c->X, c->Y, c->Mx, c->My, limite, c->Nome};
}

PoligonoValori InserisciInterzurivovQuota(const PoligonoValori& p, double h) {
    PoligonoValori r;
    const int n = std::clamp(p.N, 0, static_cast<int>(std::min({p.X.size(), p.Y.size(), p.V.size()})) - 1);
    for (int l = 1; l <= n; ++l) {
        const auto a = static_cast<std::size_t>(l), b = static_cast<std::size_t>(l == n ? 1 : l + 1);
        r.X.push_back(p.X[a]);
        r.Y.push_back(p.Y[a]);
        r.V.push_back(p.V[a]);
        // Strictly opposite sides only, so a vertex at height h is not doubled and the division is
        // never by zero. From (0, 2) to (9, 8) with h = 4 the new X is 9 / 6 * 2 = 3.
        if ((p.Y[a] - h) * (p.Y[b] - h) < 0) {
            r.X.push_back(p.X[a] + (p.X[b] - p.X[a]) / (p.Y[b] - p.Y[a]) * (h - p.Y[a]));
            r.Y.push_back(h);
            // Written as zero, not interpolated, so h should be the height at which V vanishes.
            r.V.push_back(0);
        }
    }
    r.N = static_cast<int>(r.X.size()) - 1;
    return r;
}

void EliminaVertice(DatiVerifica& v, int i, int tipo) {
    if (tipo == 1 || tipo == 6) {
        int& n = tipo == 1 ? v.NVerticiSez1 : v.NVerticiSez2;
        auto& x = tipo == 1 ? v.XVerticiSez1 : v.XVerticiSez2;
        auto& y = tipo == 1 ? v.YVerticiSez1 : v.YVerticiSez2;
        if (i >= 1 && i <= n && n <= MaxVertici) {
            for (int k = i; k < n; ++k) {
                x[static_cast<std::size_t>(k)] = x[static_cast<std::size_t>(k + 1)];
                y[static_cast<std::size_t>(k)] = y[static_cast<std::size_t>(k + 1)];
            }
            --n;
        }
    }
    EliminaQuotatureElemento(v, i, tipo);
}

void EliminaArmatura(DatiVerifica& v, int i, int tipo) {
    if (tipo == 2 || tipo == 4) {
        int& n = tipo == 2 ? v.NArmatureA : v.NArmatureB;
        auto& barre = tipo == 2 ? v.ArmatureA : v.ArmatureB;
        auto& etichette = tipo == 2 ? v.EtichetteArmatureA : v.EtichetteArmatureB;
        if (i >= 1 && i <= n && n <= MaxArmature) {
            // The labels move with their bars.
            for (int k = i; k < n; ++k) {
                barre[k] = std::as_const(barre)[k + 1];
                etichette[k] = std::as_const(etichette)[k + 1];
            }
            --n;
        }
    }
    EliminaQuotatureElemento(v, i, tipo);
}

void EliminaQuotatureElemento(DatiVerifica& v, int i, int tipo) {
    int& n = v.NQuotature;
    n = std::clamp(n, 0, MaxQuotature);
    // q stays put after a removal, because the next dimension has moved into its place.
    for (int q = 1; q <= n;) {
        const Quotatura& d = v.Quotature[static_cast<std::size_t>(q)];
        if ((d.Elemento1 == i && d.Tipo1 == tipo) || (d.Elemento2 == i && d.Tipo2 == tipo)) {
            for (int k = q; k < n; ++k) v.Quotature[static_cast<std::size_t>(k)] = v.Quotature[static_cast<std::size_t>(k + 1)];
            --n;
            continue;
        }
        ++q;
    }
    // Must come after the removal: done first, it would turn i + 1 into i and delete that
    // element's dimensions too. After deleting vertex 3, a dimension from 2 to 5 runs from 2 to 4.
    for (int q = 1; q <= n; ++q) {
        Quotatura& d = v.Quotature[static_cast<std::size_t>(q)];
        if (d.Tipo1 == tipo && d.Elemento1 > i) --d.Elemento1;
        if (d.Tipo2 == tipo && d.Elemento2 > i) --d.Elemento2;
    }
}

}  // namespace dorvan
