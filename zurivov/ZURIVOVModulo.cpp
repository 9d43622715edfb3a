/*
 * Writes an outline as the request file of the section-check program and reads that program's
 * answer back into a section. Both directions refresh the unit factors first; lengths are divided
 * by the length factor on writing and multiplied by it on reading, so the files hold base units.
 * The files are plain lines in a fixed order, so each count must agree with the lines after it.
 * Any exception on either side ends in a beep, a message and false, and an answer reaches the
 * caller's section only after the whole read has succeeded.
 */
#include "zurivov/ZURIVOVModulo.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "foundation/Unita.h"
#include "platform/Cartelle.h"

namespace zurivov {
namespace {

// The lines of the check file that the editor has no data for, as the check
// program's format lays them out after the dimension lines.
constexpr const char* RigheFisse[] = {
    "0  0",          "0  0  0  0", "0  0  0  0",       "0  0  0  0", "0  0  0  0", "0  0  0  0  0  0",
    "0  0  0  0  0  0", "0",       "0  0",             "0  0  0  0", "0  0",       "0",
    "0  0  0  0  0  0", "0  0  0", "0  0",             "0  0",       "0  0",       "0",
    "0",             "0"};

}  // namespace

bool ScriviModuloSezione(const std::string& nome, int n, const std::vector<double>& X, const std::vector<double>& Y,
                         int nQuote, const std::array<sections::DimensionLine, MaxQuotature + 1>& quote, bool A,
                         bool B) {
    // Must come before L is read, or the lengths would be divided by an outdated factor.
    suite::ImpostaUnitaCorrenti();
    const suite::ImpostazioniSuite& imp = suite::Impostazioni();
    const double L = imp.FattoriUnita[suite::Lunghezza];
    // Entry 0 is no vertex, so a list of 5 entries allows 4. The shorter list decides, and both
    // must hold at least entry 0 for the upper bound not to fall below 0.
    n = std::clamp(n, 0, static_cast<int>(std::min(X.size(), Y.size())) - 1);
    nQuote = std::clamp(nQuote, 0, MaxQuotature);
    try {
        suite::ScritturaTesto f(nome);
        f.ScriviRiga("vuxdqy0100");
        f.ScriviIntero(n).ScriviRiga();
        // With L = 10, an abscissa of 250 is written as 25.
        for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i)
            f.ScriviReale(X[i] / L).Scrivi(" ").ScriviReale(Y[i] / L).ScriviRiga();
        f.ScriviRiga("0");
        f.ScriviRiga("15  3500  1100  26000");
        f.ScriviRiga("True");
        // B goes out before A, the reverse of the parameter order.
        f.ScriviRiga(B ? "TRUE" : "FALSE");
        f.ScriviRiga(A ? "TRUE" : "FALSE");
        f.ScriviRiga("True");
        f.ScriviRiga("True");
        f.ScriviRiga();
        f.ScriviRiga();
        f.ScriviRiga("0");
        f.ScriviRiga("0");
        // The clamped count is written, so it matches the number of lines that follow.
        f.ScriviIntero(nQuote).ScriviRiga();
        for (std::size_t i = 1; i <= static_cast<std::size_t>(nQuote); ++i) {
            const sections::DimensionLine& q = quote[i];
            f.ScriviIntero(q.I).Scrivi(" ").ScriviIntero(q.J).Scrivi(" ").ScriviIntero(q.Tipo).Scrivi(" ");
            f.ScriviReale(q.Scostamento / L).ScriviRiga();
        }
        for (const char* riga : RigheFisse) f.ScriviRiga(riga);
        for (const std::string& unita : imp.NomiUnita) f.ScriviRiga(unita);
        for (int i = 0; i < 5; ++i) f.ScriviRiga("True");
        f.ScriviRiga("1");
        // Reached only when every line was written; an exception earlier skips it.
        f.Conferma();
        return true;
    } catch (const std::exception&) {
        suite::Bip();
        // The message shows the fixed file name, whatever path `nome` holds.
        suite::MostraErrore(suite::TestoNumerato("0123Impossibile scrivere il file") + " " + std::string(FileModulo));
        return false;
    }
}

bool LeggiRispostaModulo(const std::string& nome, SezioneZurivov& s) {
    suite::ImpostaUnitaCorrenti();
    const double L = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    // Starting from a copy keeps what the answer does not carry, such as the name, area and
    // centroid, and lets a failure part way leave `s` alone.
    SezioneZurivov risposta = s;
    try {
        // The answer is taken only from the running user (another user's file
        // in a shared folder is no answer of the checker this editor started).
        suite::RifiutaFileEstraneo(platform::RisolviFile(nome));
        // A named object, so it lives until the end of the try block and covers the whole read.
        const suite::SoloFileDellUtente soloNostro(nome);
        suite::FileTesto f(platform::RisolviFile(nome));
        f.ApriTesto();
        if (f.LeggiRiga() != "vuxdqy9901") throw suite::ErroreIO(106);
        const std::int64_t n = f.LeggiIntero();
        // The second number of the line is read and dropped.
        f.LeggiIntero();
        f.ProssimaRiga();
        if (n < 0) throw suite::ErroreIO(106);
        // Tested before the outline is resized. With 171 vertices the user sees two messages: this
        // one, then the format error from the catch block.
        if (n > MaxVertici) {
            suite::Bip();
            suite::MostraErrore(suite::TestoNumerato("0121Numero di vertici eccessivo"));
            throw suite::ErroreIO(106);
        }
        risposta.DimensionaVertici(static_cast<std::int32_t>(n));
        for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
            f.RichiediDati();  // past a Ctrl-Z reads give 0 without failing
            risposta.XVertici[i] = f.LeggiReale() * L;
            risposta.YVertici[i] = f.LeggiReale() * L;
            f.ProssimaRiga();
        }
        const std::int64_t m = f.LeggiIntero();
        f.ProssimaRiga();
        if (m < 0) throw suite::ErroreIO(106);
        // With m = 6 only the first four lines are taken. Entries above the count keep the values
        // they had in `s`.
        risposta.NQuotature = static_cast<std::int32_t>(std::min<std::int64_t>(m, MaxQuotature));
        for (std::size_t i = 1; i <= static_cast<std::size_t>(risposta.NQuotature); ++i) {
            f.RichiediDati();
            sections::DimensionLine& q = risposta.Quotature[i];
            const std::int64_t a = f.LeggiIntero(), b = f.LeggiIntero(), k = f.LeggiIntero();
            // Checked before narrowing: 2147483648 would not fit an int32. The vertex numbers are
            // not compared with n here; the drawing skips a line whose vertices do not exist.
            if (std::max({std::abs(a), std::abs(b), std::abs(k)}) > INT32_MAX) throw suite::ErroreIO(106);
            q.I = static_cast<std::int32_t>(a);
            q.J = static_cast<std::int32_t>(b);
            q.Tipo = static_cast<std::int32_t>(k);
            q.Scostamento = f.LeggiReale() * L;
            f.ProssimaRiga();
        }
        // One more line is read and discarded; an exception here still refuses the whole answer.
        f.LeggiRiga();
    } catch (const std::exception&) {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0122Errore di formato nel file") + " " +
                            std::string(FileRispostaModulo));
        return false;
    }
    // Only the outline and dimension lines differ from before, so the stored properties are still
    // those of the former outline.
    s = std::move(risposta);
    return true;
}

}  // namespace zurivov
