// The one conversion every window makes from the suite's texts, which are
// UTF-8 std::strings, to Qt's.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "foundation/Testi.h"

namespace suite {

/// A UTF-8 text as Qt's string.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

/// A numbered text ("0169Trave") as the user reads it, in Qt's form.
inline QString T(std::string_view letterale) { return Q(TestoNumerato(letterale)); }

}  // namespace suite
