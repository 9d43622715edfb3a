#include "kolv/geometry/GeometriaTrave.h"

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace kolv {

double AscissaGlobale(const ProgettoKOLV& p, int riferimento, int trave, double x) {
    if (trave < 0 || trave > MaxPref)
        throw std::out_of_range("AscissaGlobale: beam " + std::to_string(trave));
    const double origine = p.OrigineAssiPref[trave].X;
    switch (riferimento) {
    case 1: return origine + x;
    case 2: return origine + p.LunghezzaPref[trave] / 2 + x;
    case 3: return origine + p.LunghezzaPref[trave] + x;
    default: return 0;
    }
}

namespace {

// The segments of a beam or cast part around x: the segment alone up to its
// end (so an end belongs to it), the pair across a transition.
void Tratti(const UpTo<SegmentRange, MaxTratti>& tratti, int nTratti, double origine, double x, int& s1, int& s2,
            double& peso) {
    s1 = s2 = 0;
    peso = 0;
    nTratti = std::clamp(nTratti, 0, MaxTratti);
    for (int s = 1; s <= nTratti; ++s) {
        if (x <= tratti[s].End + origine) {
            s1 = s2 = s;
            return;
        }
        if (s < nTratti && x <= tratti[s + 1].Start + origine) {
            s1 = s;
            s2 = s + 1;
            peso = (tratti[s + 1].Start + origine - x) / (tratti[s + 1].Start - tratti[s].End);
            return;
        }
    }
}

double Riferimento(int codice, double x0, double l) {
    switch (codice) {
    case 2: return x0 + l / 2;
    case 3: return x0 + l;
    default: return x0;
    }
}

double AppoggioRiferimento(const ProgettoKOLV& p, int codice) {
    auto appoggio = [&](int k) { return k >= 0 && k <= MaxAppoggi ? p.XAppoggio[k] : 0.0; };
    if (codice < 101) return appoggio(codice);
    const int j = codice - 100;
    return (appoggio(j) + appoggio(j + 1)) / 2;
}

void Ancora(double xi, double xf, double d, double k, double fattoreLunghezza, double& a1, double& a2) {
    if (xf < xi) std::swap(xi, xf);
    const double a = std::abs(k * d / 10 * fattoreLunghezza);
    a1 = xi + a;
    a2 = xf - a;
}

double FineGetto(const ProgettoKOLV& p, int k) {
    const int nt = std::clamp(p.NTrattiGetto[k], 0, MaxTratti);
    return p.XTrattoGetto[k][nt].End + p.OrigineAssiGetto[k].X;
}

}  // namespace

PosizioneAscissa LocalizzaAscissa(const ProgettoKOLV& p, double x) {
    PosizioneAscissa r;
    for (int i = 1; i <= std::min(p.NPref, MaxPref); ++i)
        if (p.XInizioPref[i] < x && x < p.XInizioPref[i] + p.LunghezzaPref[i]) r.b = i;
    if (r.b > 0) Tratti(p.XTrattoPref[r.b], p.NTrattiPref[r.b], p.OrigineAssiPref[r.b].X, x, r.s1, r.s2, r.t);
    for (int k = 1; k <= std::min(p.NGetti, MaxGetti); ++k)
        if (p.XInizioGetto[k] < x && x < FineGetto(p, k)) r.g = k;
    if (r.g > 0) Tratti(p.XTrattoGetto[r.g], p.NTrattiGetto[r.g], p.OrigineAssiGetto[r.g].X, x, r.g1, r.g2, r.u);
    return r;
}

namespace {

// The abscissa 1e-9 of the length inside the end at x of one of items
// 1..n over inizio(i)..fine(i): the item that ends at x before one that
// starts there, the later of equals; x itself when an item holds x clearly
// (`trovato` true) or none has an end there (`trovato` false).
template <class Inizio, class Fine>
double DentroEstremo(int n, double x, Inizio inizio, Fine fine, bool& trovato) {
    // An end is matched within a distance relative to the length, so that a
    // project keeps its end sections through a change of units, where the
    // origin, the length and the sample points are each rounded on their own.
    // The step inside is of the same size: far below any detail of the beam.
    const auto passo = [&](int i) { return 1e-9 * std::abs(fine(i) - inizio(i)); };
    int termina = 0, comincia = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = inizio(i), e = fine(i), d = passo(i);
        if (a + d < x && x < e - d) {
            trovato = true;
            return x;
        }
        if (std::abs(x - e) <= d) termina = i;
        else if (std::abs(x - a) <= d) comincia = i;
    }
    trovato = termina > 0 || comincia > 0;
    // Where two touch, the one that ends at x: its side is the left value
    // the results give at a repeated sample point.
    if (termina > 0) return fine(termina) - passo(termina);
    if (comincia > 0) return inizio(comincia) + passo(comincia);
    return x;
}

}  // namespace

