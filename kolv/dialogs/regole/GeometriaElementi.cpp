/*
 * Keeps the working copy of a beam or cast part that the geometry dialogs edit, and moves it
 * between the project arrays, the section editor and a clipboard. A Leggi function fills an
 * ElementoGeometria, ControllaTratti judges a list of them, and a Scrivi function stores one back.
 * Sections go out through PreparaEditoreSezioni or PreparaGeneratore and return through
 * ApplicaSezioneEditor or GeneraTrave, which check vertex count and template before they change
 * the element. Segments, vertices and dimension lines count from 1. The segments of an element
 * share one vertex count, so a change to one section can mean padding the others.
 */
#include "kolv/dialogs/regole/GeometriaElementi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "sections/ZurivovStato.h"

namespace kolv {
namespace {

constexpr int TipoPrecompressoArchivio = 11;  // an archive type with span and end section

std::string Intero(int n) { return std::to_string(n); }

// Shared way to refuse a section: beep, then an error box with an OK button. Each caller returns
// false right after it.
void Errore(const std::string& testo) {
    suite::Bip();
    suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore, testo, suite::PulsanteOK, suite::PulsanteOK);
}

// Decides whether a template fits the fixed arrays of the project record; both limits are
// inclusive. The vectors may be shorter than the level count says, and a missing entry then counts
// as 0 holes.
bool ModelloNeiLimiti(const sections::TdatiKOLV& d) {
    if (d.NLivelliMaschera < 0 || d.NLivelliMaschera > MaxLivelliMaschera) return false;
    for (int k = 1; k <= d.NLivelliMaschera; ++k) {
        const int fori = k < std::ssize(d.NForiLivello) ? d.NForiLivello[static_cast<std::size_t>(k)] : 0;
        if (fori < 0 || fori > MaxForiLivello) return false;
    }
    return true;
}

/// The dimension lines of a segment as the editor holds them (1-based).
std::vector<sections::DimensionLine> QuoteDaLista(const ListaTratto& l) {
    std::vector<sections::DimensionLine> quote{sections::DimensionLine{}};
    for (int q = 1; q <= std::clamp(l.N, 0, MaxQuoteTratto); ++q) {
        const QuotaTratto& t = l.Quote[static_cast<std::size_t>(q)];
        quote.push_back({t.Vertice1, t.Vertice2, t.Modo, t.Distanza});
    }
    return quote;
}

/// Segment k's first `n` vertices and its dimension lines from the editor's
/// section (or end section); the span flag is left alone.
void PrendiSezione(ElementoGeometria& e, int k, int n, const sections::SectionEditorState& s, bool testata) {
    const auto K = static_cast<std::size_t>(k);
    const sections::ActiveSection& a = s.SezioneAttiva;
    const std::vector<double>& xs = testata ? s.XTestata : a.XSezione;
    const std::vector<double>& ys = testata ? s.YTestata : a.YSezione;
    // The section's x becomes the element's Y and its y the element's Z. A coordinate past the end
    // of its vector is read as 0, but n must not exceed MaxVertici, which the callers check
    // beforehand.
    for (int v = 1; v <= n; ++v) {
        const auto V = static_cast<std::size_t>(v);
        e.Vertici[K][V] = {V < xs.size() ? xs[V] : 0.0, V < ys.size() ? ys[V] : 0.0};
    }
    ListaTratto& l = e.Liste[K];
    // The project keeps 20 dimension lines a segment; further ones are not kept.
    l.N = std::clamp(testata ? s.NQuoteTestata : a.NQuoteSezione, 0, MaxQuoteTratto);
    for (int q = 1; q <= l.N; ++q) {
        const auto Q = static_cast<std::size_t>(q);
        // Reads entry Q, or a zero value of the vector's own type when the vector is shorter than
        // the count, so the parallel vectors need not agree in length.
        auto prendi = [Q](const auto& v) { return Q < v.size() ? v[Q] : typename std::decay_t<decltype(v)>::value_type{}; };
        l.Quote[Q] = testata ? QuotaTratto{prendi(s.QuotaVerticeITestata), prendi(s.QuotaVerticeJTestata),
                                           prendi(s.QuotaTipoTestata), prendi(s.QuotaScostamentoTestata)}
                             : QuotaTratto{prendi(a.QuotaVerticeI), prendi(a.QuotaVerticeJ), prendi(a.QuotaTipo),
                                           prendi(a.QuotaScostamento)};
    }
}

}  // namespace

