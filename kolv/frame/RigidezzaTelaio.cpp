#include "kolv/frame/RigidezzaTelaio.h"

#include "kolv/frame/CarichiAsta.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kolv {

bool InvertiMatrice(double* a, int n) {
    auto at = [&](int r, int c) -> double& { return a[r * n + c]; };
    std::vector<int> scambi(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        int p = i;
        for (int r = i + 1; r < n; ++r)
            if (std::abs(at(r, i)) >= std::abs(at(p, i))) p = r;
        const double pivot = at(p, i);
        // A zero pivot means a singular matrix: report it rather than fill the
        // result with infinities.
        if (pivot == 0 || !std::isfinite(pivot)) return false;
        if (p != i)
            for (int c = 0; c < n; ++c) std::swap(at(p, c), at(i, c));
        scambi[static_cast<std::size_t>(i)] = p;
        at(i, i) = 1;
        for (int c = 0; c < n; ++c) at(i, c) /= pivot;
        for (int r = 0; r < n; ++r) {
            if (r == i) continue;
            const double f = at(r, i);
            if (f == 0) continue;
            at(r, i) = 0;
            for (int c = 0; c < n; ++c) at(r, c) -= f * at(i, c);
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        const int p = scambi[static_cast<std::size_t>(i)];
        if (p != i)
            for (int r = 0; r < n; ++r) std::swap(at(r, p), at(r, i));
    }
    return true;
}

void RinumeraNodi(const TdatiGOLP& t, std::vector<int>& nuovo, std::vector<int>& vecchio) {
    const int nn = t.NNodi;
    std::vector<std::vector<int>> adiacenti(static_cast<std::size_t>(nn) + 1);
    auto aggiungi = [&](int a, int b) {
        if (a < 1 || a > nn || b < 1 || b > nn) return;
        auto& lista = adiacenti[static_cast<std::size_t>(a)];
        if (std::find(lista.begin(), lista.end(), b) == lista.end()) lista.push_back(b);
    };
    for (int m = 1; m <= t.NAste; ++m) {
        aggiungi(t.NodoI[m], t.NodoJ[m]);
        aggiungi(t.NodoJ[m], t.NodoI[m]);
    }

    nuovo.assign(static_cast<std::size_t>(nn) + 1, 0);
    vecchio.assign(static_cast<std::size_t>(nn) + 1, 0);
    for (int k = 1; k <= nn; ++k) nuovo[k] = vecchio[k] = k;

    int banda = 0;
    for (int k = 1; k <= nn; ++k)
        for (int v : adiacenti[k]) banda = std::max(banda, v - k);

    std::vector<int> numero(static_cast<std::size_t>(nn) + 1), coda;
    coda.reserve(static_cast<std::size_t>(nn));
    for (int inizio = 1; inizio <= nn; ++inizio) {
        std::fill(numero.begin(), numero.end(), 0);
        coda.clear();
        numero[inizio] = 1;
        coda.push_back(inizio);
        int g = 1;
        bool abbandonato = false;
        for (std::size_t p = 1; p <= coda.size(); ++p) {
            for (int v : adiacenti[static_cast<std::size_t>(coda[p - 1])]) {
                if (numero[v] != 0) continue;
                coda.push_back(v);
                numero[v] = static_cast<int>(coda.size());
            }
            g = std::max(g, static_cast<int>(coda.size() - p));
            if (g >= banda) {
                abbandonato = true;
                break;
            }
        }
        if (abbandonato || static_cast<int>(coda.size()) != nn) continue;
        banda = g;
        for (int k = 1; k <= nn; ++k) {
            nuovo[k] = numero[k];
            vecchio[numero[k]] = k;
        }
    }
}

bool EstremoRilasciato(const TdatiGOLP& t, int m, int estremo) {
    const int h = t.CerniereAsta[m];
    return estremo == 0 ? (h == 1 || h == 3) : (h == 2 || h == 3);
}

Matrice6 MatriceRotazioneAsta(const TdatiGOLP& t, int m) {
    const double c = t.CosAsta[m], s = t.SinAsta[m];
    Matrice6 r{};
    for (int b = 0; b < 6; b += 3) {
        r[b][b] = c;
        r[b][b + 1] = s;
        r[b + 1][b] = -s;
        r[b + 1][b + 1] = c;
        r[b + 2][b + 2] = 1;
    }
    return r;
}

namespace {

template <class R>
void TerminiAssiali(std::array<std::array<R, 6>, 6>& k, R ea, R l) {
    k[0][0] = k[3][3] = ea / l;
    k[0][3] = k[3][0] = -ea / l;
}

template <class R>
std::array<std::array<R, 6>, 6> RigidezzaLibera(const TdatiGOLP& t, int m) {
    const R l = t.LunghezzaAsta[m];
    const R ej = static_cast<R>(t.ModuloEAsta[m]) * t.InerziaAsta[m];
    std::array<std::array<R, 6>, 6> k{};
    TerminiAssiali<R>(k, static_cast<R>(t.ModuloEAsta[m]) * t.AreaAsta[m], l);
    const R a = 12 * ej / (l * l * l), b = 6 * ej / (l * l), c = 4 * ej / l, d = 2 * ej / l;
    const R flessione[4][4] = {{a, b, -a, b}, {b, c, -b, d}, {-a, -b, a, -b}, {b, d, -b, c}};
    static constexpr int slot[4] = {1, 2, 4, 5};
    for (int r = 0; r < 4; ++r)
        for (int q = 0; q < 4; ++q) k[slot[r]][slot[q]] = flessione[r][q];
    return k;
}

}  // namespace

Matrice6 RigidezzaAsta(const TdatiGOLP& t, int m) { return RigidezzaLibera<double>(t, m); }

std::array<std::array<RealeEsteso, 6>, 6> RigidezzaAstaEstesa(const TdatiGOLP& t, int m) {
    return RigidezzaLibera<RealeEsteso>(t, m);
}

WinklerMatrices MatriciWinkler(const TdatiGOLP& t, int m) {
    WinklerMatrices w;
    const double l = t.LunghezzaAsta[m];
    const double ej = t.ModuloEAsta[m] * t.InerziaAsta[m];
    w.k = t.KWinklerAsta[m] * t.BaseWinklerAsta[m];
    const double be = std::pow(w.k / (4 * ej), 0.25);
    w.beta = be;
    const double e = std::exp(-be * l), es = e * std::sin(be * l), ec = e * std::cos(be * l);
    const double p = be * (ec + es), q = be * (ec - es);
    w.A = {{{0, -1, -es, -ec}, {-be, be, q, -p}, {-es, -ec, 0, -1}, {-q, p, be, -be}}};
    w.B = {{{-be, -be, p, q}, {-1, 0, -ec, es}, {p, q, -be, -be}, {ec, -es, 1, 0}}};
    return w;
}

bool RigidezzaAstaWinkler(const TdatiGOLP& t, int m, Matrice6& k) {
    const WinklerMatrices w = MatriciWinkler(t, m);
    Matrice4 ainv = w.A;
    if (!InvertiMatrice(&ainv[0][0], 4)) return false;
    const double ej = t.ModuloEAsta[m] * t.InerziaAsta[m];
    const double f = 2 * ej * w.beta * w.beta;
    k = {};
    TerminiAssiali<double>(k, t.ModuloEAsta[m] * t.AreaAsta[m], t.LunghezzaAsta[m]);
    static constexpr int slot[4] = {1, 2, 4, 5};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double v = 0;
            for (int h = 0; h < 4; ++h) v += w.B[r][h] * ainv[h][c];
            k[slot[r]][slot[c]] = f * v;
        }
    return true;
}

