// The program's settings file "ZURIVOV.INI".
#include <cstdint>
#include <exception>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/TxtFls.h"
#include "platform/Cartelle.h"
#include "zurivov/ZURIVOVProc.h"

namespace zurivov {
namespace {

std::string Percorso(const std::string& cartella) {
    return cartella.empty() ? std::string(NomeIni) : cartella + "/" + std::string(NomeIni);
}

// The exception comes before the caller's assignment, so in LeggiZurivovIni the field keeps its
// old value and the read ends there.
int Intero32(std::int64_t n) {
    if (n < INT32_MIN || n > INT32_MAX) throw suite::ErroreIO(106);
    return static_cast<int>(n);
}

}  // namespace

// Expects k to hold the defaults already, since a missing file or a foreign first line changes
// nothing and raises nothing. The unit names do not go into k but into the shared settings.
void LeggiZurivovIni(ImpostazioniZurivov& k, const std::string& cartella) {
    try {
        suite::FileTesto f(platform::RisolviFile(Percorso(cartella)));
        f.ApriTesto();
        if (f.LeggiRiga() != IntestazioneIni) return;
        k.StatoFinestra = suite::LeggiStatoFinestra(f.LeggiRiga());
        k.Left = Intero32(f.LeggiIntero());
        k.Top = Intero32(f.LeggiIntero());
        f.ProssimaRiga();
        k.UltimoFileDXF = f.LeggiRiga();
        // The counter alone is forgiven: a damaged one restarts the count.
        if (const auto n = suite::ConvertiIntero(f.LeggiRiga()); n && *n >= INT32_MIN && *n <= INT32_MAX)
            k.ContatoreEsecuzioni = static_cast<int>(*n);
        k.NodoSelezionato = Intero32(f.LeggiIntero());
        f.ProssimaRiga();
        // The number of lines is the size of NomiUnita, here and in the writer. Changing that size
        // shifts the lines behind it in files already saved.
        for (std::string& nome : suite::Impostazioni().NomiUnita) nome = f.LeggiRiga();
        k.ControlloAggiornamenti = Intero32(f.LeggiIntero());
        f.ProssimaRiga();
        k.TestoAggiornamenti1 = f.LeggiRiga();
        k.TestoAggiornamenti2 = f.LeggiRiga();
    } catch (const std::exception&) {
        // Whatever was read stays; the rest keeps its defaults.
    }
}

// Failures are swallowed, so the caller cannot tell whether the settings were saved.
void ScriviZurivovIni(const ImpostazioniZurivov& k, const std::string& cartella) {
    try {
        suite::ScritturaTesto f(Percorso(cartella));
        f.ScriviRiga(IntestazioneIni);
        f.ScriviRiga(suite::TestoStatoFinestra(k.StatoFinestra));
        f.ScriviIntero(k.Left).Scrivi(" ").ScriviIntero(k.Top).ScriviRiga();
        f.ScriviRiga(k.UltimoFileDXF);
        // Each save writes the count raised by one, 41 becoming 42, while k keeps its own value.
        // Widening first avoids overflow at INT32_MAX; the 2147483648 then written is out of range
        // for the reader, which keeps its default.
        f.ScriviIntero(static_cast<std::int64_t>(k.ContatoreEsecuzioni) + 1).ScriviRiga();
        f.ScriviIntero(k.NodoSelezionato).ScriviRiga();
        for (const std::string& nome : suite::Impostazioni().NomiUnita) f.ScriviRiga(nome);
        f.ScriviIntero(k.ControlloAggiornamenti).ScriviRiga();
        f.ScriviRiga(k.TestoAggiornamenti1);
        f.ScriviRiga(k.TestoAggiornamenti2);
        f.Conferma();
    } catch (const std::exception&) {
    }
}

}  // namespace zurivov
