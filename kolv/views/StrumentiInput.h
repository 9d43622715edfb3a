// The editing tools of the input views: the tool code that decides what the
// mouse does, the points the mouse, paint and key handlers share, the snap of
// the mouse coordinates, and the animation of the image tool buttons. Plain
// C++: the main window applies the cursors, popup menus and captions that a
// change of tool asks for.
#pragma once

#include <array>
#include <string>

#include "kolv/project/ProgettoKOLV.h"
#include "kolv/views/SelezioneInput.h"

namespace kolv {

/// A point of a view in world units (horizontal, vertical).
struct PuntoVista {
    double x = 0, y = 0;
    bool operator==(const PuntoVista&) const = default;
};

/// "Nothing drawn yet" for the XOR feedback and the last drawn drag point;
/// label moves use its opposite.
inline constexpr double NessunPunto = 1e30;

/// `v` rounded to the nearest multiple of `passo`, ties to the even multiple;
/// `v` itself when `passo` is not positive.
double ArrotondaSnap(double v, double passo);
PuntoVista PuntoSnap(const PuntoVista& p, double passo);

/// The state the mouse, paint and key handlers of the input views share. The
/// active view, the snap step and the aperture side live in the program state
/// and the settings; the fast-drawing flag in the views' state.
struct StatoStrumentiInput {
    int StrumentoCorrente = 0;        ///< tool code; 0 plain selection
    int VistaStrumento = 0;           ///< view the tool acts on: 0 none, 1, 2, 3
    PuntoVista PuntoMouseInput;       ///< mouse in the view under it [world]
    PuntoVista PuntoMouseSnap;        ///< the same, snapped
    PuntoVista PuntoTraccia{NessunPunto, NessunPunto};  ///< where the XOR feedback was last drawn
    double LatoTraccia = 0;           ///< side the aperture square was last drawn with
    PuntoVista InizioElastico;        ///< fixed corner of a window selection
    PuntoVista UltimoPuntoMosso{NessunPunto, NessunPunto};  ///< last drawn point of a drag
    PuntoVista PuntoAncora;           ///< start of a move, duplicate or label drag
    int PuntoControlloScelto = 0;     ///< control point of the path generator, 1..4
    OggettiSelezionati Selezione;     ///< the selected objects
};

/// Cursor of a paint box after a change of tool.
enum class CursoreStrumento { Invariato, Normale, Croce, Mano, Pugno };
/// Popup menu of a paint box after a change of tool.
enum class PopupStrumento {
    Invariato,
    Proprio,    ///< the view's own menu
    Nessuno,
    Oggetti,    ///< move, delete, duplicate, properties of the selected objects
    Etichette,  ///< cancel, hide, move, reposition, composition of labels
};

/// What a change of tool or view mode does to a command's menus or items.
enum class EnableChange { Unchanged, Disable, Enable };

/// What the window does after a change of tool (entry 0 of the arrays unused).
struct EffettiStrumento {
    EnableChange AbilitaMenu = EnableChange::Unchanged;
    std::array<CursoreStrumento, 4> Cursore{};
    std::array<PopupStrumento, 4> Popup{};
    /// Captions of the move dialog's two delta labels, in the Symbol font;
    /// empty when unchanged.
    std::string EtichettaSposta1, EtichettaSposta2;
};

/// Leaves the current tool and enters `codice`: leaving 0 empties the
/// selection, leaving the path generator (8) for anything but a control-point
/// drag clears its scratch tendon (slot 0 of the set-B paths), leaving a
/// marker drag (11) ends the fast drawing; then the markers and points the new
/// code starts from.
EffettiStrumento ImpostaStrumento(StatoStrumentiInput& s, ProgettoKOLV& progetto, bool& disegnoRapido, int codice);

/// Whether the aperture square follows the mouse with this tool code.
bool StrumentoConMirino(int codice);

/// The resting states of an image tool button, as AnimazionePulsante codes them.
enum class ButtonState : int {
    Disabled = 0,
    DisabledChosen = 1,  ///< greyed a shade darker: the choice in force, not to be pressed again
    Normal = 2,
    Latched = 3,  ///< sunk: its mode is on, or it shows its second look
};
constexpr int Code(ButtonState s) { return static_cast<int>(s); }
/// The code that flashes the pressed frame, then rests in `s`.
constexpr int FlashThen(ButtonState s) { return Code(s) + 7; }

/// The animation of an image tool button: 13 frames of 40 x 40, 0..4 normal
/// (0 at rest, 4 under the mouse), 5 pressed, 6 and 7 disabled, 8..12
/// latched. Driven by a 15-ms tick.
class AnimazionePulsante {
public:
    static constexpr int Fotogrammi = 13;
    /// 0, 1 disabled, 2 normal, 3 latched; 4 or more flashes the pressed
    /// frame for 10 ticks and settles in the state less 7. `sopra`: the mouse
    /// is over the button. Setting the stored state again does nothing.
    void ImpostaStato(int stato, bool sopra);
    /// One tick of 15 ms.
    void Tick(bool sopra);
    /// Whether ticks would change nothing until the state is set or the
    /// mouse comes or goes: the frame is the resting one for `sopra`.
    bool Ferma(bool sopra) const;
    int Stato() const { return stato_; }
    int Fotogramma() const { return fotogramma_; }
    /// The control is enabled exactly in states 2 and 3.
    bool Abilitato() const { return stato_ > 1; }

private:
    int stato_ = -100, fotogramma_ = 6, passo_ = 0, ritardo_ = 0;
};

}  // namespace kolv