// The archive reference is moved out and back because assigning a fresh element would wipe it with
// the rest. The template is initialised after that assignment, which would otherwise undo it.
void SvuotaElemento(ElementoGeometria& e) {
    SezioneArchivioRif archivio = std::move(e.Archivio);
    e = ElementoGeometria{};
    e.Archivio = std::move(archivio);
    sections::InizializzaDatiSezione(e.Maschera);
}

// Turns the fixed arrays into vectors of count + 1 entries with slot 0 as filler: 2 levels give
// vectors of 3. Counts out of range are clamped here, whereas DatiSezioneInMaschera refuses them.
sections::TdatiKOLV MascheraInDatiSezione(const MascheraTrefoli& m) {
    sections::TdatiKOLV d;
    for (int i = 1; i <= 10; ++i) d.DatiMaschera[static_cast<std::size_t>(i)] = m.DatiMaschera[static_cast<std::size_t>(i)];
    const int livelli = std::clamp(m.NLivelliMaschera, 0, MaxLivelliMaschera);
    d.NLivelliMaschera = livelli;
    d.NForiLivello.assign(static_cast<std::size_t>(livelli) + 1, 0);
    d.YLivello.assign(static_cast<std::size_t>(livelli) + 1, 0.0);
    d.XForo.assign(static_cast<std::size_t>(livelli) + 1, std::vector<double>{0.0});
    for (int k = 1; k <= livelli; ++k) {
        const auto K = static_cast<std::size_t>(k);
        const int fori = std::clamp(m.NForiLivello[K], 0, MaxForiLivello);
        d.NForiLivello[K] = fori;
        d.YLivello[K] = m.YLivello[K];
        d.XForo[K].assign(static_cast<std::size_t>(fori) + 1, 0.0);
        for (int h = 1; h <= fori; ++h) d.XForo[K][static_cast<std::size_t>(h)] = m.XForo[K][static_cast<std::size_t>(h)];
    }
    d.ChiusuraMaschera = m.ChiusuraMaschera;
    return d;
}

// The limits are tested before the first write, which is what keeps m intact on a refusal. Levels
// and holes above the new counts keep their old values in m, so readers must go by
// NLivelliMaschera and NForiLivello.
bool DatiSezioneInMaschera(const sections::TdatiKOLV& d, MascheraTrefoli& m) {
    if (!ModelloNeiLimiti(d)) return false;
    for (int i = 1; i <= 10; ++i) m.DatiMaschera[static_cast<std::size_t>(i)] = d.DatiMaschera[static_cast<std::size_t>(i)];
    m.NLivelliMaschera = d.NLivelliMaschera;
    for (int k = 1; k <= d.NLivelliMaschera; ++k) {
        const auto K = static_cast<std::size_t>(k);
        const int fori = K < d.NForiLivello.size() ? d.NForiLivello[K] : 0;
        m.NForiLivello[K] = fori;
        m.YLivello[K] = K < d.YLivello.size() ? d.YLivello[K] : 0.0;
        for (int h = 1; h <= fori; ++h) {
            const auto H = static_cast<std::size_t>(h);
            m.XForo[K][H] = K < d.XForo.size() && H < d.XForo[K].size() ? d.XForo[K][H] : 0.0;
        }
    }
    m.ChiusuraMaschera = d.ChiusuraMaschera;
    return true;
}

