// Checks of numbers typed into dialogs, and small dialog controls: the on/off
// switch pictures and the font-size list.
//
// Typed numbers are read in the system's regional format; a refused text stays
// in place with the focus on it after the "invalid input" message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/GeneralProc.h"

class QColor;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QPixmap;
class QWidget;

namespace suite {

class StringGrid;

/// How a typed text is normalised before it is read; a program whose rule
/// differs passes its own (the suite's NormalizzaNumero otherwise).
using Normalizzatore = std::string (*)(std::string_view);

/// The numbered text of the "invalid input" message in the running program's
/// translation table (the programs number it differently).
void ImpostaTestoInputNonValido(std::string letterale);

/// True when the edit box holds a real number; otherwise the message and the focus.
bool ControllaEditReale(QLineEdit& edit, Normalizzatore normalizza = NormalizzaNumero);
/// The edit box's text as a whole number (no normalisation: an empty box or a
/// fraction is refused); otherwise the message and the focus.
bool LeggiInteroEdit(QLineEdit& edit, int& valore);
/// As ControllaEditReale for any control with a text; stores the value when accepted.
bool LeggiRealeControllo(QWidget& controllo, double& valore,
                         Normalizzatore normalizza = NormalizzaNumero);
/// A real number of 0 or more; the focus moves only to a visible edit box.
bool ControllaEditNonNegativo(QLineEdit& edit, Normalizzatore normalizza = NormalizzaNumero);
/// The cell holds a real number; otherwise the message, and the cell becomes
/// the grid's current cell with the grid focused.
bool ControllaCellaReale(StringGrid& griglia, int colonna, int riga,
                         Normalizzatore normalizza = NormalizzaNumero);
/// As ControllaCellaReale, storing the value when accepted.
bool LeggiRealeCella(StringGrid& griglia, int colonna, int riga, double& valore,
                     Normalizzatore normalizza = NormalizzaNumero);
/// The "invalid input" message after a beep (the callers focus what was wrong).
void InputNonValido();
/// The same for a whole number (the cell's normalised text in plain decimal).
bool ControllaCellaIntera(StringGrid& griglia, int colonna, int riga,
                          Normalizzatore normalizza = NormalizzaNumero);
/// The cell's normalised text as a whole number, when it is one.
std::optional<int> InteroCella(const StringGrid& griglia, int colonna, int riga,
                               Normalizzatore normalizza = NormalizzaNumero);

/// Shows the intermediate picture for a moment, then the "on" or "off" one.
void MostraInterruttore(bool stato, QLabel& bersaglio, const QPixmap& acceso,
                        const QPixmap& spento, const QPixmap& intermedio);
/// Toggles the option and shows its new state.
void CommutaInterruttore(bool& opzione, QLabel& bersaglio, const QPixmap& acceso,
                         const QPixmap& spento, const QPixmap& intermedio);
/// The standard colour and font dialogs on a starting value (fonts not limited
/// to scalable ones); nullopt when cancelled.
std::optional<QColor> ScegliColoreStandard(const QColor& iniziale, QWidget* genitore);
std::optional<QFont> ScegliFontStandard(const QFont& iniziale, QWidget* genitore);
/// A font as the settings files keep it: name, points (10 when not positive)
/// and the style bits 1 bold, 2 italic, 4 underline, 8 strike-out.
QFont FontConStile(const std::string& nome, int punti, int stile);
/// The style bits of a font (1 bold, 2 italic, 4 underline, 8 strike-out).
int StileFont(const QFont& font);
/// A report-font panel: the font in its colour (Windows order) on white,
/// captioned with the font's name and size in points.
void MostraFontPannello(QLabel& pannello, const QFont& font, int colore);
/// An editable list of the font sizes 4 to 28, eight lines visible.
void RiempiDimensioniFont(QComboBox& combo);
/// An editable list of the standard bar diameters in millimetres, 4 to 28,
/// eight lines visible.
void RiempiDiametriBarre(QComboBox& combo);

}  // namespace suite
