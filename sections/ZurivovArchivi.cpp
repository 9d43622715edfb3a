#include "sections/ZurivovArchivi.h"

#include <limits>
#include <new>
#include <stdexcept>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "sections/ZurivovLettura.h"

namespace sections {
namespace {

// Fewest bytes an entry of each list takes in the file: its lines, each ended
// by at least a CR, and its numbers, each at least one character and a
// separator. A group or a type is a name line and a count line; a steel
// section of the older layout (no sheet-pile lines) is two text lines, the
// vertex count, the centroid (2 values), the properties (4), the six values,
// the check-point line, the empty line and the dimension count; a precast
// section with no end block, levels or notes is 16 lines of 21 values.
constexpr std::uint64_t MinBytesGroup = 3, MinBytesType = 3, MinBytesSteelSection = 32, MinBytesPrecastSection = 41;
constexpr std::uint64_t MinBytesVertex = 4, MinBytesDimension = 8, MinBytesNote = 3, MinBytesCheckPoint = 4;

// The strict reader of one archive. Every list grows as its entries are read,
// and each entry needs data first: a count is never trusted to size anything,
// and one whose entries could not fit in the rest of the file is a format
// error at once. A truncated archive keeps the entries read, the one being
// read when the data ended included.
class ArchiveReader {
public:
    explicit ArchiveReader(suite::FileTesto& file) : file_(file) {}

    std::int32_t Count(std::uint64_t minBytesPerEntry) {
        const std::int32_t n = ReadCount(file_, std::numeric_limits<std::int32_t>::max() - 1, minBytesPerEntry);
        file_.ProssimaRiga();
        return n;
    }
    /// Before each entry of a counted list.
    void NeedData() { file_.RichiediDati(); }

    void Header(std::string_view attesa) {
        const std::string riga = file_.LeggiRiga();
        if (riga.compare(0, attesa.size(), attesa) != 0 || riga.size() < attesa.size())
            throw suite::ErroreIO(106);
    }

    void Vertices(std::vector<double>& x, std::vector<double>& y, std::int32_t n) {
        x.assign(1, 0.0);
        y.assign(1, 0.0);
        for (std::int32_t i = 1; i <= n; ++i) {
            NeedData();
            const double xi = file_.LeggiReale();
            const double yi = file_.LeggiReale();
            x.push_back(xi);
            y.push_back(yi);
            file_.ProssimaRiga();
        }
    }

    void DimensionLines(std::vector<DimensionLine>& quote) {
        const std::int32_t m = Count(MinBytesDimension);
        quote.assign(1, DimensionLine{});
        for (std::int32_t i = 1; i <= m; ++i) {
            NeedData();
            DimensionLine q;
            q.I = static_cast<std::int32_t>(file_.LeggiIntero());
            q.J = static_cast<std::int32_t>(file_.LeggiIntero());
            q.Tipo = static_cast<std::int32_t>(file_.LeggiIntero());
            q.Scostamento = file_.LeggiReale();
            file_.ProssimaRiga();
            quote.push_back(q);
        }
    }

    double Real() { return file_.LeggiReale(); }
    std::int32_t Integer() { return static_cast<std::int32_t>(file_.LeggiIntero()); }
    /// One value alone on its line.
    double RealOnItsLine() {
        const double v = file_.LeggiReale();
        file_.ProssimaRiga();
        return v;
    }
    void NextLine(int righe = 1) { SkipLines(file_, righe); }
    std::string Line() { return file_.LeggiRiga(); }
    suite::FileTesto& File() { return file_; }

