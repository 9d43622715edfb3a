// The calculation report of the section check: one RTF file in one of two
// layouts (the numbered chapters of the extended report, the page of tables and
// pictures of the compact one), in the word-processor flavour or in the
// fixed-pitch flavour of the preview window ("REL1DQY.RTF").
//
// RelazioneDQY is the frame both layouts write through: headings with the
// chapter tree, tables in the report's fonts, the column buffers, the pictures
// drawn into bitmaps (graph 9991) and the check pictures. The report reads the
// check and the results; it changes nothing but the chosen service combination,
// for the time of one drawing.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GeneralProcRTF.h"
#include "foundation/GrafA.h"
#include "foundation/GrafB.h"

namespace suite {
class ScritturaTesto;
}

namespace dorvan {

struct ProgrammaDORVAN;
struct DatiVerifica;
struct PreferenzeDORVAN;
struct RisultatiDORVAN;

/// The name of the preview copy: this name alone, in any case and without a
/// folder, selects the fixed-pitch flavour with its chapter tree.
inline constexpr const char* NomeFileBozzaDQY = "REL1DQY.RTF";
/// The graph the report pictures are drawn on.
constexpr int GraficoBitmapRelazione = 9991;
/// Pixels of the three check pictures (satisfied, not satisfied, failed).
constexpr int LatoImmagineVerifica = 40;

/// What the report needs besides the check and its results.
struct AmbienteRelazioneDQY {
    /// The device the pictures are rasterised on (Qt's, or a fake in tests);
    /// null leaves the pictures out.
    suite::GraphDevices* Dispositivi = nullptr;
    /// Receives the chapter tree of a preview report; may be null.
    suite::ReportChapters* Capitoli = nullptr;
    /// Date and time of the print line, in the system's short formats (plain text).
    std::string Data, Ora;
    /// The check pictures Image1..Image3 (index 1..3); an empty one is the
    /// program's own (ImmagineVerificaDQY).
    std::array<suite::PixelImage, 4> ImmaginiVerifica;
};

/// Writes the report of the current check into `nomeFile` (created or
/// replaced) and returns EsitoOK. On failure the program beeps, shows
/// "Impossibile scrivere il file <name>", keeps the previous file whole and
/// leaves EsitoOK false; nothing is thrown. The layout and the report choices
/// come from the check (OpzioniGraficiFile.StampaCompatta,
/// OpzioniVista.ScelteRelazione), fonts and decimals from the settings.
bool ScriviRelazioneDQY(const std::string& nomeFile, ProgrammaDORVAN& programma, const RisultatiDORVAN& risultati,
                        const AmbienteRelazioneDQY& ambiente);

/// True for the preview copy's name ("REL1DQY.RTF" in any case, no folder).
bool FileBozzaDQY(std::string_view nomeFile);

/// Buffers of the report's tables: 12 text columns and 12 real columns, each
/// sized to the largest list of the check (rows 0..n).
constexpr int ColonneBufferRelazione = 12;

/// The frame of one report being written.
class RelazioneDQY {
public:
    RelazioneDQY(suite::DocumentoRTF& doc, suite::ScritturaTesto& file, ProgrammaDORVAN& programma,
                 const RisultatiDORVAN& risultati, const AmbienteRelazioneDQY& ambiente);
    ~RelazioneDQY();
    RelazioneDQY(const RelazioneDQY&) = delete;
    RelazioneDQY& operator=(const RelazioneDQY&) = delete;

    suite::DocumentoRTF& Doc;
    ProgrammaDORVAN& Programma;
    const DatiVerifica& Verifica;
    const PreferenzeDORVAN& Preferenze;
    const RisultatiDORVAN& Risultati;
    const AmbienteRelazioneDQY& Ambiente;

    /// The preview flavour (TestoFissoRTF).
    bool Bozza() const { return Doc.TestoFissoRTF; }

    // Derived from the check once at the start.
    bool SLUPresenti = false;          ///< (AbilitaSLU or AbilitaTaglio) and NCombSLU > 0
    bool RarePresenti = false;         ///< AbilitaTensioniSLE and NCombRare > 0
    bool FrequentiPresenti = false;    ///< AbilitaFessurazione and NCombFrequenti > 0
    bool QuasiPermPresenti = false;    ///< (AbilitaTensioniSLE or AbilitaFessurazione) and NCombQuasiPerm > 0
    bool SezionePresente = false;      ///< section 1 has vertices, or section 2 is on and has some
    bool ArmatureAPresenti = false;    ///< NArmatureA > 0
    bool ArmatureBPresenti = false;    ///< AbilitaArmatureB and NArmatureB > 0

