// The slab program's own settings ("WOLB.INI"): window places, the drawing grid,
// tool-bar switches, decimals, the snap step and viewfinder size, the project
// folder, colours and fonts of the drawings and the symbol and load scales.
//
// Lengths are held in the current length unit in memory and in base units in
// the file. Reading and writing never show a message: a missing or foreign
// file leaves the defaults, a failed write leaves the previous file.
#pragma once

#include <array>
#include <string>

namespace wolb {

struct ProgrammaWOLB;

/// A window's stored state (0 normal, 1 minimized, 2 maximized) and bounds.
struct FinestraSalvata {
    int Stato = 0;
    int Sinistra = 0, Alto = 0, Larghezza = 0, Altezza = 0;
    bool operator==(const FinestraSalvata&) const = default;
};

/// A drawing font: name, colour, size in points, style bits (1 bold, 2 italic,
/// 4 underline, 8 strike-out).
struct FontWOLB {
    std::string Nome;
    int Colore = 0;
    int Dimensione = 0;
    int Stile = 0;
    bool operator==(const FontWOLB&) const = default;
};

/// Indexes of OpzioniWOLB::Decimali, in the order of the file's line.
enum DecimaliWOLB : int {
    DecAngoli = 0, DecLunghezze = 1, DecRiservati = 2, DecPressioni = 3, DecCarichiLineari = 4,
    DecForze = 5, DecTotaliCarichi = 6, DecSpostamenti = 7
};
/// Indexes of OpzioniWOLB::Colori.
enum ColoreWOLB : int { ColSfondo = 0, ColGriglia = 1, ColVincoli = 2, ColQuotature = 3, ColSezioni = 4 };

// Colours of the class library (red in the low byte).
constexpr int clNero = 0x000000, clBianco = 0xFFFFFF, clArgento = 0xC0C0C0, clGrigio = 0x808080;
constexpr int clRosso = 0x0000FF, clLime = 0x00FF00, clBlu = 0xFF0000, clMarrone = 0x000080;
constexpr int clVerde = 0x008000, clOliva = 0x008080, clBlunavy = 0x800000, clPorpora = 0x800080;
constexpr int clVerdeacqua = 0x808000, clGiallo = 0x00FFFF, clFucsia = 0xFF00FF, clAcqua = 0xFFFF00;

constexpr int NumFontWOLB = 11;

struct OpzioniWOLB {
    FinestraSalvata FinestraPrincipale{0, 20, 20, 580, 400};
    FinestraSalvata FinestraRisultati{0, 40, 40, 580, 400};
    FinestraSalvata FinestraBozza{0, 60, 60, 580, 400};
    double GrigliaXMin = -2000, GrigliaYMin = -1000;   ///< [L]
    double GrigliaXMax = 2000, GrigliaYMax = 1000;     ///< [L]
    double PassoGriglia = 100;                         ///< [L]
    bool GrigliaVisibile = true;
    bool AssiVisibili = true;        ///< not stored in the file
    int InteroRiservato = 0;
    bool BottoniZoom = true;
    bool CasellaSnap = false;
    bool Mirino = false;
    bool BooleanoRiservato = false;
    bool BozzaAutomatica = true;
    bool StampanteBiancoNero = false;
    std::array<int, 8> Decimali{5, 2, 0, 4, 2, 0, 0, 4};   ///< by DecimaliWOLB
    bool DidascaliaTitoli = false, DidascaliaNomeFile = false, DidascaliaDataOra = false;
    double PassoSnap = 10;           ///< [L]; 0 = no snap
    double DimensioneMirino = 10;    ///< [L]
    bool AvanzamentoAutomatico = true;
    std::string UltimoProgetto;
    std::string StringaRiservata1, StringaRiservata2;
    std::string CartellaProgetto;    ///< with a trailing separator when not empty
    std::array<int, 5> Colori{};     ///< by ColoreWOLB
    std::array<int, 17> ColoriElementi{};     ///< structural elements 1..16
    std::array<int, 17> ColoriCondizioni{};   ///< load conditions 1..16
    std::array<FontWOLB, NumFontWOLB + 1> Font;   ///< 1..11
    int LarghezzaCapitoliBozza = 160;   ///< <= 0: hidden, its absolute value the width to reopen
    double ScalaSimboli = 1.0;
    double ScalaCarichi = 1.0;
    int ScostamentoTitoli = 0;

    bool operator==(const OpzioniWOLB&) const = default;
};

/// First line of "WOLB.INI".
inline constexpr const char* IntestazioneOpzioniWOLB = "vuxwlbini0318";
/// Labels of the eleven fonts in the colours-and-fonts dialog, in file order.
extern const std::array<const char*, NumFontWOLB> EtichetteFontWOLB;

/// Every field to its default; the last project file, the reserved strings and
/// integers and the heading offset stay as they are.
void OpzioniDefault(OpzioniWOLB& o);

/// Reads "WOLB.INI" of `cartella` ("" = the current folder) over the settings;
/// stops silently at the first error, keeping what was read.
void LeggiOpzioniWOLB(OpzioniWOLB& o, const std::string& cartella = {});
/// Writes "WOLB.INI" (lengths in base units; the current project file, when
/// there is one, as the last project) through the safe writer; errors are
/// ignored and keep the previous file.
void ScriviOpzioniWOLB(OpzioniWOLB& o, const std::string& nomeFileProgetto, const std::string& cartella = {});

/// Multiplies the seven length settings by the current length factor.
void ConvertiUnitaOpzioni(OpzioniWOLB& o);

}  // namespace wolb
