// The layout rules of the section-check program's main window: the nine
// panels of the status bar, the stacking of the data panels and the zoom of
// the mouse wheel.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "foundation/GrafB.h"

namespace dorvan {

constexpr int PannelliBarraStatoDORVAN = 9;
constexpr int LarghezzaPannelloImmagine = 55;  ///< panel 8 [pixel]

/// What the status bar shows.
struct BarraStatoDORVAN {
    std::array<int, PannelliBarraStatoDORVAN> Larghezze{0, 0, 0, 0, 0, 0, 0, 0, LarghezzaPannelloImmagine};
    std::array<std::string, PannelliBarraStatoDORVAN> Testi;
    std::string Suggerimento;  ///< the bar's hint: the whole file name
};

/// AggiornaBarraStato: unit panels 1..6 as "[name]" (kinds whose bit is set in
/// `unitaNonUsate` at width 0, the others at the widest used text + 15),
/// panel 7 24 pixels when the update is offered, panel 0 the rest with the
/// check file's name shortened to fit; panel 8 keeps its width.
void AggiornaBarraStato(BarraStatoDORVAN& barra, int larghezzaBarra, bool aggiornamentoOfferto,
                        const std::array<std::string, 6>& nomiUnita, int unitaNonUsate,
                        const std::string& nomeFileProgetto,
                        const std::function<int(const std::string&)>& larghezzaTesto);

/// The panel under horizontal position x: the first whose cumulated width
/// reaches x; 8 beyond all.
int PannelloInPosizione(const BarraStatoDORVAN& barra, int x);

/// The eleven data panels in pane order: Panel2, Panel3, Panel4, Panel22,
/// Panel27, Panel41, Panel42, Panel13, Panel32, Panel35, Panel38.
constexpr int NumeroPannelliDatiDORVAN = 11;
inline constexpr std::array<const char*, NumeroPannelliDatiDORVAN + 1> NomiPannelliDati{
    "", "Panel2", "Panel3", "Panel4", "Panel22", "Panel27", "Panel41", "Panel42", "Panel13", "Panel32", "Panel35",
    "Panel38"};

struct PosizionePannello {
    bool Visibile = false;
    int Top = 0, Larghezza = 0, Altezza = 0;
};

/// ScrollBox1Resize: panels 1..11 stacked 4 pixels apart from 4 - scroll
/// position, width max(client width, 380); hidden panels take no space.
/// Returns the scroll range (bottom of the last panel plus the position).
int DisponiPannelliDati(const DatiVerifica& v, const std::array<int, NumeroPannelliDati + 1>& altezze,
                        int larghezzaCliente, int posizioneScroll,
                        std::array<PosizionePannello, NumeroPannelliDatiDORVAN + 1>& pannelli);

/// FormMouseWheel over the drawing: the window shrinks by 1.1^(delta / 360),
/// held within 1e-6 .. 1e6, about the world point (px, py), which stays under
/// the mouse.
void ZoomRotella(suite::WorldWindow& finestra, double px, double py, int delta);

/// A pane ratio is stored only strictly between 0 and 1.
inline bool RapportoMemorizzabile(double r) { return r > 0 && r < 1; }

}  // namespace dorvan
