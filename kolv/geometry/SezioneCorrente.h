// The record of one cross-section of the beam at an abscissa and instant: its
// concrete outline, bars, strands and tendons. The input view, the exports,
// the calculation and the reports each fill an instance of their own, so no
// caller changes another's section. Lists are 1-based (entry 0 unused) and
// sized to what the section holds.
#pragma once

#include "kolv/project/ImpostazioniKOLV.h"

#include <vector>

namespace kolv {

/// Stores v at entry i of a 1-based list, growing it when needed.
template <class T, class V>
void PoniInLista(std::vector<T>& a, int i, V v) {
    if (static_cast<int>(a.size()) <= i) a.resize(static_cast<std::size_t>(i) + 1, T{});
    a[static_cast<std::size_t>(i)] = static_cast<T>(v);
}

struct SezioneCorrente {
    // Concrete outline: the precast-beam ring (vertices 1..FineContornoTrave - 1,
    // with duct holes chained onto it), then the cast ring (FineContornoTrave +
    // 1..NVerticiSezione); FineContornoTrave = NVerticiSezione + 1 without a
    // cast ring. Global Y across the section, Z upwards.
    int NVerticiSezione = 0;
    std::vector<double> YSezione{0.0}, ZSezione{0.0};
    int FineContornoTrave = 1;

    // Where the abscissa falls (0 for none).
    int TraveCorrente = 0, GettoCorrente = 0;
    int SegmentoTrave1 = 0, SegmentoTrave2 = 0, SegmentoGetto1 = 0, SegmentoGetto2 = 0;
    double PesoTrave = 0, PesoGetto = 0;
    /// Lowest and highest Z of the beam ring and of the cast ring.
    double ZMinSezione1 = 0, ZMaxSezione1 = 0, ZMinSezione2 = 0, ZMaxSezione2 = 0;

    /// Shear and torsion values: web width, area within the torsion wall's
    /// centre line, its perimeter, the effective wall thickness.
    double bw = 0, Ak = 0, uk = 0, teff = 0;

    // Bar entries: a group of equal bars each, with its total area. RifBarra:
    // i bar group i of the precast beam, -i group i of the cast part,
    // NBarreLongPref + 1 the bottom bars at the supports.
    int NBarreSezione = 0;
    std::vector<double> YBarraSezione{0.0}, ZBarraSezione{0.0}, AreaBarraSezione{0.0};
    std::vector<int> RifBarraSezione{0};
    double ZMinBarre = 0, ZMaxBarre = 0;  ///< lowest and highest bar entry (0 with none)

    // Strands by level of the calculation: one entry per strand group and
    // template level (or deviated group), with the area of its bonded strands.
    int NLivelliTrefoliSezione = 0;
    std::vector<double> ZLivelloTrefoli{0.0}, AreaLivelloTrefoli{0.0};
    std::vector<int> GruppoLivelloTrefoli{0};

    // Single strands of the composition, with their sheathed state here.
    int NTrefoliSezione = 0;
    std::vector<double> YTrefolo{0.0}, ZTrefolo{0.0}, AreaTrefolo{0.0};
    std::vector<char> TrefoloInguainato{0};
    std::vector<int> GruppoTrefolo{0};
    std::vector<TipoTrefolo> SagomaTrefolo{TipoTrefolo{}};

    /// [1..100] whether each user dimension line of the cross-section view
    /// applies at this section.
    std::vector<char> QuotaVisibile{0};

    // Post-tensioned tendons: CodiceCavo +i for tendon i of set B; for tendon i
    // of precast beam b (set A) -i from the calculation, -(i + 10 (b - 1)) from
    // the composition of the view.
    int NCaviSezione = 0;
    std::vector<int> CodiceCavo{0}, NTrefoliCavo{0};
    std::vector<double> YCavo{0.0}, ZCavo{0.0}, AreaTrefoloCavo{0.0}, DiametroGuaina{0.0};
    std::vector<TipoTrefolo> SagomaCavo{TipoTrefolo{}};

    /// Steel area of tendon entry k.
    double AreaCavo(int k) const { return NTrefoliCavo[k] * AreaTrefoloCavo[k]; }

    /// Appends a bar entry; returns its index.
    int AggiungiBarra(double y, double z, double area, int rif) {
        const int k = ++NBarreSezione;
        PoniInLista(YBarraSezione, k, y);
        PoniInLista(ZBarraSezione, k, z);
        PoniInLista(AreaBarraSezione, k, area);
        PoniInLista(RifBarraSezione, k, rif);
        return k;
    }
    /// Appends a tendon entry of `strands` strands of area `area`; returns its index.
    int AggiungiCavo(int codice, double y, double z, int strands, double area, double guaina) {
        const int k = ++NCaviSezione;
        PoniInLista(CodiceCavo, k, codice);
        PoniInLista(NTrefoliCavo, k, strands);
        PoniInLista(YCavo, k, y);
        PoniInLista(ZCavo, k, z);
        PoniInLista(AreaTrefoloCavo, k, area);
        PoniInLista(DiametroGuaina, k, guaina);
        PoniInLista(SagomaCavo, k, TipoTrefolo{});  // the drawing reads one per entry
        return k;
    }
};

}  // namespace kolv
