#include "dorvan/engines/IntegrazioneSezione.h"

#include <algorithm>
#include <cmath>

namespace dorvan {

namespace {

// A law read from the material dialog holds at most 101 values, so no piece
// has more than 100 coefficients; the products below add two degrees.
constexpr int MaxGrado = 104;

// The strain of the plane at ordinate v.
double DeformazionePiano(const TPianoDeformazione& p, double v) {
    const double vL = p[1], vH = p[2], eL = p[3], eH = p[4];
    if (vL == vH) return eH;  // a plane given by one ordinate only: uniform
    return eH + (eL - eH) / (vL - vH) * (v - vH);
}

// Gradient of the plane's strain along v; 0 when the plane has one ordinate.
double GradientePiano(const TPianoDeformazione& p) {
    return p[2] == p[1] ? 0.0 : (p[4] - p[3]) / (p[2] - p[1]);
}

// c(x) := a(x) * (b0 + b1 x); degrees in and out.
int MoltiplicaLineare(const double* a, int grado, double b0, double b1, double* c) {
    c[grado + 1] = a[grado] * b1;
    for (int j = grado; j >= 1; --j) c[j] = a[j] * b0 + a[j - 1] * b1;
    c[0] = a[0] * b0;
    return grado + 1;
}

// Integral of the polynomial from 0 to h.
double IntegraPolinomio(const double* a, int grado, double h) {
    double s = 0;
    for (int j = grado; j >= 0; --j) s = s * h + a[j] / (j + 1);
    return s * h;
}

}  // namespace

double TensioneLegame(const TDynDblArr& legge, const TFattoriMateriali& fattori, TPianoDeformazione& piano,
                      double v) {
    const double eps = DeformazionePiano(piano, v);
    const bool acciaio = piano[12] != 0;
    const double lo = acciaio ? fattori[5] : fattori[3];
    const double hi = acciaio ? fattori[6] : fattori[4];
    const double fattore = acciaio ? fattori[2] : fattori[1];
    double sigma = 0;
    PerTrattiLegame(legge, [&](int k, int pezzi, const TrattoLegame& t) {
        const double L = std::max(t.Inizio, lo);
        const double M = std::min(t.Fine, hi);
        if (acciaio) {
            if (k == 1) piano[10] = L;
            if (k == pezzi) piano[11] = M;
        }
        if (L <= eps && eps < M) {
            double s = 0;
            for (int m = t.NCoefficienti - 1; m >= 0; --m) s = s * eps + t.Coefficienti[m];
            sigma += fattore * s;
        }
    });
    return sigma;
}

void DividiPoligono(const std::vector<PuntoUV>& contorno, std::vector<PuntoUV>& parteA,
                    std::vector<PuntoUV>& parteB) {
    parteA.clear();
    parteB.clear();
    const std::size_t n = contorno.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PuntoUV& p = contorno[i];
        const PuntoUV& q = contorno[(i + 1) % n];
        if (p.v >= 0) parteA.push_back(p);
        if (p.v <= 0) parteB.push_back(p);
        if ((p.v > 0 && q.v < 0) || (p.v < 0 && q.v > 0)) {
            const PuntoUV x{p.u + (q.u - p.u) * p.v / (p.v - q.v), 0.0};
            parteA.push_back(x);
            parteB.push_back(x);
        }
    }
    if (!parteA.empty()) parteA.push_back(parteA.front());
    if (!parteB.empty()) parteB.push_back(parteB.front());
}