namespace {

// Linear axial and transverse load over the whole free member.
void IncastroLineare(Vettore6& f, const LinearMemberLoad& c, double l) {
    const double dq = c.qj - c.qi;
    f[0] -= l * (c.ni / 3 + c.nj / 6);
    f[3] -= l * (c.ni / 6 + c.nj / 3);
    f[1] -= c.qi * l / 2 + 3 * dq * l / 20;
    f[4] -= c.qi * l / 2 + 7 * dq * l / 20;
    f[2] -= c.qi * l * l / 12 + dq * l * l / 30;
    f[5] += c.qi * l * l / 12 + dq * l * l / 20;
}

// On a foundation the transverse part of a linear load is carried by the
// particular solution w = q/k, which has no shear or moment; clamping its end
// displacements gives f0 = K·d. The axial part is that of a free member.
void IncastroLineareWinkler(Vettore6& f, const LinearMemberLoad& c, double l, double kw, const Matrice6& k) {
    LinearMemberLoad assiale = c;
    assiale.qi = assiale.qj = 0;
    IncastroLineare(f, assiale, l);
    const double rot = (c.qi - c.qj) / (kw * l);
    const Vettore6 d{0, -c.qi / kw, rot, 0, -c.qj / kw, rot};
    for (int r = 0; r < 6; ++r)
        for (int q = 0; q < 6; ++q) f[r] += k[r][q] * d[q];
}

void IncastroParziale(Vettore6& f, const PartialMemberLoad& p, double l) {
    const double a = p.a, b = p.b, dl = b - a, e = l - b;
    const double assiale = (dl * dl * (p.ps / 3 + p.pe / 6) + (p.ps + p.pe) * dl * e / 2) / l;
    f[0] -= assiale;
    f[3] -= (p.ps + p.pe) * dl / 2 - assiale;

    const double qs = p.qs, qe = p.qe;
    const double r = dl * (qs + qe) / 2;
    const double s = dl * dl * (qe + 2 * qs) / 6;
    const double c = -(s + e * r) / l;
    const double rj = r + c;
    const double tt = (qe + 3 * qs) / 24;
    const double dl3 = dl * dl * dl, dl4 = dl3 * dl;
    const double phi1 = l * (-l * c) / 6 -
                        (dl4 * (qe + 4 * qs) / 120 + e * dl3 * tt + dl * dl * (qe + 2 * qs) / 12 * e * e +
                         r * e * e * e / 6) / l;
    const double phi2 = tt * dl3 + s * e + r * e * e / 2 + phi1 + l * l * c / 2;
    const double mi = -(2 / l) * (2 * phi1 + phi2);
    const double mj = -(2 / l) * (phi1 + 2 * phi2);
    const double v = (mi + mj) / l;
    f[1] -= -c - v;
    f[4] += -rj - v;
    f[2] += mi;
    f[5] += mj;
}

void IncastroConcentrato(Vettore6& f, const PointMemberLoad& p, double l) {
    const double a = p.x, b = l - a, l2 = l * l, l3 = l2 * l;
    f[0] -= p.P * b / l;
    f[3] -= p.P * a / l;
    f[1] -= p.F * b * b * (l + 2 * a) / l3;
    f[4] -= p.F * a * a * (l + 2 * b) / l3;
    f[2] -= p.F * a * b * b / l2;
    f[5] += p.F * a * a * b / l2;
}

void IncastroCoppia(Vettore6& f, double coppia, double a, double l) {
    const double b = l - a, l2 = l * l, l3 = l2 * l;
    f[1] += 6 * coppia * a * b / l3;
    f[4] -= 6 * coppia * a * b / l3;
    f[2] += coppia * b * (2 * a - b) / l2;
    f[5] += coppia * a * (2 * b - a) / l2;
}

void IncastroTermico(Vettore6& f, const TdatiGOLP& t, int m, int k) {
    const double ea = t.ModuloEAsta[m] * t.AreaAsta[m], ej = t.ModuloEAsta[m] * t.InerziaAsta[m];
    const double alfa = t.AlfaCaricoTermico[k];
    const double tinf = t.DeltaTInfCaricoTermico[k], tsup = t.DeltaTSupCaricoTermico[k];
    const double tm = (tinf + tsup) / 2;
    f[0] += ea * alfa * tm;
    f[3] -= ea * alfa * tm;
    const double mt = (tsup - tinf) * ej * alfa / t.HSezioneCaricoTermico[k];
    f[2] -= mt;
    f[5] += mt;
}

}  // namespace

