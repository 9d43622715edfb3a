// Any "vux.ini" read, written, read again and written again: the two written
// files are identical, so a launcher that closes repeatedly never drifts the
// settings (reals keep the 15 digits of the first write).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"
#include "vux/core/Configurazione.h"

namespace {

std::string Leggi(const char* nome) {
    std::ifstream f(nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace suite;
    fuzz::ScriviFile("vux.ini", dati, n);
    ConfigurazioneDefault();
    LeggiConfigurazione({}, true);
    if (vux::ScriviConfigurazione("") != 0) std::abort();
    const std::string prima = Leggi("vux.ini");
    ConfigurazioneDefault();
    if (LeggiConfigurazione({}, true) > 0xFFFF) std::abort();
    if (vux::ScriviConfigurazione("") != 0) std::abort();
    if (Leggi("vux.ini") != prima) std::abort();
    return 0;
}