Integrale IntegraBanda(double lo, double hi, double p0, double p1, double q0, double q1, const TrattoLegame& tratto,
                       double fattore, double e0, double g) {
    Integrale r;
    const int nc = std::min(tratto.NCoefficienti, MaxGrado - 3);
    if (hi <= lo || nc < 1) return r;
    // Everything as polynomials of x = v - lo, which keeps the powers small.
    const double h = hi - lo;
    const double eLo = e0 + g * lo;
    double sigma[MaxGrado + 1];
    double tmp[MaxGrado + 1];
    // sigma(x) = fattore * sum c_m (eLo + g x)^(m-1), by Horner on polynomials.
    sigma[0] = fattore * tratto.Coefficienti[nc - 1];
    int grado = 0;
    for (int m = nc - 2; m >= 0; --m) {
        grado = MoltiplicaLineare(sigma, grado, eLo, g, tmp);
        std::copy(tmp, tmp + grado + 1, sigma);
        sigma[0] += fattore * tratto.Coefficienti[m];
    }
    // Strip ends at x: p = pLo + p1 x, q = qLo + q1 x.
    const double pLo = p0 + p1 * lo, qLo = q0 + q1 * lo;
    double sw[MaxGrado + 1];
    const int gw = MoltiplicaLineare(sigma, grado, qLo - pLo, q1 - p1, sw);  // sigma times width
    r.F = IntegraPolinomio(sw, gw, h);
    const int gv = MoltiplicaLineare(sw, gw, lo, 1.0, tmp);  // times v = lo + x
    r.Fv = IntegraPolinomio(tmp, gv, h);
    // The strip's first moment about u = 0 is (q^2 - p^2) / 2 = width (q + p) / 2.
    const int gu = MoltiplicaLineare(sw, gw, (qLo + pLo) / 2, (q1 + p1) / 2, tmp);
    r.Fu = IntegraPolinomio(tmp, gu, h);
    return r;
}

Integrale IntegraTrapezioUniforme(const PuntoUV& a, const PuntoUV& b, const TDynDblArr& legge,
                                  const TFattoriMateriali& fattori, TPianoDeformazione& piano) {
    const double r = (b.u - a.u) * b.v;
    const double t = (a.v - b.v) * (b.u - a.u) / 2;
    const double area = r + t;
    const double vr = b.v / 2, vt = b.v + (a.v - b.v) / 3;
    const double ur = (a.u + b.u) / 2, ut = a.u + (b.u - a.u) / 3;
    double vm, um;
    if (std::fabs(area) <= 1e-6) {
        vm = (vr + vt) / 2;
        um = (ur + ut) / 2;
    } else {
        vm = (r * vr + t * vt) / area;
        um = (r * ur + t * ut) / area;
    }
    piano[12] = 0;
    const double sigma = TensioneLegame(legge, fattori, piano, vm);
    Integrale res;
    res.F = area * sigma;
    res.Fv = res.F * vm;
    res.Fu = res.F * um;
    return res;
}

Integrale IntegraLato(const PuntoUV& a, const PuntoUV& b, const TDynDblArr& legge, const TFattoriMateriali& fattori,
                      TPianoDeformazione& piano) {
    const double g = GradientePiano(piano);
    if (std::fabs(g) < 1e-8) return IntegraTrapezioUniforme(a, b, legge, fattori, piano);

    // The trapezoid is the set of points between the edge and v = 0 over the
    // edge's span in u. Across v it splits into a full band, where every strip
    // runs from u_a to u_b, and a partial band along the edge, where a strip
    // runs between the edge and the end of the edge farther from the axis.
    // A part below the axis has its bands on v <= 0 and counts with the
    // opposite sign, which brings it back to the orientation of the outline.
    const bool sopra = a.v + b.v >= 0;
    PuntoUV pa = a, pb = b;
    if (std::fabs(b.v - a.v) <= 1e-6) pa.v = pb.v = (a.v + b.v) / 2;  // parallel to the axis
    const double vVicino = sopra ? std::min(pa.v, pb.v) : std::max(pa.v, pb.v);
    const double vLontano = sopra ? std::max(pa.v, pb.v) : std::min(pa.v, pb.v);

    struct Fascia {
        double lo, hi, p0, p1, q0, q1;
    };
    Fascia fasce[2];
    int nf = 0;
    fasce[nf++] = {std::min(0.0, vVicino), std::max(0.0, vVicino), pa.u, 0.0, pb.u, 0.0};
    if (vLontano != vVicino) {
        const double dudv = (pb.u - pa.u) / (pb.v - pa.v);
        const double e0 = pa.u - dudv * pa.v;  // edge: u = e0 + dudv v
        // Strips reach from the edge towards the far end of the edge.
        const bool bLontano = (pb.v == vLontano);
        if (bLontano)
            fasce[nf++] = {std::min(vVicino, vLontano), std::max(vVicino, vLontano), e0, dudv, pb.u, 0.0};
        else
            fasce[nf++] = {std::min(vVicino, vLontano), std::max(vVicino, vLontano), pa.u, 0.0, e0, dudv};
    }

    const double eps0 = DeformazionePiano(piano, 0.0);
    Integrale somma;
    PerTrattiLegame(legge, [&](int k, int pezzi, const TrattoLegame& t) {
        const double L = std::max(t.Inizio, fattori[3]);
        const double M = std::min(t.Fine, fattori[4]);
        if (k == 1) piano[8] = L;
        if (k == pezzi) piano[9] = M;
        if (!(L < M)) return;
        const double v1 = (L - eps0) / g, v2 = (M - eps0) / g;
        const double bLo = std::min(v1, v2), bHi = std::max(v1, v2);
        for (int f = 0; f < nf; ++f) {
            const double lo = std::max(bLo, fasce[f].lo), hi = std::min(bHi, fasce[f].hi);
            if (hi > lo)
                somma += IntegraBanda(lo, hi, fasce[f].p0, fasce[f].p1, fasce[f].q0, fasce[f].q1, t, fattori[1],
                                      eps0, g);
        }
    });
    if (!sopra) {
        somma.F = -somma.F;
        somma.Fv = -somma.Fv;
        somma.Fu = -somma.Fu;
    }
    return somma;
}

