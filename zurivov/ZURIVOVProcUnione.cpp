// Merge of an update archive into the archive in memory.
#include <cmath>
#include <exception>
#include <new>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"
#include "platform/Cartelle.h"
#include "zurivov/ZURIVOVProc.h"

namespace zurivov {
namespace {

// Returns 0 for not found, which is free for that use because entries start at 1. Names must match
// exactly, and of equal names the first one wins.
template <class Lista>
int CercaNome(const Lista& lista, const std::string& nome) {
    for (std::size_t i = 1; i < lista.size(); ++i)
        if (lista[i].Nome == nome) return static_cast<int>(i);
    return 0;
}

std::int64_t ConteggioRiga(suite::FileTesto& f) {
    const std::int64_t n = f.LeggiIntero();
    f.ProssimaRiga();
    if (n < 0) throw suite::ErroreIO(106);
    return n;
}

}  // namespace

// The tolerance is relative to b, so swapping the arguments can change the result near the limit.
// For b = 100 and eps = 1e-6 a difference up to 0.0001 passes; for b = 0 only an a of exactly 0
// does.
bool UgualeRelativo(double a, double b, double eps) { return std::fabs(a - b) <= std::fabs(b) * eps; }

// Decides whether the merge already has a section. The dimension lines are not compared, so two
// sections that differ only in those count as equal.
bool SezioniUguali(const SezioneZurivov& a, const SezioneZurivov& b) {
    if (a.Nome != b.Nome || a.NVertici() != b.NVertici()) return false;
    auto u = [](double x, double y, double eps) { return UgualeRelativo(x, y, eps); };
    if (!(u(a.Xg, b.Xg, 1e-6) && u(a.Yg, b.Yg, 1e-6) && u(a.Delta, b.Delta, 1e-6) && u(a.Sigma, b.Sigma, 1e-6) &&
          u(a.YParete, b.YParete, 1e-6) && u(a.Passo, b.Passo, 1e-6)))
        return false;
    if (!(u(a.A, b.A, 1e-7) && u(a.AParete, b.AParete, 1e-7))) return false;
    if (!(u(a.Jx, b.Jx, 1e-8) && u(a.Jy, b.Jy, 1e-8) && u(a.Jt, b.Jt, 1e-8) && u(a.JParete, b.JParete, 1e-8) &&
          u(a.Jmin, b.Jmin, 1e-8) && u(a.RapportoAeff, b.RapportoAeff, 1e-8)))
        return false;
    // Far wider than the other tolerances: 0.105 against 0.1 still counts as equal.
    if (!u(a.Accostamento, b.Accostamento, 0.1) || !u(a.CoeffPlastico, b.CoeffPlastico, 0.001)) return false;
    // The counts must agree before the loops below, which index both sections up to a's count.
    if (a.ClasseOmega != b.ClasseOmega || a.Torsione != b.Torsione || a.NPuntiVerifica != b.NPuntiVerifica)
        return false;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(a.NVertici()); ++i)
        if (!u(a.XVertici[i], b.XVertici[i], 1e-6) || !u(a.YVertici[i], b.YVertici[i], 1e-6)) return false;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(a.NPuntiVerifica); ++i)
        if (!u(a.QuotaPunto[i], b.QuotaPunto[i], 1e-6) || !u(a.CoeffPunto[i], b.CoeffPunto[i], 1e-8)) return false;
    return true;
}

