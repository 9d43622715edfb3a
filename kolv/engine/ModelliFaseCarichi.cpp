// The last steps of the phase-model build: combinations of the first-phase
// models, the loads of the slab cast, and the forces the final structure
// receives when the beams become continuous.
#include "kolv/engine/ModelliFaseInterni.h"

#include "foundation/Geometria.h"

#include <algorithm>
#include <cmath>

namespace kolv {

using namespace modelli;

namespace {

// A vertical load in global components over the whole member m.
bool Distribuito(CalcoloKOLV& calcolo, TdatiGOLP& t, int c, int m, const std::string& descrizione, double q1,
                 double q2) {
    // When the table is full nothing is written; the false return and TabellaPiena both report it.
    if (!SpazioInTabella(calcolo, t, t.NCarichiDistribuiti, MaxCarichiDistribuitiTelaio, "carichi distribuiti"))
        return false;
    const int k = ++t.NCarichiDistribuiti;
    t.DescrCaricoDistribuito[k] = descrizione;
    t.CondCaricoDistribuito[k] = c;
    t.AstaCaricoDistribuito[k] = m;
    t.RifCaricoDistribuito[k] = 1;
    t.Q1InizCaricoDistribuito[k] = t.Q1FinCaricoDistribuito[k] = 0;
    t.Q2InizCaricoDistribuito[k] = q1;
    t.Q2FinCaricoDistribuito[k] = q2;
    return true;
}

// A vertical load over the horizontal stretch a1..a2 of member m from its node i.
bool Parziale(CalcoloKOLV& calcolo, TdatiGOLP& t, int c, int m, const std::string& descrizione, double q1, double q2,
              double a1, double a2) {
    if (!SpazioInTabella(calcolo, t, t.NCarichiParziali, MaxCarichiParzialiTelaio, "carichi parziali")) return false;
    const int k = ++t.NCarichiParziali;
    t.DescrCaricoParziale[k] = descrizione;
    t.CondCaricoParziale[k] = c;
    t.AstaCaricoParziale[k] = m;
    t.RifCaricoParziale[k] = 1;
    t.CompCaricoParziale[k] = 1;
    t.QInizCaricoParziale[k] = q1;
    t.QFinCaricoParziale[k] = q2;
    // a1 and a2 are horizontal distances from node i, while the table wants positions along the
    // member, which slopes when its two nodes lie at different centroid levels.
    t.XInizCaricoParziale[k] = AscissaLungoAsta(t, m, a1);
    t.XFinCaricoParziale[k] = AscissaLungoAsta(t, m, a2);
    return true;
}

}  // namespace

void CaricoRipartito(CalcoloKOLV& calcolo, TdatiGOLP& t, int m, double x1, double x2, double q1, double q2,
                     const std::string& descrizione) {
    // The load goes into condition NCondizioni, so the caller must have set that count to the
    // condition it is filling, and must have clipped x1..x2 to the member. A stretch that matches
    // both nodes exactly becomes a full-member load, a shorter one a partial load. A full table is
    // not returned from here: callers look at TabellaPiena afterwards.
    const double xi = t.XNodo[m], xj = t.XNodo[m + 1];
    if (x1 == xi && x2 == xj && q1 != 0)
        Distribuito(calcolo, t, t.NCondizioni, m, descrizione, q1, q2);
    else if (x2 > x1 && q1 != 0)
        Parziale(calcolo, t, t.NCondizioni, m, "", q1, q2, x1 - xi, x2 - xi);
}

// Each beam in turn erases, trims or splits the intervals left by the beams before it. From 0..30,
// a beam over 2..10 leaves 0..2 and 10..30; a second one over 12..25 then leaves 0..2, 10..12 and
// 25..30.
void SottraiPrefabbricati(const ProgettoKOLV& p, std::vector<std::pair<double, double>>& lista) {
    for (int b = 1; b <= std::clamp(p.NPref, 0, MaxPref) && !lista.empty(); ++b) {
        const double s = p.XInizioPref[b], e = s + p.LunghezzaPref[b];
        std::vector<std::pair<double, double>> aggiunti;
        for (std::size_t k = 0; k < lista.size();) {
            auto& [xa, xb] = lista[k];
            if (s <= xa && e >= xb) {
                // After the erase the next interval sits in slot k, so k must not advance.
                lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            if (s <= xa && xa < e && e < xb) {
                xa = e;
            } else if (xa < s && s < xb && xb <= e) {
                xb = s;
            } else if (xa < s && e < xb) {
                // The beam lies inside the interval. The right-hand piece is stored before xb is
                // shortened, and in a separate list, because growing `lista` here could invalidate
                // the references xa and xb. It starts at the end of this beam, so it needs no
                // second look against it.
                aggiunti.emplace_back(e, xb);
                xb = s;
            }
            ++k;
        }
        lista.insert(lista.end(), aggiunti.begin(), aggiunti.end());
    }
}

namespace {

// Holds the references shared by the steps below. `programma` must stay declared first, because p
// and modelli are initialised from it, and fase2 from modelli.
struct CarichiFaseImpl {
    ProgrammaKOLV& programma;
    CalcoloKOLV& calcolo;
    const ProgettoKOLV& p = programma.progetto;
    ModelliTelaioKOLV& modelli = programma.modelli;
    TdatiGOLP& fase2 = modelli.ModelloFase2;

    // Leaves only combination type 3 active, the one that Combinazioni fills.
    void Intestazione(TdatiGOLP& t) const {
        t.NormativaModello = p.Normativa;
        t.CoeffNormativa[0] = p.CoeffCarichiFase1[0];
        t.CoeffNormativa[1] = p.CoeffCarichiFase1[1];
        t.TipoCombAttivo[1] = t.TipoCombAttivo[2] = t.TipoCombAttivo[4] = t.TipoCombAttivo[5] = false;
        t.TipoCombAttivo[3] = true;
        t.TipoComb6Attivo = false;
    }
    // Makes one combination for each entry of pesoProprio: the entry multiplies condition 1, the
    // self-weight, and the other conditions of the model get 1.
    static void Combinazioni(TdatiGOLP& t, const std::vector<double>& pesoProprio) {
        t.NCombinazioniTipo[3] = static_cast<int>(pesoProprio.size());
        for (std::size_t j = 0; j < pesoProprio.size(); ++j) {
            auto& coeff = t.CoeffCombinazioneTipo[3][static_cast<int>(j) + 1];
            coeff[1] = pesoProprio[j];
            for (int c = 2; c <= std::min(t.NCondizioni, MaxCondizioniTelaio); ++c) coeff[c] = 1;
        }
    }

    // Weight per unit length of segment j of cast part g (downwards negative).
    double PesoTratto(int g, int j) const {
        PosizioneAscissa q;
        q.g = g;
        q.g1 = q.g2 = j;
        VerticiSezione v;
        return -SezioneInPosizione(p, q, 1, v).A * p.CalcestruzzoGetto.UnitWeight;
    }
    double Inizio(int g, int j) const { return p.XTrattoGetto[g][j].Start + p.OrigineAssiGetto[g].X; }
    double Fine(int g, int j) const { return p.XTrattoGetto[g][j].End + p.OrigineAssiGetto[g].X; }

    // A load over [xa, xb] of member m, its intensity linear from qa at a to qb at b.
    void Tratto(TdatiGOLP& t, int m, double xa, double xb, double a, double b, double qa, double qb,
                const std::string& descr) {
        // Equal a and b stand for a uniform load and avoid interpolating over a zero length.
        // Otherwise the line is fixed by a and b, not by the loaded piece: with -10 at 4 and -14
        // at 8, the piece 5..6 gets -11 and -12.
        auto q = [&](double x) { return a == b ? qa : suite::Interpola(qa, qb, a, b, x); };
        CaricoRipartito(calcolo, t, m, xa, xb, q(xa), q(xb), descr);
    }

    // Loads the slab-cast model of beam a. Every cast segment is intersected with every member,
    // and the gap between two successive segments carries a load varying linearly from one weight
    // to the other.
    void Getto(int a) {
        TdatiGOLP& t = modelli.ModelliGettoSoletta[a];
        // The counters restart from zero, so loads already in the model are overwritten rather
        // than added to.
        t.NCarichiDistribuiti = t.NCarichiParziali = t.NCarichiNodali = t.NCarichiConcentrati = 0;
        t.NCondizioni = 2;
        t.NomeCondizione[2] = T("1560Peso getto di 2a fase");
        const std::string descr = T("0552getto in opera");
        for (int g = 1; g <= std::clamp(p.NGetti, 0, MaxGetti); ++g) {
            const int nt = std::clamp(p.NTrattiGetto[g], 0, MaxTratti);
            for (int m = 1; m <= t.NAste; ++m) {
                const double xi = t.XNodo[m], xj = t.XNodo[m + 1];
                for (int j = 1; j <= nt; ++j) {
                    const double qj = PesoTratto(g, j);
                    const double x1 = std::max(Inizio(g, j), xi), x2 = std::min(Fine(g, j), xj);
                    // Stiff links have no horizontal length, so they fail this test and take no
                    // load.
                    if (x2 > x1) Tratto(t, m, x1, x2, 0, 0, qj, qj, descr);
                    if (j < nt) {
                        const double a1 = Fine(g, j), a2 = Inizio(g, j + 1);
                        const double y1 = std::max(a1, xi), y2 = std::min(a2, xj);
                        if (y2 > y1) Tratto(t, m, y1, y2, a1, a2, qj, PesoTratto(g, j + 1), descr);
                    }
                }
            }
        }
        // Must follow the cast loads: it may raise NCondizioni to 3, and CaricoRipartito would
        // then put the cast weight in that condition.
        Extra(a, t);
    }

    // Condition 3 is created by the first extra load that needs it and left alone by later calls.
    // CambioAppoggi relies on this, reading its reactions only when the condition exists.
    void ApriExtra(TdatiGOLP& t) {
        if (t.NCondizioni >= 3) return;
        t.NCondizioni = 3;
        t.NomeCondizione[3] = T("1561Carichi extra 1");
        t.OpzioniCondizione[0][3] = true;
        t.AzioneCondizione[3] = 0;
    }

    // Adds the distributed and concentrated loads of stage 3, whose abscissae are measured from
    // the beam's axis origin. On a full table it just returns, and Esegui stops on TabellaPiena.
    void Extra(int a, TdatiGOLP& t) {
        const double o = p.OrigineAssiPref[a].X;
        const auto& distr = p.CarichiDistrFase1[a];
        for (int k = 1; k <= std::clamp(distr.N, 0, MaxCarichiFase1); ++k) {
            const CaricoDistribuitoFase1& c = distr.Carichi[k];
            if (c.Stage != 3) continue;
            ApriExtra(t);
            const double inizio = c.Start + o, fine = c.End + o;
            for (int m = 1; m <= t.NAste; ++m) {
                const double xi = t.XNodo[m], xj = t.XNodo[m + 1];
                if (xi == xj) continue;
                // Overlap of load and member, as distances from the member's first node. A load
                // over 3..9 on a member 5..8 gives 0 and 3, the whole member; on the next one,
                // 8..10, it gives 0 and 1, a partial load.
                const double a1 = std::max(inizio - xi, 0.0), a2 = std::min(fine, xj) - xi;
                if (a2 <= a1) continue;
                const bool intero = a1 == 0 && a2 == xj - xi;
                if (!(intero ? Distribuito(calcolo, t, 3, m, c.Description, c.Intensity, c.Intensity)
                             : Parziale(calcolo, t, 3, m, c.Description, c.Intensity, c.Intensity, a1, a2)))
                    return;
            }
        }
        const auto& conc = p.CarichiConcFase1[a];
        for (int k = 1; k <= std::clamp(conc.N, 0, MaxCarichiFase1); ++k) {
            const CaricoConcentratoFase1& c = conc.Carichi[k];
            if (c.Stage != 3 || t.NNodi < 2 || t.NAste < 1) continue;
            ApriExtra(t);
            double X = c.X + o;
            // A load beyond either end of the model is moved to the end node and reported, and the
            // build goes on.
            if (X < t.XNodo[1]) {
                X = t.XNodo[1];
                calcolo.Messaggio(calcolo.ErroreInterno(9905));
            } else if (X > t.XNodo[t.NNodi]) {
                X = t.XNodo[t.NNodi];
                calcolo.Messaggio(calcolo.ErroreInterno(9906));
            }
            // Stops at the first member whose far node reaches X, so a load exactly on an inner
            // node goes to the end of the member before it.
            int m = 1;
            while (m < t.NAste && t.XNodo[m + 1] < X) ++m;
            if (!SpazioInTabella(calcolo, t, t.NCarichiConcentrati, MaxCarichiParzialiTelaio, "carichi concentrati"))
                return;
            const int h = ++t.NCarichiConcentrati;
            t.DescrCaricoConcentrato[h] = c.Description;
            t.CondCaricoConcentrato[h] = 3;
            t.AstaCaricoConcentrato[h] = m;
            t.RifCaricoConcentrato[h] = 1;
            t.P1CaricoConcentrato[h] = 0;
            t.P2CaricoConcentrato[h] = c.Intensity;
            t.XCaricoConcentrato[h] = AscissaLungoAsta(t, m, X - t.XNodo[m]);
        }
    }

    // Nodal loads in condition 2 of the final model: minus the reactions of
    // condition cond of t at its supported nodes.
    bool Reazioni(const TdatiGOLP& t, int cond, const std::string& descr, double dy) {
        for (int n = 1; n <= t.NNodi; ++n) {
            // Both rigid and sprung vertical supports hand over their reaction.
            if (t.VincoloYNodo[n] != 1 && !(t.MollaYNodo[n] > 0)) continue;
            // Nodes are matched by exact abscissa, and the first match wins where a link doubles
            // the node. Without a match the reaction would be lost, so the build stops with error
            // 9903.
            int k = 1;
            while (k <= fase2.NNodi && fase2.XNodo[k] != t.XNodo[n]) ++k;
            if (k > fase2.NNodi) {
                calcolo.Messaggio(calcolo.ErroreInterno(9903));
                calcolo.EsitoOK = false;
                return false;
            }
            if (!SpazioInTabella(calcolo, fase2, fase2.NCarichiNodali, MaxCarichiNodaliTelaio, "carichi nodali"))
                return false;
            const int h = ++fase2.NCarichiNodali;
            fase2.DescrCaricoNodale[h] = descr;
            fase2.CondCaricoNodale[h] = 2;
            fase2.NodoCaricoNodale[h] = k;
            fase2.DirCaricoNodale[h] = 1;
            // The sign is reversed: a support that pushed up with 120 becomes a load of -120 on
            // the final structure. ReazYNodo must already hold the solved reactions of t.
            fase2.ValoreCaricoNodale[h] = -t.ReazYNodo[static_cast<std::size_t>(cond)][static_cast<std::size_t>(n)];
            fase2.ContenutoEtichettaCaricoNodale[h][0] = false;
            fase2.DyEtichettaCaricoNodale[h] = dy;
        }
        return true;
    }

    bool Risolvi(TdatiGOLP& t) {
        calcolo.EsitoOK = RisolviTelaio(t, calcolo.Telaio);
        return calcolo.EsitoOK;
    }

    // Both models are solved first, because Reazioni reads their results.
    bool CambioAppoggi(int a) {
        TdatiGOLP& t0 = modelli.ModelliFase1T0[a];
        TdatiGOLP& tg = modelli.ModelliGettoSoletta[a];
        if (!Risolvi(t0) || !Risolvi(tg)) return false;
        // d only sets the label offsets, different for each group of loads: a beam of 24 gives
        // 2.1, 3 and 6.
        const double d = p.LunghezzaPref[a] / 8;
        if (!Reazioni(t0, 1, T("1562Reaz. peso trave"), 0.7 * d)) return false;
        if (!Reazioni(tg, 2, T("1563Reaz. peso getto in opera"), d)) return false;
        if (tg.NCondizioni >= 3 && !Reazioni(tg, 3, T("1564Reaz. peso carichi extra 1"), 2 * d)) return false;
        return true;
    }

    // The formwork carries the cast where no precast beam lies under it.
    void Cassaforma() {
        const std::string descr = T("1565Reaz. cassaforma");
        // Spreads one stretch over the chain, moving xa to the end of each member it has loaded:
        // 3..9 over members 0..5, 5..8 and 8..12 gives 3..5, 5..8 and 8..9. This needs members in
        // order of increasing abscissa. Links are skipped, as no xa satisfies xi <= xa < xj on
        // them.
        auto percorri = [&](double xa, double xb, double a, double b, double qa, double qb) {
            for (int m = 1; m <= fase2.NAste && xb > xa; ++m) {
                const double xi = fase2.XNodo[m], xj = fase2.XNodo[m + 1];
                if (!(xi <= xa && xa < xj)) continue;
                Tratto(fase2, m, xa, std::min(xb, xj), a, b, qa, qb, descr);
                xa = xj;
            }
        };
        for (int g = 1; g <= std::clamp(p.NGetti, 0, MaxGetti); ++g) {
            const int nt = std::clamp(p.NTrattiGetto[g], 0, MaxTratti);
            for (int j = 1; j <= nt; ++j) {
                const double qj = PesoTratto(g, j);
                std::vector<std::pair<double, double>> lista{{Inizio(g, j), Fine(g, j)}};
                SottraiPrefabbricati(p, lista);
                for (const auto& [xa, xb] : lista) percorri(xa, xb, 0, 0, qj, qj);
                if (j < nt && Inizio(g, j + 1) > Fine(g, j)) {
                    const double a1 = Fine(g, j), a2 = Inizio(g, j + 1), qk = PesoTratto(g, j + 1);
                    std::vector<std::pair<double, double>> transizione{{a1, a2}};
                    SottraiPrefabbricati(p, transizione);
                    // The pieces left between beams keep a1 and a2 as the ends of the intensity
                    // line, so cutting a stretch does not change the load at a given abscissa.
                    for (const auto& [xa, xb] : transizione) percorri(xa, xb, a1, a2, qj, qk);
                }
            }
        }
    }

    // The order matters: Getto loads the slab-cast models before CambioAppoggi solves them, and
    // the condition count of the final model is set twice, around Cassaforma.
    bool Esegui(int ultimaCondizione) {
        const int nPref = std::clamp(p.NPref, 0, MaxPref);
        const double sollevamento = p.SchemaSollevamento.DynamicIncrement;
        const double trasporto = p.SchemaTrasporto.DynamicIncrement;
        for (int a = 1; a <= nPref; ++a) {
            TdatiGOLP& t0 = modelli.ModelliFase1T0[a];
            Intestazione(t0);
            Combinazioni(t0, {1});
            Intestazione(modelli.ModelliSollevamento[a]);
            // An increment of 0.15 gives two combinations, with the self-weight multiplied by 1.15
            // and by 0.85.
            Combinazioni(modelli.ModelliSollevamento[a], {1 + sollevamento, 1 - sollevamento});
            Intestazione(modelli.ModelliTrasporto[a]);
            Combinazioni(modelli.ModelliTrasporto[a], {1 + trasporto, 1 - trasporto});
            TdatiGOLP& tg = modelli.ModelliGettoSoletta[a];
            tg.CoeffNormativa[0] = p.CoeffCarichiFase1[0];
            tg.CoeffNormativa[1] = p.CoeffCarichiFase1[1];
        }
        for (int a = 1; a <= nPref; ++a) {
            Getto(a);
            if (calcolo.TabellaPiena) return false;
        }
        if (p.SollecitazioniCambioAppoggi)
            for (int a = 1; a <= nPref; ++a)
                if (!CambioAppoggi(a)) return false;
        // CaricoRipartito writes to the last condition, so the count is held at 2 while the
        // formwork loads join the reversed reactions there. The full count is restored afterwards.
        fase2.NCondizioni = 2;
        Cassaforma();
        if (calcolo.TabellaPiena) return false;

        fase2.NCondizioni = ultimaCondizione;
        fase2.NomeCondizione[2] = T("1566Forze equivalenti al cambio vincoli");
        fase2.TipoCombAttivo[1] = fase2.TipoCombAttivo[2] = fase2.TipoCombAttivo[4] = fase2.TipoCombAttivo[5] = false;
        fase2.TipoCombAttivo[3] = true;
        fase2.TipoComb6Attivo = false;
        fase2.NCombinazioniTipo[3] = 1;
        auto& coeff = fase2.CoeffCombinazioneTipo[3][1];
        // The single combination leaves out conditions 1 and 2: with five conditions the factors
        // are 0, 0, 1, 1, 1.
        for (int c = 1; c <= std::min(fase2.NCondizioni, MaxCondizioniTelaio); ++c) coeff[c] = c <= 2 ? 0 : 1;
        return true;
    }
};

}  // namespace

bool CarichiFase(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int ultimaCondizione) {
    CarichiFaseImpl impl{programma, calcolo};
    return impl.Esegui(ultimaCondizione);
}

}  // namespace kolv
