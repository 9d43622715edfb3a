/*
 * Takes a plane frame from raw model data to nodal displacements, reactions, member diagrams and
 * extreme values, all written back into the TdatiGOLP it receives. RisolviTelaio drives the run:
 * ControllaModello refuses unusable input, the stiffness matrix is assembled once, then each load
 * condition is factorised, loaded, solved and stored in turn. After that the stations are placed
 * along the members, the diagrams are evaluated at them, and the combinations are searched for
 * extremes; each of these steps reads what the previous one wrote. A refusal or a failed
 * factorisation sends one message through the context and returns false. Tables are indexed from
 * 1, with entry 0 left as filler.
 */
#include "kolv/frame/RisolviTelaio.h"

#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "kolv/frame/CarichiAsta.h"
#include "kolv/frame/RigidezzaTelaio.h"
#include "kolv/frame/SollecitazioniAsta.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kolv {

// The title is appended from the context, so RisolviTelaio sets TitoloModelloCorrente before the
// first check can report. With no Messaggi handler the text is dropped and the caller learns of
// the failure from the return value alone.
void ContestoTelaio::Segnala(const std::string& testo) const {
    if (Messaggi) Messaggi(testo + "  " + TitoloModelloCorrente);
}

namespace {

using suite::InteroFile;
using suite::TestoNumerato;

// The separator goes between numbers and not after the last, so an empty list gives an empty
// string and a single number stands alone.
std::string ListaNumeri(const std::vector<int>& numeri, const char* separatore) {
    std::string s;
    for (std::size_t k = 0; k < numeri.size(); ++k) {
        if (k > 0) s += separatore;
        s += InteroFile(numeri[k]);
    }
    return s;
}

// The members grouped in separately connected frames, in the order the walk
// finds them: the frame of member 1 first, then that of the lowest member not
// yet reached, and so on; each frame lists its members in increasing order.
std::vector<std::vector<int>> TelaiSeparati(const TdatiGOLP& t) {
    const int na = t.NAste;
    // Node to member lists let the walk go from a member to its neighbours without scanning all
    // members at each step. The node numbers index this table directly, so the caller must have
    // checked them against 1..NNodi.
    std::vector<std::vector<int>> asteDelNodo(static_cast<std::size_t>(t.NNodi) + 1);
    for (int m = 1; m <= na; ++m) {
        asteDelNodo[t.NodoI[m]].push_back(m);
        // A member with both ends on one node is listed there once.
        if (t.NodoJ[m] != t.NodoI[m]) asteDelNodo[t.NodoJ[m]].push_back(m);
    }
    std::vector<char> raggiunta(static_cast<std::size_t>(na) + 1, 0);
    std::vector<std::vector<int>> telai;
    std::vector<int> pila;
    for (int primo = 1; primo <= na; ++primo) {
        if (raggiunta[primo]) continue;
        std::vector<int> telaio;
        // Members are marked when pushed, not when popped. Otherwise a member reachable through
        // both of its nodes could enter the stack twice and appear twice in the frame.
        raggiunta[primo] = 1;
        pila.assign(1, primo);
        while (!pila.empty()) {
            const int m = pila.back();
            pila.pop_back();
            telaio.push_back(m);
            for (int nodo : {t.NodoI[m], t.NodoJ[m]})
                for (int altra : asteDelNodo[nodo])
                    if (!raggiunta[altra]) {
                        raggiunta[altra] = 1;
                        pila.push_back(altra);
                    }
        }
        // The stack yields members in walk order; with members 1-3 and 3-2 connected the walk
        // gives 1, 3, 2, and sorting restores 1, 2, 3 for the message.
        std::sort(telaio.begin(), telaio.end());
        telai.push_back(std::move(telaio));
    }
    return telai;
}

// The result carries its own spaces on both sides, so callers join it between a number and the
// next words without adding any. An empty description still gives the one space that keeps them
// apart.
std::string DescrizioneCarico(const std::string& descrizione) {
    return descrizione.empty() ? " " : " (" + descrizione + ") ";
}

// The checks that need no solution, in their fixed order; the first finding is
// the analysis' one message.
bool ControllaModello(TdatiGOLP& t, const ContestoTelaio& ctx) {
    // The order of the checks matters: counts come first because later loops use them as limits,
    // then node numbers because later checks index node tables with them.
    if (t.NNodi <= 0 || t.NAste <= 0) {
        ctx.Segnala(TestoNumerato("0780Dati insufficienti"));
        return false;
    }
    // The model's table bounds, and member ends that name existing nodes: the
    // numbering of the degrees of freedom relies on both.
    if (t.NNodi > MaxNodiTelaio || t.NAste > MaxAsteTelaio || t.NCondizioni < 1 ||
        t.NCondizioni > MaxCondizioniTelaio) {
        ctx.Segnala(TestoNumerato("0780Dati insufficienti"));
        return false;
    }
    for (int m = 1; m <= t.NAste; ++m)
        if (t.NodoI[m] < 1 || t.NodoI[m] > t.NNodi || t.NodoJ[m] < 1 || t.NodoJ[m] > t.NNodi) {
            ctx.Segnala(TestoNumerato("0780Dati insufficienti"));
            return false;
        }

    // Lengths are used as stored in the model. A negative length is also below the threshold and
    // is refused with the same message.
    for (int m = 1; m <= t.NAste; ++m)
        if (t.LunghezzaAsta[m] < 1e-20) {
            ctx.Segnala(TestoNumerato("0781Asta con lunghezza nulla: ") + InteroFile(m));
            return false;
        }

    // The walk starts from members, so a node that no member touches does not count as a frame
    // here; the isolated node check further down finds it.
    const auto telai = TelaiSeparati(t);
    if (telai.size() > 1) {
        std::string testo = TestoNumerato("0782La struttura è composta da più telai non collegati tra loro.");
        for (const auto& telaio : telai)
            testo += "\r\n" + TestoNumerato("0783Telaio formato da aste: ") + ListaNumeri(telaio, ",");
        ctx.Segnala(testo);
        return false;
    }

    // The range test comes before the table access, so a load naming a member that does not exist
    // is passed over here instead of reading outside the table.
    auto suFondazione = [&](int m) { return m >= 1 && m <= t.NAste && t.KWinklerAsta[m] > 0; };
    struct Rifiuto {
        int n;
        std::function<int(int)> asta;
        const char* testo;
    };
    // Each row pairs a load count with the lookup of the loaded member and the text of the
    // refusal, so one loop serves the four load kinds that a member on a foundation cannot carry.
    // Row order decides which message wins when several apply. These loads are refused whatever
    // their condition number, even below 1.
    const Rifiuto rifiuti[] = {
        {t.NCarichiParziali, [&](int k) { return t.AstaCaricoParziale[k]; },
         "0784Carico parziale non ammesso sull'asta "},
        {t.NCarichiConcentrati, [&](int k) { return t.AstaCaricoConcentrato[k]; },
         "0785Carico concentrato non ammesso sull'asta "},
        {t.NCoppie, [&](int k) { return t.AstaCoppia[k]; }, "0786Coppia concentrata non ammessa sull'asta "},
        {std::min(t.NCarichiTermici, MaxCarichiTermiciTelaio), [&](int k) { return t.AstaCaricoTermico[k]; },
         "0787Carico termico non ammesso sull'asta "},
    };
    for (const Rifiuto& r : rifiuti)
        for (int k = 1; k <= r.n; ++k)
            if (suFondazione(r.asta(k))) {
                ctx.Segnala(TestoNumerato(r.testo) + InteroFile(r.asta(k)));
                return false;
            }

    // A missing member counts as having length 0, so a load on it is refused for any position
    // other than x = 0.
    auto lunghezza = [&](int m) { return m >= 1 && m <= t.NAste ? t.LunghezzaAsta[m] : 0.0; };
    for (int k = 1; k <= t.NCarichiConcentrati; ++k) {
        // Loads with a condition below 1 belong to no solved condition, so their position is not
        // checked. Both member ends are valid positions: on a member 4 long, x = 0 and x = 4 pass
        // and x = 4.01 is refused.
        if (t.CondCaricoConcentrato[k] < 1) continue;
        const int m = t.AstaCaricoConcentrato[k];
        const double x = t.XCaricoConcentrato[k];
        if (x < 0 || x > lunghezza(m)) {
            ctx.Segnala(TestoNumerato("0788Ascissa non valida per il carico concentrato ") + InteroFile(k) +
                        DescrizioneCarico(t.DescrCaricoConcentrato[k]) + TestoNumerato("0789applicato all'asta ") +
                        InteroFile(m));
            return false;
        }
    }
    for (int k = 1; k <= t.NCoppie; ++k) {
        if (t.CondCoppia[k] < 1) continue;
        const int m = t.AstaCoppia[k];
        const double x = t.XCoppia[k];
        if (x < 0 || x > lunghezza(m)) {
            ctx.Segnala(TestoNumerato("0790Ascissa non valida per la coppia ") + InteroFile(k) +
                        DescrizioneCarico(t.DescrCoppia[k]) + TestoNumerato("0791applicata all'asta ") +
                        InteroFile(m));
            return false;
        }
    }
    for (int k = 1; k <= t.NCarichiParziali; ++k) {
        if (t.CondCaricoParziale[k] < 1) continue;
        const int m = t.AstaCaricoParziale[k];
        const double a = t.XInizCaricoParziale[k], b = t.XFinCaricoParziale[k];
        // A partial load may have zero extent (a equal to b), but its start may not lie beyond its
        // end. With a ≥ 0 and a ≤ b, testing b against the length bounds both ends.
        if (b > lunghezza(m) || a < 0 || a > b) {
            ctx.Segnala(TestoNumerato("0792Ascissa non valida per il carico parziale ") + InteroFile(k) +
                        DescrizioneCarico(t.DescrCaricoParziale[k]) + TestoNumerato("0789applicato all'asta ") +
                        InteroFile(m));
            return false;
        }
    }

    GeometriaAste(t);

    // Each finding overwrites the one before, so the message names the last faulty member, and for
    // one member a missing base outranks zero axial stiffness, which outranks zero bending
    // stiffness. If member 2 has no inertia and member 5 no area, member 5 is reported.
    std::string rigidezza;
    for (int m = 1; m <= t.NAste; ++m) {
        const double ea = t.ModuloEAsta[m] * t.AreaAsta[m], ej = t.ModuloEAsta[m] * t.InerziaAsta[m];
        if (ej < 1e-30) rigidezza = TestoNumerato("0793Rigidezza flessionale nulla per l'asta ") + InteroFile(m);
        if (ea < 1e-30) rigidezza = TestoNumerato("0794Rigidezza assiale nulla per l'asta ") + InteroFile(m);
        if (t.KWinklerAsta[m] > 0 && t.BaseWinklerAsta[m] == 0)
            rigidezza = TestoNumerato("0795Non è stata assegnata la base di appoggio dell'asta ") + InteroFile(m);
    }
    if (!rigidezza.empty()) {
        ctx.Segnala(rigidezza);
        return false;
    }

    // A node no member touches would receive no member stiffness; NumeraGradiLiberta also requires
    // this check to have passed.
    std::vector<char> usato(static_cast<std::size_t>(t.NNodi) + 1, 0);
    for (int m = 1; m <= t.NAste; ++m) usato[t.NodoI[m]] = usato[t.NodoJ[m]] = 1;
    std::vector<int> isolati;
    for (int n = 1; n <= t.NNodi; ++n)
        if (!usato[n]) isolati.push_back(n);
    if (isolati.size() == 1) {
        ctx.Segnala(TestoNumerato("0797Nodo isolato: ") + InteroFile(isolati[0]));
        return false;
    }
    if (isolati.size() > 1) {
        ctx.Segnala(TestoNumerato("0796Nodi isolati: ") + ListaNumeri(isolati, ", "));
        return false;
    }

    // A node where every member end is hinged has no rotation of its own: a
    // couple applied there, with no restraint or spring to take it, would be
    // dropped from the solution while the results still balanced it with a
    // reaction at an unsupported node.
    std::vector<char> ruota(static_cast<std::size_t>(t.NNodi) + 1, 0);
    // One unreleased member end is enough to give the node a rotation that can take a couple.
    for (int m = 1; m <= t.NAste; ++m) {
        if (!EstremoRilasciato(t, m, 0)) ruota[t.NodoI[m]] = 1;
        if (!EstremoRilasciato(t, m, 1)) ruota[t.NodoJ[m]] = 1;
    }
    for (int k = 1; k <= t.NCarichiNodali; ++k) {
        const int n = t.NodoCaricoNodale[k], c = t.CondCaricoNodale[k];
        // Direction 2 is a couple, as in the reaction sums of RisolviTelaio. Entries with a
        // condition or node out of range are skipped, since the solution does not use them either.
        if (t.DirCaricoNodale[k] != 2 || c < 1 || c > t.NCondizioni || n < 1 || n > t.NNodi) continue;
        // The couple is acceptable when it is zero, when the node rotates with a member, or when a
        // rotational restraint or spring can take it.
        if (t.ValoreCaricoNodale[k] == 0 || ruota[n] || t.VincoloRotNodo[n] == 1 || t.MollaRotNodo[n] != 0) continue;
        ctx.Segnala(TestoNumerato("0000Coppia applicata al nodo ") + InteroFile(n) +
                    TestoNumerato("0000, dove tutte le aste sono incernierate e la rotazione non è vincolata, "
                                  "nella condizione ") +
                    InteroFile(c));
        return false;
    }
    return true;
}

template <class T>
void Dimensiona(std::vector<std::vector<T>>& a, int righe, int colonne) {
    // Earlier contents are discarded and every entry from 1 to righe is filled with zeros, so a
    // repeated analysis keeps nothing of the last one. Row 0 stays empty and must not be indexed.
    a.assign(static_cast<std::size_t>(righe) + 1, {});
    for (int r = 1; r <= righe; ++r) a[r].assign(static_cast<std::size_t>(colonne) + 1, T{});
}

// Chooses the abscissas where the diagrams are evaluated. Each member gets its ends and midpoint;
// one longer than delta also gets points just inside the ends, both sides of each load point, and
// the twentieths of its length. An unloaded member normally has 3 + 2 + 18 = 23 stations. The load
// points come from LoadIndex, so BuildMemberLoadIndex must have run before.
void PosizionaStazioni(TdatiGOLP& t, double delta) {
    const int na = t.NAste;
    t.NStazioniAsta.assign(static_cast<std::size_t>(na) + 1, 0);
    t.StazioniAsta.assign(static_cast<std::size_t>(na) + 1, {});
    t.IndiciStazioniAsta.assign(static_cast<std::size_t>(na) + 1, {});
    std::vector<double> st;
    for (int m = 1; m <= na; ++m) {
        const double l = t.LunghezzaAsta[m];
        st.clear();
        st.push_back(0);
        st.push_back(l / 2);
        st.push_back(l);
        if (l > delta) {
            // Both sides of a load point, kept on the member even for a load
            // placed off it (loads of condition 0 are not checked).
            auto coppia = [&](double x) {
                // Two stations straddle the load because shear or moment can jump there, and a
                // single point would show one side only. For a load at x = 0 the clamp gives 0 and
                // delta, both already in the list and removed as duplicates below.
                st.push_back(std::clamp(x - delta, 0.0, l));
                st.push_back(std::clamp(x + delta, 0.0, l));
            };
            st.push_back(delta);
            st.push_back(l - delta);
            for (const MemberLoadRef& r : t.LoadIndex.byMember[m]) {
                switch (r.kind) {
                    case MemberLoadRef::Concentrated: coppia(t.XCaricoConcentrato[r.index]); break;
                    case MemberLoadRef::Couple: coppia(t.XCoppia[r.index]); break;
                    case MemberLoadRef::Partial:
                        coppia(t.XInizCaricoParziale[r.index]);
                        coppia(t.XFinCaricoParziale[r.index]);
                        break;
                    default: break;
                }
            }
            for (int k = 1; k <= 19; ++k)
                if (k != 10) st.push_back(k * l / 20);
        }
        // unique removes only adjacent equal values, so the sort must come first; it also puts the
        // stations in increasing order along the member.
        std::sort(st.begin(), st.end());
        st.erase(std::unique(st.begin(), st.end()), st.end());
        const int ns = static_cast<int>(st.size());
        t.NStazioniAsta[m] = ns;
        auto& lista = t.StazioniAsta[m];
        lista.assign(static_cast<std::size_t>(ns) + 1, 0.0);
        std::copy(st.begin(), st.end(), lista.begin() + 1);

        auto& ind = t.IndiciStazioniAsta[m];
        ind = {};
        // Odd entries 1, 3, 5 start at the first station and even entries 2, 4, 6 at the last. On
        // a short member, with no station at delta, entries 3 and 4 keep these end values.
        ind[1] = ind[3] = ind[5] = 1;
        ind[2] = ind[4] = ind[6] = ns;
        for (int w = 1; w <= ns; ++w) {
            // Exact comparison of doubles works here because the stations were produced by the
            // same expressions l / 2, delta and l - delta.
            if (lista[w] == l / 2)
                ind[7] = w;
            else if (lista[w] == delta)
                ind[3] = w;
            else if (lista[w] == l - delta)
                ind[4] = w;
        }
    }
}

// Fills the [member][condition][station] tables of moment, axial force, shear, displacement and
// foundation pressure. It needs the stations placed and the member end results stored for all
// conditions.
void ValoriStazioni(TdatiGOLP& t) {
    const int na = t.NAste, nc = t.NCondizioni;
    for (auto* a : {&t.MStazione, &t.NStazione, &t.TStazione, &t.SpostStazione, &t.PressioneStazione})
        a->assign(static_cast<std::size_t>(na) + 1, {});
    for (int m = 1; m <= na; ++m) {
        const int ns = t.NStazioniAsta[m];
        const double* x = t.StazioniAsta[m].data();
        const double c = t.CosAsta[m], s = t.SinAsta[m];
        for (auto* a : {&t.MStazione, &t.NStazione, &t.TStazione, &t.SpostStazione, &t.PressioneStazione})
            Dimensiona((*a)[m], nc, ns);
        for (int k = 1; k <= nc; ++k) {
            // The moment row serves as scratch space for the first displacement component, so the
            // displacement must be computed and combined before MomentoAsta overwrites the row
            // with moments. Swapping the two would destroy the moments.
            double* dx = t.MStazione[m][k].data();
            double* dy = t.SpostStazione[m][k].data();
            SpostamentoAsta(m, k, ns, x, dx, dy, t.PressioneStazione[m][k].data(), t);
            // The two member components are combined through the member's cosine and sine into the
            // one displacement that is kept.
            for (int g = 1; g <= ns; ++g) dy[g] = dy[g] * c - dx[g] * s;
            MomentoAsta(m, k, ns, x, dx, t);
            SforzoNormaleAsta(m, k, ns, x, t.NStazione[m][k].data(), t);
            TaglioAsta(m, k, ns, x, t.TStazione[m][k].data(), t);
        }
    }
}

// The combinations of one kind as rows of coefficients over the conditions 1..nc.
std::vector<std::vector<double>> CoefficientiTipo(const TdatiGOLP& t, int tipo) {
    const int nc = t.NCondizioni;
    std::vector<std::vector<double>> righe;
    auto riga = [&](const std::array<double, MaxCondizioniTelaio + 1>& coeff) {
        // Entry 0 of the coefficient array is skipped, so condition k sits at position k - 1 of
        // the row, matching the layout of the values in EstremiCombinazioni.
        righe.emplace_back(coeff.begin() + 1, coeff.begin() + 1 + nc);
    };
    if (tipo != 0) {
        const int n = std::clamp(t.NCombinazioniTipo[tipo], 0, MaxCombinazioniTelaio);
        for (int j = 1; j <= n; ++j) riga(t.CoeffCombinazioneTipo[tipo][j]);
    } else if (t.NCombinazioniUtente > 0) {
        const int n = std::min(t.NCombinazioniUtente, MaxCombinazioniTelaio);
        for (int j = 1; j <= n; ++j) riga(t.CoeffCombinazioneUtente[j]);
    } else {
        // With no user combinations each condition is taken alone with coefficient 1: three
        // conditions give (1,0,0), (0,1,0) and (0,0,1).
        for (int j = 1; j <= nc; ++j) {
            righe.emplace_back(static_cast<std::size_t>(nc), 0.0);
            righe.back()[static_cast<std::size_t>(j - 1)] = 1;
        }
    }
    return righe;
}

// Searches for the largest and smallest combined values by superposition: the system is linear, so
// a combination of conditions is the same combination of their station values. Extremes are kept
// per combination kind and structural element, with the member and abscissa where they occur, and
// per member as station indices.
void EstremiCombinazioni(TdatiGOLP& t) {
    t.MassimoAssoluto = {};
    const int nc = t.NCondizioni;
    const int ne = std::clamp(t.NElementiStrutturali, 0, MaxElementiStrutturaliTelaio);
    // Without a design code the single kind 0 is examined, which holds the user combinations or
    // the bare conditions; with one, kinds 1 to MaxTipiCombinazione are.
    const int primoTipo = t.NormativaModello != 0 ? 1 : 0;
    const int ultimoTipo = t.NormativaModello != 0 ? MaxTipiCombinazione : 0;
    // The five quantities of a member, per station with the conditions
    // contiguous, so that a combination is one dot product per quantity.
    std::vector<double> valori;
    const std::vector<std::vector<std::vector<double>>>* grandezze[5] = {
        &t.MStazione, &t.TStazione, &t.NStazione, &t.SpostStazione, &t.PressioneStazione};
    // Positions in IndiciStazioniAsta for the maximum and minimum of each quantity, in the order
    // of grandezze. A zero pair marks axial force and pressure, which keep no station index per
    // member.
    static constexpr int indiceAsta[5][2] = {{8, 9}, {10, 11}, {0, 0}, {12, 13}, {0, 0}};

    for (int tipo = primoTipo; tipo <= ultimoTipo; ++tipo) {
        const auto coeff = CoefficientiTipo(t, tipo);
        // Element 0 is included, so members given that number are searched too.
        for (int e = 0; e <= ne; ++e) {
            // Element extremes start from zero, so a maximum is recorded only if positive and a
            // minimum only if negative. With values -3 and -1 the maximum stays 0 and its
            // AstaEstremo stays 0, meaning that no member and no valid abscissa go with it.
            double maxEl[5] = {}, minEl[5] = {};
            for (int q = 0; q < 5; ++q) t.AstaEstremo[tipo][q][0][e] = t.AstaEstremo[tipo][q][1][e] = 0;
            for (int m = 1; m <= t.NAste; ++m) {
                if (t.ElementoAsta[m] != e) continue;
                const int ns = t.NStazioniAsta[m];
                valori.assign(static_cast<std::size_t>(ns + 1) * 5 * nc, 0.0);
                // Block g, q starts at (g·5 + q)·nc: with three conditions, station 2 and quantity
                // 1 occupy entries 33 to 35. The block of station 0 is unused.
                auto riga = [&](int g, int q) { return &valori[(static_cast<std::size_t>(g) * 5 + q) * nc]; };
                for (int q = 0; q < 5; ++q)
                    for (int k = 1; k <= nc; ++k) {
                        const auto& col = (*grandezze[q])[m][k];
                        for (int g = 1; g <= ns; ++g) riga(g, q)[k - 1] = col[g];
                    }
                double maxAsta[5], minAsta[5];
                // Unlike the element extremes, these start far outside any expected value, so the
                // first combination always sets a station index even when all values have one
                // sign.
                std::fill(maxAsta, maxAsta + 5, -1e30);
                std::fill(minAsta, minAsta + 5, 1e30);
                auto& ind = t.IndiciStazioniAsta[m];
                const double* stazioni = t.StazioniAsta[m].data();
                for (int g = 1; g <= ns; ++g)
                    for (const auto& cj : coeff) {
                        for (int q = 0; q < 5; ++q) {
                            const double* v = riga(g, q);
                            double val = 0;
                            // With coefficients 1.3 and 1.5 and moments 10 and 20, the combined
                            // moment is 13 + 30 = 43.
                            for (int k = 0; k < nc; ++k) val += cj[static_cast<std::size_t>(k)] * v[k];
                            // The strict comparison keeps the first place found when several
                            // stations or combinations give the same value.
                            if (val > maxEl[q]) {
                                maxEl[q] = val;
                                t.AstaEstremo[tipo][q][0][e] = m;
                                t.AscissaEstremo[tipo][q][0][e] = stazioni[g];
                            }
                            if (val < minEl[q]) {
                                minEl[q] = val;
                                t.AstaEstremo[tipo][q][1][e] = m;
                                t.AscissaEstremo[tipo][q][1][e] = stazioni[g];
                            }
                            if (indiceAsta[q][0] == 0) continue;
                            if (val > maxAsta[q]) {
                                maxAsta[q] = val;
                                ind[indiceAsta[q][0]] = g;
                            }
                            if (val < minAsta[q]) {
                                minAsta[q] = val;
                                ind[indiceAsta[q][1]] = g;
                            }
                        }
                    }
            }
            for (int q = 0; q < 5; ++q)
                t.MassimoAssoluto[q] =
                    std::max({t.MassimoAssoluto[q], std::abs(maxEl[q]), std::abs(minEl[q])});
        }
    }
}

}  // namespace

