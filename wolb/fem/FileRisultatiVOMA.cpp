#include "wolb/fem/FileRisultatiVOMA.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#include "foundation/Testi.h"

namespace wolb {

void AggiungiDoppio(std::string& byte, double x) {
    const auto u = std::bit_cast<std::uint64_t>(x);
    for (int k = 0; k < 8; ++k) byte += static_cast<char>((u >> (8 * k)) & 0xFF);
}

bool ScriviFileDoppi(const std::string& nomeCompleto, const std::vector<double>& valori,
                     std::string& errore) {
    std::string byte;
    byte.reserve(valori.size() * 8);
    for (double x : valori) AggiungiDoppio(byte, x);
    std::FILE* f = std::fopen(nomeCompleto.c_str(), "wb");
    if (!f) {
        errore = suite::TestoNumerato("0000Impossibile aprire il file") + " " + nomeCompleto;
        return false;
    }
    const bool scritto = std::fwrite(byte.data(), 1, byte.size(), f) == byte.size();
    if (std::fclose(f) != 0 || !scritto) {
        std::remove(nomeCompleto.c_str());
        errore = suite::TestoNumerato("0000Impossibile scrivere il file") + " " + nomeCompleto;
        return false;
    }
    return true;
}

}  // namespace wolb
