// The program settings of the section-check program, in the order of its
// settings file "DORVAN.INI". Values with a unit are in the current units while
// the program runs, in base units in the file.
#pragma once

#include <array>
#include <string>

#include "dorvan/core/DatiVerifica.h"
#include "foundation/Canvas.h"

namespace dorvan {

/// A window's placement: state 0 normal, 1 minimised, 2 maximised; bounds in pixels.
struct PosizioneFinestra {
    int Stato = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;

    bool operator==(const PosizioneFinestra&) const = default;
};

struct FontDORVAN {
    std::string Nome = "Arial";
    int Colore = 0;      ///< Windows colour order
    int Dimensione = 8;  ///< points
    int Stile = 0;       ///< bit 0 bold, 1 italic, 2 underline, 3 strike-out

    bool operator==(const FontDORVAN&) const = default;
};

/// The colours in file order (lines 16 to 30), index 1..21.
enum ColoreDORVAN : int {
    ColoreSfondo = 1,            ///< "0112"
    ColoreGriglia,               ///< "0113"
    ColoreQuote,                 ///< "0114"
    ColoreBordoSez1,             ///< "0115"
    ColoreRiempimentoSez1,       ///< "0116"
    ColoreReagenteSez1,          ///< "0121"
    ColoreFessureSez1,           ///< "0123"
    ColoreBordoSez2,             ///< "0117"
    ColoreRiempimentoSez2,       ///< "0118"
    ColoreReagenteSez2,          ///< "0122"
    ColoreFessureSez2,           ///< not offered by the colours dialog
    ColoreArmatureA,             ///< "0119"
    ColoreArmatureB,             ///< "0120"
    ColorePretensioneSez1Trazione,     ///< "0124"
    ColorePretensioneSez1Compressione, ///< "0125"
    ColorePretensioneSez2Trazione,     ///< "0126"
    ColorePretensioneSez2Compressione, ///< "0127"
    ColoreTensioneSez1Trazione,        ///< "0128"
    ColoreTensioneSez1Compressione,    ///< "0129"
    ColoreTensioneSez2Trazione,        ///< "0130"
    ColoreTensioneSez2Compressione,    ///< "0131"
    NumeroColoriDORVAN = ColoreTensioneSez2Compressione
};

constexpr int NumeroFontDORVAN = 12;

struct PreferenzeDORVAN {
    PosizioneFinestra FinestraPrincipale{0, 20, 20, 800, 600};   ///< lines 2, 3
    double RapportoPannelloDati = 0.54;   ///< share of the client width for the data pane
    PosizioneFinestra FinestraOutput{0, 40, 40, 800, 600};       ///< lines 5, 6
    double RapportoPannelloGrafici = 0.5; ///< results window: graph panel width share
    double RapportoTestoGrafici = 0.4;    ///< results window: text box height share
    PosizioneFinestra FinestraBozza{0, 60, 60, 800, 600};        ///< lines 8, 9
    int LarghezzaAlberoBozza = 160;       ///< preview chapter tree [px]; <= 0 hidden
    double GrigliaXMin = -150, GrigliaYMin = -160;   ///< [L]
    double GrigliaXMax = 150, GrigliaYMax = 160;     ///< [L]
    double PassoGriglia = 10;             ///< [L]
    bool DisegnoGriglia = true;
    double PassoSnap = 1;                 ///< [L]
    double DimensioneMirino = 10;         ///< viewfinder and picking tolerance [L]
    double DiametroBarreMouse = 12;       ///< bars placed with the mouse [mm]
    std::array<suite::Colore, NumeroColoriDORVAN + 1> Colori{};   ///< 1..21, ColoreDORVAN
    std::array<int, 4> InteriRiservati{2, 0, 0, 0};  ///< kept and written back unused
    std::array<FontDORVAN, NumeroFontDORVAN + 1> Font;  ///< 1..12; the twelfth is FontRelazione
    std::string UltimoFileVerifica;       ///< line 56
    std::string UltimoFileDXF;            ///< line 57
    std::string FileRelazioneEsportata;   ///< line 58
    bool BottoniZoom = true;
    bool CasellaSnap = false;
    bool CasellaMirino = false;
    int DecimaliLunghezze = 2;
    int DecimaliPressioni = 2;
    int DecimaliForze = 0;
    bool BozzaAutomatica = true;
    bool StampanteBN = false;
    bool InvioLungoRiga = true;           ///< Enter in the input tables moves along the row
    bool Titoli = true;
    bool NomeFile = true;
    bool DataOra = true;
    int NumeroEsecuzioni = 1;             ///< program runs; written as the value held + 1
    int ParametroLineeRiferimento = 2;
    int LivelloParagrafi = 0;
    std::string ClsSezione1;              ///< default concrete of section 1 of a new check
    std::string ClsSezione2;              ///< default concrete of section 2
    std::string AcciaioArmatureA;         ///< default steel of the type A bars
    std::string AcciaioArmatureB;         ///< default steel of the type B bars
    ArmaturaAutomatica ArmaturaAutomaticaDefault;  ///< the three unnamed integers unused
    int RitardoRicalcolo = 2000;          ///< automatic recalculation delay [ms]

    /// The twelfth font, used by the report.
    FontDORVAN& FontRelazione() { return Font[NumeroFontDORVAN]; }

    bool operator==(const PreferenzeDORVAN&) const = default;
};

/// Sets every setting to its default (colours through the colour helpers).
/// The four default material names are set by ImpostaListeMateriali.
void PreferenzeDefault(PreferenzeDORVAN& p);

}  // namespace dorvan
