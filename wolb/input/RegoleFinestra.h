// The main window's rules that need no widget: status-bar panel widths and the
// shortened file path, the view button that matches the input view's angles,
// and the frames and animation of the image tool buttons.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "wolb/core/DatiPiastra.h"

namespace wolb {


/// Widths and texts of the ten status-bar panels.
struct PannelliStato {
    std::array<int, 10> Larghezze{};
    std::array<std::string, 10> Testi;
    bool Rilievo = false;   ///< unit panels 1..6 raised
};

/// Lays the status bar out: `larghezzaBarra` its width, `nomiUnita` the six
/// current unit names, `unitaNonUsate` the hidden kinds (bit k = kind k),
/// `cartella` + `nomeFile` the current project (no file: empty panel 0), and
/// `misura` the pixel width of a text in the bar's font.
PannelliStato CalcolaStatusBar(int larghezzaBarra, const std::array<std::string, 6>& nomiUnita, int unitaNonUsate,
                               const std::string& cartella, const std::string& nomeFile, bool rilievo, bool riserva,
                               const std::function<int(const std::string&)>& misura);

/// A path too wide for its panel: the first 6 characters, "....", and its tail.
std::string AccorciaTesto(const std::string& testo, int larghezzaPannello,
                          const std::function<int(const std::string&)>& misura);

/// The view button (1 right axonometry, 2 left axonometry, 3 plan) nearest the
/// rotations of the input view; ties go to the plan.
int BottoneVista(double rotazioneX, double rotazioneZ);

/// An image tool button: the state set by the program and the animation of its
/// 13-frame strip (0-4 normal, 5 pressed, 6 disabled, 7 selected, 8-12 active).
struct AnimazioneBottone {
    static constexpr int Clic = -4;   ///< the click marker
    int Stato = 0;          ///< 0 disabled, 1 selected, 2 normal, 3 active (or the click marker)
    int Fotogramma = 0;
    int Direzione = 0;
    int Ritardo = 0;
    bool Abilitato = false;

    /// Sets a state (or Clic). `sopra`: the cursor is on the button.
    void ImpostaStato(int stato, bool sopra);
    /// One 15 ms tick of the animation.
    void Tick(bool sopra);
    /// Whether ticks would change nothing until the state is set or the cursor
    /// comes or goes: a disabled frame, or no step under way on the resting
    /// frame for `sopra` (a press that ends away from the cursor still has its
    /// fade back to make).
    bool AtRest(bool sopra) const;
};

/// A ring of ten zoom windows: `posizione` the next entry (bit-inverted while
/// the run of steps that stored it is not confirmed), `inizio` the oldest
/// usable entry (-1 none).
struct AnelloZoom {
    FinestraGrafica& Finestra;
    std::array<FinestraGrafica, 10>& Voci;
    int& Posizione;
    int& Inizio;
};
/// Stores the window in the ring; `conferma` confirms the run. True when going
/// back becomes available.
bool SalvaZoom(AnelloZoom anello, bool conferma);
/// One step back: false when the ring is used up (the caller shows the
/// extents and empties the ring), else the window before becomes current.
bool ZoomIndietro(AnelloZoom anello);
/// Empties the ring.
void AzzeraAnello(AnelloZoom anello);

/// The input window's ring.
AnelloZoom AnelloInput(StatoDisegnoWOLB& d);

/// Stores the input window in the zoom history; `arma` arms the ring. True when
/// the previous-zoom command becomes available.
bool SalvaStoriaZoom(StatoDisegnoWOLB& d, bool arma);
/// Empties the zoom history (the previous-zoom command becomes unavailable).
void AzzeraStoriaZoom(StatoDisegnoWOLB& d);
/// The input window on the extents xmin, ymin, xmax, ymax.
void FinestraSuEstensione(StatoDisegnoWOLB& d, double xmin, double ymin, double xmax, double ymax);

}  // namespace wolb
