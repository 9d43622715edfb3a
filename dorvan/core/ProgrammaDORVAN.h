// The running section-check program's data: settings, material lists, the
// check and the program state reset with it.
//
// One ProgrammaDORVAN exists per running program (Programma()); engines,
// dialogs and tests take the parts they need by reference, and tests build
// fresh ones.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/MaterialiDORVAN.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "foundation/GrafB.h"
#include "foundation/ZoomPan.h"

namespace dorvan {

constexpr int NumeroPannelliDati = 11;

/// The edit buffer of the input drawing: the points of the outline being
/// entered and the bars of an operation's preview (seam of the drawing's own
/// buffer: plain data).
struct BufferEdit {
    int NPunti = 0;                          ///< 0..400
    std::array<double, 401> XPunti{}, YPunti{};  ///< 1..NPunti [L]
    int NBarre = 0;                          ///< 0..2000
    std::vector<std::array<double, 5>> Barre;  ///< x, y, area, diameter, number of bars
};

/// Run-time state of the main window, reset with the check but never stored in it.
struct StatoDORVAN {
    /// Drawing sizes of the input and results drawings, 1..6: 1, 2, 5, 6 lengths
    /// [L], 3 a marker size, 4 the dimension-line offset [L].
    std::array<double, 7> ScalaGrafica{0, 0, 0, 0.7, 0, 0, 0};
    /// World window of the input drawing (graph 1): centre, width, height [L].
    suite::WorldWindow FinestraGrafico1{0, 0, 1, 1};
    std::string CartellaRelazione;     ///< folder prefix of the report shown in the preview; empty = current
    bool VistaInMovimento = false;     ///< view being panned: the next repaint omits the grid
    bool RichiestaCalcolo = false;     ///< the user asked for the calculation; cleared by every refresh
    int ModoEditInput = 0;             ///< edit mode of the input drawing; 0 none
    suite::ZoomPan StatoZoomPan;       ///< zoom window and pan of the drawing: 0 none, 1 and 2 zoom window, 4..6 pan
    BufferEdit Buffer;                 ///< outline being entered, previews
    bool ModoOspite = false;           ///< host mode
    bool ChiusuraDaOspite = false;     ///< close ordered by the host
    bool ModoModulo = false;           ///< section hand-off mode
    long long HandleChiamante = 0;     ///< caller's window handle in host or hand-off mode
    std::string BaseFileOspite;        ///< host mode: the first argument, base name of the host files
    /// Last host command read (-1 none or unreadable, 0 "d", 1 "c", 2 "s", 3 "m",
    /// 4 "n", 5 "f", 6 "sg", 7 "wsi", 8 "wsa", 9 "wsn"); after an answer, the
    /// result of sending it (0 delivered, 1 host gone, 2 not written).
    int ComandoOspite = -1;
    /// Host mode: the host's window, while a paint for an answer waits for it
    /// to take messages again (0 none); the host checks send it again.
    long long PitturaInAttesa = 0;
    int DimensioneTestoRelazione = 9;  ///< report body text [points]
    /// Heights of the eleven data panels of the main window [px], 1..11.
    std::array<int, NumeroPannelliDati + 1> AltezzePannelli{0, 274, 200, 180, 140, 150, 326, 100, 160, 160, 160, 160};

};

struct ProgrammaDORVAN {
    PreferenzeDORVAN preferenze;   ///< "DORVAN.INI"
    MaterialiDORVAN materiali;     ///< material lists and the start-up archive
    DatiVerifica verifica;         ///< the check
    StatoDORVAN stato;             ///< program state
};

/// The running program's data, created on first use.
ProgrammaDORVAN& Programma();

/// Puts every item of the check into its default. Needs the material lists and
/// the settings in base units; leaves the check in base units.
void InizializzaVerifica(ProgrammaDORVAN& programma);
/// Resets the program state (also the shared flags and the unused unit kinds).
void InizializzaStato(ProgrammaDORVAN& programma);
/// Scales the world window of the input drawing and the length-valued drawing
/// sizes by the current length factor.
void ScalaParametriGrafici(ProgrammaDORVAN& programma);

}  // namespace dorvan
