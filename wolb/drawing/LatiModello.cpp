/*
 * Builds the table of distinct mesh sides and derives from it what one view slot shows.
 * CostruisciLatiModello has to run first: it cuts the elements into three-node sides and hands
 * them to RegistraLato, which adds a side or updates the record it finds. ImpostaFlagDisegno then
 * combines that table with the slot's visibility settings and refills the flags. Nodes, elements
 * and sides are numbered from 1, with entry 0 as filler.
 */
#include "wolb/drawing/LatiModello.h"

#include <algorithm>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace wolb {

namespace {

// Searches the records one by one and appends the side when it is absent. riempimento is the index
// of the last used entry, 0 at the start. The empty record at 0 moves the search on by one, so e
// equals the side number and s ends on the first free entry: after one side riempimento is 4 and
// the next record starts at 5.
void RegistraLato(LatiModello& lati, int& riempimento, const int* nodi, int elemento, int gruppo) {
    std::array<int, 3> c{nodi[0], nodi[1], nodi[2]};
    // Neighbouring elements may walk a shared side in opposite directions; ordering the corners
    // turns 7-12-3 and 3-12-7 into the same record.
    if (c[0] > c[2]) std::swap(c[0], c[2]);
    auto& r = lati.NodiLati;
    int s = 0, e = 0;
    do {
        if (r[s] == 3 && r[s + 1] == c[0] && r[s + 2] == c[1] && r[s + 3] == c[2]) {
            lati.ElementiLato[1][e] = elemento;
            // A side stays a border until another element of the first one's group is found on it.
            if (lati.ElementiLato[0][e] == gruppo) lati.BordoLato[e] = false;
            return;
        }
        s += r[s] + 1;
        ++e;
    } while (s < riempimento);
    r[s] = 3;
    r[s + 1] = c[0];
    r[s + 2] = c[1];
    r[s + 3] = c[2];
    riempimento += 4;
    ++lati.NumLati;
    lati.ElementiLato[0][lati.NumLati] = gruppo;
    lati.ElementiLato[1][lati.NumLati] = elemento;
}

}  // namespace

bool NodoEsistente(const ProgettoPiastra& p, int n) {
    return n >= 1 && n <= p.NumNodi && static_cast<std::size_t>(n) < std::min(p.NodoX.size(), p.NodoY.size());
}

bool NodiElementoEsistenti(const ProgettoPiastra& p, int e) {
    if (e < 1 || static_cast<std::size_t>(e) >= std::min(p.ElemNumNodi.size(), p.ElemNodi.size())) return false;
    const int n = p.ElemNumNodi[e];
    if (n != 6 && n != 8) return false;
    for (int k = 1; k <= n; ++k)
        if (!NodoEsistente(p, p.ElemNodi[e][k])) return false;
    return true;
}

void CostruisciLatiModello(ProgrammaWOLB& programma, LatiModello& lati) {
    const ProgettoPiastra& p = programma.progetto;
    // Room for four sides an element: unconnected quadrilaterals have that many
    // distinct sides, more than the three an element that a connected mesh averages.
    const int capacita = 4 * p.NumElementi + 1;
    lati.NumLati = 0;
    lati.NodiLati.assign(4 * capacita + 1, 0);
    lati.BordoLato.assign(capacita + 1, true);
    lati.BordoLato[0] = false;
    lati.ElementiLato[0].assign(capacita + 1, 0);
    lati.ElementiLato[1].assign(capacita + 1, 0);
    int riempimento = 0;
    OperazioneRiuscita() = true;
    for (int i = 1; i <= p.NumElementi; ++i) {
        const int c = p.ElemNumNodi[i];
        if (c != 6 && c != 8) {
            suite::Bip();
            suite::MostraErrore(suite::TestoNumerato("0000") + " 005 ");
            OperazioneRiuscita() = false;
            break;
        }
        std::array<int, 10> l{};
        for (int k = 1; k <= c; ++k) l[k] = p.ElemNodi[i][k];
        l[c + 1] = l[1];
        // Sides start at positions 1, 3, 5 and, with eight nodes, 7; the copy of node 1 at c + 1
        // closes the last one as 7-8-1.
        for (int pos = 1; pos < c; pos += 2) RegistraLato(lati, riempimento, &l[pos], i, p.ElemGruppo[i]);
    }
    programma.disegno.NumLatiModello = lati.NumLati;
}

void ImpostaFlagDisegno(ProgettoPiastra& p, const LatiModello& lati, int s, FlagDisegno& flag) {
    flag.NodoDisegnato.assign(p.NumNodi + 1, false);
    flag.ElementoDisegnato.assign(p.NumElementi + 1, false);
    flag.LatoDisegnato.assign(lati.NumLati + 1, false);
    flag.CondizioneDisegnata.assign(p.NumCondizioni + 1, false);
    auto& selezione = p.SelezioneElementi[s];
    if (selezione.size() < static_cast<std::size_t>(p.NumElementi) + 1) selezione.resize(p.NumElementi + 1, false);
    for (int l = 1; l <= p.NumElementi; ++l) {
        const int k = p.ElemStrutturale.size() > static_cast<std::size_t>(l) ? p.ElemStrutturale[l] : 0;
        selezione[l] = k >= 0 && k <= MaxElementiStrutturali && p.ElementiStrutturali.Visibili[s][k];
    }
    const auto visibile = [&](int m) {
        // A side follows the selection of the last element recorded on it.
        const int e = lati.ElementiLato[1][m];
        return e >= 1 && e <= p.NumElementi && selezione[e];
    };
    // With this option on, ElementoDisegnato stays false and the nodes come from the border sides
    // alone.
    if (p.OpzioniVistaModello[8][s]) {
        for (int m = 1; m <= lati.NumLati; ++m) {
            if (!visibile(m) || !lati.BordoLato[m]) continue;
            flag.LatoDisegnato[m] = true;
            for (int k = 0; k < 3; ++k)
                if (NodoEsistente(p, lati.NodiLato(m)[k])) flag.NodoDisegnato[lati.NodiLato(m)[k]] = true;
        }
    } else {
        for (int l = 1; l <= p.NumElementi; ++l) {
            if (!selezione[l]) continue;
            flag.ElementoDisegnato[l] = true;
            for (int k = 1; k <= p.ElemNumNodi[l] && k <= 8; ++k)
                if (NodoEsistente(p, p.ElemNodi[l][k])) flag.NodoDisegnato[p.ElemNodi[l][k]] = true;
        }
        for (int m = 1; m <= lati.NumLati; ++m) flag.LatoDisegnato[m] = visibile(m);
    }
    for (int m = 1; m <= p.NumCondizioni; ++m) flag.CondizioneDisegnata[m] = p.CondizioniVisibili[s][m];
}

}  // namespace wolb
