#include "kolv/drawings/ComandiEdit.h"

#include <algorithm>

#include "kolv/results/GeometriaTrave.h"

namespace kolv {

namespace {

// Moves entries k+1..n of a 1-based table down by one and clears entry n.
template <class Tabella>
void TogliVoce(Tabella& t, int k, int n) {
    for (int i = k; i < n; ++i) t[i] = t[i + 1];
    t[n] = {};
}

}  // namespace

bool CancellaSelezione(ProgettoKOLV& p, const OggettiSelezionati& selezione, int strumento) {
    std::vector<OggettoSelezionato> ordinati = selezione.Oggetti;
    std::stable_sort(ordinati.begin(), ordinati.end(),
                     [](const OggettoSelezionato& a, const OggettoSelezionato& b) { return a.Indice < b.Indice; });
    for (auto o = ordinati.rbegin(); o != ordinati.rend(); ++o) {
        if (strumento == 2 || strumento == 3) {
            const int k = o->Indice, n = std::min(p.NCaviB, MaxCaviB);
            if (o->Tipo != 2 || k < 1 || k > n) continue;
            TogliVoce(p.CavoB, k, n);
            TogliVoce(p.TracciatoCavoB, k, n);
            TogliVoce(p.GenerazioneCavoB, k, n);
            TogliVoce(p.EtichetteCaviB, k, n);
            TogliVoce(p.OpzioniVistaInput.Cavipostesi2, k, n);
            TogliVoce(p.OpzioniVistaInput.Cavipostesi3, k, n);
            p.NCaviB = n - 1;
        } else if ((strumento == 4 || strumento == 5) && o->Tipo == 4) {
            int b = 0, k = 0;
            DecodificaIndiceBarra(o->Indice, b, k);
            if (b < 1 || b > std::min(p.NPref, MaxPref)) continue;
            const int n = std::min(p.NBarreLongPref[b], MaxBarreLong);
            if (k < 1 || k > n) continue;
            TogliVoce(p.BarraLongPref[b], k, n);
            TogliVoce(p.EtichetteBarrePref[b], k, n);
            p.NBarreLongPref[b] = n - 1;
        } else if ((strumento == 4 || strumento == 5) && o->Tipo == 5) {
            const int k = o->Indice, n = std::min(p.NBarreLongGetto, MaxBarreLong);
            if (k < 1 || k > n) continue;
            TogliVoce(p.BarraLongGetto, k, n);
            TogliVoce(p.EtichetteBarreGetto, k, n);
            p.NBarreLongGetto = n - 1;
        }
    }
    return selezione.N() > 0;
}

void ResetDisposizioneTrefoli(ProgettoKOLV& p, int b) {
    if (b < 1 || b > MaxPref) return;
    const MascheraTrefoli& maschera = p.MascheraTrefoliPref[b];
    LivelliTrefoliTrave& livelli = p.LivelliTrefoli[b];
    const int gruppi = std::clamp(p.NGruppiTrefoli[b], 0, MaxGruppiTrefoli);
    for (int i = 1; i <= std::clamp(maschera.NLivelliMaschera, 0, MaxLivelliMaschera); ++i) {
        const int n = std::clamp(maschera.NForiLivello[i], 0, MaxForiLivello);
        auto& fori = livelli.Occupazione[i];
        for (int h = 1; h <= n; ++h) fori[h] = 0;
        const std::vector<int> ordine = OrdineSimmetrico(n);
        for (int g = 1; g <= gruppi; ++g) {
            int c = livelli.Gruppi[g][i].Strands;
            if (c <= 0) continue;
            const int mezzo = n / 2 + 1;
            if (c == 1 && n % 2 == 1 && fori[mezzo] == 0) {
                fori[mezzo] = g;
                continue;
            }
            for (int j = 1; j <= n && c > 0; ++j) {
                const int h = ordine[static_cast<std::size_t>(j)];
                if (fori[h] != 0) continue;
                fori[h] = g;
                --c;
            }
        }
    }
}

void ResetEtichetteVista(ProgettoKOLV& p, int v) {
    if (v != 1 && v != 2) return;
    const auto reset = [v](EtichettaElemento& e) {
        e.EtichettaMostrata[v] = true;
        e.SpostamentoEtichetta[v] = {};
        e.ContenutoEtichetta.fill(true);
    };
    for (int b = 1; b <= std::clamp(p.NPref, 0, MaxPref); ++b)
        for (int g = 1; g <= std::clamp(p.NBarreLongPref[b], 0, MaxBarreLong); ++g) reset(p.EtichetteBarrePref[b][g]);
    for (int g = 1; g <= std::clamp(p.NBarreLongGetto, 0, MaxBarreLong); ++g) reset(p.EtichetteBarreGetto[g]);
    if (v == 1) return;
    p.OpzioniVistaInput.Etichettecavidiprecompressione2 = true;
    p.OpzioniVistaInput.Etichettearmaturalentalongitudinale2 = true;
    for (int b = 1; b <= std::clamp(p.NPref, 0, MaxPref); ++b)
        for (int g = 1; g <= std::clamp(p.NGruppiTrefoli[b], 0, MaxGruppiTrefoli); ++g) reset(p.EtichetteTrefoli[b][g]);
    for (int k = 1; k <= std::clamp(p.NCaviB, 0, MaxCaviB); ++k) reset(p.EtichetteCaviB[k]);
}

void ResetEtichetteTelaio(TdatiGOLP& t) {
    const auto reset = [](auto& mostrata, auto& dx, auto& dy, int n, int massimo) {
        for (int i = 1; i <= std::min(n, massimo); ++i) {
            mostrata[i] = true;
            dx[i] = 0;
            dy[i] = 0;
        }
    };
    reset(t.EtichettaAsta, t.DxEtichettaAsta, t.DyEtichettaAsta, t.NAste, MaxAsteTelaio);
    reset(t.EtichettaCaricoDistribuito, t.DxEtichettaCaricoDistribuito, t.DyEtichettaCaricoDistribuito,
          t.NCarichiDistribuiti, MaxCarichiDistribuitiTelaio);
    reset(t.EtichettaCaricoParziale, t.DxEtichettaCaricoParziale, t.DyEtichettaCaricoParziale, t.NCarichiParziali,
          MaxCarichiParzialiTelaio);
    reset(t.EtichettaCaricoNodale, t.DxEtichettaCaricoNodale, t.DyEtichettaCaricoNodale, t.NCarichiNodali,
          MaxCarichiNodaliTelaio);
    reset(t.EtichettaCaricoConcentrato, t.DxEtichettaCaricoConcentrato, t.DyEtichettaCaricoConcentrato,
          t.NCarichiConcentrati, MaxCarichiParzialiTelaio);
    reset(t.EtichettaCoppia, t.DxEtichettaCoppia, t.DyEtichettaCoppia, t.NCoppie, MaxCarichiParzialiTelaio);
}

}  // namespace kolv
