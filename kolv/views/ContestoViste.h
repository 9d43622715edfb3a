// What the input views read besides the project: the composed section and
// cut outlines, the view state, the hatch bitmaps of the main window, the
// label and marker stores they fill, and the fonts, colours and heading taken
// from the program's settings. Also the frame model each construction
// situation shows in the static scheme, and that view's extents.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Canvas.h"
#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/project/ProgettoKOLV.h"
#include "kolv/views/ContorniVistaLongitudinale.h"
#include "kolv/views/DisegniInput.h"
#include "kolv/views/DisegnoTelaio.h"
#include "kolv/views/GestioneViste.h"
#include "kolv/views/SelezioneInput.h"

namespace kolv {

/// The hatch bitmaps of the input views: precast concrete, cast concrete,
/// steel. Made once by the main window and shared by the views.
struct RetiniInput {
    std::shared_ptr<const suite::PatternBitmap> Cap, Cls, Acciaio;
};
RetiniInput CreaRetiniInput();

/// The fonts of the drawing settings by name.
enum class FontInput {
    GriglieGrafici = 1,
    Griglie = 2,
    Vetrofanie = 3,
    Quotature = 4,
    MassimiMinimi = 5,
    Interrogazione = 6,
    AssiAppoggi = 7,
    TitoliGrafici = 8,
    EtichetteInput = 9,
    EtichetteAste = 10,
};
FontDisegno FontImpostazioni(const ImpostazioniKOLV& impostazioni, FontInput quale);

/// The colours of the drawing settings by name (index into ColoriKOLV.Drawing).
enum class ColoreInput { LineaSezione = 1, GriglieInput = 2, GriglieGrafici = 3, Quotature = 4, Vincoli = 5,
                         ArmaturaLenta = 6 };
suite::Colore ColoreImpostazioni(const ImpostazioniKOLV& impostazioni, ColoreInput quale);
/// Colour of tendon k (1, 2, ...; 11 takes the first again).
suite::Colore ColoreCavo(const ImpostazioniKOLV& impostazioni, int k);

/// The heading of printed and copied drawings from the settings and the
/// project; `dataOra` is the date and time as the system writes them.
DidascaliaGrafico DidascaliaInput(const ProgrammaKOLV& programma, const std::string& dataOra);

/// The outline a tendon of n path points leaves in the longitudinal view:
/// 2n + 9 points in world units (abscissa, height).
struct ContornoCavo {
    std::vector<double> X, Y;
};
/// The tendon outlines of the longitudinal view: set A by beam and tendon,
/// set B by tendon (entry 0 unused).
struct ContorniCaviVista {
    std::vector<std::vector<ContornoCavo>> A;
    std::vector<ContornoCavo> B;
};

/// Everything a view drawing reads and the stores it fills.
struct ContestoVisteInput {
    const ProgrammaKOLV& Programma;
    const SezioneCorrente& Sezione;
    const ContorniVistaLongitudinale& Contorni;
    const StatoVisteInput& Stato;
    int Istante = 6;                      ///< construction situation shown, 0..7
    bool PannelloLongitudinale = true;    ///< the longitudinal view's pane is shown
    bool PannelloTrasversale = true;      ///< the cross-section's pane is shown
    RetiniInput Retini;
    DidascaliaGrafico Didascalia;
    BoxEtichetteInput& Etichette;
    BoxMarcatoreSezione& Marcatori;
    ContorniCaviVista* ContorniCavi = nullptr;  ///< the longitudinal view's tendon outlines
};

/// What every view drawing holds while it draws: the graph, the context and
/// the project, settings and view options it reads.
struct DisegnoVista {
    DisegnoVista(suite::GrafB& grafico, ContestoVisteInput& contesto)
        : gb(grafico), g(grafico.Grafica()), c(contesto), p(contesto.Programma.progetto),
          imp(contesto.Programma.impostazioni), o(p.OpzioniVistaInput) {}
    suite::GrafB& gb;
    suite::GrafA& g;
    ContestoVisteInput& c;
    const ProgettoKOLV& p;
    const ImpostazioniKOLV& imp;
    const OpzioniVistaInputProgetto& o;
};

/// The red reference axes of a view at the world origin: the horizontal axis
/// from (-s, 0) to (a, 0) with an arrow head and the letter `orizzontale`,
/// the vertical one from (0, -s) to (0, a) with "Z", and a circle of radius
/// 0.7 x `d300` (world) at the origin, at least 2 pixels.
void DisegnaAssiRiferimento(suite::GrafA& g, double a, double s, double d300, const std::string& orizzontale);

/// The frame model that situation `istante` shows in the static scheme: the
/// phase-1 models of beam `PrefVisualizzato` for 0..4, the second-phase model
/// for 5..7.
TdatiGOLP& ModelloSituazione(ProgrammaKOLV& programma, int istante);
const TdatiGOLP& ModelloSituazione(const ProgrammaKOLV& programma, int istante);

/// The extents of the static scheme: the beam's horizontal and vertical range,
/// every node of `modello` and the moved ends of its span dimension lines.
Estensione EstensioneSchema(const ProgettoKOLV& progetto, const TdatiGOLP& modello);

/// The drawing sizes of a frame model for a view of diagonal `diagonale`:
/// with s = diagonal / 200, nodes s/2, dimension texts s, loads and symbols 2s.
void ImpostaDimensioniDisegno(TdatiGOLP& modello, double diagonale);

/// The frame drawing's options from the settings, the project and the view state.
OpzioniDisegnoTelaio OpzioniSchema(const ProgrammaKOLV& programma, const StatoVisteInput& stato, int istante,
                                   const DidascaliaGrafico& didascalia);

}  // namespace kolv
