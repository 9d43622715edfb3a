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
constexpr int ByteGruppo = 2, ByteTipo = 2, ByteSezione = 20, ByteVertice = 4, ByteQuota = 8, ByteNota = 3;

// The strict reader of one archive. Every list is sized from its count before
// it is filled, so a truncated archive keeps empty entries where names were
// still to come; a count whose entries could not fit in the file's size is a
// format error before anything is sized from it.
class LettoreArchivio {
public:
    LettoreArchivio(suite::FileTesto& file, std::int64_t dimensione) : file_(file), massimo_(dimensione) {}

    std::int32_t Conteggio(int byteVoce) {
        const std::int32_t n = LeggiConteggio(file_, massimo_ / byteVoce);
        file_.ProssimaRiga();
        return n;
    }

    void Intestazione(std::string_view attesa) {
        const std::string riga = file_.LeggiRiga();
        if (riga.compare(0, attesa.size(), attesa) != 0 || riga.size() < attesa.size())
            throw suite::ErroreIO(106);
    }

    void Vertici(std::vector<double>& x, std::vector<double>& y, std::int32_t n) {
        x.assign(static_cast<std::size_t>(n) + 1, 0.0);
        y.assign(static_cast<std::size_t>(n) + 1, 0.0);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
            x[i] = file_.LeggiReale();
            y[i] = file_.LeggiReale();
            file_.ProssimaRiga();
        }
    }

    void Quote(std::vector<DimensionLine>& quote) {
        const std::int32_t m = Conteggio(ByteQuota);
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

    double Reale() { return file_.LeggiReale(); }
    std::int32_t Intero() { return static_cast<std::int32_t>(file_.LeggiIntero()); }
    /// One value alone on its line.
    double RealeRiga() {
        const double v = file_.LeggiReale();
        file_.ProssimaRiga();
        return v;
    }
    void FineRiga(int righe = 1) { SaltaRighe(file_, righe); }
    std::string Riga() { return file_.LeggiRiga(); }
    suite::FileTesto& File() { return file_; }

    template <class Section, class LeggiSezione>
    void Albero(Archive<Section>& archivio, LeggiSezione leggiSezione) {
        archivio.Groups.assign(static_cast<std::size_t>(Conteggio(ByteGruppo)) + 1, ArchiveGroup<Section>{});
        for (std::size_t g = 1; g < archivio.Groups.size(); ++g) {
            ArchiveGroup<Section>& gruppo = archivio.Groups[g];
            gruppo.Name = Riga();
            gruppo.Types.assign(static_cast<std::size_t>(Conteggio(ByteTipo)) + 1, ArchiveType<Section>{});
            for (std::size_t t = 1; t < gruppo.Types.size(); ++t) {
                ArchiveType<Section>& tipo = gruppo.Types[t];
                tipo.Name = Riga();
                tipo.Sections.assign(static_cast<std::size_t>(Conteggio(ByteSezione)) + 1, Section{});
                for (std::size_t s = 1; s < tipo.Sections.size(); ++s) leggiSezione(*this, tipo.Sections[s]);
            }
        }
    }

private:
    suite::FileTesto& file_;
    std::int64_t massimo_;
};

void LeggiSezioneAcciaio(LettoreArchivio& l, SteelArchiveSection& s) {
    s.Name = l.Riga();
    l.Riga();
    l.Vertici(s.X, s.Y, l.Conteggio(ByteVertice));
    s.Xg = l.Reale();
    s.Yg = l.Reale();
    l.FineRiga();
    s.A = l.Reale();
    s.Jx = l.Reale();
    s.Jy = l.Reale();
    s.Jt = l.Reale();
    l.FineRiga(4);
    s.OmegaClass = l.Intero();
    s.PlasticCoefficient = l.Reale();
    s.AeffRatio = l.Reale();
    s.Torsion = l.Intero();
    s.Jmin = l.Reale();
    const std::int32_t c = LeggiConteggio(l.File(), std::numeric_limits<std::int32_t>::max() - 1);
    l.FineRiga();
    // The points grow as they are read: their count shares its line with other
    // values, so it is checked by the reads themselves.
    s.CheckX.assign(1, 0.0);
    s.CheckY.assign(1, 0.0);
    for (std::int32_t i = 1; i <= c; ++i) {
        const double x = l.Reale();
        const double y = l.Reale();
        s.CheckX.push_back(x);
        s.CheckY.push_back(y);
    }
    l.FineRiga(2);
    l.Quote(s.Dimensions);
}

