/*
 * Applies the delete, move, duplicate and reset commands of the input views directly to the
 * project's 1-based tables. Deleting and moving check each selected object's kind and index
 * against the tool and the current counts, skip it when they do not fit, and otherwise edit the
 * tables that share that index. The strand reset rebuilds a beam's hole occupation from the strand
 * counts of its groups, and the label resets restore visibility and position. Counts read from the
 * project are limited to the table sizes before they bound a loop or an index.
 */
#include "kolv/views/ComandiEdit.h"

#include "kolv/views/PickingInput.h"

#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "kolv/geometry/GeometriaTrave.h"

namespace kolv {

namespace {

// Moves entries k+1..n of a 1-based table down by one and clears entry n.
template <class Tabella>
void TogliVoce(Tabella& t, int k, int n) {
    // With n = 4 and k = 2, entry 2 takes entry 3, entry 3 takes entry 4 and entry 4 is emptied;
    // with k = n only the clearing remains. The caller lowers the count itself and must pass an n
    // that lies inside the table.
    for (int i = k; i < n; ++i) t[i] = t[i + 1];
    t[n] = {};
}

}  // namespace

bool CancellaSelezione(ProgettoKOLV& p, const OggettiSelezionati& selezione, int strumento) {
    // A sorted copy is walked backwards because a removal shifts only the entries above it, so the
    // indices still to be handled stay valid. Going upwards, removing 2 and then 5 would take what
    // had been number 6.
    std::vector<OggettoSelezionato> ordinati = selezione.Oggetti;
    std::stable_sort(ordinati.begin(), ordinati.end(),
                     [](const OggettoSelezionato& a, const OggettoSelezionato& b) { return a.Indice < b.Indice; });
    for (auto o = ordinati.rbegin(); o != ordinati.rend(); ++o) {
        if (strumento == 2 || strumento == 3) {
            // The count is read again for each object, since the previous removal has lowered it.
            const int k = o->Indice, n = std::min(p.NCaviB, MaxCaviB);
            if (o->Tipo != 2 || k < 1 || k > n) continue;
            // Six tables share the tendon number and must close up together; leaving one out would
            // give a tendon its neighbour's path, label or view option.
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
    // This is true even when every object was skipped above, so it does not tell whether the
    // project changed.
    return selezione.N() > 0;
}

bool ApplicaSpostamento(ProgettoKOLV& p, const OggettiSelezionati& selezione, int strumento, double d1, double d2) {
    // A three-digit code is a two-digit one with a digit appended: 221 gives 22, a longitudinal
    // move, and 331 gives 33, a cross-section duplicate. The tens digit then selects the view and
    // a units digit of 3 means duplicate.
    const int codice = strumento > 100 ? strumento / 10 : strumento;
    const int vista = codice / 10 % 2 == 0 ? 1 : 2;  // 2x, 4x, 6x longitudinal; 3x, 5x cross-section
    const bool duplica = codice % 10 == 3;
    // The path and stretches of a tendon shifted as the move of the view shifts them.
    const auto spostaTracciato = [&](TracciatoCavo& t, GenerazioneCavo& gen) {
        for (int j = 1; j <= std::clamp(t.N, 0, MaxPuntiTracciato); ++j) {
            Point3& q = t.Points[j];
            (vista == 1 ? q.X : q.Y) += d1;
            q.Z += d2;
        }
        // The stretches are described in abscissa and height, so only the longitudinal view goes
        // on to edit them.
        if (vista != 1) return;
        for (int m = 1; m <= std::clamp(gen.N, 0, MaxTrattiGenerazione); ++m) {
            auto& v = gen.Tratti[m].Values;
            v[1] += d1, v[4] += d1;
            v[2] += d2, v[5] += d2, v[7] += d2;
        }
    };
    const auto spostaBarra = [&](BarraLongitudinale& b) {
        if (vista == 1) {
            b.StartDistance += d1;
            b.EndDistance += d1;
        } else {
            b.Y += d1;
        }
        b.Z += d2;
    };
    // No sorting is needed here, unlike in the deletion: duplicates are appended, so the indices
    // of the selected objects never shift.
    for (const OggettoSelezionato& o : selezione.Oggetti) {
        if (codice == 22 || codice == 32 || codice == 23 || codice == 33) {
            const int k = o.Indice;
            if (o.Tipo != 2 || k < 1 || k > std::min(p.NCaviB, MaxCaviB)) continue;
            if (!duplica) {
                spostaTracciato(p.TracciatoCavoB[k], p.GenerazioneCavoB[k]);
                continue;
            }
            if (p.NCaviB >= MaxCaviB) {
                suite::Bip();
                continue;
            }
            // The whole tendon is copied first and only the copy is then shifted, so the original
            // stays in place. The description is rewritten with the new number, and the label
            // starts from its defaults instead of inheriting the original's offset.
            const int n = ++p.NCaviB;
            p.CavoB[n] = p.CavoB[k];
            p.CavoB[n].Description = suite::TestoNumerato("0141cavo") + " " + std::to_string(n);
            p.TracciatoCavoB[n] = p.TracciatoCavoB[k];
            p.GenerazioneCavoB[n] = p.GenerazioneCavoB[k];
            p.EtichetteCaviB[n] = EtichettaElemento{};
            spostaTracciato(p.TracciatoCavoB[n], p.GenerazioneCavoB[n]);
        } else if (codice == 62) {
            int k = 0, j = 0;
            DecodificaPuntoCavo(o.Indice, k, j);
            if (o.Tipo != 3 || k < 1 || k > std::min(p.NCaviB, MaxCaviB) || j < 1 ||
                j > std::min(p.TracciatoCavoB[k].N, MaxPuntiTracciato))
                continue;
            // Only this one point moves; its neighbours and the generating stretches keep their
            // values.
            p.TracciatoCavoB[k].Points[j].X += d1;
            p.TracciatoCavoB[k].Points[j].Z += d2;
        } else if (codice == 42 || codice == 52 || codice == 43 || codice == 53) {
            // b = 0 stands for the slab, whose index is used as it is. A precast index is decoded
            // into beam and group, and a decoded b below 1 is rejected, so it cannot be mistaken
            // for the slab.
            int b = 0, g = o.Indice;
            if (o.Tipo == 4) {
                DecodificaIndiceBarra(o.Indice, b, g);
                if (b < 1 || b > std::min(p.NPref, MaxPref)) continue;
            } else if (o.Tipo != 5) {
                continue;
            }
            // These are references into the project, so one path serves beams and slab, and
            // raising n below raises the stored count.
            int& n = b > 0 ? p.NBarreLongPref[b] : p.NBarreLongGetto;
            auto& barre = b > 0 ? p.BarraLongPref[b] : p.BarraLongGetto;
            auto& etichette = b > 0 ? p.EtichetteBarrePref[b] : p.EtichetteBarreGetto;
            if (g < 1 || g > std::min(n, MaxBarreLong)) continue;
            if (!duplica) {
                spostaBarra(barre[g]);
                continue;
            }
            if (n >= MaxBarreLong) {
                suite::Bip();
                continue;
            }
            ++n;
            barre[n] = barre[g];
            etichette[n] = EtichettaElemento{};
            spostaBarra(barre[n]);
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
        // The level must be emptied first, because the groups below only take holes that hold 0.
        for (int h = 1; h <= n; ++h) fori[h] = 0;
        const std::vector<int> ordine = OrdineSimmetrico(n);
        // Lower group numbers choose first, so they get the holes nearest the middle.
        for (int g = 1; g <= gruppi; ++g) {
            int c = livelli.Gruppi[g][i].Strands;
            if (c <= 0) continue;
            const int mezzo = n / 2 + 1;
            // With 7 holes the middle one is 4. With an even count there is no middle hole, and a
            // single strand follows the symmetric order like any other.
            if (c == 1 && n % 2 == 1 && fori[mezzo] == 0) {
                fori[mezzo] = g;
                continue;
            }
            // The order is read from entry 1. If the free holes run out, the remaining strands of
            // the group get none, and its stored strand count is not altered.
            for (int j = 1; j <= n && c > 0; ++j) {
                const int h = ordine[static_cast<std::size_t>(j)];
                if (fori[h] != 0) continue;
                // The number is stored positive. The section composition treats only negative
                // occupants as sheathed, so after this reset no strand of these levels shows as
                // sheathed.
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
        // The content lines are not kept per view, so resetting one view brings them back in the
        // other as well.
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
    // Each kind of label has three parallel tables, one for visibility and two for the offsets; a
    // count of 0 or less leaves them untouched.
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
