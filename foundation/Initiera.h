// Suite settings ("vux.ini"), the translation table and the beep.
//
// Every program holds one ImpostazioniSuite, reached through Impostazioni();
// defaults come from ConfigurazioneDefault, the file is read over them by
// LeggiConfigurazione. Values are kept in the current units after start-up
// (materials scaled by ScalaCostantiMateriali); the file holds base units.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace suite {

class FileTesto;

constexpr int NumeroTipiUnita = 6;       ///< length, mass, force, pressure, temperature, angle
constexpr int MaxUnitaAlternative = 6;   ///< alternative units per kind besides the base one
constexpr int NumeroNorme = 4;           ///< design codes 0..3
constexpr int NumeroParametriNorma = 37; ///< partial coefficients 1..37 per code
constexpr int MaxCategorieCarico = 20;   ///< variable-load categories 1..20 per code

enum TipoUnita : int { Lunghezza = 0, Massa = 1, Forza = 2, Pressione = 3, Temperatura = 4, Angolo = 5 };

/// Units of one kind: entry 0 the base unit, 1..N the alternatives.
struct TabellaUnita {
    int N = 0;                                          ///< alternatives, 0..6
    std::array<std::string, MaxUnitaAlternative + 1> Nomi;   ///< names, 1..6 characters
    std::array<double, MaxUnitaAlternative + 1> Fattori{};   ///< factor from base unit (>0); [0] unused
};

/// A base material: modulus [F/L²], Poisson's ratio [-], unit weight [F/L³],
/// thermal expansion [1/T].
struct Materiale {
    double E = 0, Nu = 0, Peso = 0, Alfa = 0;
};

/// Variable-load categories of one design code.
struct CategorieNorma {
    int N = 0;                                            ///< categories kept, 0..20
    std::array<std::string, MaxCategorieCarico + 1> Nome; ///< 1..N
    std::array<double, MaxCategorieCarico + 1> Psi0{}, Psi1{}, Psi2{};
};

struct ImpostazioniSuite {
    std::string TitoloApplicazione;   ///< e.g. "KOLV ed. 9.4 - 02/2019"; names the translation file
    std::string CodiceLingua = "ITA"; ///< three-letter language code
    std::vector<std::string> TabellaTraduzione;  ///< by text id; empty = Italian
    bool MostraIdTesti = false;       ///< text-id display mode (kolv, dorvan)
    bool LookupConIdTesti = true;     ///< the program's lookup has the text-id mode

    std::array<TabellaUnita, NumeroTipiUnita> Unita;        ///< TabellaNomiUnita / TabellaFattoriUnita
    std::array<std::string, NumeroTipiUnita> NomiUnita;     ///< current unit of each kind
    std::array<double, NumeroTipiUnita> FattoriUnita{};     ///< factors (or ratios after the units dialog)
    int UnitaNonUsate = 0;   ///< bit k: kind k unused by this program
    int PaginaUnita = 0;     ///< tab the units dialog shows first, 1..6, 0 = keep

    std::string RigaRiservata;  ///< the line before the user name, kept as read for the rewrite
    std::string NomeUtente;
    std::string NomeSocieta;  ///< heads every report page
    std::array<Materiale, 4> MaterialiBase;  ///< 1 concrete, 2 steel, 3 timber; [0] unused
    std::array<int, 2> PosizioneBarra{-1, -1};  ///< launcher bar left, top
    std::string CartellaArchivioAcciaio;        ///< folder of "ZURIVOV.ACC"; empty = current
    std::string CartellaArchivioPrecompresso;   ///< folder of "ZURIVOV.CAP"; empty = current

    std::array<std::string, NumeroNorme> NomiNorme;
    /// ParametriNorme[p][c]: coefficient p (1..37) of code c (0..3); [0][*] unused.
    std::array<std::array<double, NumeroNorme>, NumeroParametriNorma + 1> ParametriNorme{};
    std::array<CategorieNorma, NumeroNorme> CategorieCarico;  ///< codes 1..3; [0] empty

    /// State of the launcher's update notice.
    struct {
        int Valore1 = 0, Valore2 = 0;
        std::string Testo1, Testo2;
    } StatoAvvisi;
};

/// The settings of the running program.
ImpostazioniSuite& Impostazioni();

/// Sets every setting to its default.
void ConfigurazioneDefault();
/// Reads "vux.ini" from `cartella` ("" = current folder). Returns 65536 when the
/// file was not read completely, plus the mask of unit kinds whose current unit
/// was unknown. `silenzioso` (launcher, installer) shows no message and no beep;
/// without `traduzione` (installer) the language's translation table is not loaded.
int LeggiConfigurazione(const std::string& cartella = {}, bool silenzioso = false, bool traduzione = true);
/// Reads one variable-load category block of the open settings file into
/// `categorie`: a count line, then a name line and a line of psi0 psi1 psi2 per
/// category; categories beyond 20 are read and skipped. Throws ErroreIO on a bad
/// or missing value; the categories read completely before it stay counted.
void LeggiCategorieCarico(FileTesto& file, CategorieNorma& categorie);
/// Loads the translation table of a language from "VUXLAN/". Reports its own
/// errors; the program goes on with what was loaded.
void CaricaTraduzione(const std::string& codiceLingua);
/// The system's message beep.
void Bip();

}  // namespace suite
