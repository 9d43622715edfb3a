// Beams and cast parts of simple shape for the geometry and section tests.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

#include <algorithm>
#include <initializer_list>

namespace kolv::test {

/// Segment s of beam b: a clockwise rectangle of width w (Y -w/2..w/2) and
/// height h (Z 0..h), local abscissae a..e.
inline void SegmentoRettangolare(ProgettoKOLV& p, int b, int s, double a, double e, double w, double h) {
    p.NPref = std::max(p.NPref, b);
    p.NTrattiPref[b] = std::max(p.NTrattiPref[b], s);
    p.NVerticiPref[b] = 4;
    p.XTrattoPref[b][s] = {a, e};
    const PointYZ v[] = {{-w / 2, 0}, {-w / 2, h}, {w / 2, h}, {w / 2, 0}};
    for (int i = 0; i < 4; ++i) p.VerticiPref[b][s][i + 1] = v[i];
}

/// Tendon k of set A of beam b (the beam's count raised to k), straight at
/// z' = 20 over local 0..1000: `trefoli` strands of area a, duct d.
inline CavoPostesoA& CavoDiritto(ProgettoKOLV& p, int b, int k, int trefoli, double a, double d) {
    auto& cavo = p.CavoA[b][k];
    cavo.Path.N = 2;
    cavo.Path.Points[1] = {0, 0, 20};
    cavo.Path.Points[2] = {1000, 0, 20};
    cavo.Strands = trefoli;
    cavo.Area = a;
    cavo.DuctDiameter = d;
    p.NCaviA[b] = std::max(p.NCaviA[b], k);
    return cavo;
}

/// Cast part 1: a 100 x 10 slab (Y -50..50, Z 60..70) over global 0..2000.
inline void Soletta(ProgettoKOLV& p) {
    p.NGetti = 1;
    p.NTrattiGetto[1] = 1;
    p.NVerticiGetto[1] = 4;
    p.XTrattoGetto[1][1] = {0, 2000};
    const PointYZ v[] = {{-50, 60}, {-50, 70}, {50, 70}, {50, 60}};
    for (int i = 0; i < 4; ++i) p.VerticiGetto[1][1][i + 1] = v[i];
    p.XInizioGetto[1] = 0;
}

/// Ten straight tendons in beam b over local 0..fineA (z' = 10 + 3i, duct 2)
/// and twenty of the second phase over global 0..fineB in the slab of
/// Soletta (z = 65, side by side across it).
inline void CaviAlLimite(ProgettoKOLV& p, int b, double fineA, double fineB) {
    p.NCaviA[b] = MaxCaviA;
    for (int i = 1; i <= MaxCaviA; ++i) {
        auto& c = p.CavoA[b][i];
        c.Path.N = 2;
        c.Path.Points[1] = {0, 0, 10.0 + 3 * i};
        c.Path.Points[2] = {fineA, 0, 10.0 + 3 * i};
        c.Strands = 7;
        c.Area = 1.39;
        c.DuctDiameter = 2;
    }
    p.NCaviB = MaxCaviB;
    for (int i = 1; i <= MaxCaviB; ++i) {
        p.TracciatoCavoB[i].N = 2;
        p.TracciatoCavoB[i].Points[1] = {0, -47.5 + 4.5 * i, 65};
        p.TracciatoCavoB[i].Points[2] = {fineB, -47.5 + 4.5 * i, 65};
        p.CavoB[i].Strands = 4;
        p.CavoB[i].Area = 1.5;
        p.CavoB[i].DuctDiameter = 3;
    }
}

}  // namespace kolv::test
