// An independent reference for the ultimate engines' tests: a section of
// rings (even-odd) and bars, the parabola-rectangle concrete and the
// elastic-plastic steel in closed form, and a fine-layer integration of a
// strain plane across a neutral-axis direction.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "SupportoMotori.h"
#include "dorvan/core/DatiVerifica.h"
#include "dorvan/engines/DominioSLU.h"
#include "foundation/GeneralProc.h"

namespace dorvan::test {

constexpr double FattoreCls = 0.83 * 0.85 / 1.5;  // C25/30 with the default factors
constexpr double Fyd = 45000 / 1.15;              // B450

/// A concrete of the archive up to C50/60 (C25/30 by default): parabola to
/// -0.002, constant to -0.0035, no tension; r the characteristic strength.
inline double SigmaCls(double e, double r = 3000) {
    if (e < -0.0035 || e >= 0) return 0;
    if (e < -0.002) return -r * FattoreCls;
    return (r * 1000 * e + r * 250000 * e * e) * FattoreCls;
}

/// B450 of the archive: Es 20 600 000, yield at 0.00218, limits +-0.01.
inline double SigmaAcciaio(double e) {
    if (e < -0.01 || e >= 0.01) return 0;
    if (e < -0.00218) return -Fyd;
    if (e < 0.00218) return 20600000 * e / 1.15;
    return Fyd;
}

struct BarraRif {
    double x, y, area;
};

inline double AreaBarra(double diametroMm) { return std::numbers::pi * diametroMm * diametroMm / 400; }

struct SezioneRif {
    std::vector<Punti> Anelli;  ///< the outline clockwise first, holes after
    std::vector<BarraRif> Barre;
    double ResistenzaCls = 3000;  ///< of the concrete's law (C25/30 by default) [F/L2]