Vettore6 ReazioniIncastroPerfetto(const TdatiGOLP& t, int m, int c, const Matrice6& k) {
    Vettore6 f{};
    const double l = t.LunghezzaAsta[m];
    const bool winkler = t.KWinklerAsta[m] != 0;
    const double kw = t.KWinklerAsta[m] * t.BaseWinklerAsta[m];
    auto lineare = [&](const LinearMemberLoad& carico) {
        if (winkler)
            IncastroLineareWinkler(f, carico, l, kw, k);
        else
            IncastroLineare(f, carico, l);
    };
    if (SelfWeightActs(t, c)) lineare(SelfWeightLocal(t, m));
    std::vector<MemberLoadRef> scratch;
    for (const MemberLoadRef& r : LoadsOf(t, m, c, scratch)) {
        switch (r.kind) {
            case MemberLoadRef::Distributed: lineare(DistributedLocal(t, r.index)); break;
            // The analysis refuses the loads below on members with a foundation.
            case MemberLoadRef::Partial:
                if (!winkler) IncastroParziale(f, PartialLocal(t, r.index), l);
                break;
            case MemberLoadRef::Concentrated:
                if (!winkler) IncastroConcentrato(f, ConcentratedLocal(t, r.index), l);
                break;
            case MemberLoadRef::Couple:
                if (!winkler) IncastroCoppia(f, t.ValoreCoppia[r.index], t.XCoppia[r.index], l);
                break;
            case MemberLoadRef::Thermal:
                if (!winkler) IncastroTermico(f, t, m, r.index);
                break;
        }
    }
    return f;
}