// ScriviPrefabbricato is the mirror of this copy, so a field added to one has to be added to the
// other. The index is not checked: i must be a valid beam slot.
void LeggiPrefabbricato(const ProgettoKOLV& p, int i, ElementoGeometria& e) {
    const auto I = static_cast<std::size_t>(i);
    e.Nome = p.NomePref[I];
    e.Origine = p.OrigineAssiPref[I];
    e.NTratti = p.NTrattiPref[I];
    e.X = p.XTrattoPref[I];
    e.NVertici = p.NVerticiPref[I];
    e.Vertici = p.VerticiPref[I];
    e.Liste = p.ListeTrattoPref[I];
    e.Maschera = MascheraInDatiSezione(p.MascheraTrefoliPref[I]);
    e.Quaterne = p.TabellaLunghezzePref[I];
    e.Archivio = p.SezioneArchivio[I];
}

void ScriviPrefabbricato(ProgettoKOLV& p, int i, const ElementoGeometria& e) {
    const auto I = static_cast<std::size_t>(i);
    p.NomePref[I] = e.Nome;
    p.OrigineAssiPref[I] = e.Origine;
    p.NTrattiPref[I] = e.NTratti;
    p.XTrattoPref[I] = e.X;
    p.NVerticiPref[I] = e.NVertici;
    p.VerticiPref[I] = e.Vertici;
    p.ListeTrattoPref[I] = e.Liste;
    // The working templates were checked on the way in.
    DatiSezioneInMaschera(e.Maschera, p.MascheraTrefoliPref[I]);
    p.TabellaLunghezzePref[I] = e.Quaterne;
    p.SezioneArchivio[I] = e.Archivio;
}

// Maschera and Quaterne of e are not written here, so a slot reused from a beam still carries the
// beam's values.
void LeggiGetto(const ProgettoKOLV& p, int j, ElementoGeometria& e) {
    const auto J = static_cast<std::size_t>(j);
    e.Nome = p.NomeGetto[J];
    e.Origine = p.OrigineAssiGetto[J];
    e.NTratti = p.NTrattiGetto[J];
    e.X = p.XTrattoGetto[J];
    e.NVertici = p.NVerticiGetto[J];
    e.Vertici = p.VerticiGetto[J];
    e.Liste = p.ListeTrattoGetto[J];
    // Beams and cast parts share one archive array: the cast parts follow the beams, part j
    // sitting at MaxPref + j.
    e.Archivio = p.SezioneArchivio[static_cast<std::size_t>(MaxPref + j)];
}

void ScriviGetto(ProgettoKOLV& p, int j, const ElementoGeometria& e) {
    const auto J = static_cast<std::size_t>(j);
    p.NomeGetto[J] = e.Nome;
    p.OrigineAssiGetto[J] = e.Origine;
    p.NTrattiGetto[J] = e.NTratti;
    p.XTrattoGetto[J] = e.X;
    p.NVerticiGetto[J] = e.NVertici;
    p.VerticiGetto[J] = e.Vertici;
    p.ListeTrattoGetto[J] = e.Liste;
    // Same offset as in LeggiGetto; without it the reference would land on that of beam j.
    p.SezioneArchivio[static_cast<std::size_t>(MaxPref + j)] = e.Archivio;
}

