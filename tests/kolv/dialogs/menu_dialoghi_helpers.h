// A beam program's main window with its data dialogs, for tests that open a
// dialog from the real menu, act on it while it runs modally, and look at
// what it left in the project and in the saved files.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/input/ServiziKOLV.h"
#include "tests/foundation/Supporto.h"

namespace suite {
class StringGrid;
}

namespace kolv::test {

class FinestraDialoghiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs the menu command `voce` while `azione` acts on the modal dialog it
    /// opened; false when no dialog ran the action.
    bool Menu(const char* voce, const std::function<void()>& azione);
    /// Enables the menus as the program state asks (after data were set up).
    void AbilitaMenu();
    /// One precast beam of one segment [0, 20], the menus enabled for it.
    void UnaTrave();

    /// Types `testo` into cell (colonna, riga) through the cell editor and Enter.
    static void Digita(suite::StringGrid& g, int colonna, int riga, const QString& testo);
    /// Types `testo` into the cell editor open in `viewport` and presses Enter.
    static void ScriviInEditor(QWidget& viewport, const QString& testo);
    /// A left mouse press and release on the middle of the cell.
    static void Clicca(suite::StringGrid& g, int colonna, int riga);

    /// Saves both project files into a scratch folder and reads them back into
    /// a fresh program: what a later session would find on disk.
    std::unique_ptr<ProgrammaKOLV> SalvaERileggi();

    suite::test::MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaKOLV> programma;
    ServiziKOLV servizi;
    std::unique_ptr<TfrmInputKOLV> finestra;
    std::unique_ptr<DialoghiKOLV> dialoghi;
    int ricalcoli = 0;
};

}  // namespace kolv::test
