// The archive file "ZURIVOV.ACC": reader and writer.
#include <exception>
#include <string>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "platform/Cartelle.h"
#include "zurivov/ZURIVOVProc.h"

#include <filesystem>

namespace zurivov {
namespace {

using suite::TestoNumerato;

std::string TraVirgolette(const std::string& nome) { return "\"" + nome + "\""; }

// Thin front for a FileTesto it only refers to, so the file must outlive it. It keeps no position
// of its own: LeggiAlbero and LeggiSezioneArchivio each build a Lettore on the same file, and each
// goes on where the other stopped.
class Lettore {
public:
    explicit Lettore(suite::FileTesto& f) : f_(f) {}

    std::string Riga() { return f_.LeggiRiga(); }
    // Number reads stay on the current line, so several values can follow one another there and
    // the caller has to step on with FineRiga; Riga takes its line and steps on by itself.
    double Reale() { return f_.LeggiReale(); }
    std::int64_t Intero() { return f_.LeggiIntero(); }
    void FineRiga() { f_.ProssimaRiga(); }

    /// Before each entry of a counted list: past a Ctrl-Z every read gives
    /// empty text or 0 without failing, so a count the data end inside would
    /// otherwise run to its end on nothing and read as so many empty entries.
    void Elemento() { f_.RichiediDati(); }

    /// A count of its own line; negative counts are not numbers of anything.
    std::int64_t Conteggio() {
        const std::int64_t n = Intero();
        FineRiga();
        // Callers test only the upper limit, and LeggiSezione then casts to std::size_t for its
        // loops, where -1 would become an enormous bound.
        if (n < 0) throw suite::ErroreIO(106);
        return n;
    }

private:
    suite::FileTesto& f_;
};

// Reads one section in the order ScriviArchivioZurivov writes it, so a change to one layout needs
// the same change in the other. Values go straight into s, and an exception leaves it filled up to
// the value that failed.
void LeggiSezione(Lettore& in, SezioneZurivov& s) {
    s = SezioneZurivov{};
    s.Nome = in.Riga();
    in.Riga();  // written empty
    const std::int64_t n = in.Conteggio();
    // Checked before the vectors are sized, so that a damaged count does not lead to a huge
    // allocation.
    if (n > MaxVertici)
        throw LimiteSuperato(TestoNumerato("0132Numero vertici troppo elevato nella sezione") + " " +
                             TraVirgolette(s.Nome) + ".\r\n" + TestoValoreMassimo(n, MaxVertici));
    s.DimensionaVertici(static_cast<std::int32_t>(n));
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        in.Elemento();
        s.XVertici[i] = in.Reale();
        s.YVertici[i] = in.Reale();
        in.FineRiga();
    }
    s.Xg = in.Reale();
    s.Yg = in.Reale();
    in.FineRiga();
    s.A = in.Reale();
    s.Jx = in.Reale();
    s.Jy = in.Reale();
    s.Jt = in.Reale();
    in.FineRiga();