    template <class Section, class LeggiSezione>
    void Tree(Archive<Section>& archivio, std::uint64_t minBytesSection, LeggiSezione leggiSezione) {
        const std::int32_t gruppi = Count(MinBytesGroup);
        for (std::int32_t g = 1; g <= gruppi; ++g) {
            NeedData();
            ArchiveGroup<Section>& gruppo = archivio.Groups.emplace_back();
            gruppo.Name = Line();
            const std::int32_t tipi = Count(MinBytesType);
            for (std::int32_t t = 1; t <= tipi; ++t) {
                NeedData();
                ArchiveType<Section>& tipo = gruppo.Types.emplace_back();
                tipo.Name = Line();
                const std::int32_t sezioni = Count(minBytesSection);
                for (std::int32_t k = 1; k <= sezioni; ++k) {
                    NeedData();
                    leggiSezione(*this, tipo.Sections.emplace_back());
                }
            }
        }
    }

private:
    suite::FileTesto& file_;
};

void ReadSteelSection(ArchiveReader& l, SteelArchiveSection& s) {
    s.Name = l.Line();
    l.Line();
    l.Vertices(s.X, s.Y, l.Count(MinBytesVertex));
    s.Xg = l.Real();
    s.Yg = l.Real();
    l.NextLine();
    s.A = l.Real();
    s.Jx = l.Real();
    s.Jy = l.Real();
    s.Jt = l.Real();
    l.NextLine();
    // Sections saved before the sheet-pile data existed go straight on with the
    // Omega class, a whole number 1..4, where the current layout has its
    // coupling code (0.1, 0.2 or 0.3) and two more property lines.
    const double primo = l.Real();
    if (primo == 1 || primo == 2 || primo == 3 || primo == 4) {
        s.OmegaClass = static_cast<std::int32_t>(primo);
    } else {
        l.NextLine(3);
        s.OmegaClass = l.Integer();
    }
    s.PlasticCoefficient = l.Real();
    s.AeffRatio = l.Real();
    s.Torsion = l.Integer();
    s.Jmin = l.Real();
    const std::int32_t c = ReadCount(l.File(), std::numeric_limits<std::int32_t>::max() - 1, MinBytesCheckPoint);
    l.NextLine();
    // The points grow as they are read: their count shares its line with other
    // values, so it is checked against the rest of the file and by the reads.
    s.CheckX.assign(1, 0.0);
    s.CheckY.assign(1, 0.0);
    for (std::int32_t i = 1; i <= c; ++i) {
        l.NeedData();
        const double x = l.Real();
        const double y = l.Real();
        s.CheckX.push_back(x);
        s.CheckY.push_back(y);
    }
    l.NextLine(2);
    l.DimensionLines(s.Dimensions);
}

// The block of a span or end section after its vertices: dimensions, properties
// and the five torsion values from `primo` on.
void ReadPrecastBlock(ArchiveReader& l, PrecastOutline& o, TdatiKOLV& dati, int primo) {
    o.H = l.Real();
    o.B = l.Real();
    l.NextLine();
    o.Xg = l.Real();
    o.Yg = l.Real();
    l.NextLine();
    o.A = l.RealOnItsLine();
    o.Jx = l.RealOnItsLine();
    o.Ct = l.RealOnItsLine();
    for (int i = primo; i < primo + 4; ++i) dati.DatiMaschera[static_cast<std::size_t>(i)] = l.RealOnItsLine();
    ReadOptionalReal(l.File(), dati.DatiMaschera[static_cast<std::size_t>(primo) + 4]);
    l.NextLine(4);
    l.DimensionLines(o.Dimensions);
}

void ReadPrecastSection(ArchiveReader& l, PrecastArchiveSection& s) {
    s.Name = l.Line();
    s.EndFlag = l.Integer();
    l.NextLine();
    s.VertexCount = l.Count(MinBytesVertex);
    l.Vertices(s.Span.X, s.Span.Y, s.VertexCount);
    ReadPrecastBlock(l, s.Span, s.Dati, 1);
    if (s.EndFlag == 2) {
        l.Vertices(s.End.X, s.End.Y, s.VertexCount);
        ReadPrecastBlock(l, s.End, s.Dati, 6);
    }
    ReadStrandTemplate(l.File(), s.Dati);
    s.ExtraText = l.Line();
    const std::int32_t note = l.Count(MinBytesNote);
    s.Notes.assign(1, SectionNote{});
    for (std::int32_t i = 1; i <= note; ++i) {
        l.NeedData();
        SectionNote& n = s.Notes.emplace_back();
        n.Data = l.Line();
        n.Ora = l.Line();
        n.Testo = l.Line();
    }
}

template <class Section, class LeggiSezione>
ArchiveStatus ReadArchive(const std::string& percorso, std::string_view intestazione, std::uint64_t minBytesSection,
                            Archive<Section>& archivio, LeggiSezione leggiSezione) {
    archivio = Archive<Section>{};
    suite::FileTesto file(percorso);
    try {
        file.ApriTesto();
    } catch (const suite::ErroreIO&) {
        return ArchiveStatus::Unavailable;
    }
    ArchiveReader reader(file);
    ArchiveStatus esito = ArchiveStatus::Read;
    try {
        reader.Header(intestazione);
        reader.Tree(archivio, minBytesSection, leggiSezione);
    } catch (const suite::ErroreIO&) {
        esito = ArchiveStatus::FormatError;
    } catch (const std::bad_alloc&) {
        esito = ArchiveStatus::FormatError;
    } catch (const std::length_error&) {
        esito = ArchiveStatus::FormatError;
    }
    try {
        file.Chiudi();
    } catch (const suite::ErroreIO&) {
    }
    return esito;
}

std::string ArchiveMessage(ArchiveStatus esito, const std::string& cartella, std::string_view nome,
                      std::string_view nonDisponibile) {
    switch (esito) {
    case ArchiveStatus::Read: return {};
    case ArchiveStatus::FormatError:
        return suite::TestoNumerato("0035Errore di formato nel file") + " " + cartella + std::string(nome);
    case ArchiveStatus::Unavailable:
        return suite::TestoNumerato(nonDisponibile) + "  \"" + cartella + "\"";
    }
    return {};
}

void Report(const std::string& messaggio) {
    if (messaggio.empty()) return;
    suite::Bip();
    suite::MostraErrore(messaggio);
}

}  // namespace

ArchiveStatus LeggiArchivioAcciaio(const std::string& cartella, SteelArchive& archivio) {
    return ReadArchive(cartella + std::string(NomeArchivioAcciaio), IntestazioneArchivioAcciaio,
                       MinBytesSteelSection, archivio, ReadSteelSection);
}

ArchiveStatus LeggiArchivioCAP(const std::string& cartella, PrecastArchive& archivio) {
    return ReadArchive(cartella + std::string(NomeArchivioCAP), IntestazioneArchivioCAP, MinBytesPrecastSection,
                       archivio, ReadPrecastSection);
}

std::string MessaggioArchivioAcciaio(ArchiveStatus esito, const std::string& cartella) {
    return ArchiveMessage(esito, cartella, NomeArchivioAcciaio,
                     "0036Archivio sezioni in acciaio non disponibile nel percorso");
}

std::string MessaggioArchivioCAP(ArchiveStatus esito, const std::string& cartella) {
    return ArchiveMessage(esito, cartella, NomeArchivioCAP,
                     "0037Archivio sezioni in C.A.P. non disponibile nel percorso");
}

void CaricaArchivi(SteelArchive& acciaio, PrecastArchive& cap, const suite::ImpostazioniSuite& impostazioni) {
    const std::string& cartellaAcciaio = impostazioni.CartellaArchivioAcciaio;
    const std::string& cartellaCAP = impostazioni.CartellaArchivioPrecompresso;
    Report(MessaggioArchivioAcciaio(LeggiArchivioAcciaio(cartellaAcciaio, acciaio), cartellaAcciaio));
    Report(MessaggioArchivioCAP(LeggiArchivioCAP(cartellaCAP, cap), cartellaCAP));
}

}  // namespace sections