bool RisolviTelaio(TdatiGOLP& t, ContestoTelaio& ctx) {
    ctx.TitoloModelloCorrente = t.Titolo;
    if (!ControllaModello(t, ctx)) return false;

    // The load index, the numbering and the assembly must follow in this order after the checks,
    // since they index tables with node and member numbers. The assembled matrix does not depend
    // on the condition and is built once.
    BuildMemberLoadIndex(t);
    SistemaTelaio s;
    NumeraGradiLiberta(t, s);
    if (!AssemblaRigidezza(t, s, ctx.FattoriUnita[5])) {
        ctx.Segnala(TestoNumerato("0779ATTENZIONE: problemi di inversione della matrice di rigidezza"));
        return false;
    }

    const int nc = t.NCondizioni, nn = t.NNodi, na = t.NAste;
    for (auto* a : {&t.SpostXNodo, &t.SpostYNodo, &t.RotNodo, &t.ReazXNodo, &t.ReazYNodo, &t.ReazRotNodo})
        Dimensiona(*a, nc, nn);
    for (auto* a : {&t.NI, &t.TI, &t.MI, &t.NJ, &t.TJ, &t.MJ}) Dimensiona(*a, nc, na);

    const double fattoreAngolo = ctx.FattoriUnita[5];
    for (int c = 1; c <= nc; ++c) {
        // Settlements change which degrees of freedom are imposed, so the reduction is asked for
        // again at each condition; the matrix is reduced anew only if that set changed. On
        // failure, results already stored for earlier conditions remain in the model, so callers
        // must rely on the return value.
        switch (FattorizzaRigidezza(t, s, c)) {
            case EsitoFattorizzazione::Riuscita: break;
            case EsitoFattorizzazione::Labile:
                ctx.Segnala(TestoNumerato("0777ATTENZIONE: impossibile invertire la matrice di rigidezza") + " " +
                            TestoNumerato("0778Probabile labilità della struttura"));
                return false;
            case EsitoFattorizzazione::MalCondizionata:
                ctx.Segnala(TestoNumerato("0779ATTENZIONE: problemi di inversione della matrice di rigidezza"));
                return false;
        }
        // The fixed-end reactions computed here enter both the load vector and, later, the member
        // end forces, so the solution and ForzeEstremiAste must use them before the next condition
        // replaces them.
        CarichiCondizione(t, s, c);
        RisolviSpostamenti(t, s, fattoreAngolo);

        for (int n = 1; n <= nn; ++n) {
            // The solver works with renumbered nodes, while results are stored under the model's
            // own node numbers.
            const auto& g = s.TabellaGradiLiberta[s.nuovo[n]];
            t.SpostXNodo[c][n] = s.VettoreSpostamenti[g[0]];
            t.SpostYNodo[c][n] = s.VettoreSpostamenti[g[1]];
            // The solution is in radians and is converted to the current angle unit: 0.01 rad in
            // degrees becomes about 0.573. A node with no rotation of its own reports 0.
            t.RotNodo[c][n] = g[2] != 0 ? s.VettoreSpostamenti[g[2]] * fattoreAngolo : 0;
            t.ReazXNodo[c][n] = t.ReazYNodo[c][n] = t.ReazRotNodo[c][n] = 0;
        }
        for (int m = 1; m <= na; ++m) {
            const Vettore6 f = ForzeEstremiAste(s, m);
            t.NI[c][m] = f[0];
            t.NJ[c][m] = f[3];
            if (t.KWinklerAsta[m] != 0) {
                // The constants of the exact deflection take the place of the
                // transverse forces and moments.
                const WinklerMatrices w = MatriciWinkler(t, m);
                // Inversion is done in place, so it works on a copy. B maps the constants to
                // forces divided by 2EJβ², hence the constants are the inverse of B times the
                // forces, divided by that factor.
                Matrice4 binv = w.B;
                double costanti[4] = {};
                if (InvertiMatrice(&binv[0][0], 4)) {
                    const double ej = t.ModuloEAsta[m] * t.InerziaAsta[m];
                    const double scala = 2 * ej * w.beta * w.beta;
                    const double forze[4] = {f[1], f[2], f[4], f[5]};
                    for (int r = 0; r < 4; ++r)
                        for (int h = 0; h < 4; ++h) costanti[r] += binv[r][h] * forze[h] / scala;
                } else {
                    ctx.Segnala(TestoNumerato("0779ATTENZIONE: problemi di inversione della matrice di rigidezza"));
                    return false;
                }
                // For these members TI, MI, TJ and MJ hold the constants C1 to C4, not forces. Any
                // reader of these tables must test KWinklerAsta first; NI and NJ are axial forces
                // in both cases.
                t.TI[c][m] = costanti[0];
                t.MI[c][m] = costanti[1];
                t.TJ[c][m] = costanti[2];
                t.MJ[c][m] = costanti[3];
            } else {
                t.TI[c][m] = f[1];
                t.MI[c][m] = f[2];
                t.TJ[c][m] = f[4];
                t.MJ[c][m] = f[5];
            }
            // ForzeEstremiAste has just filled these global end forces. Summed over the members
            // meeting at a node, they equal the external action the node must receive, from
            // applied loads and supports together.
            const Vettore6& g = s.ForzeGlobaliAsta[m];
            const int i = t.NodoI[m], j = t.NodoJ[m];
            t.ReazXNodo[c][i] += g[0];
            t.ReazYNodo[c][i] += g[1];
            t.ReazRotNodo[c][i] += g[2];
            t.ReazXNodo[c][j] += g[3];
            t.ReazYNodo[c][j] += g[4];
            t.ReazRotNodo[c][j] += g[5];
        }
        // Removing the applied loads leaves the support or spring reaction. Member ends adding up
        // to 10 at a node loaded with 4 leave a reaction of 6; at a free node the remainder is
        // only rounding.
        for (int k = 1; k <= t.NCarichiNodali; ++k) {
            if (t.CondCaricoNodale[k] != c) continue;
            const int n = t.NodoCaricoNodale[k];
            if (n < 1 || n > nn) continue;
            switch (t.DirCaricoNodale[k]) {
                case 0: t.ReazXNodo[c][n] -= t.ValoreCaricoNodale[k]; break;
                case 1: t.ReazYNodo[c][n] -= t.ValoreCaricoNodale[k]; break;
                case 2: t.ReazRotNodo[c][n] -= t.ValoreCaricoNodale[k]; break;
                default: break;
            }
        }
    }

    // The offset is 1e-5 times the length unit factor, so it stays the same physical distance
    // whatever unit the model uses. The three steps cannot be reordered: values need stations, and
    // extremes need values.
    PosizionaStazioni(t, 1e-5 * ctx.FattoriUnita[0]);
    ValoriStazioni(t);
    EstremiCombinazioni(t);
    return true;
}

}  // namespace kolv