    // Sections saved before the sheet-pile data existed go on with the Omega
    // class where the current layout has its coupling code and three lines.
    const double primo = in.Reale();
    // The first number decides the layout: exactly 1, 2, 3 or 4 is the class of an older section,
    // while a value such as 0.1 is the Accostamento of a current one.
    if (primo == 1 || primo == 2 || primo == 3 || primo == 4) {
        s.ClasseOmega = static_cast<std::int32_t>(primo);
        // The extremes start reversed so that the first vertex replaces both. Without vertices the
        // span comes out negative, and the test on Passo below then sets the wall values to 0.
        double xMin = 1e30, xMax = -1e30;
        for (std::int32_t i = 1; i <= s.NVertici(); ++i) {
            xMin = std::min(xMin, s.XVertici[static_cast<std::size_t>(i)]);
            xMax = std::max(xMax, s.XVertici[static_cast<std::size_t>(i)]);
        }
        s.Passo = xMax - xMin;
        s.Accostamento = 0.1;
        s.Delta = s.Sigma = 0;
        s.YParete = s.Yg;
        // Per metre of wall, the file's lengths being centimetres.
        if (s.Passo > 0) {
            // With A = 50 and Passo = 40 this gives 50 / 40 * 100 = 125.
            s.AParete = s.A / s.Passo * 100;
            s.JParete = s.Jx / s.Passo * 100;
        } else {
            s.AParete = s.JParete = 0;
        }
    } else {
        s.Accostamento = primo;
        s.Delta = in.Reale();
        s.Sigma = in.Reale();
        in.FineRiga();
        s.AParete = in.Reale();
        s.JParete = in.Reale();
        s.YParete = in.Reale();
        in.FineRiga();
        s.Passo = in.Reale();
        in.FineRiga();
        const std::int64_t classe = in.Intero();
        if (classe < INT32_MIN || classe > INT32_MAX) throw suite::ErroreIO(106);
        s.ClasseOmega = static_cast<std::int32_t>(classe);
    }
    // Both branches stop just behind the class and on its line, so from here one sequence of reads
    // serves both layouts.
    s.CoeffPlastico = in.Reale();
    s.RapportoAeff = in.Reale();
    const std::int64_t torsione = in.Intero();
    if (torsione < INT32_MIN || torsione > INT32_MAX) throw suite::ErroreIO(106);
    s.Torsione = static_cast<std::int32_t>(torsione);
    s.Jmin = in.Reale();
    const std::int64_t c = in.Conteggio();
    // The point arrays are indexed up to this count without being resized here, so the limit has
    // to be checked before the count is stored or used.
    if (c > MaxPuntiVerifica)
        throw LimiteSuperato(TestoNumerato("0133Numero punti di verifica troppo elevato nella sezione") + " " +
                             TraVirgolette(s.Nome) + ".\r\n" + TestoValoreMassimo(c, MaxPuntiVerifica));
    s.NPuntiVerifica = static_cast<std::int32_t>(c);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(c); ++i) {
        in.Elemento();
        s.QuotaPunto[i] = in.Reale();
        s.CoeffPunto[i] = in.Reale();
    }
    // One step ends the line of points, the other passes the empty line the writer puts after it.
    // Both lines are there even with a count of 0, so neither step may depend on the count.
    in.FineRiga();
    in.FineRiga();
    const std::int64_t m = in.Conteggio();
    if (m > MaxQuotature)
        throw LimiteSuperato(TestoNumerato("0134Numero quotature troppo elevato nella sezione") + " " +
                             TraVirgolette(s.Nome) + ".\r\n" + TestoValoreMassimo(m, MaxQuotature));
    s.NQuotature = static_cast<std::int32_t>(m);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(m); ++i) {
        in.Elemento();
        sections::DimensionLine& q = s.Quotature[i];
        // Declarators of one declaration are evaluated from left to right, so the three reads
        // follow the file's order. As arguments of a single function call they would have no fixed
        // order.
        const std::int64_t a = in.Intero(), b = in.Intero(), k = in.Intero();
        if (a < INT32_MIN || a > INT32_MAX || b < INT32_MIN || b > INT32_MAX || k < INT32_MIN || k > INT32_MAX)
            throw suite::ErroreIO(106);
        q.I = static_cast<std::int32_t>(a);
        q.J = static_cast<std::int32_t>(b);
        q.Tipo = static_cast<std::int32_t>(k);
        q.Scostamento = in.Reale();
        in.FineRiga();
    }
}