// The block of a span or end section after its vertices: dimensions, properties
// and the five torsion values from `primo` on.
void LeggiBloccoCAP(LettoreArchivio& l, PrecastOutline& o, TdatiKOLV& dati, int primo) {
    o.H = l.Reale();
    o.B = l.Reale();
    l.FineRiga();
    o.Xg = l.Reale();
    o.Yg = l.Reale();
    l.FineRiga();
    o.A = l.RealeRiga();
    o.Jx = l.RealeRiga();
    o.Ct = l.RealeRiga();
    for (int i = primo; i < primo + 4; ++i) dati.DatiMaschera[static_cast<std::size_t>(i)] = l.RealeRiga();
    LeggiRealeFacoltativo(l.File(), dati.DatiMaschera[static_cast<std::size_t>(primo) + 4]);
    l.FineRiga(4);
    l.Quote(o.Dimensions);
}

void LeggiSezioneCAP(LettoreArchivio& l, PrecastArchiveSection& s) {
    s.Name = l.Riga();
    s.EndFlag = l.Intero();
    l.FineRiga();
    s.VertexCount = l.Conteggio(ByteVertice);
    l.Vertici(s.Span.X, s.Span.Y, s.VertexCount);
    LeggiBloccoCAP(l, s.Span, s.Dati, 1);
    if (s.EndFlag == 2) {
        l.Vertici(s.End.X, s.End.Y, s.VertexCount);
        LeggiBloccoCAP(l, s.End, s.Dati, 6);
    }
    LeggiLivelliMaschera(l.File(), s.Dati);
    s.ExtraText = l.Riga();
    s.Notes.assign(static_cast<std::size_t>(l.Conteggio(ByteNota)) + 1, SectionNote{});
    for (std::size_t i = 1; i < s.Notes.size(); ++i) {
        s.Notes[i].Data = l.Riga();
        s.Notes[i].Ora = l.Riga();
        s.Notes[i].Testo = l.Riga();
    }
}

template <class Section, class LeggiSezione>
ArchiveStatus LeggiArchivio(const std::string& percorso, std::string_view intestazione,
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
    LettoreArchivio lettore(file, ec ? 0 : static_cast<std::int64_t>(dimensione));
    ArchiveStatus esito = ArchiveStatus::Read;
    try {
        lettore.Intestazione(intestazione);
        lettore.Albero(archivio, leggiSezione);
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

std::string Messaggio(ArchiveStatus esito, const std::string& cartella, std::string_view nome,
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

void Segnala(const std::string& messaggio) {
    if (messaggio.empty()) return;
    suite::Bip();
    suite::MostraErrore(messaggio);
}

}  // namespace

ArchiveStatus LeggiArchivioAcciaio(const std::string& cartella, SteelArchive& archivio) {
    return LeggiArchivio(cartella + std::string(NomeArchivioAcciaio), IntestazioneArchivioAcciaio, archivio,
                         LeggiSezioneAcciaio);
}

ArchiveStatus LeggiArchivioCAP(const std::string& cartella, PrecastArchive& archivio) {
    return LeggiArchivio(cartella + std::string(NomeArchivioCAP), IntestazioneArchivioCAP, archivio,
                         LeggiSezioneCAP);
}

std::string MessaggioArchivioAcciaio(ArchiveStatus esito, const std::string& cartella) {
    return Messaggio(esito, cartella, NomeArchivioAcciaio,
                     "0036Archivio zurivov in acciaio non disponibile nel percorso");
}

std::string MessaggioArchivioCAP(ArchiveStatus esito, const std::string& cartella) {
    return Messaggio(esito, cartella, NomeArchivioCAP,
                     "0037Archivio zurivov in C.A.P. non disponibile nel percorso");
}

void CaricaArchivi(SteelArchive& acciaio, PrecastArchive& cap, const suite::ImpostazioniSuite& impostazioni) {
    const std::string& cartellaAcciaio = impostazioni.CartellaArchivioAcciaio;
    const std::string& cartellaCAP = impostazioni.CartellaArchivioPrecompresso;
    Segnala(MessaggioArchivioAcciaio(LeggiArchivioAcciaio(cartellaAcciaio, acciaio), cartellaAcciaio));
    Segnala(MessaggioArchivioCAP(LeggiArchivioCAP(cartellaCAP, cap), cartellaCAP));
}

}  // namespace sections
