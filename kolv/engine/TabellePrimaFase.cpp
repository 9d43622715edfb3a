// The first-phase stages of the verification run: the abscissae of each beam's
// two first-phase tables and its sample sections, the sampling of the solved
// phase models into the tables, and the effects of each strand group and
// tendon at the sample sections.
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/Verifiche.h"
#include "kolv/frame/SollecitazioniAsta.h"
#include "kolv/geometry/GeometriaTrave.h"

#include <algorithm>
#include <cmath>

namespace kolv {

namespace {

/// Sorts v[1..] keeping each value once, then copies at most the table's
/// capacity into it.
template <class Tabella>
void PoniAscisse(std::vector<double> v, Tabella& t) {
    int n = static_cast<int>(v.size()) - 1;
    suite::OrdinaRealiUnici(v, n);
    t.NPunti = std::min(n, MaxPuntiFase1);
    for (int b = 1; b <= t.NPunti; ++b) t.X[b] = v[b];
}

/// The member of a chain model that holds global abscissa xg for a table:
/// on a node, the member that ends there.
int AstaTabella(const TdatiGOLP& t, double xg) {
    int m = 1;
    while (m < t.NNodi && xg > t.XNodo[m + 1]) ++m;
    return std::min(m, t.NAste);
}

struct ValoriPunto {
    double M = 0, V = 0, F = 0;
};
ValoriPunto Valori(const TdatiGOLP& t, int c, double xg) {
    const int m = AstaTabella(t, xg);
    const double d = (xg - t.XNodo[m]) / t.CosAsta[m];
    const double x[2] = {0, d};
    // The beam's far end reads the shear just inside it, as its first end
    // does: a load standing on that end goes into the support there. The
    // moment and the deflection, which a point load does not make jump, are
    // read at the end itself, where a support gives them exactly.
    const double xv[2] = {0, DistanzaLetturaAsta(t, m, d)};
    double M[2] = {}, N[2] = {}, V[2] = {}, dx[2] = {}, dy[2] = {}, pr[2] = {};
    MomentoAsta(m, c, 1, x, M, t);
    TaglioAsta(m, c, 1, xv, V, t);
    SforzoNormaleAsta(m, c, 1, xv, N, t);
    SpostamentoAsta(m, c, 1, x, dx, dy, pr, t);
    // The member of a flare follows the centroid and so is inclined: its own
    // shear is across it, and the beam's is the vertical force, to which its
    // normal force contributes too.
    return {M[1], V[1] * t.CosAsta[m] - N[1] * t.SinAsta[m], dy[1]};
}

void Scrivi(BloccoFase1& blocco, int b, double m, double v, double f) {
    blocco.Valori[1][b] = m;
    blocco.Valori[2][b] = v;
    blocco.Valori[3][b] = 0;
    blocco.Valori[4][b] = f;
}

/// Sets to exactly 0 each value of a block within round-off of 0 for its
/// quantity (1e-9 of the largest along the beam). The shear at mid-span of
/// a symmetric beam or the moment at a support comes out of the solved model
/// as a few units in the last digit, of a sign and size that hang on the
/// last digit of the inputs (a modulus read back from a file rounded to 15
/// digits); the checks tell an exact 0 ("no shear") from any other value, so
/// the same beam must give the same 0 whatever that digit.
template <class Tabella>
void AzzeraRumore(Tabella& t) {
    constexpr double Rumore = 1e-9;
    for (BloccoFase1& blocco : t.Blocchi)
        for (int v = 1; v <= 4; ++v) {
            auto& valori = blocco.Valori[v];
            double massimo = 0;
            for (int b = 1; b <= t.NPunti; ++b) massimo = std::max(massimo, std::abs(valori[b]));
            for (int b = 1; b <= t.NPunti; ++b)
                if (std::abs(valori[b]) <= Rumore * massimo) valori[b] = 0;
        }
}

}  // namespace

void AggiungiPuntoAggiuntivo(const ProgettoKOLV& p, RisultatiVerifiche& r, int i, double x) {
    ++r.NPuntiAggiuntiviFase2;
    PoniInLista(r.XPuntiAggiuntiviFase2, r.NPuntiAggiuntiviFase2, p.XInizioPref[i] + x);
}

void AggiungiPuntoFase1(const ProgettoKOLV& p, RisultatiVerifiche& r, int i, double x) {
    const auto& t1 = p.TabelleFase1Pref[i].Set1;
    const auto& t2 = p.TabelleFase1Pref[i].Set2;
    const double s = p.XInizioPref[i];
    if (x < std::min(t1.X[1], t2.X[1]) + s || x > std::max(t1.X[t1.NPunti], t2.X[t2.NPunti]) + s) return;
    ++r.NPuntiFase1[i];
    PoniInLista(r.XPuntiFase1[i], r.NPuntiFase1[i], x);
}

void PuntiCampioneFase1(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i) {
    ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const double s = p.XInizioPref[i], L = p.LunghezzaPref[i], eps = calcolo.EpsilonCampione;
    TabelleFase1& tab = p.TabelleFase1Pref[i];

    if (!p.SollecitazioniEsterne) {
        std::vector<double> v(52, 0.0);
        for (int b = 1; b <= 50; ++b) v[b] = (b - 1) * L / 50;
        v[51] = L;
        const auto& getto = p.SchemaFase1[i];
        const double a1 = getto.Lengths[1], a6 = getto.Lengths[6];
        v.push_back(a1 + eps);
        const auto coppia = [&](double a) {
            v.push_back(a - eps);
            v.push_back(a + eps);
        };
        const auto appoggio = [&](double a) {
            coppia(a);
            AggiungiPuntoAggiuntivo(p, r, i, a);
        };
        const auto& stoccaggio = p.LimitiFase1Pref[i];
        if (stoccaggio[0] > eps) appoggio(stoccaggio[0]);
        if (stoccaggio[1] > eps) appoggio(L - stoccaggio[1]);
        if (a1 > eps) appoggio(a1);
        if (a6 > eps) appoggio(L - a6);
        if (getto.Props >= 1) appoggio(a1 + getto.Lengths[2]);
        if (getto.Props >= 2) appoggio(L - a6 - getto.Lengths[5]);
        if (getto.Props >= 3) appoggio(a1 + getto.Lengths[2] + getto.Lengths[3]);
        // A pair where two segments meet with no flare between them, the
        // section changing there at once. A flare's start is no such place:
        // a pair at it alone (and none at its end) sampled one end of the
        // beam more finely than the other, so that a symmetric beam read
        // differently near its two ends.
        for (int j = 1; j < p.NTrattiPref[i]; ++j) {
            const double fine = p.XTrattoPref[i][j].End;
            if (std::abs(fine - p.XTrattoPref[i][j + 1].Start) < eps) coppia(fine);
        }
        PoniAscisse(v, tab.Set1);

        std::vector<double> w(tab.Set1.X.begin(), tab.Set1.X.begin() + tab.Set1.NPunti + 1);
        const auto& tr = p.SchemaTrasporto.Lengths[i];
        for (double x : {p.SchemaSollevamento.LeftOverhang[i], L - p.SchemaSollevamento.RightOverhang[i], tr[1],
                         L - tr[4] - tr[2], L - tr[4]})
            w.push_back(x);
        PoniAscisse(w, tab.Set2);
    }

    const int c1 = tab.Set1.NPunti, c2 = tab.Set2.NPunti;
    r.XPuntiFase1[i].assign(static_cast<std::size_t>(c1 + c2) + 1, 0.0);
    for (int b = 1; b <= c1; ++b) r.XPuntiFase1[i][b] = tab.Set1.X[b] + s;
    for (int b = 1; b <= c2; ++b) r.XPuntiFase1[i][c1 + b] = tab.Set2.X[b] + s;
    r.NPuntiFase1[i] = c1 + c2;

    const auto punto = [&](double x) { AggiungiPuntoFase1(p, r, i, x); };
    const auto coppia = [&](double x) {
        punto(x - eps);
        punto(x + eps);
    };
    if (c1 > 0 && c2 > 0) {
        if (tab.Set1.X[1] > tab.Set2.X[1]) punto(tab.Set1.X[1] + s - eps);
        if (tab.Set1.X[c1] < tab.Set2.X[c2]) punto(tab.Set1.X[c1] + s + eps);
    }
    punto(s + eps);
    punto(s + L - eps);
    for (int b = 1; b <= p.NBarreLongPref[i]; ++b) {
        const BarraLongitudinale& bar = p.BarraLongPref[i][b];
        double a[4] = {};
        EstremiBarraRiferimento(bar.StartRef, bar.EndRef, bar.Symmetric, bar.StartDistance, bar.EndDistance, s,
                                bar.Diameter, L, DiamAncoraggio, calcolo.LengthFactor(), a[0], a[1], a[2], a[3]);
        for (double x : a) coppia(x);
    }
    const BarreAppoggio& ba = p.BarreAppoggioPref[i];
    if (ba.Count > 0) {
        const double ancoraggio = std::abs(DiamAncoraggio * ba.Diameter / 10 * calcolo.LengthFactor());
        double a[4] = {};
        EstremiBarraRiferimento(1, 1, true, -ancoraggio, std::abs(ba.Length), s, ba.Diameter, L, DiamAncoraggio,
                                calcolo.LengthFactor(), a[0], a[1], a[2], a[3]);
        coppia(a[1]);
        coppia(a[2]);
    }
    for (int z = 1; z <= p.NZoneStaffePref[i]; ++z) {
        const ZonaStaffe& zs = p.ZonaStaffePref[i][z];
        const double xs = AscissaGlobale(p, zs.StartRef, i, zs.StartDistance);
        const double xe = AscissaGlobale(p, zs.EndRef, i, zs.EndDistance);
        coppia(xs);
        coppia(xe);
        if (zs.Symmetric) {
            coppia(2 * s + L - xs);
            coppia(2 * s + L - xe);
        }
    }
    const ZoneTrasferimentoTrave& zt = calcolo.ZoneTrasferimento[i];
    for (int k = 1; k <= zt.N; ++k) coppia(s + zt.X[k]);
    for (int k = 1; k <= p.NCaviA[i]; ++k) {
        const TracciatoCavo& path = p.CavoA[i][k].Path;
        if (path.N < 1) continue;
        coppia(path.Points[1].X + p.OrigineAssiPref[i].X);
        coppia(path.Points[path.N].X + p.OrigineAssiPref[i].X);
    }
    int n = r.NPuntiFase1[i];
    suite::OrdinaRealiUnici(r.XPuntiFase1[i], n);
    r.NPuntiFase1[i] = n;
    r.XPuntiFase1[i].resize(static_cast<std::size_t>(n) + 1);
}

void CampionaTabelleFase1(ProgrammaKOLV& programma, CalcoloKOLV&, int i) {
    ProgettoKOLV& p = programma.progetto;
    if (p.SollecitazioniEsterne) return;
    const ModelliTelaioKOLV& mod = programma.modelli;
    const double s = p.XInizioPref[i];
    const double g1 = p.CoeffCarichiFase1[0], g2 = p.CoeffCarichiFase1[1];
    TabelleFase1& tab = p.TabelleFase1Pref[i];
    auto& k1 = tab.Set1.Blocchi;
    const TdatiGOLP& t0 = mod.ModelliFase1T0[i];
    const TdatiGOLP& getto = mod.ModelliGettoSoletta[i];
    for (int b = 1; b <= tab.Set1.NPunti; ++b) {
        const double xg = tab.Set1.X[b] + s;
        const ValoriPunto a = Valori(t0, 1, xg);
        ValoriPunto c = Valori(getto, 2, xg);
        ValoriPunto c3{};
        if (getto.NCondizioni > 2) c3 = Valori(getto, 3, xg);
        Scrivi(k1[1], b, g1 * a.M, g1 * a.V, 0);
        Scrivi(k1[2], b, g2 * a.M, g2 * a.V, 0);
        Scrivi(k1[3], b, a.M, a.V, a.F);
        Scrivi(k1[4], b, g1 * (a.M + c.M + c3.M), g1 * (a.V + c.V + c3.V), 0);
        Scrivi(k1[5], b, g2 * (a.M + c.M + c3.M), g2 * (a.V + c.V + c3.V), 0);
        Scrivi(k1[6], b, a.M + c.M + c3.M, a.V + c.V + c3.V, a.F + c.F + c3.F);
    }
    auto& k2 = tab.Set2.Blocchi;
    // Kinds 1..4 lifting, 5..8 transport (for a beam checked in transport):
    // the self weight times one plus and one minus the dynamic increment,
    // with the partial factors in the first two.
    const auto movimentazione = [&](const TdatiGOLP& t, double phi, int k0) {
        for (int b = 1; b <= tab.Set2.NPunti; ++b) {
            const ValoriPunto l = Valori(t, 1, tab.Set2.X[b] + s);
            Scrivi(k2[k0 + 1], b, g1 * (1 + phi) * l.M, g1 * (1 + phi) * l.V, 0);
            Scrivi(k2[k0 + 2], b, g2 * (1 - phi) * l.M, g2 * (1 - phi) * l.V, 0);
            Scrivi(k2[k0 + 3], b, (1 + phi) * l.M, (1 + phi) * l.V, (1 + phi) * l.F);
            Scrivi(k2[k0 + 4], b, (1 - phi) * l.M, (1 - phi) * l.V, (1 - phi) * l.F);
        }
    };
    movimentazione(mod.ModelliSollevamento[i], p.SchemaSollevamento.DynamicIncrement, 0);
    if (p.SchemaTrasporto.Check[i]) movimentazione(mod.ModelliTrasporto[i], p.SchemaTrasporto.DynamicIncrement, 4);
    AzzeraRumore(tab.Set1);
    AzzeraRumore(tab.Set2);
}

void EffettiCaviFase1(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i) {
    const ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const TdatiGOLP& t = programma.modelli.ModelliFase1T0[i];
    const int nt = NumeroCaviTrave(p, i), np = r.NPuntiFase1[i];
    for (int v = 1; v <= 4; ++v)
        for (int k = 1; k <= nt; ++k) std::fill(r.ValoriFase1Punti[v][i][k].begin(), r.ValoriFase1Punti[v][i][k].end(), 0.0);
    if (t.NAste < 1) return;

    // Sections by member: on a node, the member that starts there.
    std::vector<std::vector<int>> punti(static_cast<std::size_t>(t.NAste) + 1);
    for (int q = 1; q <= np; ++q) {
        const double x = r.XPuntiFase1[i][q];
        if (x < t.XNodo[1]) continue;
        int m = 1;
        while (m < t.NAste && x >= t.XNodo[m + 1]) ++m;
        punti[m].push_back(q);
    }
    for (int m = 1; m <= t.NAste; ++m) {
        const auto& lista = punti[m];
        if (lista.empty()) continue;
        const int n = static_cast<int>(lista.size());
        std::vector<double> x(lista.size() + 1, 0.0), N(x.size()), M(x.size()), V(x.size()), dx(x.size()),
            dy(x.size()), pr(x.size());
        // The beam's far end reads the forces inside it, as its first end does.
        for (int j = 1; j <= n; ++j)
            x[j] = DistanzaLetturaAsta(t, m, (r.XPuntiFase1[i][lista[j - 1]] - t.XNodo[m]) / t.CosAsta[m]);
        const double c = t.CosAsta[m], sn = t.SinAsta[m];
        for (int k = 1; k <= nt; ++k) {
            SforzoNormaleAsta(m, k + 1, n, x.data(), N.data(), t);
            MomentoAsta(m, k + 1, n, x.data(), M.data(), t);
            TaglioAsta(m, k + 1, n, x.data(), V.data(), t);
            SpostamentoAsta(m, k + 1, n, x.data(), dx.data(), dy.data(), pr.data(), t);
            for (int j = 1; j <= n; ++j) {
                const auto q = static_cast<std::size_t>(lista[j - 1]);
                r.ValoriFase1Punti[1][i][k][q] += N[j] * c + V[j] * sn;
                r.ValoriFase1Punti[2][i][k][q] += M[j];
                r.ValoriFase1Punti[3][i][k][q] += V[j] * c - N[j] * sn;
                r.ValoriFase1Punti[4][i][k][q] += dy[j];
            }
        }
    }
}

}  // namespace kolv
