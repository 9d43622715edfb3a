// Pictures of the windows under test, for a person to look at: saved only when
// SUITE_WALKER_GRABS names a folder, so that no test depends on writing one.
#pragma once

#include <string>

class QWidget;

namespace suite::test {

/// Saves a picture of the window as <folder>/<program>-<label>.png when
/// SUITE_WALKER_GRABS names a folder; does nothing otherwise.
void SaveGrab(QWidget* window, const std::string& program, const std::string& label);

}  // namespace suite::test
