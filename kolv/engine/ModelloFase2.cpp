// The model of the final continuous structure: composite members of the
// precast beams and the cast parts, fictitious members over the gaps, the
// final supports.
#include "kolv/engine/ModelliFaseInterni.h"

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"

#include <algorithm>
#include <cmath>

namespace kolv {

using namespace modelli;

namespace {

// Builds the nodes, members and supports of the final structure. GeometriaModelloFase2 gathers the
// abscissas where something changes, makes them nodes, joins consecutive nodes with real or
// fictitious members at the height of the section centroid, and then removes the tiny members.
// Supports come after that removal, because deleting a node moves its coordinates and the member
// references but not its restraints. Deletion relies on Scala, which closes the gap in a table by
// moving later entries down by one. Conditions and loads are zeroed at the end, so load builders
// must run afterwards.
template <class Tab>
void Scala(Tab& tab, int m, int n) {
    for (int k = m; k < n; ++k) tab[k] = tab[k + 1];
}

const std::string NomeModello = "Modello 2a fase";

// Weight of the first segment at a node of a transition, 1 elsewhere.
double PesoNodo(const UpTo<SegmentRange, MaxTratti>& tratti, double origine, int s1, int s2, double x) {
    if (s1 >= s2 || s1 < 1) return 1;
    const double lt = tratti[s2].Start - tratti[s1].End;
    // Falls linearly from 1 where the first segment ends to 0 where the second starts. Between 10
    // and 14, with a zero origin, x = 11 gives 3 / 4 = 0.75. A transition of no length counts as
    // the first segment.
    return lt != 0 ? (tratti[s2].Start + origine - x) / lt : 1;
}

// Removes node k: later nodes move down, references above k decrease.
void EliminaNodo(TdatiGOLP& t, int k) {
    Scala(t.XNodo, k, t.NNodi);
    Scala(t.YNodo, k, t.NNodi);
    --t.NNodi;
    // References equal to k are left as they are, so the caller must first redirect members that
    // are to survive.
    for (int m = 1; m <= t.NAste; ++m) {
        if (t.NodoI[m] > k) --t.NodoI[m];
        if (t.NodoJ[m] > k) --t.NodoJ[m];
    }
}

}  // namespace

// Every table indexed by member has to be shifted here: one left out would pair its values with
// the wrong member after a deletion. An index out of range changes nothing.
void EliminaAsta(TdatiGOLP& t, int m) {
    const int n = t.NAste;
    if (m < 1 || m > n) return;
    Scala(t.NodoI, m, n);
    Scala(t.NodoJ, m, n);
    Scala(t.CerniereAsta, m, n);
    Scala(t.ElementoAsta, m, n);
    Scala(t.ContenutoEtichettaAsta, m, n);
    Scala(t.EtichettaAsta, m, n);
    Scala(t.EtichettaAsta2, m, n);
    Scala(t.DxEtichettaAsta, m, n);
    Scala(t.DyEtichettaAsta, m, n);
    Scala(t.DxEtichettaAsta2, m, n);
    Scala(t.DyEtichettaAsta2, m, n);
    Scala(t.FormaSezione, m, n);
    Scala(t.NomeSezione, m, n);
    Scala(t.AreaAsta, m, n);
    Scala(t.InerziaAsta, m, n);
    Scala(t.ModuloEAsta, m, n);
    Scala(t.PesoSpecificoAsta, m, n);
    Scala(t.AltezzaSezione, m, n);
    Scala(t.LarghezzaSezione, m, n);
    Scala(t.BaricentroYSezione, m, n);
    Scala(t.BaricentroZSezione, m, n);
    Scala(t.KWinklerAsta, m, n);
    Scala(t.BaseWinklerAsta, m, n);
    Scala(t.DimSezione, m, n);
    Scala(t.NVerticiSezione, m, n);
    Scala(t.XVerticiSezione, m, n);
    Scala(t.YVerticiSezione, m, n);
    Scala(t.NPuntiAsta, m, n);
    Scala(t.DatoPuntoAsta1, m, n);
    Scala(t.DatoPuntoAsta2, m, n);
    Scala(t.DatoPuntoAsta3, m, n);
    Scala(t.PosizionePuntoAsta, m, n);
    Scala(t.DatiSezioneA, m, n);
    Scala(t.DatiSezioneB, m, n);
    Scala(t.LunghezzaAsta, m, n);
    Scala(t.AngoloAsta, m, n);
    Scala(t.CosAsta, m, n);
    Scala(t.SinAsta, m, n);
    t.NAste = n - 1;
}

// Finds the node for a support, or 0 when there is none. The search runs downwards, so where a
// vertical link puts two nodes at the same abscissa an exact match gives the later one.
int NodoAppoggio(const TdatiGOLP& t, double x) {
    const int n = std::min(t.NNodi, MaxNodiTelaio);
    for (int k = n; k >= 1; --k)
        if (t.XNodo[k] == x) return k;
    if (n < 1) return 0;
    // Only round-off: a support a measurable step off every node stays an error.
    double migliore = 1e-9 * (std::abs(t.XNodo[n] - t.XNodo[1]) + std::abs(x));
    int vicino = 0;
    for (int k = n; k >= 1; --k) {
        const double d = std::abs(t.XNodo[k] - x);
        // The limit shrinks to the distance just found, so the nearest node wins. For a model 30
        // long and a support at 20 the starting limit is 5e-8.
        if (d <= migliore) vicino = k, migliore = d;
    }
    return vicino;
}

bool GeometriaModelloFase2(ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    const ProgettoKOLV& p = programma.progetto;
    TdatiGOLP& t = programma.modelli.ModelloFase2;
    const int nPref = std::clamp(p.NPref, 0, MaxPref), nGetti = std::clamp(p.NGetti, 0, MaxGetti);
    const int nApp = std::clamp(p.NAppoggi, 0, MaxAppoggi);

    ColoriCondizioni(t);
    t.Titolo = T("1553Struttura definitiva (2a fase)");
    t.Sottotitolo = T("1554Calcolo effetto precompressione e cambio vincoli");

    // Element 0 is a filler, so that the abscissas run from 1 like the node table.
    std::vector<double> x(1, 0.0);
    for (int b = 1; b <= nPref; ++b) {
        const Point3& o = p.OrigineAssiPref[b];
        for (int s = 1; s <= std::clamp(p.NTrattiPref[b], 0, MaxTratti); ++s) {
            x.push_back(p.XTrattoPref[b][s].Start + o.X);
            x.push_back(p.XTrattoPref[b][s].End + o.X);
        }
        // Gives each beam a node at midspan.
        x.push_back(p.XInizioPref[b] + p.LunghezzaPref[b] / 2);
    }
    for (int g = 1; g <= nGetti; ++g)
        for (int s = 1; s <= std::clamp(p.NTrattiGetto[g], 0, MaxTratti); ++s) {
            x.push_back(p.XTrattoGetto[g][s].Start + p.OrigineAssiGetto[g].X);
            x.push_back(p.XTrattoGetto[g][s].End + p.OrigineAssiGetto[g].X);
        }
    for (int b = 1; b <= nPref; ++b) {
        const auto pp = LivelliSezionePref(p, b);
        x.push_back(pp[1]);
        x.push_back(pp[5]);
        x.push_back(p.XInizioPref[b] + p.LimitiFase1Pref[b][0]);
        x.push_back(p.XInizioPref[b] + p.LunghezzaPref[b] - p.LimitiFase1Pref[b][1]);
    }
    // Supports are made nodes of their own, which lets NodoAppoggio find them later.
    for (int s = 1; s <= nApp; ++s) x.push_back(p.XAppoggio[s]);
    int n = static_cast<int>(x.size()) - 1;
    // Exact duplicates alone are removed. Abscissas differing by round-off survive as separate
    // nodes, and the short members between them are collapsed further down.
    OrdinaUnici(x, n);
    // Checked before copying, as the node table has a fixed size.
    if (n > MaxNodiTelaio) {
        calcolo.Messaggio(MessaggioTabellaPiena(NomeModello, "nodi", MaxNodiTelaio));
        return false;
    }
    t.NNodi = n;
    for (int k = 1; k <= n; ++k) {
        t.XNodo[k] = x[k];
        t.YNodo[k] = 0;
    }

    // Reference section: whichever of the first beam and the first cast part
    // starts first, both together when they start at one abscissa.
    const double ep = p.CalcestruzzoPref.E, ec = p.CalcestruzzoGetto.E, gamma = p.CalcestruzzoPref.UnitWeight;
    PosizioneAscissa rif;
    const bool conTrave = nPref >= 1, conGetto = nGetti >= 1;
    if (conTrave && (!conGetto || p.XInizioPref[1] <= p.XInizioGetto[1])) rif.b = rif.s1 = rif.s2 = 1;
    if (conGetto && (!conTrave || p.XInizioGetto[1] <= p.XInizioPref[1])) rif.g = rif.g1 = rif.g2 = 1;
    VerticiSezione v;
    const CaratteristichePoligonali cr = SezioneInPosizione(p, rif, 1, v);
    // Fictitious members are made much stiffer than the reference section: 100 times its area and
    // 10 times its second moment.
    const double aFitt = 100 * cr.A, jFitt = 10 * cr.J;
    // A starting height in case the model opens with a gap; the first real section replaces it.
    if (n >= 1) t.YNodo[1] = cr.yg;

    t.NAste = 0;
    // The last node whose height came from a real section, 0 until one is met.
    int q = 0;
    for (int i = 1; i < t.NNodi; ++i) {
        const double xm = (t.XNodo[i] + t.XNodo[i + 1]) / 2;
        const PosizioneAscissa pos = LocalizzaAscissa(p, xm);
        if (pos.b == 0 && pos.g == 0) {
            AggiungiAstaFittizia(t, i, aFitt, jFitt, ep);
            t.NPuntiAsta[t.NAste] = 0;
            // A level height is provisional: it is interpolated once a section follows the gap,
            // and it stays level when none does.
            t.YNodo[i + 1] = t.YNodo[i];
            continue;
        }
        const double e = pos.b > 0 ? ep : ec;
        // The cast part counts in proportion to its modulus: 30000 against 36000 gives f = 0.833.
        // Where there is no beam the member takes the cast concrete's modulus and f is 1.
        const double f = pos.b > 0 && ep != 0 ? ec / ep : 1;
        // The section at a node as this member sees it: the segments are those found at the
        // member's middle and just the weights are recomputed. Two members meeting at a node can
        // therefore give it different heights.
        auto aNodo = [&](double xn) {
            PosizioneAscissa r = pos;
            if (r.b > 0) r.t = PesoNodo(p.XTrattoPref[r.b], p.OrigineAssiPref[r.b].X, r.s1, r.s2, xn);
            if (r.g > 0) r.u = PesoNodo(p.XTrattoGetto[r.g], p.OrigineAssiGetto[r.g].X, r.g1, r.g2, xn);
            VerticiSezione vn;
            return SezioneInPosizione(p, r, f, vn);
        };
        const CaratteristichePoligonali ci = aNodo(t.XNodo[i]), cj = aNodo(t.XNodo[i + 1]);
        const CaratteristichePoligonali cm = SezioneInPosizione(p, pos, f, v);
        if (q == 0) {
            t.YNodo[1] = ci.yg;
            q = 1;
        }
        // A gap has just ended, so its inner nodes are set on the line between the two real
        // sections. From 0.6 at node 3 to 0.8 at node 5, a node 4 halfway gets 0.7.
        if (q < i) {
            t.YNodo[i] = ci.yg;
            for (int k = q + 1; k < i; ++k)
                t.YNodo[k] = suite::Interpola(t.YNodo[q], t.YNodo[i], t.XNodo[q], t.XNodo[i], t.XNodo[k]);
        } else if (std::abs(ci.yg - t.YNodo[i]) > 0.001 * cm.H) {
            // A centroid step above a thousandth of the section height, 0.0012 for a height of
            // 1.2, is kept as a vertical fictitious member between two nodes at the same abscissa.
            // A smaller step is absorbed and the node keeps its height.
            if (!InserisciNodo(t, i, t.XNodo[i], ci.yg)) {
                calcolo.Messaggio(MessaggioTabellaPiena(NomeModello, "nodi", MaxNodiTelaio));
                return false;
            }
            AggiungiAstaFittizia(t, i, aFitt, jFitt, e);
            t.NPuntiAsta[t.NAste] = 0;
            // The real member must start from the inserted node, at the top or bottom of the step.
            ++i;
        }
        const int m = ++t.NAste;
        CompletaAstaSezione(t, i, v, cm, e, gamma);
        t.NomeSezione[m].clear();
        t.DimSezione[m][9] = std::min(v.FineTrave, v.Totale);
        t.NPuntiAsta[m] = 0;
        if (pos.b > 0) {
            // The list of the segment nearer by weight; a member holds 12 items
            // of the 20 a segment may list (its default dimension lines).
            const int s = std::clamp(pos.s1 + static_cast<int>(std::nearbyint(pos.t)), 1, MaxTratti);
            const ListaTratto& lista = p.ListeTrattoPref[pos.b][s];
            const int k = std::clamp(lista.N, 0, MaxPuntiAsta);
            t.NPuntiAsta[m] = k;
            for (int j = 1; j <= k; ++j) {
                t.DatoPuntoAsta1[m][j] = lista.Quote[j].Vertice1;
                t.DatoPuntoAsta2[m][j] = lista.Quote[j].Vertice2;
                t.DatoPuntoAsta3[m][j] = lista.Quote[j].Modo;
                t.PosizionePuntoAsta[m][j] = lista.Quote[j].Distanza;
            }
        }
        t.YNodo[i + 1] = cj.yg;
        q = i + 1;
    }

    // Members shorter than the tolerance collapse with their end node.
    const double tolleranza = 1e-5 * calcolo.LengthFactor();
    // After a deletion m is not advanced, because the next member has moved into its place.
    for (int m = 1; m <= t.NAste;) {
        const int i = t.NodoI[m], j = t.NodoJ[m];
        const double dx = t.XNodo[j] - t.XNodo[i], dy = t.YNodo[j] - t.YNodo[i];
        if (dx * dx + dy * dy < tolleranza) {
            EliminaAsta(t, m);
            // The member that started at the vanishing node is attached to the one that stays.
            // This must precede EliminaNodo, which renumbers the references above j.
            for (int k = 1; k <= t.NAste; ++k)
                if (t.NodoI[k] == j) t.NodoI[k] = i;
            EliminaNodo(t, j);
        } else {
            ++m;
        }
    }

    // Restraints and springs are cleared so that those of an earlier build do not remain on nodes
    // that now have other positions.
    for (int k = 1; k <= t.NNodi; ++k) {
        t.VincoloXNodo[k] = t.VincoloYNodo[k] = t.VincoloRotNodo[k] = 0;
        t.MollaXNodo[k] = t.MollaYNodo[k] = t.MollaRotNodo[k] = 0;
    }
    for (int s = 1; s <= nApp; ++s) {
        const int k = NodoAppoggio(t, p.XAppoggio[s]);
        if (k < 1) {
            calcolo.Messaggio(calcolo.ErroreInterno(9902));
            return false;
        }
        const auto& vinc = p.VincoloAppoggio[s];
        const auto& molla = p.MollaAppoggio[s];
        // In each direction a support is either fixed or a spring; where it is fixed, the spring
        // stays at zero.
        if (vinc[0]) t.VincoloXNodo[k] = 1; else t.MollaXNodo[k] = molla[0];
        if (vinc[1]) t.VincoloYNodo[k] = 1; else t.MollaYNodo[k] = molla[1];
        if (vinc[2]) t.VincoloRotNodo[k] = 1; else t.MollaRotNodo[k] = molla[2];
    }

    // Drops spans that refer to nodes beyond the new count. Going downwards means that the entries
    // moved into slot k have already been checked.
    for (int k = std::min(t.NCampate, MaxCampateTelaio); k >= 1; --k) {
        if (t.NodoInizCampata[k] <= t.NNodi && t.NodoFinCampata[k] <= t.NNodi) continue;
        for (int j = k; j < t.NCampate; ++j) {
            t.NodoInizCampata[j] = t.NodoInizCampata[j + 1];
            t.NodoFinCampata[j] = t.NodoFinCampata[j + 1];
            t.DatoCampata[j] = t.DatoCampata[j + 1];
            t.QuotaCampata[j] = t.QuotaCampata[j + 1];
        }
        --t.NCampate;
    }

    // Called once nodes and members are final, since the deletions above change which nodes a
    // member joins.
    GeometriaAste(t);
    t.NElementiStrutturali = 0;
    // The number of elements is the highest element index in use, so the names below are set just
    // for those present.
    for (int m = 1; m <= t.NAste; ++m) t.NElementiStrutturali = std::max(t.NElementiStrutturali, t.ElementoAsta[m]);
    if (t.NElementiStrutturali >= 1) t.NomeElemento[1] = T("1555Trave+getto");
    if (t.NElementiStrutturali >= 2) t.NomeElemento[2] = T("1550Aste fittizie");

    t.NCondizioni = 0;
    t.NCarichiNodali = t.NCarichiConcentrati = t.NCoppie = t.NCarichiParziali = t.NCarichiDistribuiti = 0;
    return true;
}

}  // namespace kolv
