// Today's date and the time now as the user's regional settings write them
// (Qt's default locale: the system's unless a program chose another), for the
// reports' print date. The plain report writers take them as text.
#pragma once

#include <string>

namespace suite {

/// The date in the locale's short format (18/12/26 in Italy, 12/18/26 in the US).
std::string DataSistema();
/// The time in the locale's short format.
std::string OraSistema();

}  // namespace suite
