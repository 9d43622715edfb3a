// The layout rules of the beam program's main window: the ten panels of the
// status bar, the shortening of the project name in its first panel, the three
// panes of the views and the height of the message panel.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "foundation/GeneralProc.h"

namespace kolv {

constexpr int PannelliBarraStato = 10;
constexpr int LarghezzaCalcoloStretto = 34;  ///< panel 8 at rest [pixel]
constexpr int LarghezzaCalcoloLargo = 47;    ///< panel 8 after a mouse pass [pixel]

/// What the status bar shows.
struct BarraStatoKOLV {
    std::array<int, PannelliBarraStato> Larghezze{0, 0, 0, 0, 0, 0, 0, 0, LarghezzaCalcoloStretto, 18};
    std::array<std::string, PannelliBarraStato> Testi;
    std::array<bool, PannelliBarraStato> Rilievo{};  ///< raised bevel
    std::string Suggerimento;                         ///< the bar's hint
    std::string FileCompagno;  ///< the companion file's whole name, empty while the project has no file
};

/// Lays the bar out (AggiornaBarraStato): unit panels 1..6 from `nomiUnita`
/// (kinds whose bit is set in `unitaNonUsate` get width 0; the others a common
/// width), panel 7 by `aggiornamentoVisibile`, panel 0 the rest with the
/// companion file name shortened to fit (the whole name in FileCompagno). `larghezzaTesto` measures a text on
/// the bar. Panel 8 keeps the width it has in `barra`.
void AggiornaBarraStato(BarraStatoKOLV& barra, int larghezzaBarra, bool primoMenuAbilitato,
                        bool aggiornamentoVisibile, const std::array<std::string, 6>& nomiUnita,
                        int unitaNonUsate, const std::string& nomeFileProgetto,
                        const std::function<int(const std::string&)>& larghezzaTesto);

/// The path shortening of the status bar, shared by the suite's programs.
using suite::AccorciaPercorso;

/// The panel under horizontal position x: 0..7; 8 for the part of the bar less
/// than 28 pixels past the end of panel 7 (the help spot); -1 farther.
int PannelloInPosizione(const BarraStatoKOLV& barra, int x);

/// Sizes of the three view panes (DisponiPannelli).
struct PannelliViste {
    bool Splitter1Visibile = true;
    int LarghezzaPaintBox2 = 0;   ///< cross-section view [pixel]
    bool ColonnaSinistra = true;  ///< the left column is laid out (false: nothing else changes)
    bool Splitter2Visibile = true;
    int AltezzaPaintBox1 = 0;     ///< longitudinal view [pixel]
};

/// The pane layout; percentages above 100 are reduced to 100 in place.
/// `larghezzaUtile` is the client width less the vertical splitter,
/// `altezzaUtile` the height of the left column less the horizontal splitter.
PannelliViste DisponiPannelli(int& percentualeTrasversale, int& percentualeLongitudinale, bool mostraTrasversale,
                              bool mostraLongitudinale, bool mostraSchema, int larghezzaCliente,
                              int larghezzaUtile, int altezzaColonna, int altezzaUtile);

/// The percentage a splitter leaves: size / usable size x 100, rounded.
int PercentualeDaSplitter(int dimensione, int dimensioneUtile);

/// Height of the message panel for `messaggi` messages of `altezzaRiga`
/// pixels: 0 (hidden) without messages, the lines plus 4 pixels, 56 from five
/// messages up.
int AltezzaPannelloMessaggi(int messaggi, int altezzaRiga);

/// Whether the view item `voce` (0 cross-section, 1 longitudinal, 2 scheme)
/// can be switched: not when it is the only view shown.
bool VistaCommutabile(int voce, bool mostraTrasversale, bool mostraLongitudinale, bool mostraSchema);

}  // namespace kolv
