// A modal dialog belongs to the main window but may be opened from another
// window: it stands over that one and gives it the activation back.
#include "foundation/gui/ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace suite {
namespace {

bool Attiva(QWidget* w) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

/// The main window, a second window of its own (a results window) and a
/// dialog that belongs to the main window.
struct Finestre {
    Finestre() {
        principale.resize(600, 400);
        secondaria = new QMainWindow(&principale, Qt::Window);
        secondaria->resize(300, 200);
        dialogo = new QDialog(&principale);
        principale.show();
        secondaria->show();
        secondaria->activateWindow();
    }
    /// Runs the dialog from the active window; `mentre` acts while it is open.
    int Esegui(std::function<void()> mentre) {
        QTimer::singleShot(0, dialogo, [this, mentre] {
            titolareAperto = dialogo->windowHandle() ? dialogo->windowHandle()->transientParent() : nullptr;
            mentre();
        });
        return RunModal(*dialogo);
    }
    QMainWindow principale;
    QMainWindow* secondaria = nullptr;
    QDialog* dialogo = nullptr;
    QWindow* titolareAperto = nullptr;
};

TEST(RunModal, GivesTheActivationBackToTheWindowItWasOpenedFrom) {
    Finestre f;
    ASSERT_TRUE(Attiva(f.secondaria));
    EXPECT_EQ(f.Esegui([&] { f.dialogo->accept(); }), QDialog::Accepted);
    EXPECT_TRUE(Attiva(f.secondaria));
    // While open it stood over that window; then it belongs to the main one again.
    EXPECT_EQ(f.titolareAperto, f.secondaria->windowHandle());
    EXPECT_EQ(f.dialogo->windowHandle()->transientParent(), f.principale.windowHandle());

    // Opened from the main window, it goes back there.
    f.principale.activateWindow();
    ASSERT_TRUE(Attiva(&f.principale));
    EXPECT_EQ(f.Esegui([&] { f.dialogo->reject(); }), QDialog::Rejected);
    EXPECT_TRUE(Attiva(&f.principale));
    EXPECT_EQ(f.titolareAperto, f.principale.windowHandle());
}

TEST(RunModal, AWindowTheDialogShowedOrBroughtForwardComesInFront) {
    Finestre f;
    QMainWindow anteprima(&f.principale, Qt::Window);
    QDialog messaggio(f.dialogo);
    struct Caso {
        const char* nome;
        std::function<void()> mentre;
        QWidget* attesa;
    };
    const Caso casi[] = {
        {"shown", [&] { anteprima.show(); }, &anteprima},
        {"already open, brought forward", [&] { anteprima.raise(); }, &anteprima},
        // A window shown and closed again while the dialog was open (a
        // message box) leaves the activation to the window it came from.
        {"shown and closed", [&] { messaggio.show(), messaggio.hide(); }, f.secondaria},
    };
    for (const Caso& c : casi) {
        f.secondaria->activateWindow();
        ASSERT_TRUE(Attiva(f.secondaria)) << c.nome;
        f.Esegui([&] {
            c.mentre();
            f.dialogo->accept();
        });
        EXPECT_TRUE(Attiva(c.attesa)) << c.nome;
    }
}

}  // namespace
}  // namespace suite
