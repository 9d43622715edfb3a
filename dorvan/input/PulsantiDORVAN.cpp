/*
 * Keeps a frame for every registered button and moves it in two ways: a state change picks a frame
 * at once or starts a press, and the timer tick then carries hover and press movements on step by
 * step. Both work on the same slots and report a new frame through Mostra. A button must be
 * registered first, because Slot returns null for the others and calls on them do nothing.
 */
#include "dorvan/input/PulsantiDORVAN.h"

#include <algorithm>

namespace dorvan {

const std::array<GruppoPulsanti, GruppiPulsanti + 1>& TabellaGruppiPulsanti() {
    static const std::array<GruppoPulsanti, GruppiPulsanti + 1> tabella = [] {
        std::array<GruppoPulsanti, GruppiPulsanti + 1> t{};
        const int toolbar[] = {4, 6, 3, 7, 1};
        for (int g = 1; g <= 5; ++g) t[static_cast<std::size_t>(g)] = {toolbar[g - 1], 40, 40};
        for (int g = 11; g <= 36; ++g) t[static_cast<std::size_t>(g)] = {1, 20, 20};
        for (int g = 37; g <= 52; ++g) t[static_cast<std::size_t>(g)] = {1, 10, 20};
        return t;
    }();
    return tabella;
}

PulsantiAnimati::PulsantiAnimati(CursoreSopra cursore, MostraFotogramma mostra)
    : cursore_(std::move(cursore)), mostra_(std::move(mostra)) {}

PulsanteAnimato* PulsantiAnimati::Slot(int g, int b) {
    if (g < 1 || g > GruppiPulsanti || b < 1 || b > MaxPulsantiGruppo) return nullptr;
    PulsanteAnimato& p = pulsanti_[static_cast<std::size_t>(g)][static_cast<std::size_t>(b)];
    return p.Registrato ? &p : nullptr;
}

void PulsantiAnimati::Mostra(int g, int b) {
    const PulsanteAnimato& p = Pulsante(g, b);
    if (mostra_) mostra_(g, b, p.Fotogramma, p.Abilitato);
}

void PulsantiAnimati::Registra(int g, int b) {
    if (g < 1 || g > GruppiPulsanti || b < 1 || b > MaxPulsantiGruppo) return;
    PulsanteAnimato& p = pulsanti_[static_cast<std::size_t>(g)][static_cast<std::size_t>(b)];
    p = PulsanteAnimato{};
    // The slot must count as registered before the state is set, or Slot would not find it. The
    // cleared state 0 differs from 2, so the call is not dropped as a repeat.
    p.Registrato = true;
    ImpostaStatoPulsante(g, b, 2);
}

void PulsantiAnimati::ImpostaStatoPulsante(int g, int b, int s) {
    PulsanteAnimato* p = Slot(g, b);
    if (!p || s == p->Stato) return;
    if (Risveglio) Risveglio();
    if (s == -4) {
        p->Fotogramma = 5;
        p->Verso = -1;
        p->Attesa = 10;
        Mostra(g, b);
        return;
    }
    // While frame 5 is shown a new state is only stored, and the tick that ends the press picks
    // its frame. Otherwise state 3 under the cursor gives 8 * 1 + 4 = 12.
    if (p->Fotogramma != 5) {
        if (s >= 2) {
            p->Fotogramma = 8 * (s - 2) + (p->Stato == -4 || (cursore_ && cursore_(g, b)) ? 4 : 0);
            p->Verso = 0;
        } else {
            p->Fotogramma = 6 + std::max(s, 0);
        }
    }
    p->Stato = s;
    p->Abilitato = s > 1;
    Mostra(g, b);
}

void PulsantiAnimati::Timer15msTimer() {
    for (int g = 1; g <= GruppiPulsanti; ++g)
        for (int b = 1; b <= MaxPulsantiGruppo; ++b) {
            PulsanteAnimato* p = Slot(g, b);
            if (!p) continue;
            // Frames 8..12 fold onto 0..4, so normal and active buttons share the hover rules.
            const int r = ((p->Fotogramma % 8) + 8) % 8;
            if (r == 6 || r == 7) continue;
            if (r < 5) {
                const bool sopra = cursore_ && cursore_(g, b);
                if (!sopra && r > 0 && p->Verso >= 0) {
                    p->Verso = -1;
                    p->Attesa = 0;
                } else if (sopra && r < 4 && p->Verso < 1) {
                    p->Verso = 1;
                    p->Attesa = 0;
                }
            }
            if (p->Verso == 0) continue;
            if (p->Attesa >= 1) {
                --p->Attesa;
                continue;
            }
            p->Fotogramma += p->Verso;
            if (p->Fotogramma % 4 != 0) {
                // Three ticks of waiting follow a step, so the way from 0 to 4 changes frame on
                // ticks 1, 5, 9 and 13.
                p->Attesa = 3;
            } else if (p->Fotogramma == 4 && p->Stato != 2) {
                // The press is over: back to the state the button holds.
                const int stato = p->Stato;
                // The value -4 gets the call past the test for an unchanged state and selects the
                // hovered frame, so an active button goes from frame 4 to 12.
                p->Stato = -4;
                ImpostaStatoPulsante(g, b, stato);
                continue;
            } else {
                p->Verso = 0;
            }
            Mostra(g, b);
        }
}

bool PulsantiAnimati::Fermi() const {
    for (const auto& gruppo : pulsanti_)
        for (const PulsanteAnimato& p : gruppo)
            if (p.Registrato && p.Verso != 0) return false;
    return true;
}

}  // namespace dorvan
