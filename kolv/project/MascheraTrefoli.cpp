#include "kolv/project/MascheraTrefoli.h"

#include <algorithm>

#include "foundation/Initiera.h"
#include "sections/ZurivovDatiSezione.h"

namespace kolv {

namespace {

double FattoreLunghezza() { return suite::Impostazioni().FattoriUnita[suite::Lunghezza]; }

// Areas x L², web thickness, wall thickness and perimeter x L, webs unchanged.
template <class Dati>
void ScalaDatiMaschera(Dati& d, double L) {
    for (int base : {0, 5}) {
        d[base + 1] *= L * L;
        d[base + 2] *= L;
        d[base + 4] *= L;
        d[base + 5] *= L;
    }
}

}  // namespace

void ConvertiMascheraTrefoli(sections::TdatiKOLV& d) {
    const double L = FattoreLunghezza();
    ScalaDatiMaschera(d.DatiMaschera, L);
    const int livelli = std::min({d.NLivelliMaschera, static_cast<int>(d.YLivello.size()) - 1,
                                  static_cast<int>(d.NForiLivello.size()) - 1, static_cast<int>(d.XForo.size()) - 1});
    for (int k = 1; k <= livelli; ++k) {
        d.YLivello[k] *= L;
        const int fori = std::min(d.NForiLivello[k], static_cast<int>(d.XForo[k].size()) - 1);
        for (int h = 1; h <= fori; ++h) d.XForo[k][h] *= L;
    }
}

void ConvertiMascheraTrefoli(MascheraTrefoli& m) {
    const double L = FattoreLunghezza();
    ScalaDatiMaschera(m.DatiMaschera, L);
    const int livelli = std::clamp(m.NLivelliMaschera, 0, MaxLivelliMaschera);
    for (int k = 1; k <= livelli; ++k) {
        m.YLivello[k] *= L;
        const int fori = std::clamp(m.NForiLivello[k], 0, MaxForiLivello);
        for (int h = 1; h <= fori; ++h) m.XForo[k][h] *= L;
    }
}

void CopiaMascheraTrefoli(MascheraTrefoli& destinazione, const MascheraTrefoli& sorgente) {
    const MascheraTrefoli copia = sorgente;  // the two may be one record
    for (int i = 1; i <= 10; ++i) destinazione.DatiMaschera[i] = copia.DatiMaschera[i];
    destinazione.NLivelliMaschera = copia.NLivelliMaschera;
    const int livelli = std::clamp(copia.NLivelliMaschera, 0, MaxLivelliMaschera);
    for (int k = 1; k <= livelli; ++k) {
        destinazione.NForiLivello[k] = copia.NForiLivello[k];
        destinazione.YLivello[k] = copia.YLivello[k];
        const int fori = std::clamp(copia.NForiLivello[k], 0, MaxForiLivello);
        for (int h = 1; h <= fori; ++h) destinazione.XForo[k][h] = copia.XForo[k][h];
    }
    destinazione.ChiusuraMaschera = copia.ChiusuraMaschera;
}

}  // namespace kolv