double AbscissaOfEndSection(const ProgettoKOLV& p, double x) {
    bool trovato = false;
    // A beam without segments has no section to step into: no extent.
    const auto conTratti = [&](int i) { return std::clamp(p.NTrattiPref[i], 0, MaxTratti) >= 1; };
    const auto inizioTrave = [&](int i) { return conTratti(i) ? p.XInizioPref[i] : std::nan(""); };
    const auto fineTrave = [&](int i) { return inizioTrave(i) + p.LunghezzaPref[i]; };
    const double xt = DentroEstremo(std::min(p.NPref, MaxPref), x, inizioTrave, fineTrave, trovato);
    if (trovato || LocalizzaAscissa(p, x).b > 0) return xt;
    // A cast part's end counts only outside the beams: over a beam the
    // section is the beam's at x, with or without the cast part as the strict
    // lookup finds it.
    const auto inizioGetto = [&](int k) { return p.XInizioGetto[k]; };
    const auto fineGetto = [&](int k) { return FineGetto(p, k); };
    return DentroEstremo(std::min(p.NGetti, MaxGetti), x, inizioGetto, fineGetto, trovato);
}

PosizioneAscissa LocalizzaAscissaVista(const ProgettoKOLV& p, double x) {
    return LocalizzaAscissa(p, AbscissaOfEndSection(p, x));
}

void VerticiInAscissa(const ProgettoKOLV& p, const PosizioneAscissa& q, VerticiSezione& v) {
    auto& y = v.Y;
    auto& z = v.Z;
    const bool trave = q.b >= 1 && q.b <= MaxPref && q.s1 >= 1 && q.s2 >= 1;
    int nB = trave ? std::clamp(p.NVerticiPref[q.b], 0, MaxVertici) : 0;
    for (int k = 1; k <= nB; ++k) {
        const PointYZ& a = p.VerticiPref[q.b][q.s1][k];
        const PointYZ& c = p.VerticiPref[q.b][q.s2][k];
        PoniInLista(y, k, q.t * a.Y + (1 - q.t) * c.Y + p.OrigineAssiPref[q.b].Y);
        PoniInLista(z, k, q.t * a.Z + (1 - q.t) * c.Z + p.OrigineAssiPref[q.b].Z);
    }
    const bool getto = q.g >= 1 && q.g <= MaxGetti && q.g1 >= 1 && q.g2 >= 1;
    const int nG = getto ? std::clamp(p.NVerticiGetto[q.g], 0, MaxVertici) : 0;
    if (nG == 0) {
        v.Totale = nB;
        v.FineTrave = nB + 1;
        return;
    }
    if (nB > 0 && (y[nB] != y[1] || z[nB] != z[1])) {
        ++nB;
        PoniInLista(y, nB, y[1]);
        PoniInLista(z, nB, z[1]);
    }
    v.FineTrave = nB;
    for (int k = 1; k <= nG; ++k) {
        const PointYZ& a = p.VerticiGetto[q.g][q.g1][k];
        const PointYZ& c = p.VerticiGetto[q.g][q.g2][k];
        PoniInLista(y, nB + k, q.u * a.Y + (1 - q.u) * c.Y + p.OrigineAssiGetto[q.g].Y);
        PoniInLista(z, nB + k, q.u * a.Z + (1 - q.u) * c.Z + p.OrigineAssiGetto[q.g].Z);
    }
    v.Totale = nB + nG;
    const int primo = v.FineTrave + 1;
    if (v.FineTrave >= 1 && (y[v.Totale] != y[primo] || z[v.Totale] != z[primo])) {
        ++v.Totale;
        PoniInLista(y, v.Totale, y[primo]);
        PoniInLista(z, v.Totale, z[primo]);
    }
}

