#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "foundation/GeneralProc.h"
#include "foundation/gui/MessaggiQt.h"

namespace suite {
namespace {

/// Runs `azione` on the message box as soon as it is shown.
void AlMessaggio(std::function<void(QMessageBox&)> azione) {
    QTimer::singleShot(0, [azione] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        azione(*box);
    });
}

TEST(ConfermaDatiNonSalvati, TheRealBoxHasCancelFocusedAndOnlyOkConfirms) {
    MessaggiQt messaggi;
    ImpostaMessaggi(&messaggi);
    struct Caso { const char* nome; std::function<void(QMessageBox&)> azione; bool esito; };
    const Caso casi[] = {
        {"Enter presses the focused Cancel",
         [](QMessageBox& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); }, false},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"OK clicked", [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }, true},
        {"Cancel clicked", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); },
         false},
    };
    for (const Caso& c : casi) {
        bool controllato = false;
        AlMessaggio([&](QMessageBox& box) {
            EXPECT_EQ(box.icon(), QMessageBox::Warning) << c.nome;
            EXPECT_EQ(box.buttons().size(), 2) << c.nome;
            EXPECT_EQ(box.focusWidget(), box.button(QMessageBox::Cancel)) << c.nome;
            EXPECT_TRUE(box.text().startsWith("ATTENZIONE")) << c.nome;
            controllato = true;
            c.azione(box);
        });
        EXPECT_EQ(ConfermaDatiNonSalvati(false), c.esito) << c.nome;
        EXPECT_TRUE(controllato) << c.nome;
    }
    EXPECT_TRUE(ConfermaDatiNonSalvati(true));
    ImpostaMessaggi(nullptr);
}

}  // namespace
}  // namespace suite
