/*
 * Snaps mouse points, switches the editing tool of the input views and runs the frames of the
 * image buttons. ImpostaStrumento first undoes what the old tool leaves behind, then stores the
 * new code, prepares the shared points and returns the cursors, menus and captions for the window
 * to apply. AnimazionePulsante is independent of it: ImpostaStato picks a frame or starts a flash,
 * Tick moves the frame one step at a time, and Ferma tells when ticking can stop.
 */
#include "kolv/views/StrumentiInput.h"

#include <algorithm>
#include <cmath>

namespace kolv {

double ArrotondaSnap(double v, double passo) {
    // The negated test also catches a NaN step. With a step of 5, 7.5 becomes 10 and 2.5 becomes
    // 0.
    if (!(passo > 0)) return v;
    // The default rounding mode takes a tie to the even multiple.
    return std::nearbyint(v / passo) * passo;
}

PuntoVista PuntoSnap(const PuntoVista& p, double passo) { return {ArrotondaSnap(p.x, passo), ArrotondaSnap(p.y, passo)}; }

bool StrumentoConMirino(int codice) {
    switch (codice) {
    case 2: case 4: case 6: case 22: case 23: case 42: case 43: case 62:
    case 221: case 231: case 421: case 431: case 621:
        return true;
    default:
        return false;
    }
}

EffettiStrumento ImpostaStrumento(StatoStrumentiInput& s, ProgettoKOLV& progetto, bool& disegnoRapido, int codice) {
    const int vecchio = s.StrumentoCorrente;
    // This depends on the old code alone, so choosing 0 again also empties the list, while
    // returning to 0 from another tool keeps it.
    if (vecchio == 0) s.Selezione.Oggetti.clear();
    // Slot 0 of the set-B paths holds the tendon the path generator works on;
    // only a drag of one of its control points keeps it.
    if (vecchio == 8 && (codice < 81 || codice > 83)) progetto.TracciatoCavoB[0].N = 0;
    if (vecchio == 11) disegnoRapido = false;
    s.StrumentoCorrente = codice;

    EffettiStrumento e;
    const PuntoVista nessuno{NessunPunto, NessunPunto};
    const auto tutte = [&e](CursoreStrumento c) {
        for (int v = 1; v <= 3; ++v) e.Cursore[static_cast<std::size_t>(v)] = c;
    };
    switch (codice) {
    case 0:
        e.AbilitaMenu = EnableChange::Enable;
        tutte(CursoreStrumento::Normale);
        for (int v = 1; v <= 3; ++v) e.Popup[static_cast<std::size_t>(v)] = PopupStrumento::Proprio;
        s.VistaStrumento = 0;
        break;
    case 2: case 4: case 6: case 3: case 5: {
        // Even codes act on view 1, odd ones on view 2.
        const int v = codice % 2 == 0 ? 1 : 2;
        e.AbilitaMenu = EnableChange::Disable;
        e.Cursore[static_cast<std::size_t>(v)] = CursoreStrumento::Croce;
        e.Popup[static_cast<std::size_t>(v)] = PopupStrumento::Oggetti;
        s.PuntoTraccia = nessuno;
        s.VistaStrumento = v;
        break;
    }
    case 7:
        e.AbilitaMenu = EnableChange::Disable;
        tutte(CursoreStrumento::Mano);
        s.VistaStrumento = 0;
        break;
    case 8:
        e.Cursore[1] = CursoreStrumento::Mano;
        e.Popup[1] = PopupStrumento::Nessuno;
        s.PuntoControlloScelto = 0;
        break;
    case 11:
        disegnoRapido = true;
        break;
    case 21: case 41: case 61: case 31: case 51:
        e.Popup[codice / 10 % 2 == 0 ? 1 : 2] = PopupStrumento::Nessuno;
        s.InizioElastico = s.PuntoMouseInput;
        s.PuntoTraccia = s.InizioElastico;
        break;
    case 22: case 23: case 42: case 43: case 62: case 32: case 33: case 52: case 53:
        s.PuntoTraccia = nessuno;
        s.UltimoPuntoMosso = nessuno;
        // In the Symbol font D, C, U and Z show as capital delta, chi, upsilon and zeta, which
        // read as delta X, delta Y and delta Z.
        e.EtichettaSposta1 = codice / 10 % 2 == 0 ? "DC" : "DU";
        e.EtichettaSposta2 = "DZ";
        break;
    case 70:
        for (int v = 1; v <= 3; ++v) {
            const bool propria = v == s.VistaStrumento;
            e.Cursore[static_cast<std::size_t>(v)] = propria ? CursoreStrumento::Mano : CursoreStrumento::Normale;
            if (propria) e.Popup[static_cast<std::size_t>(v)] = PopupStrumento::Etichette;
        }
        break;
    case 71:
        if (s.VistaStrumento >= 1 && s.VistaStrumento <= 3) {
            e.Cursore[static_cast<std::size_t>(s.VistaStrumento)] = CursoreStrumento::Croce;
            e.Popup[static_cast<std::size_t>(s.VistaStrumento)] = PopupStrumento::Nessuno;
        }
        break;
    case 72:
        s.PuntoAncora = s.PuntoMouseInput;
        s.PuntoTraccia = {-NessunPunto, -NessunPunto};
        break;
    case 81: case 82: case 83:
        e.Cursore[1] = CursoreStrumento::Pugno;
        s.PuntoAncora = s.PuntoMouseSnap;
        break;
    default:
        break;
    }
    return e;
}

void AnimazionePulsante::ImpostaStato(int stato, bool sopra) {
    // Asking for state 3 while the flash towards 3 runs returns here, so the flash is not cut
    // short.
    if (stato == stato_) return;
    if (stato >= 4) {
        // The pressed picture stays 10 ticks (150 ms), then the button steps
        // down to its resting frames.
        stato_ = stato - 7;
        fotogramma_ = 5;
        passo_ = -1;
        ritardo_ = 10;
        return;
    }
    stato_ = stato;
    passo_ = 0;
    // States 0 and 1 give frames 6 and 7, state 2 gives 0 or 4, state 3 gives 8 or 12; a negative
    // state gives 6.
    fotogramma_ = stato < 2 ? 6 + std::max(stato, 0) : (stato - 2) * 8 + (sopra ? 4 : 0);
}

void AnimazionePulsante::Tick(bool sopra) {
    // The remainder maps the latched frames 8..12 onto 0..4, so both looks share the hover steps;
    // 5..7 stay themselves.
    const int f = fotogramma_ % 8;
    if (f >= 6) return;
    if (f < 5) {
        if (sopra && f < 4 && passo_ < 1) {
            passo_ = 1;
            ritardo_ = 0;
        } else if (!sopra && f > 0 && passo_ > -1) {
            passo_ = -1;
            ritardo_ = 0;
        }
    }
    if (passo_ == 0) return;
    if (ritardo_ > 0) {
        --ritardo_;
        return;
    }
    fotogramma_ += passo_;
    if (fotogramma_ % 4 != 0) {
        ritardo_ = 3;  // each intermediate frame stays 4 ticks
    } else if (fotogramma_ == 4 && stato_ != 2) {
        // The end of a flash of a latched button: it lands on its own frames.
        const int ricordato = stato_;
        // State 2 is stored first because ImpostaStato returns at once when asked for the state it
        // already holds.
        stato_ = 2;
        ImpostaStato(ricordato, sopra);
    } else {
        passo_ = 0;
    }
}

bool AnimazionePulsante::Ferma(bool sopra) const {
    const int f = fotogramma_ % 8;
    return f >= 6 || (passo_ == 0 && f == (sopra ? 4 : 0));
}

}  // namespace kolv
