// The steel-section archive of the archive editor: the three-level tree of
// groups, types and sections as the program keeps it, the program's settings
// and the routines that read, write, convert and reshape the archive.
//
// Every level is a 1-based list whose entry 0 is not part of the archive; the
// entry (0, 0, 0) is the working copy of the section shown in the editor. The
// lists are sized to the data; the limits below are checked wherever the
// archive grows.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sections/ZurivovSezione.h"

namespace suite {
class FileTesto;
}

namespace zurivov {

constexpr int MaxGruppi = 5;          ///< groups of the archive
constexpr int MaxTipi = 15;           ///< types of a group
constexpr int MaxZurivov = 80;        ///< sections of a type
constexpr int MaxVertici = 170;       ///< outline vertices of a section
constexpr int MaxPuntiVerifica = 10;  ///< check points of a section
constexpr int MaxQuotature = 4;       ///< dimension lines of a section

inline constexpr std::string_view NomeArchivio = "ZURIVOV.ACC";
inline constexpr std::string_view IntestazioneArchivio = "vuxacc1104";
inline constexpr std::string_view NomeIni = "ZURIVOV.INI";
inline constexpr std::string_view IntestazioneIni = "vuxzurivovini0104";
inline constexpr std::string_view TitoloZurivov = "ZURIVOV ed. 9.4 - 02/2019";

/// One section of the archive (ParametriSezione, PuntiVerifica, Quotature).
struct SezioneZurivov {
    std::string Nome;
    std::vector<double> XVertici{0.0}, YVertici{0.0};  ///< outline 1..NVertici [L]
    double Xg = 0, Yg = 0;            ///< centroid [L]
    double A = 0;                     ///< area [L²]
    double Jx = 0, Jy = 0, Jt = 0;    ///< centroidal second moments, torsion constant [L⁴]
    double Accostamento = 0.1;        ///< sheet-pile coupling code 0.1, 0.2 or 0.3 [-]
    double Delta = 0, Sigma = 0;      ///< coupling offsets [L]
    double AParete = 0;               ///< area of the coupled wall per metre [L²]
    double JParete = 0;               ///< second moment of the wall per metre [L⁴]
    double YParete = 0;               ///< centroid ordinate of the wall [L]
    double Passo = 0;                 ///< pitch of the piles along X [L]
    std::int32_t ClasseOmega = 4;     ///< 1..4, class A..D of the Omega table
    double CoeffPlastico = 1.05;      ///< plastic adaptation coefficient [-]
    double RapportoAeff = 1.0;        ///< Aeff / Anominal in tension [-]
    std::int32_t Torsione = 0;        ///< non-zero: open section; 0: closed
    double Jmin = 0;                  ///< minimum second moment [L⁴]
    std::int32_t NPuntiVerifica = 0;  ///< 0..10
    std::array<double, MaxPuntiVerifica + 1> QuotaPunto{};  ///< check-point ordinates 1..N [L]
    std::array<double, MaxPuntiVerifica + 1> CoeffPunto{};  ///< check-point coefficients [1/L³]
    std::int32_t NQuotature = 0;      ///< 0..4
    std::array<sections::DimensionLine, MaxQuotature + 1> Quotature{};  ///< 1..NQuotature

    std::int32_t NVertici() const { return static_cast<std::int32_t>(XVertici.size()) - 1; }
    /// Resizes the outline to n vertices (0..), new vertices at (0, 0).
    void DimensionaVertici(std::int32_t n);
};

struct TipoZurivov {
    std::string Nome;
    std::vector<SezioneZurivov> Sezioni{SezioneZurivov{}};  ///< 1..NZurivov
    std::int32_t NZurivov() const { return static_cast<std::int32_t>(Sezioni.size()) - 1; }
};

struct GruppoZurivov {
    std::string Nome;
    std::vector<TipoZurivov> Tipi{TipoZurivov{}};  ///< 1..NTipi
    std::int32_t NTipi() const { return static_cast<std::int32_t>(Tipi.size()) - 1; }
};

struct ArchivioZurivov {
    /// Groups 1..NGruppi; group 0 holds only type 0, whose section 0 is the
    /// working section.
    std::vector<GruppoZurivov> Gruppi{GruppoZurivov{}};

