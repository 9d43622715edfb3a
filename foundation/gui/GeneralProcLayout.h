// Placement of buttons and controls in the suite's dialogs, and dotted leaders.
#pragma once

class QFont;
class QFontMetrics;
class QPoint;
class QString;
class QWidget;

namespace suite {

/// The narrowest form DisponiPulsanti leaves as it is: the row of the first
/// `n` buttons centred, clear of the picture (may be null) at its left.
int ButtonRowWidth(int n, QWidget* pulsante1, QWidget* pulsante2, QWidget* pulsante3, QWidget* pulsante4,
                   QWidget* immagine);
/// Places the first `n` (0..4) buttons side by side, centred at the bottom of
/// the form, and the picture (may be null) at their left. A form too narrow for
/// the row clear of the picture is widened to hold it.
void DisponiPulsanti(QWidget& form, int n, QWidget* pulsante1, QWidget* pulsante2,
                     QWidget* pulsante3, QWidget* pulsante4, QWidget* immagine);
/// Flow layout of one control: on the running line when it fits in `larghezza`,
/// else at the start of a new line; x and y then follow its right and bottom edges.
/// Invisible controls are skipped.
void DisponiInRiga(int& x, int& y, int larghezza, QWidget& controllo);
/// The text, a blank, and as many dots as keep it narrower than `larghezza`.
QString RiempiPuntini(const QString& testo, int larghezza, const QFontMetrics& metrica);
/// Places a window that opens where the user clicked: its top left corner at
/// the point (screen coordinates), moved back as far as it takes to keep it
/// whole on the screen that holds the point, when it is shown and whenever it
/// grows while shown.
void ApriPresso(QWidget& finestra, const QPoint& globale);
/// The height a plain text takes in `font`, its lines wrapped at `larghezza`
/// as a word-wrapped label lays them out: what such a label needs, whatever
/// the family the font resolves to on the machine.
int AltezzaTesto(const QString& testo, const QFont& font, int larghezza);

}  // namespace suite