// Each level grows by one item as that item is read, so an archive that fails
// part way holds exactly what was read: the header's counts of what came
// after are never turned into empty, nameless groups, types or sections. The
// section that failed is dropped, and so is a type or group cut off before
// any of its content was read.
void LeggiAlbero(Lettore& in, suite::FileTesto& file, ArchivioZurivov& archivio) {
    const std::int64_t ng = in.Conteggio();
    if (ng > MaxGruppi) throw LimiteSuperato(TestoLimiteGruppi(ng));
    auto& gruppi = archivio.Gruppi;
    try {
        for (std::int64_t g = 1; g <= ng; ++g) {
            in.Elemento();
            // The reference holds for the whole pass, because Gruppi grows again only at the next
            // entry, where a new reference is taken. The same goes for tipo below.
            GruppoZurivov& gruppo = gruppi.emplace_back();
            gruppo.Nome = in.Riga();
            const std::int64_t nt = in.Conteggio();
            if (nt > MaxTipi) throw LimiteSuperato(TestoLimiteTipi(gruppo.Nome, nt));
            for (std::int64_t t = 1; t <= nt; ++t) {
                in.Elemento();
                TipoZurivov& tipo = gruppo.Tipi.emplace_back();
                tipo.Nome = in.Riga();
                const std::int64_t ns = in.Conteggio();
                if (ns > MaxZurivov) throw LimiteSuperato(TestoLimiteSezioni(gruppo.Nome, tipo.Nome, ns));
                for (std::int64_t k = 1; k <= ns; ++k) {
                    in.Elemento();
                    tipo.Sezioni.emplace_back();
                    LeggiSezioneArchivio(file, tipo.Sezioni.back());
                }
            }
        }
    } catch (...) {
        // Element 0 of each list is a placeholder, so back() exists even when no group was added,
        // and a size of 1 means a list without entries.
        GruppoZurivov& gruppo = gruppi.back();
        if (gruppi.size() > 1 && gruppo.Tipi.size() > 1) {
            TipoZurivov& tipo = gruppo.Tipi.back();
            // The trims go from the inside out because each test looks at what the one before it
            // left. A last type with a single section has size 2, drops to 1 and is removed
            // itself; if it was the group's only type, the group then has size 1 and goes as well.
            if (tipo.Sezioni.size() > 1) tipo.Sezioni.pop_back();
            if (tipo.Sezioni.size() == 1) gruppo.Tipi.pop_back();
        }
        if (gruppi.size() > 1 && gruppo.Tipi.size() == 1) gruppi.pop_back();
        throw;
    }
}

void Errore(const std::string& nome, const std::string& testo) {
    suite::Bip();
    suite::MostraErrore("File " + nome + " :\r\n" + testo);
}

}  // namespace

// Serves both the full read and the merge in UnisciArchivio. The file must stand at the section's
// name line, and after success it stands behind the last dimension line. Exceptions pass through
// with s possibly half filled, so the caller must not keep it as a complete section.
void LeggiSezioneArchivio(suite::FileTesto& file, SezioneZurivov& s) {
    Lettore in(file);
    try {
        LeggiSezione(in, s);
    } catch (const LimiteSuperato&) {
        // The section that failed keeps no list beyond its limit.
        if (s.NPuntiVerifica > MaxPuntiVerifica) s.NPuntiVerifica = 0;
        if (s.NQuotature > MaxQuotature) s.NQuotature = 0;
        throw;
    }
}

// The full read passes the count found in the file; the merge passes MaxGruppi + 1, since there
// the limit is met by one group too many and not by a count.
std::string TestoLimiteGruppi(std::int64_t valore) {
    return TestoNumerato("0128Numero gruppi sezioni troppo elevato.") + "\r\n" + TestoValoreMassimo(valore, MaxGruppi);
}

std::string TestoLimiteTipi(const std::string& gruppo, std::int64_t valore) {
    return TestoNumerato("0129Numero tipi di sezioni troppo elevato nel gruppo") + " " + TraVirgolette(gruppo) +
           ". \r\n" + TestoValoreMassimo(valore, MaxTipi);
}

std::string TestoLimiteSezioni(const std::string& gruppo, const std::string& tipo, std::int64_t valore) {
    return TestoNumerato("0130Numero sezioni troppo elevato nel gruppo") + " " + TraVirgolette(gruppo) + " , " +
           TestoNumerato("0131sezioni tipo") + " " + TraVirgolette(tipo) + ". \r\n" +
           TestoValoreMassimo(valore, MaxZurivov);
}

// Vertices are numbered from 1, so n = 4 gives five elements with index 0 unused, and a negative n
// still leaves that one. Resizing keeps the vertices already there and sets added ones to 0.
void SezioneZurivov::DimensionaVertici(std::int32_t n) {
    const auto m = static_cast<std::size_t>(std::max(n, 0)) + 1;
    XVertici.resize(m, 0.0);
    YVertici.resize(m, 0.0);
}

