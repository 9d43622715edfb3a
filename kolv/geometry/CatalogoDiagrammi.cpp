/*
 * Fills, one diagram kind at a time, the lists of instants and rows that the project allows, and
 * turns instant codes back into a combination kind and a construction instant. The list builders
 * read the project and the program state and replace the whole list of their kind; the position
 * lookups then search it, so it must be rebuilt after a project change. The code translations use
 * only their arguments and must stay in step with the codes the instant builder hands out.
 */
#include "kolv/geometry/CatalogoDiagrammi.h"

#include "foundation/Testi.h"

namespace kolv {

namespace {

std::string T(std::string_view letterale) { return suite::TestoNumerato(letterale); }
std::string N(int i) { return std::to_string(i); }
std::size_t I(int i) { return static_cast<std::size_t>(i); }

// Guards the indexing of the catalogue's arrays: for an invalid kind the builders change nothing
// and the lookups return 0.
bool TipoValido(int tipo) { return tipo >= 0 && tipo < NumeroTipiDiagramma; }

}  // namespace

bool EsistonoTrefoli(const ProgettoKOLV& p) {
    for (int b = 1; b <= p.NPref; ++b)
        if (p.NGruppiTrefoli[I(b)] > 0) return true;
    return false;
}

bool EsistonoCaviA(const ProgettoKOLV& p) {
    for (int b = 1; b <= p.NPref; ++b)
        if (p.NCaviA[I(b)] > 0) return true;
    return false;
}

void ListaTempiDiagrammi(const ProgrammaKOLV& programma, CatalogoDiagrammi& catalogo, int tipo) {
    if (!TipoValido(tipo)) return;
    const ProgettoKOLV& p = programma.progetto;
    const StatoKOLV& s = programma.stato;
    auto& l = catalogo.TempiDiagramma[I(tipo)];
    // Aggiungi appends, so the old entries must go first. Kinds 3 and 8 have no case below and end
    // with an empty list.
    l = {};
    const bool travi = p.NPref > 0, getti = p.NGetti > 0, caviB = p.NCaviB > 0;
    const bool sollevamento = p.SchemaSollevamento.Check[1], trasporto = p.SchemaTrasporto.Check[1];
    const auto& attive = p.SituazioniAttive;
    const bool rfi = !p.SpecificaRFI;  // the flag is kept negated
    const int d = p.TempiCostruzione[3];
    const std::string inf = T("0933t=inf."), trasportoT = "t=" + N(d) + " " + T("0930in trasporto");
    const std::string rare = inf + " " + s.NomiTipiComb[3], frequenti = inf + " " + s.NomiTipiComb[4],
                      quasiPerm = inf + " " + s.NomiTipiComb[5];
    switch (tipo) {
        // In kinds 4 and 5 the five beam entries, codes 5 and 6 and the three codes from 603 add
        // up to 10, exactly MaxTempiDiagramma. The results of Aggiungi can therefore be ignored
        // here; an eleventh entry would be dropped silently.
        case 0: case 1: case 2: case 4: case 5:
            if (travi) {
                if (EsistonoTrefoli(p)) l.Aggiungi(0, T("0927t=0 dopo taglio trefoli"));
                if (EsistonoCaviA(p)) l.Aggiungi(1, T("0928t=0 dopo applicaz. cavi postesi A"));
                if (sollevamento) l.Aggiungi(2, T("0929t=0 in sollevamento"));
                if (trasporto) l.Aggiungi(3, trasportoT);
                if (getti) l.Aggiungi(4, "t=" + N(d) + " " + s.NomiIstanti[5]);
            }
            // With TempiCostruzione[3] = 30 this label starts with t=58, the transport and cast
            // entries above with t=30.
            if (caviB) l.Aggiungi(5, "t=" + N(d + 28) + " " + s.NomiIstanti[6]);
            l.Aggiungi(6, inf);
            if (tipo == 4 || tipo == 5) {
                if (attive[3]) l.Aggiungi(603, rare);
                if (attive[4]) l.Aggiungi(604, frequenti);
                if (attive[5]) l.Aggiungi(605, quasiPerm);
            }
            break;
        // Codes belong to their kind: 0 is lifting here but strand release in the cases above, so
        // a code can't be read without its kind.
        case 6:
            if (travi) {
                if (sollevamento) l.Aggiungi(0, T("0929t=0 in sollevamento"));
                if (trasporto) l.Aggiungi(1, trasportoT);
            }
            if (attive[4]) l.Aggiungi(604, frequenti);
            if (attive[5]) l.Aggiungi(605, quasiPerm);
            break;
        case 7:
            if (travi) {
                if (EsistonoTrefoli(p)) l.Aggiungi(0, T("0927t=0 dopo taglio trefoli"));
                if (EsistonoCaviA(p)) l.Aggiungi(1, T("0928t=0 dopo applicaz. cavi postesi A"));
                l.Aggiungi(3, T("0966prima del getto 2a fase"));
                l.Aggiungi(4, s.NomiIstanti[5]);
            }
            if (caviB) l.Aggiungi(5, s.NomiIstanti[8]);
            if (attive[5]) l.Aggiungi(605, quasiPerm);
            if (attive[3]) l.Aggiungi(603, rare);
            if (rfi) l.Aggiungi(641, inf + " " + T("0967IFS002A-2.2.3"));
            break;
        default:
            break;
    }
}

void ListaRigheDiagrammi(const ProgrammaKOLV& programma, CatalogoDiagrammi& catalogo, int tipo) {
    if (!TipoValido(tipo)) return;
    const ProgettoKOLV& p = programma.progetto;
    auto& l = catalogo.RigheDiagramma[I(tipo)];
    l = {};
    const bool travi = p.NPref > 0, getti = p.NGetti > 0;
    // A row keeps its code whatever else is offered: with cast parts only, code 3 stands at
    // position 1. Callers must go through PosizioneRiga rather than take a code for a position.
    if (tipo == 4) {
        if (travi) {
            l.Aggiungi(1, T("0968Sig intradosso trave"));
            l.Aggiungi(2, T("0969Sig estradosso trave"));
        }
        if (getti) {
            l.Aggiungi(3, T("0970Sig intradosso getto in opera"));
            l.Aggiungi(4, T("0971Sig estradosso getto in opera"));
        }
        return;
    }
    if (tipo != 5) return;
    if (programma.stato.MenuAcciaiSintetico) {
        int barre = 0;
        // The sum over the beams only has to tell whether there is a bar to show.
        for (int b = 1; b <= p.NPref; ++b) barre += p.NBarreLongPref[I(b)];
        if (travi && barre > 0) l.Aggiungi(1, T("0972Sig max armature lente trave pref."));
        if (travi && EsistonoTrefoli(p)) l.Aggiungi(5, T("0973Sig trefoli trave pref. (cavo risultante)"));
        if (travi && EsistonoCaviA(p)) l.Aggiungi(6, T("0974Sig cavi postesi A trave pref."));
        if (getti && p.NBarreLongGetto > 0) l.Aggiungi(3, T("0975Sig max armature lente getto in opera"));
        if (getti && p.NCaviB > 0) l.Aggiungi(7, T("0976Sig max postesi B getto in opera"));
        return;
    }
    // Extended form: once the list is full, no later family is offered.
    int nL = 0, nG = 0;
    for (int b = 1; b <= p.NPref; ++b) {
        // One row serves the same bar or strand group position in all beams, so the largest count
        // decides: beams with 3 and 5 bars give 5 rows, not 8.
        nL = std::max(nL, p.NBarreLongPref[I(b)]);
        nG = std::max(nG, p.NGruppiTrefoli[I(b)]);
    }
    // Each family numbers its rows from its own base: bars from 1, strand groups from 101,
    // cast-part bars from 201, tendons B from 301, tendons A from 401. With 60 bars, the first 50
    // fill the list and the function ends here.
    for (int i = 1; i <= nL; ++i)
        if (!l.Aggiungi(i, T("0977Sig armature lente prefabb. pos.L") + N(i))) return;
    const std::string travePref = p.NPref > 1 ? T("0978travi prefabb.") : T("0979trave prefabb.");
    for (int g = 1; g <= nG; ++g) {
        const std::string gruppo = nG > 1 ? " " + T("0558gruppo") + " " + N(g) : "";
        if (!l.Aggiungi(100 + g, T("0980Sig trefoli") + " " + travePref + gruppo)) return;
    }
    for (int b = 1; b <= p.NPref; ++b)
        for (int k = 1; k <= p.NCaviA[I(b)]; ++k) {
            const std::string numero = p.NCaviA[I(b)] > 1 ? N(k) + " " : "";
            const std::string trave = p.NPref > 1 ? N(b) : "";
            if (!l.Aggiungi(400 + k, T("0137cavo posteso") + " " + numero + T("0981trave pref.") + trave)) return;
        }
    const std::string getto = travi ? " " + T("0552getto in opera") : "";
    for (int i = 1; i <= p.NBarreLongGetto; ++i)
        if (!l.Aggiungi(200 + i, T("0982Sig armature lente") + getto + " pos.S-L" + N(i))) return;
    for (int i = 1; i <= p.NCaviB; ++i) {
        // A tendon's own description takes precedence; the numbered text only stands in for an
        // empty one.
        const std::string& nome = p.CavoB[I(i)].Description;
        if (!l.Aggiungi(300 + i, nome.empty() ? T("0983Cavo di postensione") + " " + N(i) : nome)) return;
    }
}

int PosizioneTempo(const CatalogoDiagrammi& c, int tipo, int codice) {
    return TipoValido(tipo) ? c.TempiDiagramma[I(tipo)].Posizione(codice) : 0;
}

int PosizioneRiga(const CatalogoDiagrammi& c, int tipo, int codice) {
    return TipoValido(tipo) ? c.RigheDiagramma[I(tipo)].Posizione(codice) : 0;
}

// Codes above 600 carry the combination after the 600: 605 gives 5, 641 gives 41. A kind accepts
// only those its instant list can contain, so 604 gives 4 in kind 6 but 0 in kind 7.
int CombinazioneTempo(int tipo, int codice) {
    switch (tipo) {
        case 0: case 1: case 2: case 3: case 8:
            return 1;
        case 4: case 5:
            if ((codice >= 0 && codice <= 6) || codice == 603) return 3;
            if (codice == 604) return 4;
            if (codice == 605) return 5;
            return 0;
        case 6:
            if (codice == 0 || codice == 1 || codice == 604) return 4;
            if (codice == 605) return 5;
            return 0;
        case 7:
            if ((codice >= 0 && codice <= 5) || codice == 603) return 3;
            if (codice == 605) return 5;
            if (codice == 641) return 41;
            return 0;
        default:
            return 0;
    }
}

// Codes above 600 are final-state entries and fall on instant 6 in kinds 4 to 7. In kinds 4 and 5
// code 5 becomes 7, while kinds 0 to 2 return the code without a range check.
int IstanteTempo(int tipo, int codice) {
    switch (tipo) {
        case 0: case 1: case 2:
            return codice;
        case 4: case 5:
            if (codice >= 0 && codice <= 4) return codice;
            return codice == 5 ? 7 : 6;
        case 6:
            if (codice == 0) return 1;
            if (codice == 1) return 2;
            return 6;
        case 7:
            return codice >= 0 && codice <= 5 ? codice : 6;
        default:
            return 6;
    }
}

// Instants 0 to 4 count as first phase: kind 7 with code 4 gives true, kind 4 with code 5 maps to
// instant 7 and gives false.
bool RigaConVerifica(int tipo, int codice) {
    if (!TipoValido(tipo) || tipo == 3 || tipo == 8) return false;
    return IstanteTempo(tipo, codice) <= 4;
}

}  // namespace kolv