    /// Points of table headers and symbols: the fixed-pitch size in the preview,
    /// the report font's size otherwise.
    int DimensioneTabelle = 9;
    /// Added to DimensioneTabelle by the compact report's tables.
    int CorrezioneDimensioneTabelle = 0;

    /// Text cells: column k, row i (0 carries header texts where a table says so).
    std::array<std::vector<std::string>, ColonneBufferRelazione> ColonneRelazione;
    /// Real cells and scratch values.
    std::array<std::vector<double>, ColonneBufferRelazione> ValoriRelazione;
    /// Rows the buffers hold (rows 0..RigheBuffer).
    int RigheBuffer() const { return static_cast<int>(ColonneRelazione[0].size()) - 1; }

    /// A chapter heading (level 1): "2 " + title.
    void TitoloCapitolo(const std::string& numero, const std::string& titolo);
    /// A heading of level 1..6 below a chapter: "2.1 " + title.
    void TitoloSottocapitolo(const std::string& numero, const std::string& titolo, int livello);

    /// SimboloRelazione at the current table size.
    std::string Simbolo(std::string_view lettere, std::string_view pedice = {}) const;
    /// The table font: DimensioneTabelle + CorrezioneDimensioneTabelle.
    int FontTabelle() const { return DimensioneTabelle + CorrezioneDimensioneTabelle; }

    /// A table through TabellaRTF with the report's font, no indent, nested or not.
    void Tabella(std::string_view didascalia, int livello, int righe, std::span<const std::string> intestazioni,
                 std::span<const int> larghezze, std::span<const int> tipi,
                 std::span<const suite::DatiColonnaRTF> dati, std::span<const int> decimali, bool annidata = false,
                 std::optional<int> font = std::nullopt);

    /// Numbers in the report's formats: lengths (+ extra decimals), stresses, forces.
    std::string Lunghezza(double x, int extra = 0) const;
    std::string Pressione(double x) const;
    std::string Forza(double x) const;
    /// Fixed notation, precision 15, `decimali` decimals; a nonzero value
    /// those decimals would show as 0 in the shortened form instead.
    static std::string Reale(double x, int decimali);
    /// The shortest decimal form of a coefficient.
    static std::string Breve(double x);

    // Pictures. Each draws into a bitmap sized for a table cell `cellaTwip`
    // wide and writes it at the report's current line; nothing without a device.

    /// The section view: the input view, or the results view of service
    /// combination `combinazione` (joint numbering; restored afterwards, also
    /// when the drawing fails).
    void ImmagineSezione(int cellaTwip, bool risultati, int combinazione = 0);
    /// A material law (1 concrete of section 1, 2 steel A, 3 steel B).
    void ImmagineMateriale(int cellaTwip, int materiale);
    /// The ultimate-limit-state plot of the current procedure.
    void ImmagineSLU(int cellaTwip);
    /// Check picture 1..3 (Image1..Image3) at its size x 9.6 twips.
    void ImmagineVerifica(int k);

    /// A drawing into a bitmap picture of the world window `finestra`:
    /// `disegna` gets the drawing size in pixels. Public for the layouts'
    /// own pictures and the tests.
    void Immagine(int cellaTwip, double dx, double dy, const suite::WorldWindow& finestra,
                  const std::function<void(suite::GrafA&, double larghezza, double altezza)>& disegna);

private:
    void ScriviPixel(const suite::PixelImage& immagine);