    double Area() const {
        double a = 0;
        for (const Punti& r : Anelli)
            for (std::size_t i = 0; i < r.size(); ++i) {
                const auto& p = r[i];
                const auto& q = r[(i + 1) % r.size()];
                a += (q.first * p.second - p.first * q.second) / 2;
            }
        return a;
    }
    std::pair<double, double> Baricentro() const {
        double a = 0, sx = 0, sy = 0;
        for (const Punti& r : Anelli)
            for (std::size_t i = 0; i < r.size(); ++i) {
                const auto& p = r[i];
                const auto& q = r[(i + 1) % r.size()];
                const double t = (q.first * p.second - p.first * q.second) / 2;
                a += t;
                sx += t * (p.first + q.first) / 3;
                sy += t * (p.second + q.second) / 3;
            }
        return {sx / a, sy / a};
    }
    /// The outline as the user draws it: the rings joined by bridges from the
    /// first point of the outline.
    void Verifica(DatiVerifica& v) const {
        v.NVerticiSez1 = 0;
        const auto aggiungi = [&v](double x, double y) {
            ++v.NVerticiSez1;
            v.XVerticiSez1[static_cast<std::size_t>(v.NVerticiSez1)] = x;
            v.YVerticiSez1[static_cast<std::size_t>(v.NVerticiSez1)] = y;
        };
        for (std::size_t k = 0; k < Anelli.size(); ++k) {
            for (const auto& [x, y] : Anelli[k]) aggiungi(x, y);
            if (Anelli.size() > 1) aggiungi(Anelli[k].front().first, Anelli[k].front().second);
            if (k > 0) aggiungi(Anelli[0].front().first, Anelli[0].front().second);
        }
        v.NArmatureA = static_cast<int>(Barre.size());
        for (int i = 1; i <= v.NArmatureA; ++i) {
            const BarraRif& b = Barre[static_cast<std::size_t>(i - 1)];
            v.ArmatureA[i] = {b.x, b.y, b.area, 0, 0};
        }
    }
};

/// Forces of a strain plane eps(v) = e0 + g v, v across the direction theta
/// about the centroid; My in the user's sign (-sum F (x - xG)).
struct Sollecitazione {
    double N = 0, Mx = 0, My = 0;
};

struct Estremi {
    double VcMin = 1e30, VcMax = -1e30, VsMin = 1e30, VsMax = -1e30;
};

inline Estremi EstremiDirezione(const SezioneRif& s, double theta) {
    const auto [xg, yg] = s.Baricentro();
    const double c = std::cos(theta), sn = std::sin(theta);
    Estremi e;
    for (const Punti& r : s.Anelli)
        for (const auto& [x, y] : r) {
            const double v = -(x - xg) * sn + (y - yg) * c;
            e.VcMin = std::min(e.VcMin, v);
            e.VcMax = std::max(e.VcMax, v);
        }
    for (const BarraRif& b : s.Barre) {
        const double v = -(b.x - xg) * sn + (b.y - yg) * c;
        e.VsMin = std::min(e.VsMin, v);
        e.VsMax = std::max(e.VsMax, v);
    }
    return e;
}

inline Sollecitazione IntegraRiferimento(const SezioneRif& s, double theta, double e0, double g, int strati = 4000) {
    const auto [xg, yg] = s.Baricentro();
    const double c = std::cos(theta), sn = std::sin(theta);
    // The rings in the rotated frame.
    std::vector<std::vector<std::pair<double, double>>> anelli;
    double vMin = 1e30, vMax = -1e30;
    for (const Punti& r : s.Anelli) {
        anelli.emplace_back();
        for (const auto& [x, y] : r) {
            const double u = (x - xg) * c + (y - yg) * sn, v = -(x - xg) * sn + (y - yg) * c;
            anelli.back().emplace_back(u, v);
            vMin = std::min(vMin, v);
            vMax = std::max(vMax, v);
        }
    }
    // Layers between the vertices' ordinates, so that a width that jumps (an
    // edge along the neutral axis) jumps between layers, not inside one.
    std::vector<double> livelli;
    for (const auto& r : anelli)
        for (const auto& p : r) livelli.push_back(p.second);
    std::sort(livelli.begin(), livelli.end());
    livelli.erase(std::unique(livelli.begin(), livelli.end()), livelli.end());
    double F = 0, Fu = 0, Fv = 0;
    std::vector<double> tagli;
    for (std::size_t l = 0; l + 1 < livelli.size(); ++l) {
        const double a = livelli[l], b = livelli[l + 1];
        const int n = std::max(8, static_cast<int>(strati * (b - a) / (vMax - vMin)));
        const double h = (b - a) / n;
        for (int k = 0; k < n; ++k) {
            const double v = a + (k + 0.5) * h;
            tagli.clear();
            for (const auto& r : anelli)
                for (std::size_t i = 0; i < r.size(); ++i) {
                    const auto& p = r[i];
                    const auto& q = r[(i + 1) % r.size()];
                    if ((p.second <= v) != (q.second <= v))
                        tagli.push_back(p.first + (q.first - p.first) * (v - p.second) / (q.second - p.second));
                }
            std::sort(tagli.begin(), tagli.end());
            double w = 0, su = 0;
            for (std::size_t i = 0; i + 1 < tagli.size(); i += 2) {
                w += tagli[i + 1] - tagli[i];
                su += (tagli[i + 1] * tagli[i + 1] - tagli[i] * tagli[i]) / 2;
            }
            const double sigma = SigmaCls(e0 + g * v, s.ResistenzaCls);
            F += sigma * w * h;
            Fu += sigma * su * h;
            Fv += sigma * w * v * h;
        }
    }
    Sollecitazione r;
    r.N = F;
    // Back to x, y: x - xG = u cos - v sin, y - yG = u sin + v cos.
    r.Mx = Fu * sn + Fv * c;
    double myDominio = Fu * c - Fv * sn;
    for (const BarraRif& b : s.Barre) {
        const double v = -(b.x - xg) * sn + (b.y - yg) * c;
        const double f = SigmaAcciaio(e0 + g * v) * b.area;
        r.N += f;
        r.Mx += f * (b.y - yg);
        myDominio += f * (b.x - xg);
    }
    r.My = -myDominio;
    return r;
}

/// The ultimate plane of direction theta with the neutral axis at depth c
/// below the highest fibre: the concrete at -0.0035 on top or the lowest bar
/// at +0.01, whichever comes first.
inline Sollecitazione PianoUltimo(const SezioneRif& s, double theta, double c) {
    const Estremi e = EstremiDirezione(s, theta);
    const double v0 = e.VcMax - c;
    const double k = std::min(0.0035 / c, 0.01 / (v0 - e.VsMin));
    // eps(v) = -k (v - v0), a hair inside the limits as the domain keeps them.
    return IntegraRiferimento(s, theta, 0.999999 * k * v0, -0.999999 * k);
}

/// The exact pure-bending resistance about direction theta (top compressed):
/// the neutral-axis depth bisected for N = 0.
inline Sollecitazione FlessioneSemplice(const SezioneRif& s, double theta) {
    const Estremi e = EstremiDirezione(s, theta);
    double lo = 1e-6, hi = e.VcMax - e.VsMin - 1e-6;
    for (int i = 0; i < 60; ++i) {
        const double c = (lo + hi) / 2;
        if (PianoUltimo(s, theta, c).N > 0) lo = c;
        else hi = c;
    }
    return PianoUltimo(s, theta, (lo + hi) / 2);
}

/// Rectangle b x h from the origin, clockwise, with bars at (cx, cy), (b - cx, cy),
/// (cx, h - cy), (b - cx, h - cy).
inline SezioneRif Rettangolo(double b, double h, double copriferro, double diametroMm) {
    SezioneRif s;
    s.Anelli = {{{0, 0}, {0, h}, {b, h}, {b, 0}}};
    const double a = AreaBarra(diametroMm);
    s.Barre = {{copriferro, copriferro, a}, {b - copriferro, copriferro, a}, {copriferro, h - copriferro, a},
               {b - copriferro, h - copriferro, a}};
    return s;
}

/// The materials of the tests: C25/30 and B450 of the archive, default factors.
inline void MaterialiProva(DatiVerifica& v) {
    const LeggeArchivio c = LeggeDaArchivio(1, "C25/30"), a = LeggeDaArchivio(2, "B450");
    v.LegameSez1 = c.Legge;
    v.MaterialeSez1.Resistenza = c.Resistenza;
    v.MaterialeSez1.EpsMin = c.EpsMin;
    v.MaterialeSez1.EpsMax = c.EpsMax;
    v.MaterialeSez1.GammaC = 1.5;
    v.ParametriGenerali.AlphaCC = 0.85;
    v.LegameArmatureA = a.Legge;
    v.MaterialeArmatureA.Fyk = a.Resistenza;
    v.MaterialeArmatureA.EpsMin = a.EpsMin;
    v.MaterialeArmatureA.EpsMax = a.EpsMax;
    v.MaterialeArmatureA.GammaS = 1.15;
    v.MaterialeArmatureA.Es = 20000000;
}

/// The interaction domain of a check, with the progress steps it reported.
struct EsitoSLU {
    RisultatiLIMD r;
    RisultatiDoziZOV d;
    std::vector<double> attese;
};

inline EsitoSLU CalcolaDominio(const DatiVerifica& v, AggiornaAttesaFn attesa = {}) {
    EsitoSLU e;
    suite::Condivisi().EsitoOK = true;
    CalcoloDominioSLU(v, e.r, e.d, [&e, &attesa](double x) {
        e.attese.push_back(x);
        return attesa ? attesa(x) : true;
    });
    return e;
}

}  // namespace dorvan::test
