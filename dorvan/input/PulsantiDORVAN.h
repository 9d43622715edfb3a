// The animated picture buttons of the main window: a register of 52 groups
// of up to 9 buttons, each showing one frame of a vertical strip of 13
// frames (0 normal, 1..4 towards hovered, 5 pressed, 6 and 7 disabled, 8
// active, 9..12 active and hovered), moved by the button states and by the
// 15 ms timer's hover and press animation.
#pragma once

#include <array>
#include <functional>

namespace dorvan {

constexpr int GruppiPulsanti = 52;
constexpr int MaxPulsantiGruppo = 9;
constexpr int FotogrammiStriscia = 13;

struct PulsanteAnimato {
    bool Registrato = false;  ///< a picture holds the slot
    int Stato = 0;            ///< last state set: -4 pressed, 0/1 disabled, 2 normal, 3 active
    int Fotogramma = 0;       ///< frame shown
    int Verso = 0;            ///< animation direction -1, 0, +1
    int Attesa = 0;           ///< ticks before the next frame step
    bool Abilitato = false;   ///< enabled exactly when the state is above 1
};

/// Size of the buttons of one group.
struct GruppoPulsanti {
    int Pulsanti = 0;
    int AltezzaFotogramma = 0, LarghezzaFotogramma = 0;
};

/// The fixed table of the 52 groups (index 1..52).
const std::array<GruppoPulsanti, GruppiPulsanti + 1>& TabellaGruppiPulsanti();

class PulsantiAnimati {
public:
    /// Whether the mouse is over the picture of button (g, b) now.
    using CursoreSopra = std::function<bool(int g, int b)>;
    /// Called whenever a picture must show another frame.
    using MostraFotogramma = std::function<void(int g, int b, int fotogramma, bool abilitato)>;

    PulsantiAnimati(CursoreSopra cursore, MostraFotogramma mostra);

    /// Registers the slot, clears it and sets it to state 2.
    void Registra(int g, int b);
    /// The only way the program changes a button. Indices outside the register
    /// are ignored.
    void ImpostaStatoPulsante(int g, int b, int stato);
    /// One tick of the 15 ms timer.
    void Timer15msTimer();
    /// Whether no button is on its way between frames: a tick then changes
    /// nothing unless the cursor moved since the last one.
    bool Fermi() const;

    /// Called when a state is set, so that a sleeping timer starts again.
    std::function<void()> Risveglio;

    const PulsanteAnimato& Pulsante(int g, int b) const {
        return pulsanti_[static_cast<std::size_t>(g)][static_cast<std::size_t>(b)];
    }

private:
    PulsanteAnimato* Slot(int g, int b);
    void Mostra(int g, int b);

    CursoreSopra cursore_;
    MostraFotogramma mostra_;
    std::array<std::array<PulsanteAnimato, MaxPulsantiGruppo + 1>, GruppiPulsanti + 1> pulsanti_{};
};

}  // namespace dorvan
