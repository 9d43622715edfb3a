// Text in capitals, as the reports write their titles.
#pragma once

#include <string>
#include <string_view>

namespace suite {

/// UTF-8 text in capitals as the Western page writes them: a-z and the
/// accented small letters of Windows-1252 become capitals, the rest is kept.
std::string MaiuscoloTesto(std::string_view utf8);

}  // namespace suite
