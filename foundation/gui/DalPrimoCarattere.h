// Text fields and grid cells that show a number from its first character.
//
// A field scrolls to keep its cursor in view, and setText and selectAll leave
// the cursor at the end: a number longer than the field then shows its last
// digits only ("8914535706208E-5" for 3.8914535706208E-5), which read as
// another number. Shown from its first character it loses its exponent
// instead ("1,943115494608848" for 1,943115494608848E-05): a number that does
// not fit is therefore shown with fewer digits and its exponent, while the
// field keeps the whole value for whoever reads it (TestoCampo).
#pragma once

class QFontMetrics;
class QLineEdit;
class QString;

namespace suite {

/// The form of `testo` to show in `spazio` pixels of `metrica`: the text
/// itself when it fits or is not a number, else the number with as many
/// digits of its mantissa as fit, and its exponent.
QString FormaInSpazio(const QFontMetrics& metrica, int spazio, const QString& testo);

/// Scrolls the field back to its first character, the cursor at the start; a
/// selection of the whole text stays selected, so that typing still replaces it.
void MostraDalPrimoCarattere(QLineEdit& campo);

/// Makes every fill of the field by the program (setText, clear) show the
/// text from its first character, a number too long for the field in a
/// shorter form that reads the same value (fewer digits of the mantissa, and
/// an exponent); what the user types is left where it is.
void CampoDalPrimoCarattere(QLineEdit& campo);

/// The text of a field as the program filled it, whatever shorter form it
/// shows; once the user has typed in the field, what the field holds.
QString TestoCampo(const QLineEdit& campo);

}  // namespace suite
