// The main window's side of the input drawing's interaction modes: menus,
// cursor and pop-up menu of its paint box.
#pragma once

#include "wolb/gui/InputWOLB.h"
#include "wolb/input/ModiWOLB.h"

namespace wolb {

class ModiInputWOLB : public FinestraModi {
public:
    explicit ModiInputWOLB(TfrmInputWOLB& finestra) : finestra_(finestra) {}
    void AbilitaMenu(bool abilitati) override;
    void Cursore(CursoreModo cursore) override;
    void MenuContestuale(int menu) override;
    /// The pop-up menu the paint box now opens (null: none).
    QMenu* Menu() const { return menu_; }

private:
    TfrmInputWOLB& finestra_;
    QMenu* menu_ = nullptr;
};

/// Makes the window's mode changes go through the drawings' mode setter.
void CollegaModi(ServiziWOLB& servizi, StatoModi& stato, ModiInputWOLB& finestra);

}  // namespace wolb
