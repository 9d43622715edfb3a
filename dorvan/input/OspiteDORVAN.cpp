/*
 * Carries the dialogue with a host program: takes its command file, puts the data in the check,
 * and answers with a second file and a paint message. ElaboraFileOspite drives the two readers and
 * then deletes the command; they report through ComandoOspite, EsitoOK and MessaggioCalcolo.
 * Answers pass through InviaRispostaOspite, which stores its own outcome in the same
 * ComandoOspite, so a command code must be used before an answer is sent. A paint the host did not
 * take leaves its handle in PitturaInAttesa until RipetiPitturaOspite gets it through.
 */
#include "dorvan/input/OspiteDORVAN.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/LetturaDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"

namespace dorvan {
namespace {

// The position of a word is its command code: "d" is 0, "s" is 2, "wsn" is 9. The code below
// compares with 0 and 2, so new words belong at the end.
constexpr std::array<std::string_view, 10> ComandiOspite{"d", "c", "s", "m", "n", "f", "sg", "wsi", "wsa", "wsn"};

std::string ErroreFormatoFile(const std::string& nome) {
    return suite::TestoNumerato("0035Errore di formato nel file") + " " + nome;
}

// Combinations of one list: the count raises the check's, entries 1..count replaced.
template <class Tab>
void LeggiCombinazioniOspite(LettoreDORVAN& in, Tab& t, int& conteggio, int massimo, bool conTaglio) {
    // Example: with 5 combinations in the check and 3 in the file, entries 1 to 3 are replaced, 4
    // and 5 stay and the count remains 5; with 7 in the file it becomes 7.
    const int n = in.Conteggio(massimo);
    for (int i = 1; i <= n; ++i) {
        Combinazione& c = t[i];
        c.Nome = in.Riga();
        c.N = in.Reale();
        c.X = in.Reale();
        c.Y = in.Reale();
        c.Mx = in.Reale();
        c.My = in.Reale();
        // Lists read without shear leave the Vy already in the entry untouched.
        if (conTaglio) c.Vy = in.Reale();
        in.FineRiga();
        // Raised row by row, so when a later row throws, the count takes in only rows that were
        // read whole.
        conteggio = std::max(conteggio, i);
    }
}

void LeggiVertici(LettoreDORVAN& in, int& n, std::array<double, MaxVertici + 1>& x,
                  std::array<double, MaxVertici + 1>& y) {
    const int p = in.Conteggio(MaxVertici);
    for (int i = 1; i <= p; ++i) {
        x[static_cast<std::size_t>(i)] = in.Reale();
        y[static_cast<std::size_t>(i)] = in.Reale();
        in.FineRiga();
    }
    // Set after the last row: a throw on the way leaves the old count in place.
    n = p;
}

}  // namespace

void LeggiComandoOspite(ProgrammaDORVAN& programma, const std::string& nome) {
    StatoDORVAN& s = programma.stato;
    suite::StatoCondiviso& c = suite::Condivisi();
    // Stays -1 on any early exit, because the code is stored only as the last step of a successful
    // read.
    s.ComandoOspite = -1;
    const suite::SoloFileDellUtente soloNostro(nome);
    suite::FileTesto f(nome);
    try {
        f.ApriTesto();
    } catch (const suite::ErroreIO&) {
        c.MessaggioCalcolo = suite::TestoNumerato("0437Impossibile aprire il file") + " " + nome;
        return;
    }
    try {
        if (f.LeggiRiga() != IntestazioneOspite) throw ErroreFormato{};
        const std::string parola = f.LeggiRiga();
        int codice = -1;
        for (std::size_t k = 0; k < ComandiOspite.size(); ++k)
            if (parola == ComandiOspite[k]) codice = static_cast<int>(k);
        if (codice < 0) throw ErroreFormato{};
        // The name has a line of its own only for "s"; for "d" the third line is left to
        // LeggiDatiOspite, which keeps it without extension.
        if (codice == 2) c.NomeFileProgetto = f.LeggiRiga() + ".DQY";
        s.ComandoOspite = codice;
    } catch (...) {
        c.MessaggioCalcolo = ErroreFormatoFile(nome);
    }
}

bool LeggiDatiOspite(ProgrammaDORVAN& programma, const std::string& nome, int modo) {
    suite::StatoCondiviso& c = suite::Condivisi();
    c.EsitoOK = false;
    const suite::SoloFileDellUtente soloNostro(nome);
    suite::FileTesto f(nome);
    try {
        f.ApriTesto();
    } catch (const suite::ErroreIO&) {
        c.MessaggioCalcolo = suite::TestoNumerato("0437Impossibile aprire il file") + " " + nome;
        return false;
    }
    try {
        LettoreDORVAN in(f);
        // The two reads run left to right, so the header line is consumed before the command word.
        if (in.Riga() != IntestazioneOspite || in.Riga() != "d") throw ErroreFormato{};
        // Kept without ".DQY": AvvioOspite builds the names of the check and its backup from it
        // and adds the extension itself at the end.
        c.NomeFileProgetto = in.Riga();
        if (modo == 2) {
            DatiVerifica& v = programma.verifica;
            v.TitoloVerifica = in.Riga();
            v.DescrizioneVerifica = in.Riga();
            v.ParametriGenerali.CodiceNorma = in.Intero();
            in.FineRiga();
            LeggiVertici(in, v.NVerticiSez1, v.XVerticiSez1, v.YVerticiSez1);
            LeggiVertici(in, v.NVerticiSez2, v.XVerticiSez2, v.YVerticiSez2);
            // The order of the lists is the order in the file; only the last one, the ultimate
            // combinations, has a shear column.
            LeggiCombinazioniOspite(in, v.CombRare, v.NCombRare, MaxCombSLE, false);
            LeggiCombinazioniOspite(in, v.CombFrequenti, v.NCombFrequenti, MaxCombSLE, false);
            LeggiCombinazioniOspite(in, v.CombQuasiPerm, v.NCombQuasiPerm, MaxCombSLE, false);
            LeggiCombinazioniOspite(in, v.CombSLU, v.NCombSLU, MaxCombSLU, true);
        }
        // Reached only when nothing threw; the false set at the start is what a failed read
        // returns.
        c.EsitoOK = true;
    } catch (...) {
        c.MessaggioCalcolo = ErroreFormatoFile(nome);
    }
    return c.EsitoOK;
}

void ElaboraFileOspite(ProgrammaDORVAN& programma, const std::string& nome) {
    LeggiComandoOspite(programma, nome);
    // The data are read only for code 0 ("d"); if they fail, the code falls back to -1 so callers
    // see one failure value, with the text in MessaggioCalcolo.
    if (programma.stato.ComandoOspite == 0 && !LeggiDatiOspite(programma, nome, 2)) programma.stato.ComandoOspite = -1;
    // Both readers have closed the file by now. Removing it keeps ComandoOspiteInAttesa from
    // finding the same command again.
    std::remove(nome.c_str());
}

bool ComandoOspiteInAttesa(const std::string& nome) {
    std::error_code ec;
    // With the error code, a failed existence test gives false instead of throwing; the ownership
    // test runs only when something is there.
    return std::filesystem::exists(nome, ec) && !suite::RifiutaFileEstraneo(nome);
}

// Works in place on the whole lists up to their counts, so a second call on the same data would
// scale them twice.
void ScalaDatiOspite(DatiVerifica& v) {
    const auto& k = suite::Impostazioni().FattoriUnita;
    const double l = k[suite::Lunghezza], f = k[suite::Forza];
    for (int i = 1; i <= std::min(v.NVerticiSez1, MaxVertici); ++i) {
        v.XVerticiSez1[static_cast<std::size_t>(i)] *= l;
        v.YVerticiSez1[static_cast<std::size_t>(i)] *= l;
    }
    for (int i = 1; i <= std::min(v.NVerticiSez2, MaxVertici); ++i) {
        v.XVerticiSez2[static_cast<std::size_t>(i)] *= l;
        v.YVerticiSez2[static_cast<std::size_t>(i)] *= l;
    }
    auto scala = [l, f](auto& t, int n) {
        t.Modifica(1, n, [l, f](Combinazione& c) {
            c.N *= f;
            c.X *= l;
            c.Y *= l;
            // Moments take both factors: with f = 0.5 and l = 100, an Mx of 4 becomes 200, while
            // an N of 4 becomes 2.
            c.Mx *= f * l;
            c.My *= f * l;
            c.Vy *= f;
        });
    };
    scala(v.CombRare, v.NCombRare);
    scala(v.CombFrequenti, v.NCombFrequenti);
    scala(v.CombQuasiPerm, v.NCombQuasiPerm);
    scala(v.CombSLU, v.NCombSLU);
}

int InviaRispostaOspite(ProgrammaDORVAN& programma, const AmbienteOspite& a, const std::string& stato) {
    StatoDORVAN& s = programma.stato;
    const long long host = s.HandleChiamante;
    // With no host window nothing is written at all.
    if (!a.FinestraEsiste || !a.FinestraEsiste(host)) return s.ComandoOspite = 1;
    const std::string nome = s.BaseFileOspite + ".SU_";
    // The file is written before the paint is sent, so that the host finds the answer when it is
    // told of it.
    if (!ScriviFileRisposta(nome, IntestazioneOspite, stato)) {
        s.ComandoOspite = 2;
    } else if (!a.InviaPittura) {
        s.ComandoOspite = 1;
    } else if (s.PitturaInAttesa == host || a.InviaPittura(host)) {
        // A paint already waiting for the host brings this answer too.
        s.ComandoOspite = 0;
    } else if (a.FinestraEsiste(host)) {
        // A host that takes no messages now (busy, or stopped) is still there:
        // its paint waits, as a posted message waits in a busy window's queue,
        // and the host checks send it again until it is taken.
        s.PitturaInAttesa = host;
        // Counts as delivered, and the file must stay on disk for the host to read when the paint
        // arrives.
        s.ComandoOspite = 0;
    } else {
        s.ComandoOspite = 1;
    }
    // Also clears what a failed write may have left behind.
    if (s.ComandoOspite != 0) std::remove(nome.c_str());
    return s.ComandoOspite;
}

void RipetiPitturaOspite(ProgrammaDORVAN& programma, const AmbienteOspite& a) {
    StatoDORVAN& s = programma.stato;
    if (s.PitturaInAttesa == 0) return;
    const auto invia = a.RipetiPittura ? a.RipetiPittura : a.InviaPittura;
    // The handle is cleared only when the paint is taken; otherwise it stays for the next attempt.
    if (invia && invia(s.PitturaInAttesa)) s.PitturaInAttesa = 0;
}

bool PitturaOspiteDaConsegnare(const ProgrammaDORVAN& programma, const AmbienteOspite& a) {
    const long long host = programma.stato.PitturaInAttesa;
    return host != 0 && a.FinestraEsiste && a.FinestraEsiste(host);
}

namespace {

void ErroreOspite(const std::string& testo) {
    suite::Bip();
    suite::MostraErrore(suite::Impostazioni().TitoloApplicazione + " - " + testo);
}

// Tested without opening the file: an open would wait for ever on a FIFO.
bool Esiste(const std::string& nome) {
    std::error_code ec;
    return std::filesystem::is_regular_file(nome, ec);
}

}  // namespace

bool AvvioOspite(ProgrammaDORVAN& programma, const AmbienteOspite& a) {
    StatoDORVAN& s = programma.stato;
    suite::StatoCondiviso& c = suite::Condivisi();
    const std::string comando = s.BaseFileOspite + ".GU_";
    // This first pass takes only the check name, because the check files must be loaded before the
    // host's data are laid over them; the file is still there for the full read below.
    if (LeggiDatiOspite(programma, comando, 1)) {
        // A backup left by an unsaved run is read after the check.
        const std::string base = c.NomeFileProgetto;
        if (Esiste(base + ".DQY")) LeggiFileVerifica(programma.verifica, base + ".DQY");
        // Read second, so the backup's contents are loaded over those of the saved check.
        if (Esiste(base + ".DQYbkp")) LeggiFileVerifica(programma.verifica, base + ".DQYbkp");
    }
    ElaboraFileOspite(programma, comando);
    c.NomeFileProgetto += ".DQY";
    // At the start only "d" (code 0) will do; any other command, or a failed read, ends the
    // program.
    if (s.ComandoOspite != 0) {
        InviaRispostaOspite(programma, a, "*");
        ErroreOspite(suite::TestoNumerato("0233Errore di trasferimento dati") + ":\n" + c.MessaggioCalcolo);
        return false;
    }
    InviaRispostaOspite(programma, a, std::to_string(a.HandleFinestra));
    // From here ComandoOspite is the outcome of the answer, no longer the command. With the host
    // gone there is nobody to inform, so the start ends without a message.
    if (s.ComandoOspite == 1) return false;
    if (s.ComandoOspite == 2) {
        InviaRispostaOspite(programma, a, "*");
        ErroreOspite(suite::TestoNumerato("0234Errore di comunicazione"));
        return false;
    }
    return true;
}

void SegnalaModificaOspite(ProgrammaDORVAN& programma, const AmbienteOspite& a) {
    // Outside host mode the test stops at ModoOspite and no answer is sent.
    if (programma.stato.ModoOspite && InviaRispostaOspite(programma, a, "+") == 1) {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0086Errore interno") + " 003");
    }
    suite::Condivisi().DatiSalvati = false;
}

void ChiusuraOspite(ProgrammaDORVAN& programma, const AmbienteOspite& a) {
    const suite::StatoCondiviso& c = suite::Condivisi();
    // The length test keeps size() - 4 from wrapping below zero. "prova.DQY" has 9 characters, so
    // 5 are kept and the backup is "prova.DQYbkp", the name AvvioOspite looks for.
    if (!c.DatiSalvati && !programma.stato.ChiusuraDaOspite && c.NomeFileProgetto.size() >= 4)
        ScriviFileVerifica(programma.verifica, c.NomeFileProgetto.substr(0, c.NomeFileProgetto.size() - 4) + ".DQYbkp");
    InviaRispostaOspite(programma, a, "*");
}

}  // namespace dorvan
