/*
 * Carries out on the input window what the interaction modes ask for: enabling menus, setting the
 * paint box cursor and choosing its pop-up menu, which is only remembered here for Menu() to
 * return.
 */
#include "wolb/gui/ModiInputWOLB.h"

#include <QMenu>

#include "foundation/gui/GraphView.h"

namespace wolb {

void ModiInputWOLB::AbilitaMenu(bool abilitati) { finestra_.AbilitaMenu(abilitati); }

void ModiInputWOLB::Cursore(CursoreModo cursore) {
    switch (cursore) {
    case CursoreModo::Normale: finestra_.PaintBox1->unsetCursor(); break;
    case CursoreModo::Mano: finestra_.PaintBox1->setCursor(Qt::PointingHandCursor); break;
    case CursoreModo::Croce: finestra_.PaintBox1->setCursor(Qt::CrossCursor); break;
    }
}

void ModiInputWOLB::MenuContestuale(int menu) {
    switch (menu) {
    case MenuNormale: menu_ = finestra_.PopupMenu1; break;
    case MenuEtichette: menu_ = finestra_.PopupMenu4; break;
    case MenuCarichiDistribuiti: menu_ = finestra_.PopupMenu6; break;
    default: menu_ = nullptr; break;
    }
}

void CollegaModi(ServiziWOLB& servizi, StatoModi& stato, ModiInputWOLB& finestra) {
    // The lambda keeps references, so stato and finestra must outlive this entry of servizi.
    servizi.ImpostaModo = [&stato, &finestra](InputMode modo) { ImpostaModo(stato, &finestra, modo); };
}

}  // namespace wolb
