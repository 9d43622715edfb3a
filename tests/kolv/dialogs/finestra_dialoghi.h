// A beam program's main window with its data dialogs, for tests that open a
// dialog from the menu, act on it while it is shown modally and look at what
// the confirmed dialog left in the project and what the window ran after it.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GeneralProc.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/gui/InputKOLV.h"
#include "tests/foundation/Supporto.h"

namespace kolv::test {

class FinestraDialoghi : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
        dialoghi = std::make_unique<DialoghiKOLV>(*programma, finestra.get());
        finestra->MostraDialogo = [this](const std::string& f, int tag) { return dialoghi->MostraDialogo(f, tag); };
        finestra->AggiornaCalcoloSeam = [this] { ++ricalcoli; };
        finestra->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        dialoghi.reset();
        finestra->hide();
        finestra.reset();
    }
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

    suite::test::MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaKOLV> programma;
    ServiziKOLV servizi;
    std::unique_ptr<TfrmInputKOLV> finestra;
    std::unique_ptr<DialoghiKOLV> dialoghi;
    int ricalcoli = 0;
};

}  // namespace kolv::test
