// The beam program's own settings: the material catalogue and the program
// options. CatalogoMateriali gives the defaults, "KOLV.INI" overrides them.
// Values are held in the current units (the settings file keeps base units:
// centimetres, newtons, N/cm²).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kolv/project/ProjectTypes.h"

namespace kolv {

constexpr int MaxFiliTrefolo = 7;       ///< circles drawn for a strand type
constexpr int MaxContorniTrefolo = 2;   ///< outlines of a strand type
constexpr int MaxPuntiContorno = 20;    ///< points of an outline

/// One outline of a strand or bar drawing.
struct ContornoTrefolo {
    int PointCount = 0;                          ///< 0..20
    UpTo<double, MaxPuntiContorno> X{};          ///< [L]
    UpTo<double, MaxPuntiContorno> Y{};          ///< [L]

    bool operator==(const ContornoTrefolo&) const = default;
};

/// Drawing record of one strand or bar type.
struct TipoTrefolo {
    int NFili = 0;                               ///< circles drawn, 0..7
    UpTo<double, MaxFiliTrefolo> XFilo{};        ///< centre, drawn on the vertical axis [L]
    UpTo<double, MaxFiliTrefolo> YFilo{};        ///< centre, drawn on the horizontal axis [L]
    UpTo<double, MaxFiliTrefolo> DFilo{};        ///< diameter of each circle [L]
    int OutlineCount = 0;                        ///< 0..2
    UpTo<ContornoTrefolo, MaxContorniTrefolo> Outlines{};
    double PerimetroTrefolo3 = 0;                ///< three times PerimetroTrefolo [L]
    double PerimetroTrefolo = 0;                 ///< [L]

    bool operator==(const TipoTrefolo&) const = default;
};

/// Placement of one window: state 0 normal, 1 minimised, 2 maximised.
struct PosizioneFinestra {
    int State = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;  ///< pixels

    bool operator==(const PosizioneFinestra&) const = default;
};

/// The four windows whose placement is kept.
enum FinestraKOLV : int { WindowMain = 0, WindowResults = 1, WindowPreview = 2, WindowDetails = 3 };

/// Drawing range and grid of one input view.
struct GrigliaGrafico {
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;  ///< [L]
    double Step = 0;                                ///< grid step [L]
    bool Draw = true;                               ///< draw the grid

    bool operator==(const GrigliaGrafico&) const = default;
};

/// Preferences dialog.
struct OpzioniMiscellaneaKOLV {
    bool ZoomButtons = true;       ///< zoom buttons in the top bar
    bool SnapBox = false;          ///< snap box
    bool CrossHair = false;        ///< cross-hair box and cursor
    bool AutoPreview = true;       ///< automatic output preview
    bool StampanteBN = false;      ///< black-and-white printer
    int DecimaliLunghezze = 2;
    int DecimaliPesiSpecifici = 4;
    int DecimaliPressioni = 2;
    int DecimaliCarichiLineari = 2;
    int DecimaliSollecitazioni = 2;  ///< forces and moments
    int DecimaliForze = 2;
    int DecimaliAngoli = 5;
    int DecimaliSpostamenti = 4;
    bool CaptionTitles = true;     ///< captions in graphs: titles
    bool CaptionFileName = false;  ///< file name
    bool CaptionDateTime = false;  ///< date and time

    bool operator==(const OpzioniMiscellaneaKOLV&) const = default;
};

/// Default pane split of the main window.
struct PartizioneKOLV {
    int CrossSectionPercent = 35;
    int LongitudinalPercent = 60;
    bool CrossSectionShown = true;
    bool LongitudinalShown = true;
    bool StaticSchemeShown = false;

    bool operator==(const PartizioneKOLV&) const = default;
};

/// A font of the drawings: name, colour (Windows 0x00BBGGRR), size in points,
/// style bits (1 bold, 2 italic, 4 underline, 8 strike-out).
struct FontKOLV {
    std::string Name = "Arial";
    int Colour = 0;
    int Size = 8;
    int Style = 0;

