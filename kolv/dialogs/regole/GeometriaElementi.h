// The working copy of the geometry dialogs: one slot per precast beam or cast
// part, the segment checks of their OK, and what the section editor hands back
// to a segment (vertex counts evened out, hole template converted).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kolv/project/ProgettoKOLV.h"
#include "sections/ZurivovDatiSezione.h"

namespace sections {
struct SectionEditorState;
}

namespace kolv {

/// Every datum of one beam (or cast part) that moves with it when beams are
/// inserted, deleted or pasted.
struct ElementoGeometria {
    std::string Nome;
    Point3 Origine;
    int NTratti = 0;
    UpTo<SegmentRange, MaxTratti> X{};
    int NVertici = 0;
    UpTo<UpTo<PointYZ, MaxVertici>, MaxTratti> Vertici{};
    /// Per segment the dimension lines and, for beams, the span flag.
    UpTo<ListaTratto, MaxTratti> Liste;
    sections::TdatiKOLV Maschera;        ///< beams only
    TabellaLunghezze Quaterne{};         ///< beams only
    SezioneArchivioRif Archivio;
};

/// An empty element: no segments, no vertices, span flags set, lists empty,
/// template initialised, origin 0. The archive reference is not touched.
void SvuotaElemento(ElementoGeometria& e);

/// Template record of the project <-> the editor's form (field by field).
sections::TdatiKOLV MascheraInDatiSezione(const MascheraTrefoli& m);
/// False when the template does not fit the project's record (more than 25
/// levels or 40 holes in a level); `m` is then left as it was.
bool DatiSezioneInMaschera(const sections::TdatiKOLV& d, MascheraTrefoli& m);

void LeggiPrefabbricato(const ProgettoKOLV& p, int i, ElementoGeometria& e);
void ScriviPrefabbricato(ProgettoKOLV& p, int i, const ElementoGeometria& e);
void LeggiGetto(const ProgettoKOLV& p, int j, ElementoGeometria& e);
void ScriviGetto(ProgettoKOLV& p, int j, const ElementoGeometria& e);

/// Outcome of the checks of an OK: the first error (empty when none) and the
/// overlap warnings, in order.
struct EsitoControlloTratti {
    std::string Errore;
    std::vector<std::string> Avvisi;
};
/// Segment order of elements 1..n (slot 0 ignored) and overlap of consecutive
/// elements; `nome` is the numbered word of the element ("0291trave").
EsitoControlloTratti ControllaTratti(const std::vector<ElementoGeometria>& elementi, int n,
                                     const char* nome);

/// A template read from the section editor, in its base units, into the current
/// ones: the unit factors recomputed first, the limits of the project's record
/// checked (beep and one message when exceeded: false, `destinazione` untouched).
bool ConvertiModelloSezione(const sections::TdatiKOLV& sorgente, sections::TdatiKOLV& destinazione);

/// Hands segment k of `e` to the section editor: archive reference (with the
/// sixth real 1 span / 2 end when `conCampata`), polygon, dimension lines,
/// caller code `modo`.
void PreparaEditoreSezioni(const ElementoGeometria& e, int k, sections::SectionEditorState& s, int modo,
                           bool conCampata);

/// Takes the editor's answer into segment k. `prefabbricato`: span flag, end
/// polygon of a precast type and hole template as well. False (after the beep
/// and message) when the section has more than 100 vertices or the template
/// does not fit: nothing changes then.
bool ApplicaSezioneEditor(ElementoGeometria& e, int k, const sections::SectionEditorState& s, bool prefabbricato);

/// Vertex counts after segment k got `nuovi` vertices: the other segments or
/// the edited one are padded by repeating their last vertex.
void PareggiaVertici(ElementoGeometria& e, int k, int nuovi);

/// The section clipboard of a geometry dialog.
struct AppuntiSezioni {
    int NVertici = 0;
    std::vector<std::pair<UpTo<PointYZ, MaxVertici>, ListaTratto>> Righe;
};

/// Segments da..a (1-based, inclusive) to the clipboard.
void CopiaSezioniTratti(const ElementoGeometria& e, int da, int a, AppuntiSezioni& appunti);
/// True when pasting from segment `da` needs the vertex-count question.
bool IncollaRichiedeConferma(const ElementoGeometria& e, const AppuntiSezioni& appunti);
/// Pastes the clipboard rows into the segments from `da` down while segments
/// exist; span flags stay.
void IncollaSezioniTratti(ElementoGeometria& e, int da, const AppuntiSezioni& appunti);
/// Delete key on the section column: polygons zeroed, span flag set, lists emptied.
void AzzeraSezioniTratti(ElementoGeometria& e, int da, int a);

/// Moves segments k..n one down (n = segments before the insertion); segment k
/// keeps a copy of its section. Inserting at n + 1 copies segment n's section
/// (zeros when there is none).
void InserisciSezioneTratto(ElementoGeometria& e, int k, int n);
/// Moves segments k+1..n one up.
void CancellaSezioneTratto(ElementoGeometria& e, int k, int n);

/// Thumbnail scale of the section column: per segment the centre of the
/// polygon's bounding box, and one scale for all.
struct ScalaAnteprime {
    UpTo<PointYZ, MaxTratti> Centro{};
    double Scala = 0;
};
ScalaAnteprime ScalaAnteprimeZurivov(const ElementoGeometria& e, int larghezzaColonna, int altezzaRiga);
/// The pixel polygon of segment k in a cell centred at (cx, cy).
std::vector<std::pair<int, int>> MappaPoligono(const ElementoGeometria& e, int k, const ScalaAnteprime& s, int cx,
                                               int cy);
/// Indexes of the edges (i -> i + 1, closed) to outline: edges run twice in
/// opposite directions between the same pixels (the bridges that join a hole to
/// the outline) are left out.
std::vector<int> SpigoliVisibili(const std::vector<std::pair<int, int>>& punti);

/// The generator's hand-over: the archive reference, the vertex count and,
/// segment by segment, each polygon and list into the exchange data of its kind
/// (span or end section; the last of each kind wins); caller code 1.
void PreparaGeneratore(const ElementoGeometria& e, sections::SectionEditorState& s);

/// The three lengths of the generator: total L, end block a, flare t.
struct LunghezzeGeneratore {
    double L = 0, a = 0, t = 0;
};

/// Segment k from x'i to x'f with the span section (or the end section) of the
/// editor's exchange data, its span flag and list.
void ImpostaTrattoCampata(ElementoGeometria& e, int k, double xi, double xf, const sections::SectionEditorState& s);
void ImpostaTrattoTestata(ElementoGeometria& e, int k, double xi, double xf, const sections::SectionEditorState& s);

/// Rebuilds a beam from the archive type in the exchange data: end [0, a], span
/// [a + t, L - (a + t)], end [L - a, L] when a > 0, else one span [0, L]; name,
/// archive reference, vertex count and converted template. The origin stays.
/// False (beep and message, nothing changed) over 100 vertices or a template
/// that does not fit.
bool GeneraTrave(ElementoGeometria& e, const sections::SectionEditorState& s, const LunghezzeGeneratore& g);

}  // namespace kolv