void VerticiPrefInterpolati(const ProgettoKOLV& p, const PosizioneAscissa& q, VerticiSezione& v) {
    VerticiInAscissa(p, q, v);
    auto estremi = [&](int da, int a, double& lo, double& hi) {
        lo = 1e30;
        hi = -1e30;
        for (int k = da; k <= a; ++k) {
            lo = std::min(lo, v.Z[k]);
            hi = std::max(hi, v.Z[k]);
        }
        if (a < da) lo = hi = 0;
    };
    const bool conGetto = v.Totale >= v.FineTrave;
    // The beam ring before its closing copy; with no cast part it ends at nB.
    estremi(1, conGetto ? v.FineTrave - 1 : v.Totale, v.ZMinTrave, v.ZMaxTrave);
    if (conGetto && v.Totale > v.FineTrave)
        estremi(v.FineTrave + 1, v.Totale, v.ZMinGetto, v.ZMaxGetto);
    else
        v.ZMinGetto = v.ZMaxGetto = 0;
}

bool PuntoNelCalcestruzzo(int n, std::span<const double> y, std::span<const double> z, double py, double pz) {
    n = std::min<int>(n, static_cast<int>(std::min(y.size(), z.size())) - 1);
    if (n < 3) return false;
    // The edges that chain one ring to the next are walked once each way, so
    // the crossing rule over the whole list answers for the rings together.
    if (suite::PuntoInPoligono(n, y, z, py, pz)) return true;
    // On an edge the rule may answer either way: a bar with no cover, a
    // tendon on a beam's face, is in the concrete.
    double estensione = 0;
    for (int i = 2; i <= n; ++i) estensione = std::max({estensione, std::abs(y[i] - y[1]), std::abs(z[i] - z[1])});
    const double tolleranza = 1e-9 * estensione;
    for (int i = 1; i <= n; ++i) {
        const int j = i < n ? i + 1 : 1;
        const double dy = y[j] - y[i], dz = z[j] - z[i], l2 = dy * dy + dz * dz;
        const double t = l2 > 0 ? std::clamp(((py - y[i]) * dy + (pz - z[i]) * dz) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(py - y[i] - t * dy, pz - z[i] - t * dz) <= tolleranza) return true;
    }
    return false;
}

bool PuntoNelCalcestruzzo(const VerticiSezione& v, double y, double z) {
    return PuntoNelCalcestruzzo(v.Totale, v.Y, v.Z, y, z);
}

void CopiaContorno(const VerticiSezione& v, SezioneCorrente& s) {
    const auto fine = static_cast<std::ptrdiff_t>(std::min<std::size_t>(v.Y.size(), v.Totale + 1));
    s.NVerticiSezione = v.Totale;
    s.FineContornoTrave = v.FineTrave;
    s.YSezione.assign(v.Y.begin(), v.Y.begin() + fine);
    s.ZSezione.assign(v.Z.begin(), v.Z.begin() + fine);
    s.YSezione.resize(static_cast<std::size_t>(v.Totale) + 1, 0.0);
    s.ZSezione.resize(static_cast<std::size_t>(v.Totale) + 1, 0.0);
}

std::array<double, 6> LivelliSezionePref(const ProgettoKOLV& p, int i) {
    std::array<double, 6> P{};
    const auto& schema = p.SchemaFase1[i];
    const auto& d = schema.Lengths;  // d0..d5 are entries 1..6
    P[1] = p.XInizioPref[i] + d[1];
    P[2] = P[3] = P[4] = P[1];
    P[5] = p.XInizioPref[i] + p.LunghezzaPref[i] - d[6];
    if (schema.Props >= 1) P[2] = P[1] + d[2];
    if (schema.Props >= 2) P[4] = P[5] - d[5];
    if (schema.Props >= 3) P[3] = P[2] + d[3];
    return P;
}

