/*
 * Runs the main window and its dialogs as a user would, for the tests built on this fixture. SetUp
 * joins project, window and dialogs through callbacks, and messages and recalculations are
 * recorded instead of acted on. Menu opens a dialog and runs the test's action inside it, where
 * Digita and Clicca work on grid cells by one-based column and row. SalvaERileggi then shows what
 * a saved project keeps.
 */
#include "menu_dialoghi_helpers.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "foundation/GeneralProc.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/app/DialoghiFinestra.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "kolv/project/KOLVProcFileKQV.h"

namespace kolv::test {

void FinestraDialoghiTest::SetUp() {
    suite::test::AzzeraImpostazioni();
    programma = std::make_unique<ProgrammaKOLV>();
    finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
    dialoghi = std::make_unique<DialoghiKOLV>(*programma, finestra.get());
    // The member is read at call time, so a test that replaces dialoghi gets its new dialogs from
    // the same window.
    finestra->MostraDialogo = [this](const std::string& f, int tag) { return dialoghi->MostraDialogo(f, tag); };
    CollegaDialoghiFinestra(*dialoghi, *finestra, *programma);
    finestra->AggiornaCalcoloSeam = [this] { ++ricalcoli; };
    finestra->show();
    QApplication::processEvents();
    // From this baseline, unsaved data or a nonzero count can only come from what the test does.
    programma->stato.DatiSalvati = true;
    ricalcoli = 0;
    // What the window's start-up said (no settings file in the scratch folder).
    messaggi.bip = 0;
    messaggi.testi.clear();
    messaggi.eventi.clear();
    messaggi.icone.clear();
}

void FinestraDialoghiTest::TearDown() {
    // The window outlives the dialogs here, so the callback is dropped first; the dialogs were
    // given the window's pointer and go before it.
    finestra->CaviEvidenziatiDialoghi = nullptr;
    dialoghi.reset();
    finestra->hide();
    finestra.reset();
}

void FinestraDialoghiTest::AbilitaMenu() { finestra->AbilitaMenu(true); }

void FinestraDialoghiTest::UnaTrave() {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 1;
    p.NTrattiPref[1] = 1;
    p.XTrattoPref[1][1] = {0, 20};
    AbilitaMenu();
}

bool FinestraDialoghiTest::Menu(const char* voce, const std::function<void()>& azione) {
    bool eseguita = false;
    // Queued before the trigger, because a modal dialog blocks there; the timer fires inside the
    // dialog's own event loop.
    QTimer::singleShot(0, [&] {
        // Noted before the action, which may close the dialog itself.
        eseguita = QApplication::activeModalWidget() != nullptr;
        azione();
        // A dialog the action left open would hang the test.
        if (QWidget* aperto = QApplication::activeModalWidget()) aperto->close();
    });
    finestra->Voce(voce)->trigger();
    return eseguita;
}

void FinestraDialoghiTest::Digita(suite::StringGrid& g, int colonna, int riga, const QString& testo) {
    g.SetCurrent(colonna, riga);
    // Table items count from zero without the header: grid row 1, column 1 is item (0, 0).
    QTableWidgetItem* item = g.item(riga - 1, colonna - 1);
    // A cell never filled has no item to edit; setItem hands the new one to the table.
    if (!item) {
        item = new QTableWidgetItem;
        g.setItem(riga - 1, colonna - 1, item);
    }
    g.editItem(item);
    ScriviInEditor(*g.viewport(), testo);
}

void FinestraDialoghiTest::ScriviInEditor(QWidget& viewport, const QString& testo) {
    auto* editor = viewport.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "no cell editor open";
    editor->selectAll();
    // Typing nothing would leave the selected text in place, so an empty value needs a key that
    // deletes it.
    if (testo.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, testo);
    QTest::keyClick(editor, Qt::Key_Return);
    // A view may commit from a queued call; the closed editor goes only at
    // the next deferred deletion.
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions pending, and the next call's findChild could pick up
    // the old editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FinestraDialoghiTest::Clicca(suite::StringGrid& g, int colonna, int riga) {
    QTableWidgetItem* item = g.item(riga - 1, colonna - 1);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(item).center());
}

std::unique_ptr<ProgrammaKOLV> FinestraDialoghiTest::SalvaERileggi() {
    suite::test::CartellaTemporanea cartella;
    EXPECT_TRUE(ScriviProgettoJWX(*programma, "P.JWX"));
    EXPECT_TRUE(ScriviProgettoKQV(*programma, "P.JWX.KQV"));
    auto letto = std::make_unique<ProgrammaKOLV>();
    EXPECT_TRUE(LeggiProgettoJWX(*letto, "P.JWX"));
    EXPECT_TRUE(LeggiProgettoKQV(*letto, "P.JWX.KQV"));
    return letto;
}

}  // namespace kolv::test