    std::int32_t NGruppi() const { return static_cast<std::int32_t>(Gruppi.size()) - 1; }
    SezioneZurivov& Sezione(int g, int t, int s) { return Gruppi.at(g).Tipi.at(t).Sezioni.at(s); }
    const SezioneZurivov& Sezione(int g, int t, int s) const { return Gruppi.at(g).Tipi.at(t).Sezioni.at(s); }
    /// Whether group g exists and, where t or s is above 0, its type t and
    /// that type's section s: the window's current indexes name nothing in an
    /// empty archive, or after the entry they named was deleted.
    bool Contiene(int g, int t = 0, int s = 0) const;
    /// SezioneDiLavoro: the section (0, 0, 0).
    SezioneZurivov& SezioneDiLavoro() { return Gruppi[0].Tipi[0].Sezioni[0]; }
    /// Empties the archive; the working section stays.
    void Svuota();
};

/// Totals of groups, types and sections (TotaliArchivio).
struct TotaliArchivio {
    int Gruppi = 0, Tipi = 0, Sezioni = 0;
};
TotaliArchivio ContaArchivio(const ArchivioZurivov& archivio);

/// The program's settings kept in "ZURIVOV.INI" (defaults as at start).
struct ImpostazioniZurivov {
    int StatoFinestra = 0;          ///< 0 normal, 1 minimized, 2 maximized
    int Left = 20, Top = 20;        ///< main window position [pixel]
    std::string UltimoFileDXF;      ///< last DXF file chosen
    int ContatoreEsecuzioni = 1;    ///< run counter
    int NodoSelezionato = 0;        ///< absolute index of the selected tree node
    int ControlloAggiornamenti = 0; ///< update-check integer, carried through
    std::string TestoAggiornamenti1, TestoAggiornamenti2;  ///< update-notifier texts
};

/// The globals of the running program.
struct ProgrammaZurivov {
    ArchivioZurivov archivio;
    ImpostazioniZurivov impostazioni;
    std::string FileArchivio;       ///< full name of "ZURIVOV.ACC"
    bool ArchivioSalvato = true;    ///< the archive in memory equals the file
    bool ArchivioLettoInParte = false;  ///< the file's read stopped part way: saving loses the rest
    TotaliArchivio totali;          ///< at the last load or save
    int GruppoCorrente = 0, TipoCorrente = 0, SezioneCorrente = 0;  ///< selected node, 1-based
};

// ---- Archive file ---------------------------------------------------------

/// The archive's file name: the steel-archive folder of the suite settings +
/// "ZURIVOV.ACC", or the current folder + "/ZURIVOV.ACC" when that is empty.
std::string NomeFileArchivio(const std::string& cartellaArchivioAcciaio);

/// "Valore letto: <valore> , valore massimo: <massimo>" (numbered texts).
std::string TestoValoreMassimo(std::int64_t valore, std::int64_t massimo);

/// Reads the whole file into `archivio` (base units). Sets and returns
/// Condivisi().EsitoOK: true only when the file was read to its end. Reports
/// its own failures (beep and error box); what was read before a failure
/// stays, and no count beyond its limit is ever kept. `interrotta`, when
/// given, tells whether the file was opened and its read stopped part way, so
/// that the archive holds less than the file.
bool LeggiArchivioZurivov(const std::string& nome, ArchivioZurivov& archivio, bool* interrotta = nullptr);
/// Writes the whole archive (base units) through a temporary file that replaces
/// the old one only when complete. Sets and returns Condivisi().EsitoOK.
bool ScriviArchivioZurivov(const std::string& nome, const ArchivioZurivov& archivio);

/// A count above its limit met while reading: the text of the limit message.
struct LimiteSuperato : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// Reads one section record of an open archive (base units; the older layout
/// derived). Throws suite::ErroreIO on a bad or missing value and
/// LimiteSuperato on a vertex, check-point or dimension count above its limit,
/// leaving no such count in `s`.
void LeggiSezioneArchivio(suite::FileTesto& file, SezioneZurivov& s);

/// The limit texts of groups, types and sections, ending with the value read
/// and the maximum.
std::string TestoLimiteGruppi(std::int64_t valore);
std::string TestoLimiteTipi(const std::string& gruppo, std::int64_t valore);
std::string TestoLimiteSezioni(const std::string& gruppo, const std::string& tipo, std::int64_t valore);

// ---- Merge ----------------------------------------------------------------

/// |a - b| <= |b| eps: a the imported value, b the one in the archive.
bool UgualeRelativo(double a, double b, double eps);
/// Whether the imported section `a` (current units) equals `b` of the archive
/// within the merge's tolerances. Dimension lines are not compared.
bool SezioniUguali(const SezioneZurivov& a, const SezioneZurivov& b);
/// Merges the update archive `nome` into `archivio` (current units, factors
/// computed afresh): groups and types matched by exact name, new ones appended,
/// sections already present skipped. Clears `salvato` when anything was added.
/// Reports a failure to open or read (what was merged stays) and, afterwards,
/// one warning listing what full levels redirected or skipped. Returns true
/// when the file was read to its end.
bool UnisciArchivio(const std::string& nome, ArchivioZurivov& archivio, bool& salvato);

// ---- Units ----------------------------------------------------------------

/// Multiplies every length of groups 0..N, types 0..N, sections 0..N (the
/// working section included) by L, areas by L², second moments by L⁴ and
/// divides the check-point coefficients by L² and then by L.
void ScalaArchivio(ArchivioZurivov& archivio, double L);
/// The same for one section.
void ScalaSezioneZurivov(SezioneZurivov& s, double L);

// ---- Settings -------------------------------------------------------------

/// Reads "ZURIVOV.INI" of `cartella` ("" = current folder) over the settings
/// held; the unit names go into the suite's NomiUnita. Any failure ends the
/// reading silently.
void LeggiZurivovIni(ImpostazioniZurivov& impostazioni, const std::string& cartella = {});
/// Rewrites "ZURIVOV.INI" with the run counter plus one; failures are ignored.
void ScriviZurivovIni(const ImpostazioniZurivov& impostazioni, const std::string& cartella = {});

// ---- Array routines (every one leaves the archive changed) ----------------

/// The default name "<base> N" with the smallest N >= 1 that no name of
/// `nomi` equals (exact comparison).
std::string NomeUnico(const std::string& base, const std::vector<std::string>& nomi);
/// A new empty group at p (1..NGruppi + 1); the groups from p move up.
void InserisciGruppo(ArchivioZurivov& archivio, int p);
/// A new empty type at p of group g.
void InserisciTipo(ArchivioZurivov& archivio, int g, int p);
/// A new section with the defaults at p of type t of group g.
void InserisciSezione(ArchivioZurivov& archivio, int g, int t, int p);
void CancellaGruppo(ArchivioZurivov& archivio, int p);
void CancellaTipo(ArchivioZurivov& archivio, int g, int p);
void CancellaSezione(ArchivioZurivov& archivio, int g, int t, int p);

// ---- Section properties ---------------------------------------------------

struct ProprietaSezione {
    double A = 0;               ///< [L²], negative for a counter-clockwise outline
    double xG = 0, yG = 0;      ///< centroid [L]
    double Jx = 0, Jy = 0;      ///< about the centroidal axes parallel to X and Y [L⁴]
    double Larghezza = 0, Altezza = 0;  ///< extent of the outline [L]
};
/// Properties of the closed polygon through vertices 1..n (clockwise, Y up).
ProprietaSezione ProprietaPoligono(int n, const std::vector<double>& X, const std::vector<double>& Y);

}  // namespace zurivov