// Leaves the placeholder at index 0, which the numbering from 1 and the trimming in LeggiAlbero
// both rely on.
void ArchivioZurivov::Svuota() { Gruppi.resize(1); }

// A 0 for t or s means that level is not asked for: (2, 0, 0) asks for group 2 alone and (2, 3, 0)
// for its type 3. A section without a type, as in (2, 0, 1), is refused. Each index is checked
// before it is used on its list.
bool ArchivioZurivov::Contiene(int g, int t, int s) const {
    if (g < 1 || g > NGruppi() || t < 0 || s < 0 || (s > 0 && t == 0)) return false;
    const GruppoZurivov& gruppo = Gruppi[static_cast<std::size_t>(g)];
    if (t == 0) return true;
    if (t > gruppo.NTipi()) return false;
    return s <= gruppo.Tipi[static_cast<std::size_t>(t)].NZurivov();
}

TotaliArchivio ContaArchivio(const ArchivioZurivov& archivio) {
    TotaliArchivio t;
    t.Gruppi = archivio.NGruppi();
    for (int g = 1; g <= archivio.NGruppi(); ++g) {
        const GruppoZurivov& gruppo = archivio.Gruppi[static_cast<std::size_t>(g)];
        t.Tipi += gruppo.NTipi();
        for (int k = 1; k <= gruppo.NTipi(); ++k) t.Sezioni += gruppo.Tipi[static_cast<std::size_t>(k)].NZurivov();
    }
    return t;
}

std::string NomeFileArchivio(const std::string& cartellaArchivioAcciaio) {
    // The name is appended with no separator, so the folder passed in has to end with its own.
    if (!cartellaArchivioAcciaio.empty()) return cartellaArchivioAcciaio + std::string(NomeArchivio);
    std::error_code ec;
    const std::string corrente = std::filesystem::current_path(ec).string();
    return corrente + "/" + std::string(NomeArchivio);
}

std::string TestoValoreMassimo(std::int64_t valore, std::int64_t massimo) {
    return TestoNumerato("0126Valore letto") + ": " + suite::InteroFile(valore) + " , " +
           TestoNumerato("0127valore massimo") + ": " + suite::InteroFile(massimo);
}

// Three outcomes: true when everything was read; false with interrotta false when the file could
// not be opened and the archive is empty; false with interrotta true when reading stopped part
// way. In the last case the archive is not cleared, and what LeggiAlbero kept stays in it.
bool LeggiArchivioZurivov(const std::string& nome, ArchivioZurivov& archivio, bool* interrotta) {
    bool& esito = suite::Condivisi().EsitoOK;
    esito = false;
    if (interrotta) *interrotta = false;
    archivio.Svuota();
    suite::FileTesto file(platform::RisolviFile(nome));
    try {
        file.ApriTesto();
    } catch (const suite::ErroreIO&) {
        suite::Bip();
        suite::MostraErrore(TestoNumerato("0135Archivio sezioni in acciaio non disponibile"));
        return false;
    }
    std::string testo = TestoNumerato("0122Errore di formato nel file") + " " + nome;
    try {
        Lettore in(file);
        const std::string intestazione = in.Riga();
        // Only the start of the line is compared, so the "*" the writer adds behind the header
        // does not matter. A line shorter than the header compares unequal and is rejected too.
        if (intestazione.compare(0, IntestazioneArchivio.size(), IntestazioneArchivio) != 0)
            throw suite::ErroreIO(106);
        LeggiAlbero(in, file, archivio);
        esito = true;
    } catch (const LimiteSuperato& e) {
        // Only an exceeded limit brings its own text; the other two errors caught here keep the
        // format message prepared above.
        testo = e.what();
    } catch (const suite::ErroreIO&) {
    } catch (const std::bad_alloc&) {
    }
    if (!esito) {
        if (interrotta) *interrotta = true;
        Errore(nome, testo);
    }
    return esito;
}

