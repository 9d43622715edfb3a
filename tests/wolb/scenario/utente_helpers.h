// What a user does with the slab program's windows, as the scenario tests do
// it: clicks on menu items, tool buttons and grid cells, typing, and the work
// inside a modal dialog while its own event loop runs.
#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QDialog;
class QWidget;

namespace suite {
class StringGrid;
}

namespace wolb::test {

/// Runs `azione` on the modal dialog that `apri` opens, inside the dialog's
/// own event loop; a dialog still open afterwards is cancelled, so a failed
/// step never hangs the test. True when a dialog came.
bool NelDialogo(const std::function<void()>& apri, const std::function<void(QDialog&)>& azione);
/// Clicks the centre of a data cell (grid column and row, as the grid counts them).
void CliccaCella(suite::StringGrid& g, int col, int row);
/// Clicks a cell and types the text into it, then Enter, as a user does.
void ScriviCella(suite::StringGrid& g, int col, int row, const QString& testo);
/// Picks an item of a combo box's open list with the mouse.
void ScegliVoce(QComboBox& lista, const QString& testo);
/// Types into an edit box after emptying it.
void ScriviCampo(QWidget& campo, const QString& testo);
/// Lets the event loop run for about the given time (paints, queued calls).
void Attendi(int millisecondi = 20);

}  // namespace wolb::test
