#include "foundation/CodePage.h"
#include "foundation/Maiuscolo.h"

#include <array>
#include <cstdint>

namespace suite {
namespace {

// Code points of bytes 0x80..0xFF; 0 marks a byte the page leaves undefined.
constexpr std::array<char16_t, 128> Alto1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,
};

constexpr std::array<char16_t, 128> Alto1250 = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

const std::array<char16_t, 128>& Tabella(CodePage c) {
    return c == CodePage::Windows1250 ? Alto1250 : Alto1252;
}

char32_t PuntoCodice(unsigned char b, CodePage c) {
    if (b < 0x80) return b;
    char16_t u = Tabella(c)[b - 0x80];
    return u ? u : b;
}

bool SoloAscii(std::string_view s) {
    for (unsigned char ch : s)
        if (ch >= 0x80) return false;
    return true;
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when malformed.
std::size_t DecodificaUtf8(std::string_view s, std::size_t i, char32_t& u) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    u = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        u = (u << 6) | (b(i + k) & 0x3F);
    }
    return n;
}

}  // namespace

void AggiungiUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

std::string DaCodePage(std::string_view byte, CodePage codifica) {
    if (codifica == CodePage::Utf8 || SoloAscii(byte)) return std::string(byte);
    std::string out;
    out.reserve(byte.size() + byte.size() / 2);
    for (unsigned char b : byte) AggiungiUtf8(out, PuntoCodice(b, codifica));
    return out;
}

std::string ACodePage(std::string_view utf8, CodePage codifica) {
    if (codifica == CodePage::Utf8 || SoloAscii(utf8)) return std::string(utf8);
    const auto& tab = Tabella(codifica);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        char32_t u = 0;
        std::size_t n = DecodificaUtf8(utf8, i, u);
        if (n == 0) {  // a stray byte: keep it as it is
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        i += n;
        char byte = '?';
        if (u >= 0x80 && u <= 0xFF && tab[u - 0x80] == 0) {
            byte = static_cast<char>(u);  // undefined byte carried as its C1 control
        } else {
            for (std::size_t k = 0; k < tab.size(); ++k) {
                if (tab[k] == u) {
                    byte = static_cast<char>(0x80 + k);
                    break;
                }
            }
        }
        out += byte;
    }
    return out;
}

std::string MaiuscoloTesto(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
            ++i;
            continue;
        }
        char32_t u = 0;
        const std::size_t n = DecodificaUtf8(utf8, i, u);
        if (n == 0) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The small letters of the Western page and their capitals; ß, µ and
        // the rest of Unicode stay as they are.
        char32_t m = u;
        if (u >= 0xE0 && u <= 0xFE && u != 0xF7) m = u - 0x20;
        else if (u == 0xFF) m = 0x178;
        else if (u == 0x153) m = 0x152;
        else if (u == 0x161) m = 0x160;
        else if (u == 0x17E) m = 0x17D;
        if (m == u) out.append(utf8.substr(i, n));
        else AggiungiUtf8(out, m);
        i += n;
    }
    return out;
}

CodePage CodePageLingua(std::string_view codiceLingua) {
    return codiceLingua == "SRB" ? CodePage::Windows1250 : CodePage::Windows1252;
}

}  // namespace suite
