/*
 * Maps an object of a selection list, given by kind and index, to one boolean label field stored
 * in the project. Both public functions go through Campo, which returns the field's address or
 * null when the kind, the index or the field number does not fit. Reading turns null into false
 * and writing skips it, so callers need no range checks of their own.
 */
#include "kolv/views/EtichetteKOLV.h"

namespace kolv {

namespace {

bool Entro(int i, int massimo) { return i >= 1 && i <= massimo; }

// The flag an object's field lives in, or null.
bool* Campo(ProgrammaKOLV& prog, const SezioneCorrente& vista, const OggettoSelezionato& o, int campo,
            const DecodificheOggetti& dec) {
    // Checked before the cast to std::size_t, where a negative field would become a huge index.
    if (campo < 0 || campo > 4) return nullptr;
    DatiProgettoKQV& p = prog.progetto;
    const int i = o.Indice;
    // Takes the element by reference, so the returned address points into the project and not into
    // a copy.
    auto contenuto = [&](EtichettaElemento& e) { return &e.ContenutoEtichetta[static_cast<std::size_t>(campo)]; };
    switch (o.Tipo) {
    case 11: {
        auto& lista = p.OpzioniVistaOutput.EtichetteUtenteDiagramma;
        if (!Entro(i, std::min(lista.N, MaxEtichetteDiagramma))) return nullptr;
        return &lista.Etichette[i].Flags[static_cast<std::size_t>(campo)];
    }
    case 700:
    case 702: {
        // Both stay 0 when no decoder is set, and Entro refuses 0, so the result is null.
        int b = 0, g = 0;
        if (dec.DecodificaIndiceBarra) dec.DecodificaIndiceBarra(i, b, g);
        return Entro(b, MaxPref) && Entro(g, MaxBarreLong) ? contenuto(p.EtichetteBarrePref[b][g]) : nullptr;
    }
    case 701: return Entro(i, MaxBarreLong) ? contenuto(p.EtichetteBarreGetto[i]) : nullptr;
    case 703: {
        if (!Entro(i, vista.NBarreSezione)) return nullptr;
        // Slab groups are stored negated: an entry of -7 gives group 7, while a positive entry
        // turns negative and is refused.
        const int g = -vista.RifBarraSezione[i];
        return Entro(g, MaxBarreLong) ? contenuto(p.EtichetteBarreGetto[g]) : nullptr;
    }
    case 704: {
        const int b = vista.TraveCorrente;
        return Entro(b, MaxPref) && Entro(i, MaxGruppiTrefoli) ? contenuto(p.EtichetteTrefoli[b][i]) : nullptr;
    }
    case 705: {
        if (!Entro(i, vista.NCaviSezione)) return nullptr;
        // A negative code fails Entro here; case 706 handles those.
        const int k = vista.CodiceCavo[i];
        return Entro(k, MaxCaviB) ? contenuto(p.EtichetteCaviB[k]) : nullptr;
    }
    case 706: {
        if (!Entro(i, vista.NCaviSezione) || vista.CodiceCavo[i] >= 0) return nullptr;
        int b = 0, k = 0;
        if (dec.DecodificaIndiceCavoA) dec.DecodificaIndiceCavoA(vista.CodiceCavo[i], b, k);
        return Entro(b, MaxPref) && Entro(k, MaxCaviA) ? contenuto(p.EtichetteCaviA[b][k]) : nullptr;
    }
    default: return nullptr;
    }
}

}  // namespace

bool CampoEtichetta(const ProgrammaKOLV& programma, const SezioneCorrente& vista, const OggettoSelezionato& oggetto,
                    int campo, const DecodificheOggetti& decodifiche) {
    // Reading goes through the same lookup as writing; nothing is written here.
    const bool* f = Campo(const_cast<ProgrammaKOLV&>(programma), vista, oggetto, campo, decodifiche);
    return f && *f;
}

void ImpostaCampoEtichetta(ProgrammaKOLV& programma, const SezioneCorrente& vista, const OggettoSelezionato& oggetto,
                           int campo, bool valore, const DecodificheOggetti& decodifiche) {
    if (bool* f = Campo(programma, vista, oggetto, campo, decodifiche)) *f = valore;
}

}  // namespace kolv
