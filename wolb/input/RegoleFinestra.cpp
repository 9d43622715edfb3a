/*
 * Computes, without touching a widget, the status-bar layout, the view button to highlight, the
 * frames of an animated tool button and the steps of a ten-entry zoom history. CalcolaStatusBar
 * fixes the other panels first and passes the width left over to AccorciaTesto for the project
 * path. The button is a small state machine: ImpostaStato picks the frame and Tick moves it,
 * calling ImpostaStato again when a press ends. The zoom functions work on an AnelloZoom, a bundle
 * of references, so passing it by value still changes the caller's data.
 */
#include "wolb/input/RegoleFinestra.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/Numeri.h"
#include "wolb/core/DatiPiastra.h"

namespace wolb {

std::string AccorciaTesto(const std::string& testo, int larghezzaPannello,
                          const std::function<int(const std::string&)>& misura) {
    const int w = misura(testo) + 10;
    // Without the empty test, an empty path in a panel of width 0 would come out as "....".
    if (w <= larghezzaPannello || testo.empty()) return testo;
    const double lunghezza = static_cast<double>(testo.size());
    // Characters to drop, from the average character width, plus 4 to make room for the dots. With
    // 60 characters, w = 400 and a panel of 300, 15 + 4 = 19 go, so the tail starts at 25 and 45
    // characters remain.
    const auto n = suite::Arrotonda(lunghezza / w * (w - larghezzaPannello)) + 4;
    const std::size_t coda = static_cast<std::size_t>(std::max<std::int64_t>(n + 6, 0));
    return testo.substr(0, 6) + "...." + (coda < testo.size() ? testo.substr(coda) : std::string());
}

PannelliStato CalcolaStatusBar(int larghezzaBarra, const std::array<std::string, 6>& nomiUnita, int unitaNonUsate,
                               const std::string& cartella, const std::string& nomeFile, bool rilievo, bool riserva,
                               const std::function<int(const std::string&)>& misura) {
    PannelliStato p;
    p.Rilievo = rilievo;
    int w = 0;
    for (int k = 0; k < 6; ++k) {
        p.Testi[k + 1] = "[" + nomiUnita[k] + "]";
        if (!(unitaNonUsate & (1 << k))) w = std::max(w, misura(p.Testi[k + 1]));
    }
    // Shown unit panels share the width of the widest shown text; hidden ones shrink to 0, though
    // their text is still filled in.
    for (int k = 0; k < 6; ++k) p.Larghezze[k + 1] = unitaNonUsate & (1 << k) ? 0 : w + 15;
    p.Larghezze[7] = riserva ? 24 : 0;
    p.Larghezze[8] = 34;
    p.Larghezze[9] = 18;
    int altri = 0;
    for (int k = 1; k <= 9; ++k) altri += p.Larghezze[k];
    p.Larghezze[0] = std::max(larghezzaBarra - altri, 0);
    const std::string testo = nomeFile.empty() ? std::string() : cartella + nomeFile;
    p.Testi[0] = AccorciaTesto(testo, p.Larghezze[0], misura);
    return p;
}

int BottoneVista(double rx, double rz) {
    constexpr double a = 5 * std::numbers::pi / 16, b = 3 * std::numbers::pi / 16;
    const double destra = std::abs(rx + a) + std::abs(rz - b);
    const double sinistra = std::abs(rx + a) + std::abs(rz + b);
    const double pianta = std::abs(rx) + std::abs(rz);
    // Distances are sums of absolute angle differences. At rz = 0 the two axonometries are equally
    // far, so neither strict test passes and the plan is returned.
    if (destra < sinistra && destra < pianta) return 1;
    if (sinistra < destra && sinistra < pianta) return 2;
    return 3;
}

void AnimazioneBottone::ImpostaStato(int stato, bool sopra) {
    if (stato == Stato) return;
    // Stato keeps its old value here, so Tick knows which state to restore after the press.
    if (stato == Clic) {
        Fotogramma = 5;
        Direzione = -1;
        Ritardo = 10;
        return;
    }
    // During a press only the state is recorded; the pressed frame stays until Tick leaves it.
    if (Fotogramma == 5) {
        Stato = stato;
        Abilitato = stato > 1;
        return;
    }
    if (stato < 2) {
        Fotogramma = std::max(stato, 0) + 6;
    } else {
        Fotogramma = 8 * (stato - 2);
        if (Stato == Clic || sopra) Fotogramma += 4;
    }
    Direzione = 0;
    Stato = stato;
    Abilitato = stato > 1;
}

void AnimazioneBottone::Tick(bool sopra) {
    if (Fotogramma % 8 >= 6) return;
    if (Fotogramma % 8 < 5) {
        if (!sopra && Fotogramma % 8 > 0 && Direzione >= 0) {
            Direzione = -1;
            Ritardo = 0;
        } else if (sopra && Fotogramma % 8 < 4 && Direzione < 1) {
            Direzione = 1;
            Ritardo = 0;
        }
    }
    if (Direzione == 0) return;
    // A fade from frame 0 to 4 takes 13 ticks: one for the first step, then four for each of the
    // other three.
    if (Ritardo >= 1) {
        --Ritardo;
        return;
    }
    Fotogramma += Direzione;
    if (Fotogramma % 4 != 0) {
        Ritardo = 3;
    } else if (Fotogramma == 4 && Stato != 2) {
        // Setting the marker first gets past ImpostaStato's same-state test and selects the hover
        // frame, so state 3 lands on 12.
        const int stato = Stato;
        Stato = Clic;
        ImpostaStato(stato, sopra);
    } else {
        Direzione = 0;
    }
}

bool AnimazioneBottone::AtRest(bool sopra) const {
    const int f = Fotogramma % 8;
    return f >= 6 || (Direzione == 0 && f == (sopra ? 4 : 0));
}

bool SalvaZoom(AnelloZoom a, bool conferma) {
    int& i = a.Posizione;
    // From position 3 an unconfirmed call fills entry 3 and leaves ~4 = -5; further unconfirmed
    // calls store nothing, and a confirming one restores 4.
    if (i >= 0) {
        a.Voci[i % 10] = a.Finestra;
        i = (i + 1) % 10;
        if (i == a.Inizio) a.Inizio = -1;   // the ring has wrapped
        if (!conferma) i = ~i;
        return false;
    }
    if (!conferma) return false;
    i = ~i;
    return i == a.Inizio;
}

bool ZoomIndietro(AnelloZoom a) {
    int& i = a.Posizione;
    if (i < 0) i = ~i;
    if (i == a.Inizio) return false;
    // In a wrapped ring the next entry is also the oldest, so marking it here stops the way back
    // after ten steps.
    if (a.Inizio == -1) a.Inizio = i;
    i = (i + 9) % 10;
    a.Finestra = a.Voci[i];
    return true;
}

void AzzeraAnello(AnelloZoom a) {
    // -1 is ~0, which decodes to the same entry as Inizio: ZoomIndietro then finds nothing to go
    // back to.
    a.Posizione = -1;
    a.Inizio = 0;
}

AnelloZoom AnelloInput(StatoDisegnoWOLB& d) {
    return {d.FinestraInput, d.StoriaZoomInput, d.IndiceStoriaZoom, d.InizioStoriaZoom};
}

bool SalvaStoriaZoom(StatoDisegnoWOLB& d, bool arma) { return SalvaZoom(AnelloInput(d), arma); }

void AzzeraStoriaZoom(StatoDisegnoWOLB& d) { AzzeraAnello(AnelloInput(d)); }

void FinestraSuEstensione(StatoDisegnoWOLB& d, double xmin, double ymin, double xmax, double ymax) {
    // Extents 0, 0, 10, 6 give centre (5, 3) and size 10 x 6; the zoom history is left alone.
    d.FinestraInput = {(xmin + xmax) / 2, (ymin + ymax) / 2, xmax - xmin, ymax - ymin};
}

}  // namespace wolb