// The scan stops at the first error, while overlaps between elements are collected in full, and
// only when there is no error. Within an element the order of neighbouring segments is tested
// before the range of each segment.
EsitoControlloTratti ControllaTratti(const std::vector<ElementoGeometria>& elementi, int n, const char* nome) {
    EsitoControlloTratti esito;
    const std::string parola = suite::TestoNumerato(nome);
    for (int i = 1; i <= n && esito.Errore.empty(); ++i) {
        const ElementoGeometria& e = elementi[static_cast<std::size_t>(i)];
        // Touching segments and gaps are accepted. With segment 1 ending at 5, segment 2 may start
        // at 5 or 6, but 4.9 is an error.
        for (int k = 1; k < e.NTratti; ++k)
            if (e.X[static_cast<std::size_t>(k + 1)].Start < e.X[static_cast<std::size_t>(k)].End) {
                esito.Errore = parola + " " + Intero(i) + ": " + "\r\n" + suite::TestoNumerato("0275x iniziale tratto") +
                               " " + Intero(k + 1) + " < " + suite::TestoNumerato("0276x finale tratto") + " " +
                               Intero(k);
                break;
            }
        if (!esito.Errore.empty()) break;
        // Only a start beyond the end is refused; a segment of zero length passes.
        for (int k = 1; k <= e.NTratti; ++k)
            if (e.X[static_cast<std::size_t>(k)].Start > e.X[static_cast<std::size_t>(k)].End) {
                esito.Errore = parola + " " + Intero(i) + " - " + suite::TestoNumerato("0277tratto") + " " + Intero(k) +
                               ": " + "\r\n" + suite::TestoNumerato("0278x iniziale") + " > " +
                               suite::TestoNumerato("0279x finale");
                break;
            }
    }
    if (!esito.Errore.empty()) return esito;
    // Segment abscissas are relative to the element's own origin, so the origins are added before
    // comparing. Beam 1 at origin 0 ending at 10 and beam 2 at origin 9.5 starting at 0 give 10 >
    // 9.5, hence a warning. Only neighbours in the list are compared.
    for (int i = 1; i < n; ++i) {
        const ElementoGeometria& a = elementi[static_cast<std::size_t>(i)];
        const ElementoGeometria& b = elementi[static_cast<std::size_t>(i + 1)];
        const double fineA = a.Origine.X + a.X[static_cast<std::size_t>(std::max(a.NTratti, 0))].End;
        const double inizioB = b.Origine.X + b.X[1].Start;
        if (fineA > inizioB)
            esito.Avvisi.push_back(suite::TestoNumerato("0279x finale") + " " + parola + " " + Intero(i) + " " + " > " +
                                   suite::TestoNumerato("0278x iniziale") + " " + parola + " " + Intero(i + 1));
    }
    return esito;
}

bool ConvertiModelloSezione(const sections::TdatiKOLV& sorgente, sections::TdatiKOLV& destinazione) {
    if (!ModelloNeiLimiti(sorgente)) {
        Errore(suite::TestoNumerato("0965N. fori fermagetto troppo elevato"));
        return false;
    }
    // Right after a change of units the factors hold new/old ratios.
    suite::ImpostaUnitaCorrenti();
    // The conversion runs on a copy because the source is const and the destination may change
    // only once everything has succeeded.
    sections::TdatiKOLV copia;
    sections::CopiaDatiSezione(copia, sorgente);
    ConvertiMascheraTrefoli(copia);
    destinazione = std::move(copia);
    return true;
}

void PreparaEditoreSezioni(const ElementoGeometria& e, int k, sections::SectionEditorState& s, int modo,
                           bool conCampata) {
    const auto K = static_cast<std::size_t>(k);
    sections::ActiveSection& a = s.SezioneAttiva;
    a.TipoSezione = e.Archivio.Tipo;
    a.NomeSezione = e.Archivio.Nome;
    for (std::size_t r = 1; r <= 12; ++r) a.ParametriSezione[r] = e.Archivio.Parametri[r];
    // The sixth real replaces the one from the archive reference, because the segments of a beam
    // share that reference while each has its own span flag.
    if (conCampata) a.ParametriSezione[6] = e.Liste[K].SezioneCampata ? 1 : 2;
    // The count is set before the loop, which writes the coordinates by index up to NVertici
    // without checking sizes.
    a.ResizeVertices(e.NVertici);
    for (int v = 1; v <= e.NVertici; ++v) {
        a.XSezione[static_cast<std::size_t>(v)] = e.Vertici[K][static_cast<std::size_t>(v)].Y;
        a.YSezione[static_cast<std::size_t>(v)] = e.Vertici[K][static_cast<std::size_t>(v)].Z;
    }
    a.SetDimensions(QuoteDaLista(e.Liste[K]));
    s.ChiamanteZurivov = modo;
}

