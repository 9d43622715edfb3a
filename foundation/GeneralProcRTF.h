// The RTF writer every calculation report of the suite goes through: the shared
// document header, heading and body prefixes, Symbol-font runs and tables.
//
// A document is written in one of two flavours chosen by TestoFissoRTF: the
// word-processor flavour (real RTF tables, auto-numbered headings) and the
// preview flavour, whose tables are fixed-pitch text padded with blanks.
//
// Text handed to these routines is RTF, except where a parameter says it is
// plain text (the page header, footer, font and unit names, which IntestazioneRTF
// escapes itself). Text typed by the user (titles, names, descriptions) must go
// through EscapeRtf once where it enters a report, so that no project text can
// open a group or start a control word. Characters above 127 may be passed as
// UTF-8 anywhere: every line is written as pure ASCII, non-ASCII characters
// becoming "\'xx" (Windows-1252) or "\uN?" escapes on the way out.
//
// A report writer's frame (ScriviFileRelazione opens, confirms and reports
// failures):
//   ScritturaTesto file(nome);            // a failed report leaves the old file intact
//   DocumentoRTF doc(file);
//   doc.TestoFissoRTF = preview;
//   doc.IntestazioneRTF(NomeSocieta, titolo, primaPagina, UnitaNonUsate, fontRelazione);
//   doc.Riga("{" + doc.StileParagrafoRTF(0));   // the body group
//   ... titles, paragraphs, doc.TabellaRTF(...) ...
//   doc.Riga("}"); doc.Riga("}");
//   doc.Svuota(); file.Conferma();
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace suite {

class ScritturaTesto;

/// The page IntestazioneRTF sets up: A4 and its margins [twip]. A printed
/// report takes the same page, so that its rows break where the file's do.
struct PaginaRTF {
    static constexpr int Larghezza = 11906, Altezza = 16838;
    static constexpr int MargineSinistro = 1134, MargineDestro = 794, MargineAlto = 1417, MargineBasso = 1134;
    static constexpr int LarghezzaTesto = Larghezza - MargineSinistro - MargineDestro;
    static constexpr int AltezzaTesto = Altezza - MargineAlto - MargineBasso;
};

/// The report font of a program's settings.
struct FontRelazioneRTF {
    std::string Nome = "Arial";  ///< family name, plain text
    int Dimensione = 10;         ///< size in points
    int Stile = 0;               ///< bits: 1 bold, 2 italic, 4 underline, 8 strike-out
};

/// What one program's writer does differently from the others.
struct VarianteRTF {
    /// Numbered text of the footer's units caption ("0091..." in dorvan).
    std::string TestoUnitaMisura = "0095Unità di misura :";
    int DimensioneTestoFissoRTF = 9;  ///< points of the fixed-pitch body text
    int LivelloBaseTitoliRTF = 0;     ///< added to every non-zero heading level
};

/// The footer's units legend: its caption (already looked up) and the name of
/// the current unit of each kind (length, mass, force, pressure, temperature, angle).
struct LegendaUnitaRTF {
    std::string Didascalia;
    std::array<std::string, 6> NomiUnita;
};

/// Where a data column's values start: table row r shows element r - 1.
/// Not owned: the array must outlive the table call.
using DatiColonnaRTF = std::variant<const int*, const double*, const std::string*>;

/// Kinds of data column.
enum TipoColonnaRTF : int { ColonnaIntera = 3, ColonnaReale = 5, ColonnaTesto = 256 };

/// The extra table layout of dorvan and wolb: a font-size group around the header
/// and the rows, a left indent, and tables nested in a cell of another table.
struct CorpoTabellaRTF {
    int DimensioneFont = 9;  ///< table font size in points
    int Rientro = 0;         ///< left indent in twips
    bool Annidata = false;   ///< the table sits inside a cell of an outer table
    /// Word-processor flavour: a number wider than its cell at the table's
    /// font is written in a shorter form that fits, and a header that would
    /// break takes a smaller font, so that no cell breaks over two lines.
    bool AdattaCelle = false;
};

/// Chapter titles of a preview report, in document order, for the preview
/// window's tree. Nodes are appended as the report writes its titles, so the
/// list is the tree in depth-first order.
struct ReportChapters {
    struct Node {
        std::string Text;  ///< number and title exactly as written into the document (UTF-8)
        int Parent;        ///< index of the parent node, -1 for a top-level chapter
    };
    std::vector<Node> Nodes;

    /// Appends a node under `parent` (-1: at the root); returns its index.
    int Add(int parent, std::string text);
    void Clear() { Nodes.clear(); }
};

/// One RTF document being written: the shared file of the report writers and
/// the state the writer keeps between calls.
class DocumentoRTF {
public:
    /// Writes into `file` (FileTestoComune), which the caller opened and confirms.
    explicit DocumentoRTF(ScritturaTesto& file, VarianteRTF variante = {});
    /// Keeps the document in memory (Testo()).
    explicit DocumentoRTF(VarianteRTF variante = {});
    ~DocumentoRTF();
    DocumentoRTF(const DocumentoRTF&) = delete;
    DocumentoRTF& operator=(const DocumentoRTF&) = delete;

    /// Set by the report writer before the header: true for the preview flavour.
    bool TestoFissoRTF = false;
    /// Set by the report writer before the header when its headings carry
    /// their numbers in the text: the heading styles then leave out the list
    /// numbering, which a word processor would add as a second number.
    bool NumeriTitoliNelTesto = false;
    /// Body paragraph prefixes, built by IntestazioneRTF.
    std::string StileTestoRTF;
    std::string StileTestoFissoRTF;
    /// Colour-table index of table borders; negative: tables without borders.
    int ColoreBordiTabelleRTF = 16;

    const VarianteRTF& Variante() const { return variante_; }
    /// The report font given to the last IntestazioneRTF.
    const FontRelazioneRTF& Font() const { return font_; }

    /// Writes `rtf` and CR LF.
    void Riga(std::string_view rtf);
    /// Writes `rtf` without a line end.
    void Scrivi(std::string_view rtf);
    /// Hands what is buffered to the file (done on its own as the buffer fills).
    void Svuota();
    /// The document so far (in-memory documents; a file-backed one holds only
    /// what has not been handed to the file yet).
    const std::string& Testo() const { return buffer_; }

    /// The document header: fonts, colours, heading styles, list table, page,
    /// page header with `intestazione` and the page number, footer with
    /// `piePagina` and the units not in `unitaNonUsate`. Looks the caption and
    /// unit names up in the suite settings. Plain-text arguments.
    void IntestazioneRTF(std::string_view intestazione, std::string_view piePagina,
                         int primaPagina, int unitaNonUsate, const FontRelazioneRTF& font);
    /// The same with the units legend given.
    void IntestazioneRTF(std::string_view intestazione, std::string_view piePagina,
                         int primaPagina, int unitaNonUsate, const FontRelazioneRTF& font,
                         const LegendaUnitaRTF& legenda);

    /// Prefix of a title paragraph of `livello` (0: the centred large title).
    std::string StileTitoloRTF(int livello) const;
    /// Heading style of levels 1..7; the body style for any other level.
    std::string StileParagrafoRTF(int livello) const;

    /// One table. `intestazioni` and `larghezze` have n + 1 entries (0 is the
    /// row-number column); `tipi`, `dati`, `decimali` have n.
    void TabellaRTF(std::string_view didascalia, int livello, int righe, int n,
                    std::span<const std::string> intestazioni, std::span<const int> larghezze,
                    std::span<const int> tipi, std::span<const DatiColonnaRTF> dati,
                    std::span<const int> decimali,
                    const std::optional<CorpoTabellaRTF>& corpo = std::nullopt);
    /// One table with aligned cells ("ql", "qc", "qr") and an optional header row.
    void TabellaRTFEstesa(std::string_view didascalia, int livello, int righe, int n,
                          std::span<const std::string> intestazioni, int intestazioneVisibile,
                          std::span<const std::string> allineamentiIntestazioni,
                          std::span<const std::string> allineamentiColonne,
                          std::span<const int> larghezze, std::span<const int> tipi,
                          std::span<const DatiColonnaRTF> dati, std::span<const int> decimali,
                          const std::optional<CorpoTabellaRTF>& corpo = std::nullopt);

private:
    struct Tabella;
    void ScriviTabella(const Tabella& t);

    ScritturaTesto* file_ = nullptr;
    VarianteRTF variante_;
    FontRelazioneRTF font_;
    std::string buffer_;
};

/// A run of Greek letters given by their Symbol-font letters (s for sigma, D
/// for Delta), followed by an optional subscript: the letters as Unicode
/// escapes in the text font f3, each with its Latin letter as the fallback,
/// "{\f3\fs26 \u963s}{\sub x}" for ("s", "x").
/// `conDimensione` false opens the run with "{\f3 " (no size), as dorvan does.
std::string SimboliRTF(std::string_view simboli, std::string_view pedice,
                       bool conDimensione = true);

/// A cell of a fixed-pitch TabellaRTF, `larghezza` characters (see the .cpp).
std::string AllineaTestoFisso(std::string_view testo, int larghezza);
/// A cell of a fixed-pitch TabellaRTFEstesa, aligned by "ql", "qc" or "qr".
std::string FormatoCellaRTF(std::string_view testo, std::string_view allineamento, int larghezza);

/// Plain text as RTF text: "\", "{" and "}" escaped, characters above 127 as
/// "\'xx" (Windows-1252) or "\uN?".
std::string EscapeRtf(std::string_view testo);
/// How many characters an RTF fragment shows: escapes count once, control words
/// and braces not at all, a Symbol field as one character.
int VisibleLength(std::string_view rtf);

/// Writes a report file through the safe writer: `scrivi` writes the whole
/// document into the open file (and flushes its DocumentoRTF). The file takes
/// the place of the previous one only when everything went well. When the file
/// cannot be created, or writing or the data fail, the previous report stays
/// whole, the user hears a beep and reads `messaggio` + " " + the file name,
/// and the result is false; nothing is thrown.
bool ScriviFileRelazione(const std::string& nomeFile, const std::string& messaggio,
                         const std::function<void(ScritturaTesto& file)>& scrivi);

}  // namespace suite
