#include "kolv/project/MascheraTrefoli.h"

#include <algorithm>

#include "foundation/Initiera.h"

namespace kolv {

void ConvertiMascheraTrefoli(MascheraTrefoli& m) {
    const auto& f = suite::Impostazioni().FattoriUnita;
    const double L = f[suite::Lunghezza];
    for (int base : {0, 5}) {
        m.DatiMaschera[base + 1] *= L * L;  // torsional area
        m.DatiMaschera[base + 2] *= L;
        m.DatiMaschera[base + 4] *= L;
        m.DatiMaschera[base + 5] *= L;
    }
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