// Adds to the archive what it lacks, matching groups and types by name. It returns true when the
// file was read to its end, even if full levels left sections out. After an error the entries
// merged so far stay. salvato is only ever set to false, and only when something was added.
bool UnisciArchivio(const std::string& nome, ArchivioZurivov& archivio, bool& salvato) {
    suite::ImpostaUnitaCorrenti();
    const double L = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    suite::FileTesto f(platform::RisolviFile(nome));
    try {
        f.ApriTesto();
    } catch (const suite::ErroreIO&) {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0149Archivio sezioni in acciaio non trovato"));
        return false;
    }
    std::string errore = suite::TestoNumerato("0122Errore di formato nel file") + " " + nome;
    // What full levels sent elsewhere or left out, told once at the end.
    std::vector<std::string> pieni;
    bool letto = false;
    try {
        const std::string prima = f.LeggiRiga();
        std::int64_t ng = 0;
        if (prima.size() < IntestazioneArchivio.size()) {
            // An archive without its header line starts with the group count.
            std::string t = prima;
            // A line of blanks is handled too: npos as the length erases everything, and npos + 1
            // below wraps to 0 on the empty text.
            t.erase(0, t.find_first_not_of(' '));
            t.erase(t.find_last_not_of(' ') + 1);
            const auto n = suite::ConvertiIntero(t);
            if (!n || *n < 0) throw suite::ErroreIO(106);
            ng = *n;
        } else {
            if (prima.compare(0, IntestazioneArchivio.size(), IntestazioneArchivio) != 0) throw suite::ErroreIO(106);
            ng = ConteggioRiga(f);
        }
        // Each entry of a counted list asks for data first: past a Ctrl-Z every
        // read gives empty text or 0 without failing, and a count of billions
        // would run on nothing for years and end as an empty, nameless section.
        for (std::int64_t fg = 1; fg <= ng; ++fg) {
            f.RichiediDati();
            const std::string nomeGruppo = f.LeggiRiga();
            const std::int64_t nt = ConteggioRiga(f);
            int g = CercaNome(archivio.Gruppi, nomeGruppo);
            if (!g && archivio.NGruppi() < MaxGruppi) {
                archivio.Gruppi.emplace_back().Nome = nomeGruppo;
                g = archivio.NGruppi();
                salvato = false;
            } else if (!g) {
                // With no room for a new group, its contents go into the last group instead, and
                // the message names both. Types are treated the same way below.
                g = archivio.NGruppi();
                pieni.push_back(TestoLimiteGruppi(MaxGruppi + 1) + "\r\n\"" + nomeGruppo + "\" -> \"" +
                                archivio.Gruppi[static_cast<std::size_t>(g)].Nome + "\"");
            }
            GruppoZurivov& gruppo = archivio.Gruppi[static_cast<std::size_t>(g)];
            for (std::int64_t ft = 1; ft <= nt; ++ft) {
                f.RichiediDati();
                const std::string nomeTipo = f.LeggiRiga();
                const std::int64_t ns = ConteggioRiga(f);
                int t = CercaNome(gruppo.Tipi, nomeTipo);
                if (!t && gruppo.NTipi() < MaxTipi) {
                    gruppo.Tipi.emplace_back().Nome = nomeTipo;
                    t = gruppo.NTipi();
                    salvato = false;
                } else if (!t) {
                    t = gruppo.NTipi();
                    pieni.push_back(TestoLimiteTipi(gruppo.Nome, MaxTipi + 1) + "\r\n\"" + nomeTipo + "\" -> \"" +
                                    gruppo.Tipi[static_cast<std::size_t>(t)].Nome + "\"");
                }
                TipoZurivov& tipo = gruppo.Tipi[static_cast<std::size_t>(t)];
                for (std::int64_t fs = 1; fs <= ns; ++fs) {
                    f.RichiediDati();
                    // Read even when the type is full, because the file has to move past the
                    // section to reach the next one.
                    SezioneZurivov nuova;
                    LeggiSezioneArchivio(f, nuova);
                    // Scaling comes before the comparison: with lengths in another unit, a section
                    // already present would look different and be added again.
                    ScalaSezioneZurivov(nuova, L);
                    bool presente = false;
                    // The list includes sections added earlier in this run, so repeats inside the
                    // update file are dropped as well. A section with a known name but other
                    // values is not a match and is added beside the old one.
                    for (std::size_t k = 1; k < tipo.Sezioni.size() && !presente; ++k)
                        presente = SezioniUguali(nuova, tipo.Sezioni[k]);
                    if (presente) continue;
                    if (tipo.NZurivov() < MaxZurivov) {
                        tipo.Sezioni.push_back(std::move(nuova));
                        salvato = false;
                    } else {
                        // Unlike groups and types, a section that finds no room is left out, and
                        // only its name is reported. The loop goes on, as later ones may already
                        // be present.
                        pieni.push_back(TestoLimiteSezioni(gruppo.Nome, tipo.Nome, MaxZurivov + 1) + "\r\n\"" +
                                        nuova.Nome + "\"");
                    }
                }
            }
        }
        letto = true;
    } catch (const LimiteSuperato& e) {
        errore = e.what();
    } catch (const suite::ErroreIO&) {
    } catch (const std::bad_alloc&) {
    }
    if (!letto) {
        suite::Bip();
        suite::MostraErrore("File " + nome + " :\r\n" + errore);
    }
    // Shown after a failed read as well, since entries may have been redirected before the error.
    if (!pieni.empty()) {
        std::string testo;
        for (const std::string& riga : pieni) testo += (testo.empty() ? "" : "\r\n\r\n") + riga;
        suite::Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso, testo, suite::PulsanteOK, suite::PulsanteOK);
    }
    return letto;
}

}  // namespace zurivov
