#include "kolv/dialogs/regole/ForiTrefoli.h"

#include <algorithm>
#include <cmath>

#include "foundation/Geometria.h"
#include "foundation/Unita.h"
#include "sections/ZurivovStato.h"

namespace kolv {

void PreparaEditoreArchivio(const SezioneArchivioRif& rif, sections::SectionEditorState& s) {
    sections::ActiveSection& a = s.SezioneAttiva;
    a.TipoSezione = rif.Tipo;
    a.NomeSezione = rif.Nome;
    for (std::size_t r = 1; r <= 12; ++r) a.ParametriSezione[r] = rif.Parametri[r];
    s.ChiamanteZurivov = 1;
}

std::array<double, 10> ParametriDaArchivio(const sections::TdatiKOLV& d) {
    // Only the ten data: the template itself is not looked at here.
    sections::TdatiKOLV dati;
    dati.DatiMaschera = d.DatiMaschera;
    // Right after a change of units the factors hold new/old ratios.
    suite::ImpostaUnitaCorrenti();
    ConvertiMascheraTrefoli(dati);
    std::array<double, 10> valori{};
    for (std::size_t i = 0; i < 10; ++i) valori[i] = dati.DatiMaschera[i + 1];
    return valori;
}

int TrattoGenerazioneFori(int nTratti) {
    return static_cast<int>(std::nearbyint(static_cast<double>(nTratti) / 2.0)) + 1;
}

std::vector<double> PorzioniLivello(const std::vector<PointYZ>& c, double z) {
    std::vector<double> v;
    const int nv = static_cast<int>(c.size());
    if (nv == 0) return v;
    auto prima = [nv](int i) { return i == 0 ? nv - 1 : i - 1; };
    bool sopra = c[static_cast<std::size_t>(nv - 1)].Z > z;
    for (int i = 0; i < nv; ++i) {
        const int p = prima(i);
        const double z1 = c[static_cast<std::size_t>(i)].Z, z0 = c[static_cast<std::size_t>(p)].Z;
        const double y1 = c[static_cast<std::size_t>(i)].Y, y0 = c[static_cast<std::size_t>(p)].Y;
        if ((z1 - z) * (z0 - z) < 0) {
            v.push_back(y0 + (z - z0) / (z1 - z0) * (y1 - y0));
            sopra = !sopra;
        } else if (z0 == z && z1 == z) {
            v.push_back(sopra ? std::min(y0, y1) : std::max(y0, y1));
        } else if (z0 == z && ((z1 > z && !sopra) || (z1 < z && sopra))) {
            if (c[static_cast<std::size_t>(prima(p))].Z != z) v.push_back(y0);
            sopra = !sopra;
        }
    }
    std::sort(v.begin(), v.end());
    // An open or self-touching outline can leave a value without its pair:
    // it bounds no portion.
    if (v.size() % 2 == 1) v.pop_back();
    for (int m = static_cast<int>(v.size()) / 2 - 1; m >= 1; --m) {
        // 1-based values 2m and 2m + 1: one portion ends where the next starts.
        if (v[static_cast<std::size_t>(2 * m - 1)] == v[static_cast<std::size_t>(2 * m)])
            v.erase(v.begin() + 2 * m - 1, v.begin() + 2 * m + 1);
    }
    return v;
}

std::vector<double> OrdinateFori(const std::vector<double>& porzioni, int nFori, double passo) {
    std::vector<double> y;
    const int c = static_cast<int>(porzioni.size());
    if (c < 2 || nFori <= 0) return y;
    const int q = 2 * nFori / c;
    for (int p = 0; p < c / 2; ++p) {
        const double medio = (porzioni[static_cast<std::size_t>(2 * p)] + porzioni[static_cast<std::size_t>(2 * p + 1)]) / 2;
        for (int j = 1; j <= q; ++j) y.push_back(medio + passo * (j - q / 2.0 - 0.5));
    }
    return y;
}

std::vector<PointYZ> ContornoGenerazioneFori(const ProgettoKOLV& p, int b) {
    std::vector<PointYZ> contorno;
    const auto B = static_cast<std::size_t>(b);
    const int s = std::clamp(TrattoGenerazioneFori(p.NTrattiPref[B]), 1, MaxTratti);
    const int nv = std::clamp(p.NVerticiPref[B], 0, MaxVertici);
    // The levels are heights in the section axes, as the vertices are; the
    // origin of the beam's local axes places both in the model, so it is left
    // out of the outline.
    for (int v = 1; v <= nv; ++v) contorno.push_back(p.VerticiPref[B][static_cast<std::size_t>(s)][static_cast<std::size_t>(v)]);
    return contorno;
}

}  // namespace kolv
