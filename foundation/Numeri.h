// Number formatting and parsing for every file, report and dialog of the suite.
//
// One module owns the texts of numbers so that files stay byte-compatible and
// reports agree with dialogs. Plain C++, no locale: the decimal separator of the
// "system" formats is a process setting (ImpostaSeparatoreDecimale), filled by the
// Qt layer from the user's locale at start; files always use the point.
//
// Rounding of decimal digits. The old class library rendered a real as 18
// significant decimal digits (the binary value rounded to nearest, ties to even)
// and then cut that digit string to the precision asked for, rounding a
// remaining half away from zero. We do the same:
//   digits18 = the value correctly rounded to 18 significant digits;
//   the kept digits round up when the first dropped digit is 5 or more.
// So a value whose decimal expansion is an exact half at the last kept digit
// (1000000000000005 at 15 digits, 0.125 at 2 decimals) rounds away from zero,
// and so does a value that is a half only after the 18-digit rounding (the
// double nearest 2.535386737739735 lies just below that decimal, reads
// 2.53538673773973500 at 18 digits and is written 2.53538673773974E+0000).
// Negative values that round to zero are written without the minus sign.
//
// Rounding to an integer (pixels, counts, indexes) goes to the nearest integer
// with halves to the even one: Arrotonda.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace suite {

/// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
/// Values beyond the 64-bit range saturate; NaN gives 0.
std::int64_t Arrotonda(double x);

/// The 23-character real field of the suite's files: a blank or "-", one digit,
/// ".", 14 digits, "E", the exponent's sign and 4 digits. 25 -> " 2.50000000000000E+0001".
std::string RealeFile(double x);
/// Appends the 23-character field to out (no allocation beyond out's growth).
void AggiungiRealeFile(std::string& out, double x);

/// Plain decimal integer, "-" when negative, no blanks or leading zeros.
std::string InteroFile(std::int64_t n);
void AggiungiInteroFile(std::string& out, std::int64_t n);

/// Fixed notation with at most `precisione` significant digits and `decimali`
/// decimals (the class library's fixed format). When the integer part needs more
/// than `precisione` digits the value is written in the general format instead.
/// The separator defaults to the system's one.
std::string FormatoFisso(double x, int precisione, int decimali);
std::string FormatoFisso(double x, int precisione, int decimali, char separatore);

/// The current local date or time as text, by a strftime format ("%x", "%X":
/// the system's formats); empty when it does not fit.
std::string DataOraCorrente(const char* formato);

/// General format: the shortest text of at most `precisione` significant digits;
/// fixed notation when the integer part has at most `precisione` digits and the
/// rounded magnitude is at least 0.0001, otherwise "d.dddE[-]x" with no '+' and
/// no leading exponent zeros (1E15, 1E-5, 1.23456789012346E17).
std::string FormatoGenerale(double x, int precisione = 15);
std::string FormatoGenerale(double x, int precisione, char separatore);

/// Scientific format: "d.ddd" with `precisione` significant digits, "E", the
/// exponent's sign and at least `cifreEsponente` exponent digits.
std::string FormatoEsponente(double x, int precisione, int cifreEsponente);
std::string FormatoEsponente(double x, int precisione, int cifreEsponente, char separatore);

/// The decimal separator of the "system" formats ('.' until the GUI sets it).
char SeparatoreDecimale();
void ImpostaSeparatoreDecimale(char separatore);

/// Integer syntax of the suite's files: optional sign, decimal digits, or "$"
/// and hexadecimal digits. nullopt when the text is not such an integer.
std::optional<std::int64_t> ConvertiIntero(std::string_view testo);
/// Real syntax of the suite's files: optional sign, digits, optional fraction
/// after a point, optional exponent. The point is the only separator.
std::optional<double> ConvertiReale(std::string_view testo);
/// A real typed into a dialog, in the system's format: blanks before and after
/// are ignored, the decimal separator is SeparatoreDecimale() (a point is
/// refused when the separator is another character), an exponent is allowed,
/// thousands separators are not.
std::optional<double> ConvertiRealeSistema(std::string_view testo);

}  // namespace suite