void NumeraGradiLiberta(const TdatiGOLP& t, SistemaTelaio& s) {
    RinumeraNodi(t, s.nuovo, s.vecchio);
    const int nn = t.NNodi, na = t.NAste;

    // Member ends at each node, members in increasing index.
    std::vector<std::vector<std::pair<int, int>>> estremi(static_cast<std::size_t>(nn) + 1);
    for (int m = 1; m <= na; ++m) {
        estremi[t.NodoI[m]].push_back({m, 0});
        estremi[t.NodoJ[m]].push_back({m, 1});
    }
    auto rilasciato = [&](int m, int estremo) { return EstremoRilasciato(t, m, estremo); };

    s.TabellaGradiLiberta.assign(static_cast<std::size_t>(nn) + 1, {0, 0, 0});
    s.GradiLibertaAsta.assign(static_cast<std::size_t>(na) + 1, {0, 0, 0, 0, 0, 0});
    int gdl = 0;
    for (int w = 1; w <= nn; ++w) {
        const int nodo = s.vecchio[w];
        const auto& lista = estremi[nodo];
        const bool rotazione =
            std::any_of(lista.begin(), lista.end(), [&](const auto& e) { return !rilasciato(e.first, e.second); });
        auto& g = s.TabellaGradiLiberta[w];
        g[0] = ++gdl;
        g[1] = ++gdl;
        g[2] = rotazione ? ++gdl : 0;
        for (const auto& [m, estremo] : lista) {
            auto& slot = s.GradiLibertaAsta[m];
            const int base = 3 * estremo;
            slot[base] = g[0];
            slot[base + 1] = g[1];
            slot[base + 2] = rilasciato(m, estremo) ? ++gdl : g[2];
        }
    }
    s.n = gdl;
    int banda = 0;
    for (int m = 1; m <= na; ++m) {
        const auto& slot = s.GradiLibertaAsta[m];
        const auto [lo, hi] = std::minmax_element(slot.begin(), slot.end());
        banda = std::max(banda, *hi - *lo);
    }
    s.b = banda + 1;

    const std::size_t celle = static_cast<std::size_t>(s.n) * s.b;
    s.MatriceRigidezza.assign(celle, 0.0);
    s.MatriceFattorizzata.assign(celle, 0.0);
    s.VincoloGradoLiberta.assign(static_cast<std::size_t>(s.n) + 1, 0);
    s.Imposto.assign(static_cast<std::size_t>(s.n) + 1, 0);
    s.VettoreCarichi.assign(static_cast<std::size_t>(s.n) + 1, 0.0);
    s.VettoreSpostamenti.assign(static_cast<std::size_t>(s.n) + 1, 0.0);
    s.RigidezzaLocale.assign(static_cast<std::size_t>(na) + 1, Matrice6{});
    s.Rotazione.assign(static_cast<std::size_t>(na) + 1, Matrice6{});
    s.ReazioniIncastro.assign(static_cast<std::size_t>(na) + 1, Vettore6{});
    s.ForzeGlobaliAsta.assign(static_cast<std::size_t>(na) + 1, Vettore6{});
}

