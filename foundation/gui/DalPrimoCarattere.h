// Text fields and grid cells that show a number from its first character.
//
// A field scrolls to keep its cursor in view, and setText and selectAll leave
// the cursor at the end: a number longer than the field then shows its last
// digits only ("8914535706208E-5" for 3.8914535706208E-5), which read as
// another number.
#pragma once

class QLineEdit;

namespace suite {

/// Scrolls the field back to its first character, the cursor at the start; a
/// selection of the whole text stays selected, so that typing still replaces it.
void MostraDalPrimoCarattere(QLineEdit& campo);

/// Makes every fill of the field by the program (setText, clear) show the
/// text from its first character; what the user types is left where it is.
void CampoDalPrimoCarattere(QLineEdit& campo);

}  // namespace suite