// The order of steps matters. Vertex count and template are checked before the first write, so a
// refusal leaves e whole, and the converted template waits in a local variable. PareggiaVertici
// comes last because it compares the new count with the old e.NVertici, which must still be in
// place.
bool ApplicaSezioneEditor(ElementoGeometria& e, int k, const sections::SectionEditorState& s, bool prefabbricato) {
    const sections::ActiveSection& a = s.SezioneAttiva;
    const int nuovi = a.NVerticiSezione;
    if (nuovi > MaxVertici || nuovi < 0) {
        Errore(suite::TestoNumerato("0292N. vertici sezione eccessivo"));
        return false;
    }
    sections::TdatiKOLV maschera;
    if (prefabbricato && !ConvertiModelloSezione(a.DatiSezione, maschera)) return false;

    const auto K = static_cast<std::size_t>(k);
    e.Archivio.Tipo = a.TipoSezione;
    e.Archivio.Nome = a.NomeSezione;
    for (std::size_t r = 1; r <= 12; ++r) e.Archivio.Parametri[r] = a.ParametriSezione[r];
    // The archive type with the sixth real at 2 takes the end arrays, at 1 the section arrays. The
    // number of vertices comes from NVerticiSezione in both cases.
    const bool testata = a.TipoSezione == TipoPrecompressoArchivio && a.ParametriSezione[6] == 2;
    // The polygon and its dimension lines: the end section of a precast type, or the section.
    PrendiSezione(e, k, nuovi, s, testata);
    if (prefabbricato) {
        e.Liste[K].SezioneCampata = a.ParametriSezione[6] != 2;
        e.Maschera = std::move(maschera);
    }
    PareggiaVertici(e, k, nuovi);
    return true;
}

// The shorter polygon is filled up with copies of its last vertex, which leaves its shape
// unchanged. When segment 2 goes from 4 to 6 vertices, the other segments repeat their vertex 4 at
// 5 and 6. When it goes from 6 to 4, segment 2 itself is padded that way and the count stays 6.
void PareggiaVertici(ElementoGeometria& e, int k, int nuovi) {
    const int n = e.NVertici;
    if (nuovi > n) {
        // Runs to MaxTratti and not to NTratti, so that rows beyond the present segments follow
        // the new count as well.
        for (int t = 1; t <= MaxTratti; ++t) {
            if (t == k) continue;
            auto& poligono = e.Vertici[static_cast<std::size_t>(t)];
            for (int v = n + 1; v <= nuovi; ++v) poligono[static_cast<std::size_t>(v)] = poligono[static_cast<std::size_t>(n)];
        }
    } else if (nuovi < n) {
        auto& poligono = e.Vertici[static_cast<std::size_t>(k)];
        for (int v = nuovi + 1; v <= n; ++v) poligono[static_cast<std::size_t>(v)] = poligono[static_cast<std::size_t>(nuovi)];
    }
    // The shared count never shrinks here; a smaller one would cut vertices off the other
    // segments.
    e.NVertici = std::max(n, nuovi);
}

void CopiaSezioniTratti(const ElementoGeometria& e, int da, int a, AppuntiSezioni& appunti) {
    appunti.NVertici = e.NVertici;
    appunti.Righe.clear();
    // The range is cut to the existing segments. If nothing remains, Righe stays empty.
    for (int k = std::max(da, 1); k <= std::min(a, e.NTratti); ++k)
        appunti.Righe.emplace_back(e.Vertici[static_cast<std::size_t>(k)], e.Liste[static_cast<std::size_t>(k)]);
}

// A paste replaces the count shared by the segments, so it also affects those not pasted into.
// Three segments of 8 vertices and a clipboard of 12 return true; a single segment, or an element
// without vertices, returns false.
bool IncollaRichiedeConferma(const ElementoGeometria& e, const AppuntiSezioni& appunti) {
    return e.NTratti > 1 && e.NVertici != 0 && e.NVertici != appunti.NVertici;
}

void IncollaSezioniTratti(ElementoGeometria& e, int da, const AppuntiSezioni& appunti) {
    e.NVertici = appunti.NVertici;
    int k = da;
    for (const auto& [poligono, lista] : appunti.Righe) {
        // Rows past the last segment are dropped: four rows pasted from segment 2 of a
        // three-segment element fill segments 2 and 3 only.
        if (k < 1 || k > e.NTratti) break;
        const auto K = static_cast<std::size_t>(k);
        e.Vertici[K] = poligono;
        // The flag lives inside ListaTratto, so it is saved before the list is overwritten and put
        // back afterwards.
        const bool campata = e.Liste[K].SezioneCampata;
        e.Liste[K] = lista;
        e.Liste[K].SezioneCampata = campata;
        ++k;
    }
}