bool AssemblaRigidezza(const TdatiGOLP& t, SistemaTelaio& s, double fattoreAngolo) {
    using R = RealeEsteso;
    using MatriceEstesa = std::array<std::array<R, 6>, 6>;
    for (int m = 1; m <= t.NAste; ++m) {
        const Matrice6 r = MatriceRotazioneAsta(t, m);
        Matrice6 k;
        MatriceEstesa ke;
        if (t.KWinklerAsta[m] != 0) {
            if (!RigidezzaAstaWinkler(t, m, k)) return false;
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j) ke[i][j] = k[i][j];
        } else {
            k = RigidezzaAsta(t, m);
            // The bending terms of a free member are formed again in extended
            // precision: a hinged member's rigid rotation must stay an exact
            // null vector down to that precision, or an inclined mechanism looks
            // like a stiff one (see FattorizzaRigidezza).
            ke = RigidezzaAstaEstesa(t, m);
        }
        s.Rotazione[m] = r;
        s.RigidezzaLocale[m] = k;
        MatriceEstesa re, kr{};
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) re[i][j] = r[i][j];
        // Kg = Rᵀ·K·R
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                R v = 0;
                for (int h = 0; h < 6; ++h) v += ke[i][h] * re[h][j];
                kr[i][j] = v;
            }
        const auto& gdl = s.GradiLibertaAsta[m];
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                const int a = gdl[i], b = gdl[j];
                if (a > b) continue;
                R v = 0;
                for (int h = 0; h < 6; ++h) v += re[h][i] * kr[h][j];
                s.K(s.MatriceRigidezza, a, b - a + 1) += v;
            }
    }
    for (int nodo = 1; nodo <= t.NNodi; ++nodo) {
        const auto& g = s.TabellaGradiLiberta[s.nuovo[nodo]];
        // A moment k·θ with θ in the current angle unit is k·f per radian.
        const double molle[3] = {t.MollaXNodo[nodo], t.MollaYNodo[nodo], t.MollaRotNodo[nodo] * fattoreAngolo};
        const int vincoli[3] = {t.VincoloXNodo[nodo], t.VincoloYNodo[nodo], t.VincoloRotNodo[nodo]};
        for (int d = 0; d < 3; ++d) {
            if (g[d] == 0) continue;
            if (molle[d] != 0) s.K(s.MatriceRigidezza, g[d], 1) += molle[d];
            if (vincoli[d] == 1) s.VincoloGradoLiberta[g[d]] = 1;
        }
    }
    s.D = 0;
    for (int i = 1; i <= s.n; ++i)
        s.D = std::max(s.D, static_cast<double>(std::abs(s.K(s.MatriceRigidezza, i, 1))));
    s.Fattorizzata = false;
    return true;
}

