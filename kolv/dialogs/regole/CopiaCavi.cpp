/*
 * Moves tendons between the project and a flat list of rows, and edits that list. The list has no
 * gaps: a block's rows start after those of the blocks before it, so Scostamento, Totale and the
 * counts in Blocchi must always agree with the rows. CaricaCopiaCavi sets this up, InserisciCavo
 * and CancellaCavo shift the rows and adjust the count together, and SalvaCopiaCavi walks the same
 * order back. Paths with their stretches can also be carried from row to row through a separate
 * clipboard, which CopiaTracciati fills and IncollaTracciati reads.
 */
#include "kolv/dialogs/regole/CopiaCavi.h"

#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"

namespace kolv {

// With 3, 2 and 4 tendons in the first blocks, block 3 starts after 5 rows, so its row 1 is row 6
// of the list. Row 0 is not used.
int CopiaCavi::Scostamento(int b) const {
    if (Insieme != InsiemeCaviA) return 0;
    int n = 0;
    for (int k = 1; k < b && k <= MaxPref; ++k) n += Blocchi[static_cast<std::size_t>(k)];
    return n;
}

int CopiaCavi::Totale() const {
    // Asking for the offset of the block after the last one adds up all the blocks.
    return Insieme == InsiemeCaviA ? Scostamento(MaxPref + 1) : Blocchi[1];
}

void CaricaCopiaCavi(const ProgettoKOLV& p, int insieme, CopiaCavi& c) {
    // Starting from a fresh copy clears rows and counts left by an earlier load, which may have
    // been of the other set.
    c = CopiaCavi{};
    c.Insieme = insieme;
    if (insieme == InsiemeCaviA) {
        int w = 0;
        for (int b = 1; b <= std::clamp(p.NPref, 0, MaxPref); ++b) {
            const auto B = static_cast<std::size_t>(b);
            const int n = std::clamp(p.NCaviA[B], 0, MaxCaviA);
            c.Blocchi[B] = n;
            for (int k = 1; k <= n; ++k) {
                const auto K = static_cast<std::size_t>(k);
                RigaCavo& r = c.Righe[static_cast<std::size_t>(++w)];
                r.Cavo = p.CavoA[B][K];
                r.Etichetta = p.EtichetteCaviA[B][K];
                // Set A keeps the path inside the tendon and set B in an array of its own; the row
                // holds it apart for both.
                r.Tracciato = p.CavoA[B][K].Path;
                r.Tratti = p.GenerazioneCavoA[B][K];
            }
        }
        return;
    }
    const int n = std::clamp(p.NCaviB, 0, MaxCaviB);
    c.Blocchi[1] = n;
    for (int i = 1; i <= n; ++i) {
        const auto I = static_cast<std::size_t>(i);
        RigaCavo& r = c.Righe[I];
        r.Cavo = p.CavoB[I];
        r.Etichetta = p.EtichetteCaviB[I];
        r.Tracciato = p.TracciatoCavoB[I];
        r.Tratti = p.GenerazioneCavoB[I];
    }
}

void SalvaCopiaCavi(const CopiaCavi& c, ProgettoKOLV& p) {
    if (c.Insieme == InsiemeCaviA) {
        // Runs on across the beams, as in loading, so the rows meet the same beams only if NPref
        // has not changed in between.
        int w = 0;
        for (int b = 1; b <= std::clamp(p.NPref, 0, MaxPref); ++b) {
            const auto B = static_cast<std::size_t>(b);
            p.NCaviA[B] = c.Blocchi[B];
            for (int k = 1; k <= c.Blocchi[B]; ++k) {
                const auto K = static_cast<std::size_t>(k);
                const RigaCavo& r = c.Righe[static_cast<std::size_t>(++w)];
                // Assigns only the CavoPosteso part of the project's tendon; its path is set
                // separately from the row.
                static_cast<CavoPosteso&>(p.CavoA[B][K]) = r.Cavo;
                p.CavoA[B][K].Path = r.Tracciato;
                p.EtichetteCaviA[B][K] = r.Etichetta;
                p.GenerazioneCavoA[B][K] = r.Tratti;
            }
        }
        return;
    }
    p.NCaviB = c.Blocchi[1];
    for (int i = 1; i <= c.Blocchi[1]; ++i) {
        const auto I = static_cast<std::size_t>(i);
        const RigaCavo& r = c.Righe[I];
        p.CavoB[I] = r.Cavo;
        p.EtichetteCaviB[I] = r.Etichetta;
        p.TracciatoCavoB[I] = r.Tracciato;
        p.GenerazioneCavoB[I] = r.Tratti;
    }
}

RigaCavo CavoNuovo(const ImpostazioniKOLV& k) {
    // Has to run before the factors are used, as both friction values below depend on them.
    suite::ImpostaUnitaCorrenti();
    const auto& f = suite::Impostazioni().FattoriUnita;
    RigaCavo r;
    // Index 2 exists only with more than two elements; a shorter catalogue gives an empty name
    // and, below, a zero area.
    r.Cavo.StrandType = k.NomeTipoTrefolo.size() > 2 ? k.NomeTipoTrefolo[2] : std::string();
    r.Cavo.Area = k.AreaTipoTrefolo.size() > 2 ? k.AreaTipoTrefolo[2] : 0.0;
    r.Cavo.Material = 1;
    r.Cavo.JackingEnd = 1;
    // An angle factor of 57.3 (degrees) gives 0.3 / 57.3 = 0.00524 per degree. The wobble has the
    // angle above the line and so is multiplied by that factor, then divided by the length factor.
    r.Cavo.Friction = 0.3 / f[suite::Angolo];
    r.Cavo.Wobble = 0.0001 * f[suite::Angolo] / f[suite::Lunghezza];
    r.Cavo.DistributedForces = 1;
    r.Etichetta.EtichettaMostrata = {true, true, true};
    return r;
}

bool InserisciCavo(CopiaCavi& c, int b, int a, const RigaCavo& nuovo) {
    const auto B = static_cast<std::size_t>(b);
    // All checks come before the first change, so a refusal leaves rows and counts as they were.
    if (c.Blocchi[B] >= c.Massimo() || a < 1 || a > c.Blocchi[B] + 1) return false;
    const int w = c.Scostamento(b) + a;
    const int ultima = c.Totale();
    if (ultima >= MaxRigheCopiaCavi) return false;
    // Runs from the end so that no row is overwritten before it has moved. With blocks of 3 and 2,
    // inserting at row 2 of block 1 moves rows 5..2 to 6..3, including those of block 2.
    for (int i = ultima; i >= w; --i) c.Righe[static_cast<std::size_t>(i) + 1] = c.Righe[static_cast<std::size_t>(i)];
    c.Righe[static_cast<std::size_t>(w)] = nuovo;
    ++c.Blocchi[B];
    return true;
}

bool CancellaCavo(CopiaCavi& c, int b, int a) {
    const auto B = static_cast<std::size_t>(b);
    if (a < 1 || a > c.Blocchi[B]) return false;
    const int w = c.Scostamento(b) + a;
    const int ultima = c.Totale();
    for (int i = w; i < ultima; ++i) c.Righe[static_cast<std::size_t>(i)] = c.Righe[static_cast<std::size_t>(i) + 1];
    // After the shift the last row is still there twice; it is reset so that nothing stays beyond
    // the total.
    c.Righe[static_cast<std::size_t>(ultima)] = RigaCavo{};
    --c.Blocchi[B];
    return true;
}

void CopiaTracciati(const CopiaCavi& c, int b, int da, int a, AppuntiTracciati& appunti) {
    // Cleared first, so a range without tendons leaves an empty clipboard.
    appunti.Voci.clear();
    const int n = c.Blocchi[static_cast<std::size_t>(std::clamp(b, 1, MaxPref))];
    for (int r = std::max(da, 1); r <= std::min(a, n) && static_cast<int>(appunti.Voci.size()) < AppuntiTracciati::Massimo; ++r) {
        const RigaCavo& w = c.Righe[static_cast<std::size_t>(c.Scostamento(b) + r)];
        appunti.Voci.push_back({w.Tracciato, w.Tratti});
    }
}

int IncollaTracciati(CopiaCavi& c, int b, int colonna, int riga, std::string_view testo, int colonnaTracciato,
                     const AppuntiTracciati& appunti) {
    const int n = c.Blocchi[static_cast<std::size_t>(std::clamp(b, 1, MaxPref))];
    int cambiati = 0;
    int k = 0;
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        const bool ultima = fine == std::string_view::npos;
        if (ultima) fine = testo.size();
        std::string_view linea = testo.substr(inizio, fine - inizio);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        // The text's closing line end opens no further line.
        if (ultima && linea.empty() && k > 0) break;
        // Two tabs make three cells: pasted at column 3, the line covers columns 3 to 5.
        const int celle = 1 + static_cast<int>(std::count(linea.begin(), linea.end(), '\t'));
        const int r = riga + k;
        if (colonnaTracciato >= colonna && colonnaTracciato < colonna + celle && r >= 1 && r <= n &&
            k < static_cast<int>(appunti.Voci.size())) {
            RigaCavo& w = c.Riga(b, r);
            w.Tracciato = appunti.Voci[static_cast<std::size_t>(k)].Tracciato;
            w.Tratti = appunti.Voci[static_cast<std::size_t>(k)].Tratti;
            ++cambiati;
        }
        // Counts lines that assigned nothing too, so line k stays paired with clipboard entry k
        // even when the paste starts above the first row.
        ++k;
        if (ultima) break;
        inizio = fine + 1;
    }
    return cambiati;
}

}  // namespace kolv
