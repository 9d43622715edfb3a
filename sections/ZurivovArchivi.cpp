#include "sections/ZurivovArchivi.h"

#include <filesystem>
#include <limits>
#include <new>
#include <stdexcept>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "platform/Cartelle.h"
#include "sections/ZurivovLettura.h"

namespace sections {
namespace {

// Fewest bytes an entry of each list takes in an honest file.
constexpr int MinBytesGroup = 2, MinBytesType = 2, MinBytesSection = 20;
constexpr int MinBytesVertex = 4, MinBytesDimension = 8, MinBytesNote = 3;

// The strict reader of one archive. Every list is sized from its count before
// it is filled, so a truncated archive keeps empty entries where names were
// still to come; a count whose entries could not fit in the file's size is a
// format error before anything is sized from it.
class ArchiveReader {
public:
    ArchiveReader(suite::FileTesto& file, std::int64_t dimensione) : file_(file), massimo_(dimensione) {}

    std::int32_t Count(int minBytesPerEntry) {
        const std::int32_t n = ReadCount(file_, massimo_ / minBytesPerEntry);
        file_.ProssimaRiga();
        return n;
    }

    void Header(std::string_view attesa) {
        const std::string riga = file_.LeggiRiga();
        if (riga.compare(0, attesa.size(), attesa) != 0 || riga.size() < attesa.size())
            throw suite::ErroreIO(106);
    }

    void Vertices(std::vector<double>& x, std::vector<double>& y, std::int32_t n) {
        x.assign(static_cast<std::size_t>(n) + 1, 0.0);
        y.assign(static_cast<std::size_t>(n) + 1, 0.0);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
            x[i] = file_.LeggiReale();
            y[i] = file_.LeggiReale();
            file_.ProssimaRiga();
        }
    }

    void DimensionLines(std::vector<DimensionLine>& quote) {
        const std::int32_t m = Count(MinBytesDimension);
        quote.assign(static_cast<std::size_t>(m) + 1, DimensionLine{});
        for (std::size_t i = 1; i <= static_cast<std::size_t>(m); ++i) {
            DimensionLine& q = quote[i];
            q.I = static_cast<std::int32_t>(file_.LeggiIntero());
            q.J = static_cast<std::int32_t>(file_.LeggiIntero());
            q.Tipo = static_cast<std::int32_t>(file_.LeggiIntero());
            q.Scostamento = file_.LeggiReale();
            file_.ProssimaRiga();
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
    void Tree(Archive<Section>& archivio, LeggiSezione leggiSezione) {
        archivio.Groups.assign(static_cast<std::size_t>(Count(MinBytesGroup)) + 1, ArchiveGroup<Section>{});
        for (std::size_t g = 1; g < archivio.Groups.size(); ++g) {
            ArchiveGroup<Section>& gruppo = archivio.Groups[g];
            gruppo.Name = Line();
            gruppo.Types.assign(static_cast<std::size_t>(Count(MinBytesType)) + 1, ArchiveType<Section>{});
            for (std::size_t t = 1; t < gruppo.Types.size(); ++t) {
                ArchiveType<Section>& tipo = gruppo.Types[t];
                tipo.Name = Line();
                tipo.Sections.assign(static_cast<std::size_t>(Count(MinBytesSection)) + 1, Section{});
                for (std::size_t s = 1; s < tipo.Sections.size(); ++s) leggiSezione(*this, tipo.Sections[s]);
            }
        }
    }

private:
    suite::FileTesto& file_;
    std::int64_t massimo_;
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
    const std::int32_t c = ReadCount(l.File(), std::numeric_limits<std::int32_t>::max() - 1);
    l.NextLine();
    // The points grow as they are read: their count shares its line with other
    // values, so it is checked by the reads themselves.
    s.CheckX.assign(1, 0.0);
    s.CheckY.assign(1, 0.0);
    for (std::int32_t i = 1; i <= c; ++i) {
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
    s.Notes.assign(static_cast<std::size_t>(l.Count(MinBytesNote)) + 1, SectionNote{});
    for (std::size_t i = 1; i < s.Notes.size(); ++i) {
        s.Notes[i].Data = l.Line();
        s.Notes[i].Ora = l.Line();
        s.Notes[i].Testo = l.Line();
    }
}

template <class Section, class LeggiSezione>
ArchiveStatus ReadArchive(const std::string& percorso, std::string_view intestazione,
                            Archive<Section>& archivio, LeggiSezione leggiSezione) {
    archivio = Archive<Section>{};
    suite::FileTesto file(percorso);
    try {
        file.ApriTesto();
    } catch (const suite::ErroreIO&) {
        return ArchiveStatus::Unavailable;
    }
    std::error_code ec;
    const auto dimensione = std::filesystem::file_size(platform::RisolviFile(percorso), ec);
    ArchiveReader reader(file, ec ? 0 : static_cast<std::int64_t>(dimensione));
    ArchiveStatus esito = ArchiveStatus::Read;
    try {
        reader.Header(intestazione);
        reader.Tree(archivio, leggiSezione);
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
    return ReadArchive(cartella + std::string(NomeArchivioAcciaio), IntestazioneArchivioAcciaio, archivio,
                         ReadSteelSection);
}

ArchiveStatus LeggiArchivioCAP(const std::string& cartella, PrecastArchive& archivio) {
    return ReadArchive(cartella + std::string(NomeArchivioCAP), IntestazioneArchivioCAP, archivio,
                         ReadPrecastSection);
}

std::string MessaggioArchivioAcciaio(ArchiveStatus esito, const std::string& cartella) {
    return ArchiveMessage(esito, cartella, NomeArchivioAcciaio,
                     "0036Archivio zurivov in acciaio non disponibile nel percorso");
}

std::string MessaggioArchivioCAP(ArchiveStatus esito, const std::string& cartella) {
    return ArchiveMessage(esito, cartella, NomeArchivioCAP,
                     "0037Archivio zurivov in C.A.P. non disponibile nel percorso");
}

void CaricaArchivi(SteelArchive& acciaio, PrecastArchive& cap, const suite::ImpostazioniSuite& impostazioni) {
    const std::string& cartellaAcciaio = impostazioni.CartellaArchivioAcciaio;
    const std::string& cartellaCAP = impostazioni.CartellaArchivioPrecompresso;
    Report(MessaggioArchivioAcciaio(LeggiArchivioAcciaio(cartellaAcciaio, acciaio), cartellaAcciaio));
    Report(MessaggioArchivioCAP(LeggiArchivioCAP(cartellaCAP, cap), cartellaCAP));
}

}  // namespace sections