// The ranges in X, NTratti and the shared NVertici stay, so a cleared segment still counts as
// NVertici points, all at zero.
void AzzeraSezioniTratti(ElementoGeometria& e, int da, int a) {
    for (int k = std::max(da, 1); k <= std::min(a, e.NTratti); ++k) {
        e.Vertici[static_cast<std::size_t>(k)] = {};
        e.Liste[static_cast<std::size_t>(k)] = ListaTratto{};
    }
}

// Works on Vertici and Liste only; X and NTratti are not touched, so the caller has to keep them
// in step. With n at MaxTratti nothing happens, as there is no slot left to move into.
void InserisciSezioneTratto(ElementoGeometria& e, int k, int n) {
    if (k < 1 || n >= MaxTratti) return;
    if (k > n) {
        // On the spare row: a copy of the last segment, never what a deleted
        // segment left behind in the slot.
        const auto K = static_cast<std::size_t>(k);
        if (n >= 1) {
            e.Vertici[K] = e.Vertici[static_cast<std::size_t>(n)];
            e.Liste[K] = e.Liste[static_cast<std::size_t>(n)];
        } else {
            e.Vertici[K] = {};
            e.Liste[K] = ListaTratto{};
        }
        return;
    }
    // Runs backwards so that no row is overwritten before it has been copied. With n = 3 and k =
    // 2, row 3 goes to 4 and row 2 to 3, while row 2 keeps its content as the new segment's
    // section.
    for (int t = n; t >= k; --t) {
        e.Vertici[static_cast<std::size_t>(t + 1)] = e.Vertici[static_cast<std::size_t>(t)];
        e.Liste[static_cast<std::size_t>(t + 1)] = e.Liste[static_cast<std::size_t>(t)];
    }
}

// Runs forwards, each row taking the next one. With n = 4 and k = 2, rows 3 and 4 move to 2 and 3,
// and row 4 keeps its old content. Deleting the last segment moves nothing. X and NTratti are not
// changed here.
void CancellaSezioneTratto(ElementoGeometria& e, int k, int n) {
    for (int t = k; t < n; ++t) {
        e.Vertici[static_cast<std::size_t>(t)] = e.Vertici[static_cast<std::size_t>(t + 1)];
        e.Liste[static_cast<std::size_t>(t)] = e.Liste[static_cast<std::size_t>(t + 1)];
    }
}

// Takes the largest width and the largest height over the segments, which may come from different
// ones. A common scale lets the thumbnails show how the sections compare in size.
ScalaAnteprime ScalaAnteprimeZurivov(const ElementoGeometria& e, int larghezzaColonna, int altezzaRiga) {
    ScalaAnteprime s;
    double W = 0, H = 0;
    for (int k = 1; k <= e.NTratti; ++k) {
        const auto K = static_cast<std::size_t>(k);
        // The limits start inverted, so the first vertex sets all four.
        double y0 = std::numeric_limits<double>::max(), y1 = -y0, z0 = y0, z1 = -y0;
        for (int v = 1; v <= e.NVertici; ++v) {
            const PointYZ& p = e.Vertici[K][static_cast<std::size_t>(v)];
            y0 = std::min(y0, p.Y);
            y1 = std::max(y1, p.Y);
            z0 = std::min(z0, p.Z);
            z1 = std::max(z1, p.Z);
        }
        if (e.NVertici < 1) y0 = y1 = z0 = z1 = 0;
        s.Centro[K] = {(y0 + y1) / 2, (z0 + z1) / 2};
        W = std::max(W, y1 - y0);
        H = std::max(H, z1 - z0);
    }
    // The drawing may fill four fifths of the cell, and the tighter direction decides. W = 200 and
    // H = 100 in a cell of 100 by 40 give min(0.4, 0.32) = 0.32, thus 64 by 32 pixels. A zero
    // width or height gives scale 0 instead of a division by zero.
    s.Scala = W > 0 && H > 0 ? std::min(0.8 * larghezzaColonna / W, 0.8 * altezzaRiga / H) : 0.0;
    return s;
}