    bool operator==(const FontKOLV&) const = default;
};

/// Colours (Windows 0x00BBGGRR) and fonts of the drawings.
struct ColoriKOLVImpostazioni {
    /// 1 section line, 2 grids in input, 3 reference grids of graphs, 4 dimension
    /// lines, 5 restraints in the static scheme, 6 passive reinforcement.
    UpTo<int, 6> Drawing{};
    UpTo<int, 10> StrandGroups{};   ///< strand groups 1..10
    UpTo<int, 10> Tendons{};        ///< tendons 1..10
    /// 1 reference grids of the results window (copy of 2), 2 reference grids,
    /// 3 legend boxes, 4 dimension lines, 5 maximum and minimum labels, 6 query
    /// labels, 7 support axis labels, 8 graph titles, 9 member labels of the
    /// input drawings (copy of 10), 10 member labels.
    UpTo<FontKOLV, 10> Fonts;

    bool operator==(const ColoriKOLVImpostazioni&) const = default;
};

struct ImpostazioniKOLV {
    // Catalogue (each list holds count + 1 entries; entry 0 is empty).
    int NClassiCls = 0;
    std::vector<std::string> NomeClasseCls;
    std::vector<double> RckClasseCls;            ///< cube strength [P]
    std::vector<double> EClasseCls;              ///< elastic modulus [P]
    int NAcciaiLentiCatalogo = 0;
    std::vector<std::string> NomeAcciaioLentoCatalogo;
    std::vector<double> FykAcciaioLentoCatalogo; ///< [P]
    std::vector<double> EAcciaioLentoCatalogo;   ///< [P]
    int NAcciaiPrecCatalogo = 0;
    std::vector<std::string> NomeAcciaioPrecCatalogo;
    std::vector<double> FpkAcciaioPrecCatalogo;  ///< characteristic stress [P]
    std::vector<double> EAcciaioPrecCatalogo;    ///< [P]
    int NTipiTrefolo = 0;
    std::vector<std::string> NomeTipoTrefolo;
    std::vector<double> AreaTipoTrefolo;         ///< steel area of one strand or bar [L²]
    std::vector<double> CodiceTipoTrefolo;       ///< 1 strand or wire, 2 bar 835/1030, 3 bar 1080/1230
    std::vector<TipoTrefolo> GeometriaTipoTrefolo;
    /// Safety factors copied into a new project: 1 precast concrete, 2 cast
    /// concrete, 3 reinforcing steel, 4 prestressing steel.
    UpTo<double, 4> CoeffSicurezzaDefault{};

    // Program options.
    std::array<PosizioneFinestra, 4> PosizioneFinestre{};  ///< by FinestraKOLV
    UpTo<GrigliaGrafico, 3> GriglieGrafici{};              ///< views 1 longitudinal, 2 cross-section, 3 static scheme
    OpzioniMiscellaneaKOLV OpzioniMiscellanea;
    PartizioneKOLV PartizioneDefault;
    double PassoSnap = 1.0;                    ///< [L]
    double DimensioneMirino = 25.0;            ///< [L]
    bool AvanzamentoAutomaticoCursore = true;  ///< table dialogs move to the next cell
    double ParametroRiservatoImpostazioni = 1.0;
    UpTo<double, 9> ScaleDiagrammiDefault{};   ///< per diagram kind 0..8 at index 1..9; the file keeps 1..8
    std::string FileProgettoIniziale;          ///< file name offered by the open dialog
    UpTo<std::string, 2> FileRelazione;        ///< last names of the two RTF save dialogs
    int ColoreSfondoInput = 0xFFFFFF;
    int ColoreSfondoOutput = 0xFFFFFF;
    ColoriKOLVImpostazioni ColoriKOLV;
    std::string FontRelazione = "Arial";       ///< report body font
    int ColoreFontRelazione = 0;
    int DimensioneFontRelazione = 10;
    int StileFontRelazione = 0;
    int LarghezzaIndiceAnteprima = 160;        ///< chapter pane of the preview; <= 0 hidden
    int ContatoreSessioni = 0;

    // Kept here for the update notifier: what the user dismissed.
    int VersioneIgnorata = 0;
    std::string CodiceVersioneIgnorata;
    std::string NotiziaIgnorata;

    bool operator==(const ImpostazioniKOLV&) const = default;
};

}  // namespace kolv
