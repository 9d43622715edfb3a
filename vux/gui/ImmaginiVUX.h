// The launcher's sprite sheet, drawn at start: eleven columns (the logo, nine
// programs, the off and drag handle) by six frames of 46 pixels.
#pragma once

#include <QPixmap>

namespace vux {

constexpr int LatoIcona = 46;          ///< cell size of columns 0..9 and of every frame [px]
constexpr int LarghezzaManiglia = 28;  ///< width of column 10, the handle [px]
constexpr int ColonneIcone = 11;
constexpr int FrameIcone = 6;          ///< 0 normal, 1..3 rising highlight, 4 pressed, 5 started

/// The 488 x 276 sheet.
QPixmap FoglioIcone();

}  // namespace vux
