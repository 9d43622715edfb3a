// Which menu items, tool buttons and tool-group panels of the beam program's
// main window are enabled and visible, by program state.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

namespace kolv {

/// Enabled and visible state of one menu item or panel.
struct StatoVoce {
    bool Abilitata = true;
    bool Visibile = true;
    bool operator==(const StatoVoce&) const = default;
};

/// The state the rules read.
struct CondizioniMenu {
    bool ModoCollegato = false;           ///< L
    int NPref = 0;                        ///< P = NPref > 0
    int NGetti = 0;                       ///< G = NGetti > 0
    bool SollecitazioniEsterne = false;   ///< S
    int ModoInputSoll = 0;
    std::array<bool, 9> SituazioniAttive{};
};

/// The main window's items, buttons and panels as the rules leave them. Entries
/// the rules do not touch keep the value the caller put in.
struct StatoMenuKOLV {
    std::map<std::string, StatoVoce> Voci;               ///< menu items and panels by name
    std::map<std::pair<int, int>, int> StatiPulsanti;    ///< (group, button) -> button state
    std::map<std::string, int> Larghezze;                ///< panel widths [pixel]
    std::map<std::string, int> PosizioniImmagini;        ///< left of the buttons of Panel5 [pixel]
};

/// Applies the enabling rules with `abilitato` (false while an editing tool of
/// the views is active).
void AbilitaMenu(bool abilitato, const CondizioniMenu& c, StatoMenuKOLV& s);

}  // namespace kolv
