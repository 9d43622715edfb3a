#include "foundation/gui/GuardedCommand.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/gui/MessaggiQt.h"

namespace suite {
namespace {

// What the error box showed, answered with OK as soon as it is up.
struct ShownBox {
    bool shown = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool ownerVisible = false;  // the window was still open while the box stood

    void AnswerNext(QWidget* owner) {
        QTimer::singleShot(0, [this, owner] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                shown = true;
                text = box->text();
                icon = box->icon();
                ownerVisible = owner->isVisible();
                box->button(QMessageBox::Ok)->click();
                return;
            }
            AnswerNext(owner);
        });
    }
};

// A main window whose tool bar holds one command, as the programs' tool bars do.
struct Window {
    QMainWindow window;
    QAction* command = new QAction("Comando", &window);
    QToolButton* button = nullptr;

    Window() {
        window.menuBar()->addMenu("File")->addAction(command);
        QToolBar* bar = window.addToolBar("Strumenti");
        bar->addAction(command);
        button = qobject_cast<QToolButton*>(bar->widgetForAction(command));
        window.resize(400, 300);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void Click() { QTest::mouseClick(button, Qt::LeftButton); }
};

struct MessagesOnScreen {
    MessaggiQt qt;
    MessagesOnScreen() {
        Impostazioni().TabellaTraduzione.clear();
        ImpostaMessaggi(&qt);
    }
    ~MessagesOnScreen() { ImpostaMessaggi(nullptr); }
};

TEST(GuardedCommand, ACommandThatThrowsShowsTheErrorBoxAndTheWindowStays) {
    MessagesOnScreen messages;
    struct Case {
        const char* name;
        std::function<void()> fault;
        std::string detail;  // shown in the box; empty: no detail to show
    };
    const std::vector<Case> cases{
        {"index out of range", [] { (void)std::vector<int>(3).at(7); }, "vector::_M_range_check"},
        {"memory exhausted", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {"runtime error", [] { throw std::runtime_error("lettura interrotta"); }, "lettura interrotta"},
        {"not a standard exception", [] { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        int runs = 0;
        bool fail = true;
        ConnectCommand(w.command, &w.window, [&] {
            ++runs;
            if (fail) c.fault();
        });
        ShownBox box;
        box.AnswerNext(&w.window);
        w.Click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.shown; }, 5000));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_TRUE(box.text.startsWith("Il comando si \u00e8 interrotto per un errore imprevisto."))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains("potrebbero non essere pi\u00f9 quelli di prima del comando"));
        if (!c.detail.empty()) {
            EXPECT_TRUE(box.text.contains(QString::fromStdString(c.detail))) << box.text.toStdString();
        }
        EXPECT_TRUE(box.ownerVisible);
        EXPECT_TRUE(w.window.isVisible());

        // The window goes on working: the next command runs through.
        fail = false;
        w.Click();
        EXPECT_EQ(runs, 2);
        EXPECT_TRUE(w.window.isVisible());
    }
}

TEST(GuardedCommand, ACommandThatRunsThroughShowsNoBox) {
    MessagesOnScreen messages;
    Window w;
    int runs = 0;
    ConnectCommand(w.command, &w.window, [&] { ++runs; });
    w.Click();
    w.Click();
    EXPECT_EQ(runs, 2);
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<QMessageBox*>(top));
}

// The connection hands a checkable command its new state, and runs a member
// function of the window as the programs connect their handlers.
class Handlers : public QMainWindow {
public:
    std::vector<bool> states;
    int plain = 0;
    void Toggled(bool on) { states.push_back(on); }
    void Plain() { ++plain; }
};

TEST(GuardedCommand, PassesTheCheckedStateAndRunsMemberFunctions) {
    Handlers h;
    auto* toggle = new QAction("Griglia", &h);
    toggle->setCheckable(true);
    auto* plain = new QAction("Zoom", &h);
    ConnectCommand(toggle, &h, &Handlers::Toggled);
    ConnectCommand(plain, &h, &Handlers::Plain);
    std::vector<bool> lambdaStates;
    ConnectCommand(toggle, &h, [&](bool on) { lambdaStates.push_back(on); });
    toggle->trigger();
    toggle->trigger();
    plain->trigger();
    EXPECT_EQ(h.states, (std::vector<bool>{true, false}));
    EXPECT_EQ(lambdaStates, (std::vector<bool>{true, false}));
    EXPECT_EQ(h.plain, 1);
}

TEST(GuardedCommand, RunGuardedSaysWhetherTheCommandRanThrough) {
    struct Silent : InterfacciaMessaggi {
        int boxes = 0;
        void Bip() override {}
        int Messaggio(IconaMessaggio, std::string_view, int, int predefinito, std::string_view) override {
            ++boxes;
            return predefinito;
        }
    } silent;
    ImpostaMessaggi(&silent);
    EXPECT_TRUE(RunGuarded([] {}));
    EXPECT_FALSE(RunGuarded([] { throw std::out_of_range("x"); }));
    ImpostaMessaggi(nullptr);
    EXPECT_EQ(silent.boxes, 1);
}

}  // namespace
}  // namespace suite