void IntegraPoligono(const std::vector<PuntoUV>& contorno, const TDynDblArr& legge, const TFattoriMateriali& fattori,
                     TPianoDeformazione& piano, TRecordIntegrazione& cls) {
    thread_local std::vector<PuntoUV> parteA, parteB;
    DividiPoligono(contorno, parteA, parteB);
    piano[12] = 0;
    for (std::size_t i = 1; i < parteA.size(); ++i) {
        const Integrale r = IntegraLato(parteA[i - 1], parteA[i], legge, fattori, piano);
        cls[1] += r.Fv;
        cls[2] += r.Fu;
        cls[3] += r.F;
    }
    for (std::size_t i = 1; i < parteB.size(); ++i) {
        const Integrale r = IntegraLato(parteB[i - 1], parteB[i], legge, fattori, piano);
        cls[4] += r.Fv;
        cls[5] += r.Fu;
        cls[6] += r.F;
    }
}

void IntegraArmature(int nb, const double* ub, const double* vb, const double* area, const TDynDblArr& legge,
                     const TFattoriMateriali& fattori, TPianoDeformazione& piano, TRecordIntegrazione& acciaio) {
    piano[12] = 1;
    for (int i = 0; i < nb; ++i) {
        const double F = TensioneLegame(legge, fattori, piano, vb[i]) * area[i];
        const int base = vb[i] > 0 ? 1 : 4;
        acciaio[base] += F * vb[i];
        acciaio[base + 1] += F * ub[i];
        acciaio[base + 2] += F;
    }
}

void IntegraSezione(int n, const double* u, const double* v, int nb, const double* ub, const double* vb,
                    const double* area, const TDynDblArr& leggeCls, const TDynDblArr& leggeAcciaio,
                    const TFattoriMateriali& fattori, TPianoDeformazione& piano, TRecordIntegrazione& cls,
                    TRecordIntegrazione& acciaio) {
    std::fill(cls.begin() + 1, cls.end(), 0.0);
    std::fill(acciaio.begin() + 1, acciaio.end(), 0.0);
    thread_local std::vector<PuntoUV> contorno;
    contorno.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) contorno[static_cast<std::size_t>(i)] = {u[i], v[i]};
    IntegraPoligono(contorno, leggeCls, fattori, piano, cls);
    IntegraArmature(nb, ub, vb, area, leggeAcciaio, fattori, piano, acciaio);
}

}  // namespace dorvan