void AggiungiOttagono(int& n, std::vector<double>& y, std::vector<double>& z, double yc, double zc, double d) {
    if (d == 0) return;
    // A duct that runs outside the concrete (below the slab over a joint
    // between two beams, where only the slab is) takes nothing out of it: an
    // octagon chained there would subtract area the section does not have.
    // Earlier holes are part of the outline, so a second duct in the same
    // place is not taken out twice.
    const int m = std::min<int>(n, static_cast<int>(std::min(y.size(), z.size())) - 1);
    if (m < 3 || !suite::PuntoInPoligono(m, y, z, yc, zc)) return;
    if (n >= 1 && (y[n] != y[1] || z[n] != z[1])) {
        ++n;
        PoniInLista(y, n, y[1]);
        PoniInLista(z, n, z[1]);
    }
    // Back to where the outline was left.
    const int ritorno = n;
    const double pi8 = std::numbers::pi / 8;
    const double u = d / 2 * std::sqrt(pi8 / std::tan(pi8)), o = d / 2 * std::sqrt(pi8 * std::tan(pi8));
    const double punti[9][2] = {{yc - o, zc - u}, {yc + o, zc - u}, {yc + u, zc - o}, {yc + u, zc + o}, {yc + o, zc + u},
                                {yc - o, zc + u}, {yc - u, zc + o}, {yc - u, zc - o}, {yc - o, zc - u}};
    for (const auto& pt : punti) {
        ++n;
        PoniInLista(y, n, pt[0]);
        PoniInLista(z, n, pt[1]);
    }
    ++n;
    PoniInLista(y, n, y[ritorno]);
    PoniInLista(z, n, z[ritorno]);
}

double AreaBarra(double d) {
    return suite::AreaBarra(d, suite::FattoreUnitaCorrente(suite::Lunghezza));
}

void NomeTrefolo(int tipo, std::string& testo) {
    static constexpr const char* trecce[] = {" 2x2.25", " 3x2.25", " 3x2.40", " 2x3.00"};
    switch (tipo) {
    case 1: testo = "3/8\""; return;
    case 2: testo = "1/2\""; return;
    case 3: testo = "6/10\""; return;
    case 4:
    case 5:
    case 6:
    case 7: testo = suite::TestoNumerato("0916treccia") + trecce[tipo - 4]; return;
    default: return;
    }
}

std::vector<int> OrdineSimmetrico(int n) {
    std::vector<int> l(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    if (n < 1) return l;
    l[1] = n >= 2 ? n / 2 : 1;
    for (int i = 2; i <= n; ++i) l[i] = l[i - 1] + (i % 2 ? -1 : 1) * ((i - 1) + n % 2);
    if (l[n] == 0) l[n] = n / 2 + 1;
    return l;
}

TipoTrefolo SagomaDaNome(const ImpostazioniKOLV& imp, const std::string& nome, double a) {
    const int n = std::min<int>(imp.NTipiTrefolo, static_cast<int>(std::min(imp.NomeTipoTrefolo.size(),
                                                                             imp.GeometriaTipoTrefolo.size())) - 1);
    for (int k = 1; k <= n; ++k)
        if (imp.NomeTipoTrefolo[k] == nome) return imp.GeometriaTipoTrefolo[k];
    // The outline's Y runs across the section and its X upwards, as the
    // circles of the record are drawn.
    TipoTrefolo t;
    t.OutlineCount = 1;
    ContornoTrefolo& c = t.Outlines[1];
    c.PointCount = 5;
    const double h = std::sqrt(a) / 2;
    const double yz[5][2] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}, {-h, -h}};
    for (int k = 1; k <= 5; ++k) {
        c.Y[k] = yz[k - 1][0];
        c.X[k] = yz[k - 1][1];
    }
    return t;
}

void EstremiBarraRiferimento(int codiceInizio, int codiceFine, bool specchio, double scostInizio, double scostFine,
                             double x0, double d, double l, double k, double fattoreLunghezza, double& a1, double& a2,
                             double& a3, double& a4) {
    l = std::abs(l);
    Ancora(scostInizio + Riferimento(codiceInizio, x0, l), scostFine + Riferimento(codiceFine, x0, l), d, k,
           fattoreLunghezza, a1, a2);
    if (specchio) {
        const double e = 2 * x0 + l;
        a3 = e - a2;
        a4 = e - a1;
    } else {
        a3 = a1;
        a4 = a2;
    }
}

void EstremiBarraAppoggi(const ProgettoKOLV& p, int codiceInizio, int codiceFine, double scostInizio,
                         double scostFine, double d, double k, double fattoreLunghezza, double& a1, double& a2) {
    Ancora(scostInizio + AppoggioRiferimento(p, codiceInizio), scostFine + AppoggioRiferimento(p, codiceFine), d, k,
           fattoreLunghezza, a1, a2);
}

}  // namespace kolv
