/*
 * Turns the model read from LAST.PBB into the tables the later solver phases work on.
 * FaseLetturaDati drives the work: it reads the model, allocates the tables, collects the element
 * sides, renumbers the nodes, derives the stiffness layout and then expands the load records of
 * each condition. CalcolaProfilo and CalcolaBlocchi both depend on NuovoNumero, so they come after
 * the renumbering, while the side table and the loads keep the model's own node numbers. Tables
 * are 1-based with an unused slot 0, unless a comment says otherwise.
 */
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "foundation/Testi.h"
#include "wolb/fem/ElementiVOMA.h"
#include "wolb/fem/FasiVOMA.h"
#include "wolb/fem/MemoriaVOMA.h"
#include "wolb/fem/ModelloVOMA.h"

namespace wolb {
namespace {

using suite::TestoNumerato;

// The first number fills the high 32 bits and the second the low 32, so (3, 7) and (7, 3) give
// different keys: both the writer and the reader must pass the smaller node first. Casting through
// uint32 keeps a sign extension of b from overwriting a.
std::uint64_t ChiaveCoppia(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
           static_cast<std::uint32_t>(b);
}

struct HashTerna {
    std::size_t operator()(const std::array<int, 3>& t) const {
        std::uint64_t h = static_cast<std::uint32_t>(t[0]);
        h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(t[1]);
        h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint32_t>(t[2]);
        // The shift folds high bits into the low ones, which matter most to a table that picks its
        // bucket from them.
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

/// Element sides, stored once each; the pair map gives the first side joining
/// two corners, as a scan of the side list in order would.
struct TabellaLati {
    // The key is the smaller corner, the mid-side node and the larger corner; the value is the
    // index in DatiVOMA::Lati.
    std::unordered_map<std::array<int, 3>, int, HashTerna> Terne;
    std::unordered_map<std::uint64_t, int> Coppie;
};

bool CostruisciLati(DatiVOMA& d, TabellaLati& t) {
    // The limit counts distinct sides: two quadrilaterals sharing one have 4 + 4 - 1 = 7 = 3 * 2 +
    // 1, which just fits.
    const std::size_t massimo = 3 * static_cast<std::size_t>(d.NElementi) + 1;
    d.Lati.assign(1, {});
    t.Terne.reserve(massimo);
    t.Coppie.reserve(massimo);
    for (int e = 1; e <= d.NElementi; ++e) {
        const int lati = d.ElNumNodi[e] == 6 ? 3 : 4;
        std::array<int, 10> anello{};
        for (int k = 1; k <= 2 * lati; ++k) anello[k] = d.ElNodi[e][k];
        // Corners sit at odd positions and mid-side nodes at even ones. Repeating the first corner
        // at the end lets the last side be read like the others: for six nodes it is positions 5,
        // 6, 7, with 7 holding node 1.
        anello[2 * lati + 1] = anello[1];
        for (int k = 1; k <= lati; ++k) {
            std::array<int, 3> lato{anello[2 * k - 1], anello[2 * k], anello[2 * k + 1]};
            // Neighbouring elements may run along a shared side in opposite directions; ordering
            // the corners gives both the same key.
            if (lato[0] >= lato[2]) std::swap(lato[0], lato[2]);
            if (t.Terne.count(lato)) continue;
            if (d.Lati.size() - 1 >= massimo) return false;
            d.Lati.push_back(lato);
            const int indice = static_cast<int>(d.Lati.size()) - 1;
            t.Terne.emplace(lato, indice);
            // emplace leaves an existing entry alone, so when two sides join the same corners
            // through different mid-side nodes, the pair keeps the first one.
            t.Coppie.emplace(ChiaveCoppia(lato[0], lato[2]), indice);
        }
    }
    return true;
}

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Rifila(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

double Distanza(const DatiVOMA& d, int a, int b) {
    return std::hypot(d.CoordX[b] - d.CoordX[a], d.CoordY[b] - d.CoordY[a]);
}

/// Per-condition data of condition c; false with the message on an error.
bool DatiCondizione(DatiVOMA& d, int c, const TabellaLati& lati, std::string& messaggio) {
    const auto N = static_cast<std::size_t>(d.NNodi);
    auto& nodali = d.CarichiNodaliCond[c];
    nodali.assign(N + 1, {});
    for (int i = 1; i <= d.NCarNodali; ++i) {
        const auto& r = d.RecCarichiNodali[i];
        if (r.Condizione != c) continue;
        // Records add up: a node named by several of them, or by overlapping ranges, gets their
        // sum. Passo must be positive for the loop to end.
        for (int j = r.Primo; j <= r.Ultimo; j += r.Passo) {
            nodali[j][0] += r.Fz;
            nodali[j][1] += r.Mx;
            nodali[j][2] += r.My;
        }
    }

    // This is a warning, not a failure: the text is set but the method goes on and can still
    // return true. It looks at the records of every condition, and the last offending one gives
    // the message.
    for (int i = 1; i <= d.NSpostImposti; ++i)
        if (d.RecSpostImposti[i].Valore == ValoreLibero)
            messaggio = TestoNumerato("0000Spostamento imposto non ammesso!") + " (" +
                        TestoNumerato("0000gruppo") + " " + std::to_string(i) + ")";

    auto& imposti = d.SpostImpostiCond[c];
    // ValoreLibero marks a degree of freedom with no imposed value, which is also how a second
    // definition is detected below.
    imposti.assign(3 * N + 1, ValoreLibero);
    for (int i = 1; i <= d.NSpostImposti; ++i) {
        const auto& r = d.RecSpostImposti[i];
        if (r.Condizione != c) continue;
        const std::string_view comp = Rifila(r.Componente);
        const int gdl = comp == "WZ" ? 1 : comp == "RX" ? 2 : comp == "RY" ? 3 : 0;
        // A component other than WZ, RX or RY is skipped without a message.
        if (gdl == 0) continue;
        for (int j = r.Primo; j <= r.Ultimo; j += r.Passo) {
            if (d.CodiciVincolo[j][gdl - 1] == 1) {
                messaggio = TestoNumerato("0000Spostamento imposto e vincolo fisso al nodo") + " " +
                            std::to_string(j);
                return false;
            }
            // Three slots per node, starting from 1: RX at node 2 goes to 3 * 1 + 2 = 5.
            double& v = imposti[static_cast<std::size_t>(3 * (j - 1) + gdl)];
            if (v != ValoreLibero) {
                messaggio = TestoNumerato("0000Spostamento imposto al nodo") + " " +
                            std::to_string(j) + " " + TestoNumerato("0000definito due volte.");
                return false;
            }
            v = r.Valore;
        }
    }

    auto& dt = d.DeltaTNodi[c];
    dt.assign(N + 1, 0);
    for (int i = 1; i <= d.NCarTermici; ++i) {
        const auto& r = d.RecCarichiTermici[i];
        if (r.Condizione != c) continue;
        for (int j = r.Primo; j <= r.Ultimo; j += r.Passo) dt[j] += r.DeltaT;
    }

    auto& segmenti = d.SegmentiLinea[c];
    segmenti.clear();
    for (int i = 1; i <= d.NCarLinea; ++i) {
        const auto& r = d.RecCarichiLinea[i];
        if (r.Condizione != c) continue;
        std::vector<std::array<double, 3>> tratti;  // mid-side node, L1, L2 of each pair
        double lunghezza = 0;
        for (int k = 1; k < r.NumNodi; ++k) {
            const int a = r.Nodi[k], b = r.Nodi[k + 1];
            // The record may list its nodes in either direction, while the table has the smaller
            // corner first. Consecutive nodes must be the two corners of one element side,
            // otherwise the condition is refused.
            auto it = lati.Coppie.find(ChiaveCoppia(std::min(a, b), std::max(a, b)));
            if (it == lati.Coppie.end()) {
                messaggio = TestoNumerato("0000Errore nella definizione dei carichi di linea.");
                return false;
            }
            const int m = d.Lati[static_cast<std::size_t>(it->second)][1];
            const double l1 = Distanza(d, a, m), l2 = Distanza(d, m, b);
            tratti.push_back({static_cast<double>(m), l1, l2});
            lunghezza += l1 + l2;
        }
        double s1 = 0, s2 = 0;
        // A line of zero length has no slope; its starting values then hold throughout.
        if (lunghezza > 0) {
            s1 = (r.Valori[1] - r.Valori[0]) / lunghezza;
            s2 = (r.Valori[3] - r.Valori[2]) / lunghezza;
        }
        // Each of the two load components varies linearly over the whole line, not side by side.
        // From 0 to 12 over two sides with halves 1, 1 and 2, 2 the slope is 12 / 6 = 2, giving 0,
        // 2, 4 on the first side and 4, 8, 12 on the second.
        double v1 = r.Valori[0], v2 = r.Valori[2];
        for (int k = 1; k < r.NumNodi; ++k) {
            const auto& t = tratti[static_cast<std::size_t>(k - 1)];
            TSegmentoLinea s;
            // The segment keeps the record's direction, not the sorted one of the side table, so
            // that the values match their nodes.
            s.Nodi = {r.Nodi[k], static_cast<int>(t[0]), r.Nodi[k + 1]};
            s.Valori[0] = {v1, v1 + s1 * t[1], v1 + s1 * t[1] + s1 * t[2]};
            s.Valori[1] = {v2, v2 + s2 * t[1], v2 + s2 * t[1] + s2 * t[2]};
            v1 = s.Valori[0][2];
            v2 = s.Valori[1][2];
            segmenti.push_back(s);
        }
    }

    auto& sup = d.CaricoSuperficieNodi[c];
    sup.assign(static_cast<std::size_t>(d.NElementi) + 1, {});
    for (int i = 1; i <= d.NCarSuperficie; ++i) {
        const auto& r = d.RecCarichiSuperficie[i];
        if (r.Condizione != c) continue;
        for (int e = r.Primo; e <= r.Ultimo; e += r.Passo)
            for (int k = 1; k <= d.ElNumNodi[e]; ++k) sup[e][k] += r.Pressione;
    }
    for (int i = 1; i <= d.NCarVariabili; ++i) {
        const auto& r = d.RecCarichiVariabili[i];
        if (r.Condizione != c) continue;
        const auto& p = r.Pressioni;
        auto& s = sup[r.Elemento];
        // The four corner pressures go to the odd nodes and their means to the mid-side nodes: 10,
        // 20, 30, 40 gives 10, 15, 20, 25, 30, 35, 40, 25. For a triangle the generator repeats
        // the first corner's pressure as the fourth, which makes node 6 the mean of corners 3 and
        // 1.
        s[1] += p[0];
        s[2] += (p[0] + p[1]) / 2;
        s[3] += p[1];
        s[4] += (p[1] + p[2]) / 2;
        s[5] += p[2];
        s[6] += (p[2] + p[3]) / 2;
        s[7] += p[3];
        s[8] += (p[3] + p[0]) / 2;
    }
    return true;
}

}  // namespace

void CalcolaProfilo(DatiVOMA& d) {
    const auto N = static_cast<std::size_t>(d.NNodi);
    d.BandaNodo.assign(N + 1, 0);
    d.UltimoElemento.assign(N + 1, 0);
    for (int e = 1; e <= d.NElementi; ++e) {
        int massimo = 0;
        for (int k = 1; k <= d.ElNumNodi[e]; ++k)
            massimo = std::max(massimo, d.NuovoNumero[d.ElNodi[e][k]]);
        for (int k = 1; k <= d.ElNumNodi[e]; ++k) {
            const int v = d.NuovoNumero[d.ElNodi[e][k]];
            if (d.UltimoElemento[v] < e) d.UltimoElemento[v] = e;
            // The band counts nodes from the diagonal to the farthest one sharing an element, both
            // included: node 3 in an element reaching node 8 needs 8 - 3 + 1 = 6.
            d.BandaNodo[v] = std::max(d.BandaNodo[v], massimo - v + 1);
        }
    }
    // A node in no element still owns its diagonal block, so that its springs
    // and restraints have a place and a free one shows up as a zero pivot.
    for (std::size_t i = 1; i <= N; ++i) d.BandaNodo[i] = std::max(d.BandaNodo[i], 1);
    // Each row must reach at least as far as the one before it. If node 1 has band 5 it reaches
    // node 5, so node 2 needs at least 4. The ascending order matters, because a widened row can
    // widen the next.
    for (std::size_t i = 2; i <= N; ++i)
        if (d.BandaNodo[i] + 1 < d.BandaNodo[i - 1]) d.BandaNodo[i] = d.BandaNodo[i - 1] - 1;
    d.NEquazioni = d.NNodi * GdlNodo;
    d.DimProfilo = 0;
    d.InizioRiga.assign(N + 1, 0);
    for (std::size_t i = 1; i <= N; ++i) {
        d.DimProfilo += static_cast<std::int64_t>(d.BandaNodo[i]) * GdlNodo * GdlNodo;
        // Starts count from 1 and advance by GdlNodo per block, whereas DimProfilo counts GdlNodo
        // squared values per block. The 64-bit operand keeps the product from overflowing an int.
        d.InizioRiga[i] = i == 1 ? 1 : d.InizioRiga[i - 1] + std::int64_t{d.BandaNodo[i - 1]} * GdlNodo;
    }
}

void CalcolaBlocchi(DatiVOMA& d) {
    const auto N = static_cast<std::size_t>(d.NNodi);
    // Elements of each node (new numbering), then the nodes they reach.
    std::vector<int> inizio(N + 2, 0);
    // Counting one place ahead makes the running sum below leave the start of node v in inizio[v]
    // and its end in inizio[v + 1].
    for (int e = 1; e <= d.NElementi; ++e)
        for (int k = 1; k <= d.ElNumNodi[e]; ++k) ++inizio[static_cast<std::size_t>(d.NuovoNumero[d.ElNodi[e][k]]) + 1];
    for (std::size_t i = 1; i <= N + 1; ++i) inizio[i] += inizio[i - 1];
    std::vector<int> elementi(static_cast<std::size_t>(inizio[N + 1]));
    // A separate copy serves as the write cursors, since inizio is still needed for the ranges.
    std::vector<int> riempimento(inizio.begin(), inizio.end() - 1);
    for (int e = 1; e <= d.NElementi; ++e)
        for (int k = 1; k <= d.ElNumNodi[e]; ++k)
            elementi[static_cast<std::size_t>(riempimento[static_cast<std::size_t>(d.NuovoNumero[d.ElNodi[e][k]])]++)] = e;
    d.InizioBlocchi.assign(N + 2, 0);
    d.NodoBlocco.clear();
    // Holds the last row that took each node, so it needs no clearing between rows.
    std::vector<int> visto(N + 1, 0);
    for (std::size_t i = 1; i <= N; ++i) {
        const auto primo = d.NodoBlocco.size();
        d.InizioBlocchi[i] = static_cast<std::int64_t>(primo);
        // The diagonal block even of a node in no element, for its springs and restraints.
        d.NodoBlocco.push_back(static_cast<int>(i));
        visto[i] = static_cast<int>(i);
        for (int k = inizio[i]; k < inizio[i + 1]; ++k) {
            const int e = elementi[static_cast<std::size_t>(k)];
            for (int m = 1; m <= d.ElNumNodi[e]; ++m) {
                const int j = d.NuovoNumero[d.ElNodi[e][m]];
                // Only the diagonal and the blocks to its right are listed. A single six-node
                // element gives 6 + 5 + 4 + 3 + 2 + 1 = 21 blocks.
                if (j <= static_cast<int>(i) || visto[static_cast<std::size_t>(j)] == static_cast<int>(i)) continue;
                visto[static_cast<std::size_t>(j)] = static_cast<int>(i);
                d.NodoBlocco.push_back(j);
            }
        }
        // The sort starts after the first entry; the diagonal is smaller than the rest, so the
        // whole row ends up ascending.
        std::sort(d.NodoBlocco.begin() + static_cast<std::ptrdiff_t>(primo) + 1, d.NodoBlocco.end());
    }
    // The closing entry lets row N end at InizioBlocchi[N + 1] like the others; these offsets into
    // NodoBlocco count from 0.
    d.InizioBlocchi[N + 1] = static_cast<std::int64_t>(d.NodoBlocco.size());
}

void FaseLetturaDati(DatiVOMA& d, ContestoVOMA& ctx, bool soloIntestazione) {
    FaseVOMA fase(ctx, "0000Lettura e trasformazione dati");
    const std::string nome = ctx.CartellaProgetto + "LAST.PBB";
    LeggiModelloVOMA(d, ctx, nome, true);
    if (!ctx.OperazioneRiuscita || soloIntestazione) return;
    d.BandaNodo.clear();
    d.UltimoElemento.clear();
    d.Lati.clear();
    LeggiModelloVOMA(d, ctx, nome, false);
    if (!ctx.OperazioneRiuscita) return;
    // Reading has set the flag to success; clearing it makes an exit before Riuscita() count as a
    // failure.
    ctx.OperazioneRiuscita = false;

    const int N = d.NNodi, E = d.NElementi, C = d.NCondizioni;
    // A model without elements (an empty slab's) has nothing to solve: its
    // analysis would pass for a successful one and show results of nothing.
    if (E == 0)
        return fase.Errore(TestoNumerato("0000Modello senza elementi!") + "\r\n" +
                           TestoNumerato("0000Elaborazione impossibile."));
    // Both tables are running sums with one extra entry: element e owns the points from
    // PrimoPunto[e] up to, but not including, PrimoPunto[e + 1], and the last entry is the total.
    // With 3 and 4 points the entries from 1 on are 0, 3, 7.
    d.PrimoPunto.assign(static_cast<std::size_t>(E) + 2, 0);
    d.InizioMatrici.assign(static_cast<std::size_t>(E) + 2, 0);
    for (int e = 1; e <= E; ++e) {
        const int punti = NumPuntiIntegrazione(d.ElRegola[e]);
        d.PrimoPunto[e + 1] = d.PrimoPunto[e] + punti;
        d.InizioMatrici[e + 1] = d.InizioMatrici[e] + static_cast<std::size_t>(punti) *
                                                          static_cast<std::size_t>(d.ElNumNodi[e]) * 15;
    }
    const int punti = d.PrimoPunto[static_cast<std::size_t>(E) + 1];
    std::string messaggio;
    // Checked before the per-condition tables are allocated; the stiffness is added in a second
    // check, once its blocks are known.
    if (!MemoriaSufficiente(ctx, MemoriaTabelle(d, punti), messaggio)) return fase.Errore(messaggio);
    const auto cond = static_cast<std::size_t>(C) + 1;
    d.CarichiNodaliCond.assign(cond, {});
    d.SpostImpostiCond.assign(cond, {});
    d.DeltaTNodi.assign(cond, {});
    d.SegmentiLinea.assign(cond, {});
    d.CaricoSuperficieNodi.assign(cond, {});
    d.SforziPunti.assign(cond, std::vector<double>(static_cast<std::size_t>(punti) * 6, 0.0));
    d.ReazioniTerreno.assign(cond, std::vector<double>(static_cast<std::size_t>(N) + 2, 0.0));
    for (auto* r : {&d.SpostamentoWz, &d.RotazioneRx, &d.RotazioneRy}) r->assign(cond, {});
    d.SollecitazioniPunti.assign(cond, {});
    d.MatriciPunti.Azzera(d.InizioMatrici[static_cast<std::size_t>(E) + 1]);

    TabellaLati lati;
    if (!CostruisciLati(d, lati)) return fase.Errore(TestoNumerato("0000Troppi lati !"));

    // The renumbering wants the same 8 slots for each element. A triangle fills its last two with
    // its own first node, which adds no new neighbour.
    std::vector<int> connessioni(static_cast<std::size_t>(E) * 8, 0);
    for (int e = 1; e <= E; ++e)
        for (int k = 1; k <= 8; ++k)
            connessioni[static_cast<std::size_t>((e - 1) * 8 + k - 1)] =
                k <= d.ElNumNodi[e] ? d.ElNodi[e][k] : d.ElNodi[e][1];
    d.NuovoNumero.resize(static_cast<std::size_t>(N) + 1);
    // resize keeps the contents of an earlier run, so the identity has to be written again.
    for (int i = 0; i <= N; ++i) d.NuovoNumero[i] = i;
    RinumeraNodi(N, E, 8, d.NuovoNumero, connessioni);

    d.NPuntiTotale = 0;
    for (int e = 1; e <= E; ++e) {
        const std::string elemento = TestoNumerato("0000Elemento ") + std::to_string(e) + " ";
        const std::string fine = "\r\n" + TestoNumerato("0000Elaborazione impossibile.");
        if (d.ElNumNodi[e] != 6 && d.ElNumNodi[e] != 8)
            return fase.Errore(elemento + TestoNumerato("0000con n. nodi errato!") + fine);
        // Rule 16 counts points it has no coordinates for: such an element could
        // only be integrated past the end of the point table.
        if (d.ElRegola[e] == 16)
            return fase.Errore(elemento + TestoNumerato("0000con regola di integrazione non prevista!") +
                               fine);
        d.NPuntiTotale += NumPuntiIntegrazione(d.ElRegola[e]);
    }
    CalcolaProfilo(d);
    CalcolaBlocchi(d);
    if (!MemoriaSufficiente(ctx, MemoriaTabelle(d, punti) + MemoriaRigidezza(d), messaggio))
        return fase.Errore(messaggio);
    d.BlocchiRigidezza.Azzera(9 * d.NodoBlocco.size());

    messaggio.clear();
    for (int c = 1; c <= C; ++c) {
        std::string errore;
        if (!DatiCondizione(d, c, lati, errore)) return fase.Errore(errore);
        // Text returned together with true is a warning; the last condition that gives one decides
        // what is reported.
        if (!errore.empty()) messaggio = errore;
    }
    if (!messaggio.empty()) ctx.MessaggioCalcolo = messaggio;
    fase.Riuscita();
}

}  // namespace wolb