std::vector<std::pair<int, int>> MappaPoligono(const ElementoGeometria& e, int k, const ScalaAnteprime& s, int cx,
                                               int cy) {
    std::vector<std::pair<int, int>> punti;
    const auto K = static_cast<std::size_t>(k);
    for (int v = 1; v <= e.NVertici; ++v) {
        const PointYZ& p = e.Vertici[K][static_cast<std::size_t>(v)];
        // Z grows upwards and pixel rows downwards, hence the minus. At scale 0.5 in a cell
        // centred at (50, 20), a point 10 right of and 10 above the box centre lands on (55, 15).
        // Rounding to whole pixels lets SpigoliVisibili compare points exactly.
        punti.emplace_back(static_cast<int>(std::lround((p.Y - s.Centro[K].Y) * s.Scala + cx)),
                           static_cast<int>(std::lround(-(p.Z - s.Centro[K].Z) * s.Scala + cy)));
    }
    return punti;
}

// Records each directed edge first, then looks up its reverse. For an outline P0 P1 P2 P3 P0
// followed by a hole H0 H1 H2 H0, edge 4 runs P0 to H0 and the closing edge 8 runs H0 to P0, so
// both go and 0 to 3 and 5 to 7 remain. The indexes returned start at 0, unlike the element's
// vertices.
std::vector<int> SpigoliVisibili(const std::vector<std::pair<int, int>>& punti) {
    const int n = static_cast<int>(punti.size());
    using Spigolo = std::pair<std::pair<int, int>, std::pair<int, int>>;
    std::map<Spigolo, int> conteggio;
    for (int i = 0; i < n; ++i) ++conteggio[{punti[static_cast<std::size_t>(i)], punti[static_cast<std::size_t>((i + 1) % n)]}];
    std::vector<int> visibili;
    for (int i = 0; i < n; ++i) {
        const auto& a = punti[static_cast<std::size_t>(i)];
        const auto& b = punti[static_cast<std::size_t>((i + 1) % n)];
        // An edge of zero length, as padding vertices produce, is its own reverse; the test a != b
        // keeps it from being taken for a bridge.
        if (a != b && conteggio.count({b, a})) continue;
        visibili.push_back(i);
    }
    return visibili;
}

void PreparaGeneratore(const ElementoGeometria& e, sections::SectionEditorState& s) {
    sections::ActiveSection& a = s.SezioneAttiva;
    a.TipoSezione = e.Archivio.Tipo;
    a.NomeSezione = e.Archivio.Nome;
    for (std::size_t r = 1; r <= 12; ++r) a.ParametriSezione[r] = e.Archivio.Parametri[r];
    a.ResizeVertices(e.NVertici);
    // The end arrays are sized here because the loop writes them by index. A beam without end
    // segments hands over an end polygon of zeros.
    s.XTestata.assign(static_cast<std::size_t>(std::max(e.NVertici, 0)) + 1, 0.0);
    s.YTestata.assign(static_cast<std::size_t>(std::max(e.NVertici, 0)) + 1, 0.0);
    // Each segment into the exchange data of its kind: the last of each kind wins.
    for (int k = 1; k <= e.NTratti; ++k) {
        const auto K = static_cast<std::size_t>(k);
        // Each segment overwrites the arrays of its kind: a beam made of end, span and end leaves
        // segment 2 in the section arrays and segment 3 in the end arrays.
        const bool campata = e.Liste[K].SezioneCampata;
        std::vector<double>& xs = campata ? a.XSezione : s.XTestata;
        std::vector<double>& ys = campata ? a.YSezione : s.YTestata;
        for (int v = 1; v <= e.NVertici; ++v) {
            xs[static_cast<std::size_t>(v)] = e.Vertici[K][static_cast<std::size_t>(v)].Y;
            ys[static_cast<std::size_t>(v)] = e.Vertici[K][static_cast<std::size_t>(v)].Z;
        }
        const std::vector<sections::DimensionLine> quote = QuoteDaLista(e.Liste[K]);
        if (campata) {
            a.SetDimensions(quote);
        } else {
            // Entry 0 of quote is the filler, so the count is one less than the size. The end
            // vectors start with the same filler to keep their indexes equal.
            s.NQuoteTestata = static_cast<std::int32_t>(quote.size()) - 1;
            s.QuotaVerticeITestata.assign(1, 0);
            s.QuotaVerticeJTestata.assign(1, 0);
            s.QuotaTipoTestata.assign(1, 0);
            s.QuotaScostamentoTestata.assign(1, 0.0);
            for (std::size_t q = 1; q < quote.size(); ++q) {
                s.QuotaVerticeITestata.push_back(quote[q].I);
                s.QuotaVerticeJTestata.push_back(quote[q].J);
                s.QuotaTipoTestata.push_back(quote[q].Tipo);
                s.QuotaScostamentoTestata.push_back(quote[q].Scostamento);
            }
        }
    }
    s.ChiamanteZurivov = 1;
}

