#include "wolb/fem/FileRisultatiVOMA.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "foundation/Testi.h"
#include "foundation/TxtFls.h"

namespace wolb {

void AggiungiDoppio(std::string& byte, double x) {
    const auto u = std::bit_cast<std::uint64_t>(x);
    for (int k = 0; k < 8; ++k) byte += static_cast<char>((u >> (8 * k)) & 0xFF);
}

bool ScriviFileDoppi(const std::string& nomeCompleto, const std::vector<double>& valori,
                     std::string& errore) {
    // Written as every other file of the suite: a temporary file beside the
    // target takes its name only when complete, so a killed run leaves the old
    // file (or none), a FIFO in its place cannot block the solver and a link
    // planted there is replaced, never written through.
    std::string byte;
    byte.reserve(valori.size() * 8);
    for (double x : valori) AggiungiDoppio(byte, x);
    std::optional<suite::ScritturaTesto> file;
    try {
        file.emplace(nomeCompleto);
    } catch (const suite::ErroreIO&) {
        errore = suite::TestoNumerato("0000Impossibile aprire il file") + " " + nomeCompleto;
        return false;
    }
    // Results are made again by the next analysis: a crash may lose them, a kill
    // never leaves them half written, and no disk sync slows the solver.
    file->SenzaSincronizzazione();
    try {
        file->ScriviByte(byte);
        file->Conferma();
    } catch (const suite::ErroreIO& e) {
        // A folder or another entry that cannot be replaced by the new file
        // could not be opened as one; anything else is a failed write.
        errore = suite::TestoNumerato(e.Codice() == 101 ? "0000Impossibile scrivere il file"
                                                         : "0000Impossibile aprire il file") +
                 " " + nomeCompleto;
        return false;
    }
    return true;
}

}  // namespace wolb
