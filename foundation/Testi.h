// Numbered texts: every visible text is written as a 4-digit id followed by the
// Italian text ("0169Trave"); TestoNumerato turns it into the text to show.
#pragma once

#include <string>
#include <string_view>

namespace suite {

/// The text to show for a numbered literal: the Italian text, the translation,
/// ">literal<" for an id the table lacks, or the quoted id form in text-id mode.
std::string TestoNumerato(std::string_view letterale);
/// The same lookup without the text-id display mode (the launcher's texts).
std::string TestoNumeratoBreve(std::string_view letterale);

}  // namespace suite
