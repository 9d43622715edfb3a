// The fixed-pitch cell helpers and the escaping on any text. A cell built from
// text whose braces balance keeps them balanced (a cut never leaves a group
// open), and escaped text is ASCII that shows as many characters as it had.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/GeneralProcRTF.h"

namespace {

int Bilancio(std::string_view s) {
    int livello = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\') { ++i; continue; }
        if (s[i] == '{') ++livello;
        if (s[i] == '}' && --livello < 0) return -1;
    }
    return livello;
}

int CaratteriUtf8(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

bool Utf8Valido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c < 0xF5 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        unsigned char d = n > 1 ? static_cast<unsigned char>(s[i + 1]) : 0;
        // No overlong forms, no surrogates, nothing above U+10FFFF.
        if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0) || (c == 0xF0 && d < 0x90) ||
            (c == 0xF4 && d >= 0x90))
            return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    if (n < 2) return 0;
    const int w = static_cast<std::int8_t>(dati[0]);
    const char* allineamenti[] = {"ql", "qc", "qr"};
    std::string_view testo(reinterpret_cast<const char*>(dati + 2), n - 2);

    std::string escape = suite::EscapeRtf(testo);
    for (char c : escape)
        if (static_cast<unsigned char>(c) >= 128) std::abort();
    if (Bilancio(escape) != 0) std::abort();
    if (Utf8Valido(testo) && suite::VisibleLength(escape) != CaratteriUtf8(testo)) std::abort();

    std::string cella = suite::AllineaTestoFisso(testo, w);
    std::string formato = suite::FormatoCellaRTF(testo, allineamenti[dati[1] % 3], w);
    if (Bilancio(testo) == 0) {
        if (Bilancio(cella) != 0) std::abort();
        if (Bilancio(formato) != 0) std::abort();
    }
    // A cell is as wide as its column, or wider when it holds a number that
    // no shorter form reads (a number is never cut).
    if (w >= 3 && Utf8Valido(testo)) {
        const int v = suite::VisibleLength(cella);
        if (v < w) std::abort();
        if (v > w && testo.find_first_of("0123456789") == std::string_view::npos) std::abort();
    }
    return 0;
}
