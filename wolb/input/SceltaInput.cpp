/*
 * Finds the labels or distributed loads that a click or a selection window hits on the slab input
 * drawing. Both searches go through PerOggetti, which walks the candidates of the current mode,
 * drops the hidden ones, builds each polygon and hands it to the caller's test and then to its
 * action. The click search stops at the first hit, while the window search goes on and toggles
 * each hit in the selection state. Label polygons come from the outlines stored by the painter and
 * load polygons are projected on demand, so both depend on the drawing data and projections passed
 * in. Polygons are 1-based throughout.
 */
#include "wolb/input/SceltaInput.h"

#include <algorithm>
#include <cmath>

#include "foundation/Geometria.h"

namespace wolb {
namespace {

/// The label kinds and, for each, its painter family and capacity.
struct GenereEtichetta {
    int tipo, famiglia, massimo;
};
// The order of the rows is the picking order: where labels overlap, a click takes the zone label
// before a load label, and a window selection returns its hits in the same sequence.
constexpr GenereEtichetta Generi[] = {{SelEtichetteZone, EtZone, MaxZone},
                                      {SelEtichetteCarichiZone, EtCarichiZone, 10},   // the painter keeps 10
                                      {SelEtichetteDistribuiti, EtCarichiDistribuiti, MaxCarichiDistribuiti},
                                      {SelEtichetteConcentrati, EtCarichiConcentrati, MaxCarichiConcentrati},
                                      {SelEtichetteLineari, EtCarichiLineari, MaxCarichiLineari}};

bool CondizioneVisibile(const ProgettoPiastra& p, int c) {
    // The range test comes first because c indexes the table; a load whose condition is 0 or
    // beyond MaxCondizioni counts as hidden.
    return c >= 1 && c <= MaxCondizioni && p.CondizioniVisibili[0][c];
}

/// Calls `prendi` for each object of the mode whose polygon `vale` accepts,
/// in picking order, until `prendi` returns false. Polygons with fewer than
/// `minimo` vertices are skipped.
template <typename Vale, typename Prendi>
void PerOggetti(const ProgettoPiastra& p, const DisegnoPiastra& piastra, const VisteWOLB& viste, InputMode modo,
                int minimo, Vale vale, Prendi prendi) {
    if (modo == InputMode::SelectLabels) {
        for (const GenereEtichetta& g : Generi)
            for (int i = 1; i <= g.massimo; ++i) {
                // The loop runs over the capacity of the kind, so this test also rejects indexes
                // past the number of objects in the project.
                if (!LabelCanBePicked(p, g.tipo, i)) continue;
                // The dereference relies on kind and index both coming from Generi, the same table
                // LabelOutline searches, so the result is not null here.
                const OneBasedPolygon poligono = OutlinePolygon(*LabelOutline(piastra.Sagome, g.tipo, i));
                if (poligono.n < minimo || !vale(poligono)) continue;
                // Returning leaves both loops, so no later kind is tried once the action has had
                // enough.
                if (!prendi(VoceSelezionata{g.tipo, i})) return;
            }
    } else if (modo == InputMode::SelectLoads && p.OpzioniVistaInput[6]) {
        for (int i = 1; i <= std::min(p.CarichiDistribuiti.Num, MaxCarichiDistribuiti); ++i) {
            // Checked before the footprint is built, so hidden loads are not projected.
            if (!CondizioneVisibile(p, p.CarichiDistribuiti.Voci[i].Condizione)) continue;
            const OneBasedPolygon poligono = LoadFootprintOnScreen(p, piastra, viste, i);
            if (poligono.n < minimo || !vale(poligono)) continue;
            if (!prendi(VoceSelezionata{SelCarichiDistribuiti, i})) return;
        }
    }
}

}  // namespace

// Indexes start at 1 and entry 0 is not handed out. The pointer refers into the project itself, so
// writing through it changes the stored label. Zone loads are accepted here up to MaxCarichiZone,
// beyond the 10 for which LabelOutline has an outline.
Etichetta* LabelOf(ProgettoPiastra& p, int tipo, int indice) {
    switch (tipo) {
    case SelEtichetteZone: return indice >= 1 && indice <= MaxZone ? &p.EtichetteZone[indice] : nullptr;
    case SelEtichetteDistribuiti:
        return indice >= 1 && indice <= MaxCarichiDistribuiti ? &p.EtichetteCarichiDistribuiti[indice] : nullptr;
    case SelEtichetteConcentrati:
        return indice >= 1 && indice <= MaxCarichiConcentrati ? &p.EtichetteCarichiConcentrati[indice] : nullptr;
    case SelEtichetteLineari: return indice >= 1 && indice <= MaxCarichiLineari ? &p.EtichetteCarichiLineari[indice] : nullptr;
    case SelEtichetteCarichiZone: return indice >= 1 && indice <= MaxCarichiZone ? &p.EtichetteCarichiZone[indice] : nullptr;
    default: return nullptr;
    }
}

const Sagoma* LabelOutline(const SagomeEtichette& sagome, int tipo, int indice) {
    // The row of the kind gives both the painter family, which selects the group of outlines, and
    // the highest index allowed.
    for (const GenereEtichetta& g : Generi)
        if (g.tipo == tipo && indice >= 1 && indice <= g.massimo) return &sagome.Etichette[g.famiglia][indice];
    return nullptr;
}

OneBasedPolygon OutlinePolygon(const Sagoma& s) {
    OneBasedPolygon poligono;
    // The clamp keeps a bad point count from reading outside X. A count of 0 gives an empty
    // polygon, which PerOggetti skips through its minimum.
    poligono.n = std::clamp(s.NumPunti, 0, static_cast<int>(s.X.size()));
    poligono.x.assign(poligono.n + 1, 0.0);
    poligono.y.assign(poligono.n + 1, 0.0);
    for (int k = 0; k < poligono.n; ++k) {
        // Shifts from 0-based to 1-based: 4 points fill entries 1 to 4 of vectors with 5 entries.
        poligono.x[k + 1] = s.X[k];
        poligono.y[k + 1] = s.Y[k];
    }
    return poligono;
}

// The index must be at least 1, as in PerOggetti's loops; only the upper end is tested here, and
// before the arrays are read.
bool LabelCanBePicked(const ProgettoPiastra& p, int tipo, int indice) {
    switch (tipo) {
    case SelEtichetteZone:
        // A zone without vertices counts as missing, even when its index is within NumZone. Zone
        // labels depend on view option 5, load labels on option 6.
        return p.OpzioniVistaInput[5] && indice <= p.NumZone && p.Zone[indice].NumVertici > 0 && p.EtichetteZone[indice].Visibile;
    case SelEtichetteCarichiZone:
        return p.OpzioniVistaInput[6] && indice <= p.CarichiZone.Num && p.EtichetteCarichiZone[indice].Visibile &&
               CondizioneVisibile(p, p.CarichiZone.Voci[indice].Condizione);
    case SelEtichetteDistribuiti:
        return p.OpzioniVistaInput[6] && indice <= p.CarichiDistribuiti.Num &&
               p.EtichetteCarichiDistribuiti[indice].Visibile &&
               CondizioneVisibile(p, p.CarichiDistribuiti.Voci[indice].Condizione);
    case SelEtichetteConcentrati:
        return p.OpzioniVistaInput[6] && indice <= p.CarichiConcentrati.Num &&
               p.EtichetteCarichiConcentrati[indice].Visibile &&
               CondizioneVisibile(p, p.CarichiConcentrati.Voci[indice].Condizione);
    case SelEtichetteLineari:
        return p.OpzioniVistaInput[6] && indice <= p.CarichiLineari.Num && p.EtichetteCarichiLineari[indice].Visibile &&
               CondizioneVisibile(p, p.CarichiLineari.Voci[indice].Condizione);
    default: return false;
    }
}

OneBasedPolygon LoadFootprintOnScreen(const ProgettoPiastra& p, const DisegnoPiastra& piastra,
                                      const VisteWOLB& viste, int i) {
    const CaricoDistribuito& c = p.CarichiDistribuiti.Voci[i];
    // The sign of the pressure is dropped, so opposite loads of equal size lie at the same height.
    // A pressure of -20 with scale 0.05 and base 1 gives z = 2.
    const double z = std::abs(c.Pressione) * piastra.ScalaPressioniCarichi + piastra.QuotaBaseCarichi;
    OneBasedPolygon poligono;
    // A negative vertex count becomes 0, which keeps the vector sizes below valid.
    poligono.n = std::max(c.NumVertici, 0);
    poligono.x.assign(poligono.n + 1, 0.0);
    poligono.y.assign(poligono.n + 1, 0.0);
    for (int k = 1; k <= poligono.n; ++k) {
        const suite::PointD q = viste.ProiettaSchermo(c.Vertici[k].X, c.Vertici[k].Y, z);
        poligono.x[k] = q.x;
        poligono.y[k] = q.y;
    }
    return poligono;
}

VoceSelezionata OggettoNelPunto(const ProgettoPiastra& p, const DisegnoPiastra& piastra, const VisteWOLB& viste,
                                InputMode modo, double px, double py) {
    VoceSelezionata trovato;
    if (!p.ParametriCreazione.InputDaPiastra) return trovato;
    // At least 3 vertices are asked for, since a point or a segment encloses no area to click in.
    PerOggetti(
        p, piastra, viste, modo, 3,
        [&](const OneBasedPolygon& poligono) { return suite::PuntoInPoligono(poligono.n, poligono.x, poligono.y, px, py); },
        [&](VoceSelezionata v) {
            // Returning false ends the walk, which makes the first hit the result.
            trovato = v;
            return false;
        });
    return trovato;
}

// Modes other than SelectLabels and SelectLoads visit no object, so the list comes back empty and
// the selection stays as it was.
std::vector<VoceSelezionata> SelezionaNellaFinestra(StatoModi& stato, const ProgettoPiastra& p,
                                                    const DisegnoPiastra& piastra, const VisteWOLB& viste, InputMode modo,
                                                    bool shift, double x1, double y1, double x2, double y2) {
    const int criterio = shift ? 1 : 0;
    std::vector<VoceSelezionata> presi;
    // One vertex is enough here, unlike for a click, because a single point can still lie inside a
    // window.
    PerOggetti(
        p, piastra, viste, modo, 1,
        [&](const OneBasedPolygon& poligono) {
            return PoligonoInFinestra(poligono.n, poligono.x.data(), poligono.y.data(), criterio, x1, y1, x2, y2);
        },
        [&](VoceSelezionata v) {
            // Toggling during the walk is harmless, since PerOggetti does not read the selection
            // state. An object that was already selected is switched off but still returned,
            // because its drawing has to change too.
            CommutaSelezione(stato, v.Tipo, v.Numero);
            presi.push_back(v);
            return true;
        });
    return presi;
}

}  // namespace wolb
