// Shear resistance of a section: the tension zone comes from the cracked
// stress routine, the resistances from the code's formulas in N and mm.
#include "kolv/engine/RevIzez.h"

#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "kolv/engine/KestroRett2.h"
#include "kolv/engine/MaterialiCalcolo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolv {

double AsseRevIzez(int n, int m, std::span<const double> x, std::span<const double> y, double f, double senzaArea) {
    const CaratteristichePoligonali c = CaratteristichePoligono(n, m, f, x, y);
    return c.A != 0 ? c.yg : senzaArea;
}

ResistenzaTaglio RevIzez(int n, int m, std::span<const double> x, std::span<const double> y, double f,
                         const GruppoAcciaio& g1, const GruppoAcciaio& g2, const GruppoAcciaio& g3, double bw,
                         double aswS, double theta, double fck, double alphaCC, double gammaC, double fyk,
                         double gammaS, double NEd, double MEd, double VEd, const UnitaTaglio& unita) {
    // Where no force acts (a simply supported end with no prestress yet) the
    // design moment is 0 up to rounding, and the sign of that rounding would
    // pick the steel in tension and the resistance: the two ends of a
    // symmetric beam, or one beam in two unit systems, would differ. Below the
    // run's tolerances there is no moment, so no steel in tension, and no
    // mean stress.
    NEd = AzzeraSottoTolleranza(NEd, unita.ToleranzaSforzoNormale);
    MEd = AzzeraSottoTolleranza(MEd, unita.ToleranzaMomento);
    ResistenzaTaglio r;
    if (g1.N == 0 && g2.N == 0 && g3.N == 0) return r;

    double yMinS = 1e30, yMaxS = -1e30;
    for (const GruppoAcciaio* g : {&g1, &g2, &g3})
        for (int i = 1; i <= g->N; ++i) {
            yMinS = std::min(yMinS, g->Y[i]);
            yMaxS = std::max(yMaxS, g->Y[i]);
        }
    double yMinC = 1e30, yMaxC = -1e30;
    for (int i = 1; i <= n; ++i) {
        yMinC = std::min(yMinC, y[i]);
        yMaxC = std::max(yMaxC, y[i]);
    }

    const double cotTheta = 1 / std::tan(std::abs(theta));
    if (cotTheta < 1 || cotTheta > 2.5)
        r.Messaggio = "proc. RevIzez: " + suite::TestoNumerato("1572Att.: inclinazione bielle compresse fuori limite") +
                      " (=" + suite::FormatoFisso(theta, 15, unita.DecimaliAngoli) + ")";

    const double fcd = gammaC != 0 ? alphaCC * fck / gammaC : alphaCC * fck;
    const double fywd = gammaS != 0 ? fyk / gammaS : fyk;

    // The steel in tension under the design moment alone.
    double kappa = 0, sigma0 = 0;
    std::string messaggio;
    KestroRett2InUnitaBase(unita.FattoriUnita[0], unita.FattoriUnita[2], n, m, x, y, g1, g2, g3, 0, -MEd, g1.R, f, g2.R, g3.R, false, false, 0, 0, 0, 0, kappa, sigma0,
                messaggio);
    if (!messaggio.empty()) {
        r.Messaggio = messaggio;
        return r;
    }
    // The tension steel is every item the plane of the design moment
    // stretches, and the depth the larger distance from a concrete face to the
    // farthest steel, whatever the sign of the moment: taken from the
    // compressed face to the nearest steel, a hogging moment on a beam with
    // steel only near its bottom (a prestressed beam near its supports) would
    // leave a depth of a few centimetres to carry the shear.
    for (const GruppoAcciaio* g : {&g1, &g2, &g3})
        for (int i = 1; i <= g->N; ++i)
            if (kappa * g->Y[i] + sigma0 > 0) r.Asl += g->A[i];

    r.d = std::max(yMaxC - yMinS, yMaxS - yMinC);
    if (r.d == 0) {
        r.Messaggio = "proc. RevIzez: d utile = 0";
        return r;
    }
    if (bw == 0) {
        r.Messaggio = "proc. RevIzez: bw = 0";
        return r;
    }

    // The code's formulas take millimetres and newtons.
    const double u = unita.FattoriUnita[0] / 10;
    const double forza = unita.FattoriUnita[2];
    const double bwd = (bw / u) * (r.d / u);
    r.k = std::min(2.0, 1 + std::sqrt(200 / (r.d / u)));
    r.rhoL = std::min(0.02, (r.Asl / (u * u)) / bwd);

    const double Ac = CaratteristichePoligono(n, m, f, x, y).A;
    r.sigmaCp = NEd / Ac;
    if (r.sigmaCp > 0) r.sigmaCp = 0;
    const double s = std::abs(r.sigmaCp);

    // Both codes limit the mean compression counted here to 0.2 fcd.
    const double fckMm = fck / forza * u * u;
    const double sigmaMm = std::min(s, 0.2 * fcd) / forza * u * u;
    // A zero gammaC means no partial factor, as for fcd.
    const double gc = gammaC != 0 ? gammaC : 1;
    const double vRdc = (0.18 * r.k * std::cbrt(100 * r.rhoL * fckMm) / gc + 0.15 * sigmaMm) * bwd;
    const double vMin = (0.035 * std::pow(r.k, 1.5) * std::sqrt(fckMm) + 0.15 * sigmaMm) * bwd;
    r.VRdc = std::max(vRdc, vMin) * forza;

    if (s == 0) {
        r.alphaC = 1;
    } else if (s < 0.25 * fcd) {
        r.alphaC = 1 + s / fcd;
    } else if (s < 0.5 * fcd) {
        r.alphaC = 1.25;
    } else if (s <= fcd) {
        r.alphaC = 2.5 * (1 - s / fcd);
    } else {
        r.Messaggio = "proc. RevIzez: " + suite::TestoNumerato("1573tensione media di compressione troppo alta");
    }

    // Vertical stirrups: the angle is a right angle in radians whatever the
    // angle unit of the display.
    const double alpha = std::numbers::pi / 2;
    const double cotAlpha = std::cos(alpha) / std::sin(alpha);
    if (aswS > 0) {
        r.VRdmax = 0.9 * bw * r.d * r.alphaC * 0.5 * fcd * (cotAlpha + cotTheta) / (1 + cotTheta * cotTheta);
        r.VRds = 0.9 * r.d * aswS * fywd * (cotAlpha + cotTheta) * std::sin(alpha);
    }
    r.VRd = std::max(r.VRdc, std::min(r.VRdmax, r.VRds));
    r.dFtd = 0.5 * VEd * cotTheta;
    return r;
}

}  // namespace kolv
