// Section properties and service stresses per combination, written by the
// biaxial and the two-cast service procedures; the crack-width engine, the
// drawings, the results window and the report only read them.
#pragma once

#include <vector>

namespace dorvan {

struct DatiVerifica;

/// Per-combination arrays are indexed by the combination number k (0 = the
/// section properties, also the shear engine's scratch element); the inner
/// arrays are 1-based like the vertices and bars they follow.
struct RisultatiTensioniSLE {
    // Single values, left by the last run.
    double AreaSezione = 0, XGSezione = 0, YGSezione = 0, JxSezione = 0, JySezione = 0;
    double AreaArmature = 0, XGArmature = 0, YGArmature = 0;
    double AreaOmogenea = 0, XGOmogenea = 0, YGOmogenea = 0, JxOmogenea = 0, JyOmogenea = 0;
    double MaxTensioneCls = 0;      ///< largest absolute stored concrete vertex stress of the run
    double MaxTensioneAcciaio = 0;  ///< largest absolute bar stress of the run

    // Per combination.
    std::vector<double> PianoR0, PianoRx, PianoRy;  ///< sigma = R0 + Rx x + Ry y
    std::vector<int> NPuntiAsse;                    ///< crossings of the zero-stress line, 0..
    std::vector<std::vector<int>> PuntiAsse;        ///< 1..NPuntiAsse: positions in PoligonoX/Y
    std::vector<std::vector<double>> PoligonoX, PoligonoY;  ///< reacting polygon of the last cut
    std::vector<double> SAsseNeutro, JAsseNeutro, BAsseNeutro;
    std::vector<double> TensMaxCls1, TensMinCls1, TensMaxCls2, TensMinCls2;
    std::vector<int> VertMaxCls1, VertMinCls1, VertMaxCls2, VertMinCls2;
    std::vector<double> TensMaxArmA, TensMinArmA, TensMaxArmB, TensMinArmB;
    std::vector<int> BarraMaxArmA, BarraMinArmA, BarraMaxArmB, BarraMinArmB;
    std::vector<std::vector<double>> TensioniVertici1;  ///< [k][1..]; 0..201
    std::vector<std::vector<double>> TensioniVertici2;  ///< [k][j] = joined vertex start + j; 0..201
    std::vector<std::vector<double>> TensioniArmA, TensioniArmB;  ///< [k][1..] within the type
    // The second cast of the two-cast procedure.
    std::vector<int> NPuntiAsse2;
    std::vector<std::vector<int>> PuntiAsse2;
    std::vector<std::vector<double>> Poligono2X, Poligono2Y;
};

/// One value into a running pair of extremes: a strictly larger (smaller)
/// value replaces the maximum (minimum) and its index.
inline void AggiornaEstremi(double valore, int indice, double& max, int& iMax, double& min, int& iMin) {
    if (valore > max) {
        max = valore;
        iMax = indice;
    }
    if (valore < min) {
        min = valore;
        iMin = indice;
    }
}

/// Sizes every per-combination array to last + 1 elements and clears elements
/// first..last: vertex positions up to NVerticiSez1 + NVerticiSez2 and bar
/// positions up to NArmatureA + NArmatureB only. With first = 0 the gross and
/// homogenised properties are cleared too. Storage is taken here once per run,
/// so the combination loop allocates nothing.
void DimensionaRisultatiSLE(RisultatiTensioniSLE& r, const DatiVerifica& v, int primo, int ultimo);

}  // namespace dorvan
