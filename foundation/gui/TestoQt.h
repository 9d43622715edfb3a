// The one conversion every window makes from the suite's texts, which are
// UTF-8 std::strings, to Qt's.
#pragma once

#include <string>

#include <QString>

namespace suite {

/// A UTF-8 text as Qt's string.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace suite
