// The dialog window fixture with a typed menu step: the action gets the dialog
// the command shows, and a dialog it leaves open fails the test.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <functional>
#include <string>

#include "foundation/GeneralProc.h"
#include "menu_dialoghi_helpers.h"

namespace kolv::test {

class FinestraDialoghi : public FinestraDialoghiTest {
protected:
    /// Menus enabled for the project as it stands, the project saved, no
    /// recalculation counted yet.
    void Pronto() {
        finestra->AbilitaMenu(true);
        programma->stato.DatiSalvati = true;
        ricalcoli = 0;
        // What the window's start-up said.
        messaggi.testi.clear();
        messaggi.eventi.clear();
        messaggi.bip = 0;
    }
    /// Runs the menu command while `azione` acts on the dialog it shows.
    template <class D>
    void Comando(const char* voce, D& dialogo, const std::function<void(D&)>& azione) {
        bool eseguita = false;
        QTimer::singleShot(0, [&] {
            eseguita = true;
            azione(dialogo);
            // A failed assertion inside must not leave the test waiting on
            // the modal dialog.
            if (dialogo.isVisible()) {
                ADD_FAILURE() << voce << ": the dialog was left open";
                dialogo.reject();
            }
        });
        ASSERT_TRUE(finestra->Voce(voce)->isEnabled()) << voce;
        finestra->Voce(voce)->trigger();
        EXPECT_TRUE(eseguita) << voce;
    }
};

}  // namespace kolv::test