int CedimentoImposto(const TdatiGOLP& t, const SistemaTelaio& s, int k, int c) {
    for (int h = 1; h <= std::min(t.NCedimenti, MaxCedimentiTelaio); ++h) {
        if (t.CondCedimento[h] != c) continue;
        const int nodo = t.NodoCedimento[h], dir = t.DirCedimento[h];
        if (nodo < 1 || nodo > t.NNodi || dir < 0 || dir > 2) continue;
        if (s.TabellaGradiLiberta[s.nuovo[nodo]][dir] == k) return h;
    }
    return 0;
}

namespace {

void ImpostaCedimenti(const TdatiGOLP& t, SistemaTelaio& s, int c) {
    std::fill(s.Imposto.begin(), s.Imposto.end(), 0);
    // Later entries first, so that the first settlement of a degree of freedom wins.
    for (int h = std::min(t.NCedimenti, MaxCedimentiTelaio); h >= 1; --h) {
        if (t.CondCedimento[h] != c) continue;
        const int nodo = t.NodoCedimento[h], dir = t.DirCedimento[h];
        if (nodo < 1 || nodo > t.NNodi || dir < 0 || dir > 2) continue;
        const int k = s.TabellaGradiLiberta[s.nuovo[nodo]][dir];
        if (k != 0) s.Imposto[k] = h;
    }
}

double ValoreImposto(const TdatiGOLP& t, int h, double fattoreAngolo) {
    return t.DirCedimento[h] == 2 ? t.ValoreCedimento[h] / fattoreAngolo : t.ValoreCedimento[h];
}

}  // namespace

EsitoFattorizzazione FattorizzaRigidezza(const TdatiGOLP& t, SistemaTelaio& s, int c) {
    static_assert(std::numeric_limits<RealeEsteso>::digits >= 64,
                  "the mechanism test needs a long double wider than double");
    ImpostaCedimenti(t, s, c);
    // The reduction depends only on which degrees of freedom are imposed, not on
    // their values: a condition with the same ones reuses the last reduction.
    auto stessi = [&] {
        for (std::size_t k = 0; k < s.Imposto.size(); ++k)
            if ((s.Imposto[k] != 0) != (s.ImpostoFattorizzato[k] != 0)) return false;
        return true;
    };
    if (s.Fattorizzata && stessi()) return EsitoFattorizzazione::Riuscita;
    s.Fattorizzata = false;
    s.MatriceFattorizzata = s.MatriceRigidezza;
    auto& a = s.MatriceFattorizzata;
    const int n = s.n, b = s.b;
    const double logD = std::log10(s.D);
    for (int i = 1; i <= n; ++i) {
        if (s.VincoloGradoLiberta[i] || s.Imposto[i] != 0) continue;
        RealeEsteso* riga = &a[static_cast<std::size_t>(i - 1) * b];
        const RealeEsteso p = riga[0];
        if (!(p > 0)) return EsitoFattorizzazione::Labile;
        // In a mechanism the pivot of the free direction is what rounding left
        // of the terms that cancelled in it, about 1e-17 of its row's diagonal
        // in this precision; measured against the largest diagonal term it may
        // still lie above the 15-decade line. A sound row keeps far more of its
        // own stiffness (a short stiff link beside a slender member keeps about 1e-11).
        if (p <= QuotaMinimaPivot * s.K(s.MatriceRigidezza, i, 1)) return EsitoFattorizzazione::Labile;
        if (logD - std::log10(static_cast<double>(p)) > 15) return EsitoFattorizzazione::MalCondizionata;
        for (int j = 2; j <= b && i + j - 1 <= n; ++j) {
            const RealeEsteso f = riga[j - 1] / p;
            if (f == 0) continue;
            RealeEsteso* altra = &a[static_cast<std::size_t>(i + j - 2) * b];
            for (int k = j; k <= b; ++k) altra[k - j] -= f * riga[k - 1];
        }
    }
    s.ImpostoFattorizzato = s.Imposto;
    s.Fattorizzata = true;
    return EsitoFattorizzazione::Riuscita;
}