namespace {

/// Segment k from x'i to x'f with the span (or end) section of the exchange data.
void ImpostaTratto(ElementoGeometria& e, int k, double xi, double xf, const sections::SectionEditorState& s,
                   bool campata) {
    const auto K = static_cast<std::size_t>(k);
    e.X[K] = {xi, xf};
    // The whole list is replaced so that no old line survives beyond the new count. The flag has
    // to be set here because PrendiSezione does not touch it.
    e.Liste[K] = ListaTratto{};
    e.Liste[K].SezioneCampata = campata;
    // Reads e.NVertici, so the new count must be in the element before this call, as GeneraTrave
    // arranges.
    PrendiSezione(e, k, e.NVertici, s, !campata);
}

}  // namespace

void ImpostaTrattoCampata(ElementoGeometria& e, int k, double xi, double xf, const sections::SectionEditorState& s) {
    ImpostaTratto(e, k, xi, xf, s, true);
}

void ImpostaTrattoTestata(ElementoGeometria& e, int k, double xi, double xf, const sections::SectionEditorState& s) {
    ImpostaTratto(e, k, xi, xf, s, false);
}

// Quaterne is left as it is, and so are the segment rows beyond the new NTratti.
bool GeneraTrave(ElementoGeometria& e, const sections::SectionEditorState& s, const LunghezzeGeneratore& g) {
    const sections::ActiveSection& a = s.SezioneAttiva;
    if (a.NVerticiSezione > MaxVertici || a.NVerticiSezione < 0) {
        Errore(suite::TestoNumerato("0292N. vertici sezione eccessivo"));
        return false;
    }
    // The template first, so that a refused one leaves the beam as it was.
    sections::TdatiKOLV maschera;
    if (!ConvertiModelloSezione(a.DatiSezione, maschera)) return false;
    e.Archivio.Tipo = a.TipoSezione;
    e.Archivio.Nome = a.NomeSezione;
    e.Nome = a.NomeSezione;
    for (std::size_t r = 1; r <= 12; ++r) e.Archivio.Parametri[r] = a.ParametriSezione[r];
    e.NVertici = a.NVerticiSezione;
    // ra holds the end block length g.a, since a already names the active section here.
    const double L = g.L, ra = g.a, t = g.t;
    if (ra > 0) {
        e.NTratti = 3;
        // With L = 20, a = 2 and t = 0.5 the ends cover 0 to 2 and 18 to 20 and the span 2.5 to
        // 17.5. The flares remain as gaps between segments, which ControllaTratti accepts.
        ImpostaTrattoTestata(e, 1, 0, ra, s);
        ImpostaTrattoCampata(e, 2, ra + t, L - (ra + t), s);
        ImpostaTrattoTestata(e, 3, L - ra, L, s);
    } else {
        e.NTratti = 1;
        ImpostaTrattoCampata(e, 1, 0, L, s);
    }
    e.Maschera = std::move(maschera);
    return true;
}

}  // namespace kolv