    suite::ScritturaTesto& file_;
    std::array<int, 8> nodi_{};  ///< current tree node of each heading level, 1..7
    std::unique_ptr<suite::GrafA> grafica_;
    std::unique_ptr<suite::GrafB> grafico_;
    suite::WorldWindow finestra_;
    suite::Size dimensioneBitmap_;
};

/// The plain text that an RTF heading shows, for the chapter tree.
std::string TestoVisibileRTF(std::string_view rtf);

/// A numbered text of the report (TestoNumerato).
std::string TR(std::string_view letterale);

// The two layouts, each in its own unit.

/// The chapters of the extended report: general data, section data, actions,
/// checks, each under its report choice and condition.
void ScriviRelazioneEstesaDQY(RelazioneDQY& r);
/// The compact report: title, materials, ultimate and serviceability blocks.
void ScriviRelazioneCompattaDQY(RelazioneDQY& r);

// Result tables both layouts write (they live with the extended chapters).
// Cells go to the buffers at the row of their combination (1..count); the
// compact layout picks the rows it shows from there.

/// The resisting actions of the ultimate procedure; nested in a compact cell
/// of `larghezzaTotale` twips when `annidata` (CorrezioneDimensioneTabelle 0
/// on entry, -1 when nested).
void TabellaSollecitazioniResistenti(RelazioneDQY& r, bool annidata, int larghezzaTotale);
/// For every ultimate combination i (1..NCombSLU): the mark into
/// ColonneRelazione[2][i] and the limiting-material text into ColonneRelazione[3][i].
void SegniVerificaFlessione(RelazioneDQY& r);
/// The bending-check cells of every ultimate combination with a coefficient
/// above -1: its text (4 decimals) into ColonneRelazione[1][i], N and the
/// total moments about x and y as texts into ColonneRelazione[4..6][i];
/// "MAX" / "MIN" in front of the marks of the extremes (more than one
/// combination). Returns the combinations with the largest and the smallest
/// coefficient (0 when none).
struct EstremiFlessione {
    int Massimo = 0, Minimo = 0;
};
EstremiFlessione ColonneFlessione(RelazioneDQY& r);
/// The shear marks of every ultimate combination into ColonneRelazione[7][i]
/// ("*" below the design shear, "MAX" / "MIN" on the extremes of the ratio
/// design shear / resistance); returns the combination with the largest
/// ratio (first on ties; 0 when none).
int ColonneTaglio(RelazioneDQY& r);
/// The crack-table rows i = 1..count of the combinations offset + i:
/// ColonneRelazione[1..11][i] = As,eff, Ac,eff, rho_eff, sigma_s, c, diameter,
/// eps_d x 1000, K2, sr,max, wk, limit cell; ValoriRelazione[1..3][i] = N and
/// the total moments about x and y. Returns the combination (joint number) with
/// the largest crack width, 0 when none.
int RigheFessurazione(RelazioneDQY& r, int offset, int count);
/// Whether the crack procedure found no bar in the effective zone of
/// combination k (a wholly compressed section): it has no crack row, only
/// that message, as in the results window.
bool SenzaArmaturaEfficace(const RelazioneDQY& r, int k);
/// The lines under a crack table for its rows `righe` (numbers 1..count of
/// the combinations offset + i) that have no effective bar.
void NoteFessure(RelazioneDQY& r, int offset, const std::vector<int>& righe);
/// The compression limits of the concrete of each cast in one service group.
struct LimitiCalcestruzzo {
    double Getto1 = 0, Getto2 = 0;
};
/// The rare or the quasi-permanent limits of the two casts.
LimitiCalcestruzzo LimitiCalcestruzzoSLE(const DatiVerifica& v, bool rare);
/// A concrete stress of the summaries with the limit of the cast it lies in.
struct EstremoCalcestruzzo {
    double Tensione = 0;
    double Limite = 0;
    /// Compression beyond the limit.
    bool Oltre() const { return Tensione < -Limite; }
};
struct EstremiCalcestruzzo {
    EstremoCalcestruzzo Massimo, Minimo;
};
/// The largest and the smallest concrete stress of service combination k over
/// both casts. The engines keep an extreme in the fields of the cast it lies
/// in; a cast's pair that holds neither a stress nor a vertex holds no
/// extreme. Without a second cast, section 1's pair as it is.
EstremiCalcestruzzo EstremiCalcestruzzoSLE(const RelazioneDQY& r, int k, const LimitiCalcestruzzo& limiti);
/// Whether the crack check ran and has a limit to be read against: cracks on,
/// the biaxial service procedure (the two-cast one makes no crack check), and
/// a positive crack-width limit in the first frequent combination that has
/// one, else in the first quasi-permanent one. Both layouts print the crack
/// tables only then.
bool FessurazioneEseguita(const DatiVerifica& v);
/// The maximum stresses of the service combinations first + 1 .. first + count.
void TabellaTensioniMassime(RelazioneDQY& r, int primo, int conta, bool annidata, const std::string& didascalia,
                            const LimitiCalcestruzzo& limitiCls, double limiteA, double limiteB);

/// The width of an A4 page's text between the report's margins [twip].
inline constexpr int LarghezzaTestoPaginaRTF = 11906 - 1134 - 794;
/// Columns up to this width [twip] are not narrowed to fit a table to the page.
inline constexpr int ColonnaStrettaRTF = 800;

/// Column widths of a report table (their sign sets the alignment): when a
/// table that is not nested would run off the page, its columns wider than
/// ColonnaStrettaRTF are narrowed in proportion until it fits.
std::vector<int> LarghezzeNellaPagina(std::span<const int> larghezze, bool annidata);

}  // namespace dorvan