void CarichiCondizione(const TdatiGOLP& t, SistemaTelaio& s, int c) {
    std::fill(s.VettoreCarichi.begin(), s.VettoreCarichi.end(), 0.0);
    for (int m = 1; m <= t.NAste; ++m) s.ReazioniIncastro[m] = ReazioniIncastroPerfetto(t, m, c, s.RigidezzaLocale[m]);
    for (int k = 1; k <= t.NCarichiNodali; ++k) {
        if (t.CondCaricoNodale[k] != c) continue;
        const int nodo = t.NodoCaricoNodale[k], dir = t.DirCaricoNodale[k];
        if (nodo < 1 || nodo > t.NNodi || dir < 0 || dir > 2) continue;
        const int g = s.TabellaGradiLiberta[s.nuovo[nodo]][dir];
        if (g != 0) s.VettoreCarichi[g] += t.ValoreCaricoNodale[k];
    }
    for (int m = 1; m <= t.NAste; ++m) {
        const Matrice6& r = s.Rotazione[m];
        const Vettore6& f0 = s.ReazioniIncastro[m];
        const auto& gdl = s.GradiLibertaAsta[m];
        for (int i = 0; i < 6; ++i) {
            double v = 0;
            for (int h = 0; h < 6; ++h) v += r[h][i] * f0[h];
            s.VettoreCarichi[gdl[i]] -= v;
        }
    }
}

void RisolviSpostamenti(const TdatiGOLP& t, SistemaTelaio& s, double fattoreAngolo) {
    using R = RealeEsteso;
    const int n = s.n, b = s.b;
    const auto& a = s.MatriceFattorizzata;
    std::vector<R> f(s.VettoreCarichi.begin(), s.VettoreCarichi.end()), u(f.size(), 0);
    for (int i = 1; i <= n; ++i) {
        const R* riga = &a[static_cast<std::size_t>(i - 1) * b];
        R beta;
        if (s.Imposto[i] != 0)
            beta = ValoreImposto(t, s.Imposto[i], fattoreAngolo);
        else if (s.VincoloGradoLiberta[i])
            beta = 0;
        else
            beta = f[i] / riga[0];
        if (beta == 0) continue;
        for (int j = 2; j <= b && i + j - 1 <= n; ++j) f[i + j - 1] -= beta * riga[j - 1];
    }
    for (int i = n; i >= 1; --i) {
        const R* riga = &a[static_cast<std::size_t>(i - 1) * b];
        if (s.Imposto[i] != 0) {
            u[i] = ValoreImposto(t, s.Imposto[i], fattoreAngolo);
        } else if (s.VincoloGradoLiberta[i]) {
            u[i] = 0;
        } else {
            R v = f[i];
            for (int k = 2; k <= b && i + k - 1 <= n; ++k) v -= riga[k - 1] * u[i + k - 1];
            u[i] = v / riga[0];
        }
    }
    for (std::size_t i = 0; i < u.size(); ++i) s.VettoreSpostamenti[i] = static_cast<double>(u[i]);
}

Vettore6 ForzeEstremiAste(SistemaTelaio& s, int m) {
    const Matrice6& r = s.Rotazione[m];
    const Matrice6& k = s.RigidezzaLocale[m];
    const auto& gdl = s.GradiLibertaAsta[m];
    Vettore6 ug, ul{}, f = s.ReazioniIncastro[m];
    for (int i = 0; i < 6; ++i) ug[i] = s.VettoreSpostamenti[gdl[i]];
    for (int i = 0; i < 6; ++i)
        for (int h = 0; h < 6; ++h) ul[i] += r[i][h] * ug[h];
    for (int i = 0; i < 6; ++i)
        for (int h = 0; h < 6; ++h) f[i] += k[i][h] * ul[h];
    Vettore6& g = s.ForzeGlobaliAsta[m];
    for (int i = 0; i < 6; ++i) {
        double v = 0;
        for (int h = 0; h < 6; ++h) v += r[h][i] * f[h];
        g[i] = v;
    }
    return f;
}

}  // namespace kolv
