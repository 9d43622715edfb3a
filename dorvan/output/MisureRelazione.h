// Sizes and symbols of the calculation report: column widths fitted to a
// table, the bitmap size of a picture cell, the Greek symbol fragments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvan {

/// Scales the widths [0..n] so that their magnitudes add up to totale - 5:
/// each becomes round(width x (totale - 5) / sum of magnitudes), keeping its
/// sign. Nothing changes when every width is 0.
void AdattaLarghezze(int totale, std::vector<int>& larghezze, int n);

/// Pixel size of the bitmap of a table cell `cellaTwip` wide for a drawing of
/// sizes dx, dy: c = cellaTwip / 9.6 pixels (150 per inch); c x c when dy >= dx
/// and dy > 0; c wide and round(dy c / dx) high when dx > dy and dx > 0; 0 x 0
/// otherwise.
void DimensioniBitmap(double& larghezza, double& altezza, int cellaTwip, double dx, double dy);

/// A Greek letter of the Symbol font with an optional subscript, one point
/// larger than the tables (`dimensioneTabelle` points).
std::string SimboloRelazione(std::string_view lettere, std::string_view pedice, int dimensioneTabelle);

}  // namespace dorvan