bool ScriviArchivioZurivov(const std::string& nome, const ArchivioZurivov& archivio) {
    bool& esito = suite::Condivisi().EsitoOK;
    esito = false;
    // Held by pointer so that opening can fail in a try of its own, with its own message, while
    // the object lives on into the writing below.
    std::unique_ptr<suite::ScritturaTesto> file;
    try {
        file = std::make_unique<suite::ScritturaTesto>(nome);
    } catch (const suite::ErroreIO&) {
        suite::Bip();
        suite::MostraErrore(TestoNumerato("0137Impossibile aprire il file") + " " + nome);
        return false;
    }
    try {
        suite::ScritturaTesto& f = *file;
        // Writes one line per call, with single spaces between the values. LeggiSezione steps on
        // line by line, so values may not be moved from one call to another without changing the
        // reader.
        auto reali = [&f](std::initializer_list<double> valori) {
            bool primo = true;
            for (double v : valori) {
                if (!primo) f.Scrivi(" ");
                f.ScriviReale(v);
                primo = false;
            }
            f.ScriviRiga();
        };
        f.ScriviRiga(std::string(IntestazioneArchivio) + "*");
        f.ScriviIntero(archivio.NGruppi()).ScriviRiga();
        for (int g = 1; g <= archivio.NGruppi(); ++g) {
            const GruppoZurivov& gruppo = archivio.Gruppi[static_cast<std::size_t>(g)];
            f.ScriviRiga(gruppo.Nome);
            f.ScriviIntero(gruppo.NTipi()).ScriviRiga();
            for (int t = 1; t <= gruppo.NTipi(); ++t) {
                const TipoZurivov& tipo = gruppo.Tipi[static_cast<std::size_t>(t)];
                f.ScriviRiga(tipo.Nome);
                f.ScriviIntero(tipo.NZurivov()).ScriviRiga();
                for (int k = 1; k <= tipo.NZurivov(); ++k) {
                    const SezioneZurivov& s = tipo.Sezioni[static_cast<std::size_t>(k)];
                    f.ScriviRiga(s.Nome);
                    f.ScriviRiga();
                    f.ScriviIntero(s.NVertici()).ScriviRiga();
                    for (std::size_t i = 1; i <= static_cast<std::size_t>(s.NVertici()); ++i)
                        reali({s.XVertici[i], s.YVertici[i]});
                    reali({s.Xg, s.Yg});
                    reali({s.A, s.Jx, s.Jy, s.Jt});
                    // Sections are written in the current layout even if they were read in the
                    // older one. Those got Accostamento 0.1 on reading, so unless it was changed
                    // since, the next read finds 0.1 here and takes the current branch.
                    reali({s.Accostamento, s.Delta, s.Sigma});
                    reali({s.AParete, s.JParete, s.YParete});
                    reali({s.Passo});
                    f.ScriviIntero(s.ClasseOmega).Scrivi(" ").ScriviReale(s.CoeffPlastico).Scrivi(" ");
                    f.ScriviReale(s.RapportoAeff).Scrivi(" ").ScriviIntero(s.Torsione).Scrivi(" ");
                    f.ScriviReale(s.Jmin).Scrivi(" ").ScriviIntero(s.NPuntiVerifica).ScriviRiga();
                    for (std::size_t i = 1; i <= static_cast<std::size_t>(s.NPuntiVerifica); ++i) {
                        f.ScriviReale(s.QuotaPunto[i]).Scrivi(" ");
                        f.ScriviReale(s.CoeffPunto[i]).Scrivi(" ");
                    }
                    f.ScriviRiga();
                    f.ScriviRiga();
                    f.ScriviIntero(s.NQuotature).ScriviRiga();
                    for (std::size_t i = 1; i <= static_cast<std::size_t>(s.NQuotature); ++i) {
                        const sections::DimensionLine& q = s.Quotature[i];
                        f.ScriviIntero(q.I).Scrivi(" ").ScriviIntero(q.J).Scrivi(" ").ScriviIntero(q.Tipo);
                        f.Scrivi(" ").ScriviReale(q.Scostamento).ScriviRiga();
                    }
                }
            }
        }
        f.Conferma();
        // Set only after Conferma has returned, so an error raised there still counts as a failed
        // write.
        esito = true;
    } catch (const suite::ErroreIO&) {
        suite::Bip();
        suite::MostraErrore(TestoNumerato("0136Errore durante la scrittura del file") + " " + nome);
    }
    return esito;
}

}  // namespace zurivov
