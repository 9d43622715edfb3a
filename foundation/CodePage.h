// Conversion between the Windows code pages of the suite's files and UTF-8,
// the encoding used everywhere inside the programs.
#pragma once

#include <string>
#include <string_view>

namespace suite {

enum class CodePage {
    Windows1252,  ///< Western European: every file of the suite, English tables
    Windows1250,  ///< Central European: the Serbian translation tables
    Utf8,         ///< no conversion: files of the platform's own (the installer's record)
};

/// Bytes of the code page to UTF-8. The few undefined bytes map to the C1
/// control of the same value, as Windows does, so every byte survives a round trip.
std::string DaCodePage(std::string_view byte, CodePage codifica);
/// UTF-8 to bytes of the code page. Characters the page lacks become '?';
/// malformed UTF-8 bytes are taken as Windows-1252 bytes.
std::string ACodePage(std::string_view utf8, CodePage codifica);

/// Appends the UTF-8 bytes of `u`, a character of the Basic Multilingual Plane.
void AggiungiUtf8(std::string& out, char32_t u);

/// The code page of a language's translation table ("SRB" -> 1250, others 1252).
CodePage CodePageLingua(std::string_view codiceLingua);

}  // namespace suite
