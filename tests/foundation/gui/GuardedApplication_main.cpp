// The programs' application class on its own: this executable runs under it,
// as the programs do, where the other GUI tests run under a plain QApplication
// (an exception a test lets out there still fails the test at once).
#include "foundation/gui/GuardedApplication.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/gui/GuardedCommand.h"

namespace suite {
namespace {

// The boxes the guard asks for, answered at once. `whileShown` runs as the box
// stands, in its place: what the box's own loop would deliver meanwhile.
struct Boxes : InterfacciaMessaggi {
    struct Box {
        IconaMessaggio icon;
        std::string text;
    };
    std::vector<Box> shown;
    std::function<void()> whileShown;

    Boxes() {
        Impostazioni().TabellaTraduzione.clear();
        ImpostaMessaggi(this);
    }
    ~Boxes() override { ImpostaMessaggi(nullptr); }
    void Bip() override {}
    int Messaggio(IconaMessaggio icona, std::string_view testo, int, int predefinito, std::string_view) override {
        shown.push_back({icona, std::string(testo)});
        if (whileShown) whileShown();
        return predefinito;
    }
};

// A drawing whose mouse, key and wheel handlers throw while `fail` is set, and
// count what they handled otherwise.
class Drawing : public QWidget {
public:
    bool fail = true;
    int handled = 0;

    Drawing() {
        setFocusPolicy(Qt::StrongFocus);
        resize(300, 200);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { Handle("punto fuori dal disegno"); }
    void keyPressEvent(QKeyEvent*) override { Handle("tasto senza comando"); }
    void wheelEvent(QWheelEvent*) override { (void)std::vector<int>(2).at(5); }

private:
    void Handle(const char* what) {
        if (fail) throw std::out_of_range(what);
        ++handled;
    }
};

void Wheel(QWidget& w) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&w, &wheel);
}

void ExpectGuardMessage(const Boxes::Box& box, const std::string& detail) {
    EXPECT_EQ(box.icon, IconaMessaggio::Errore);
    EXPECT_EQ(box.text.rfind("Il comando si \u00e8 interrotto per un errore imprevisto.", 0), 0u) << box.text;
    EXPECT_NE(box.text.find("potrebbero non essere pi\u00f9 quelli di prima del comando"), std::string::npos);
    EXPECT_NE(box.text.find(detail), std::string::npos) << box.text;
}

TEST(GuardedApplication, AThrowingHandlerOfTheDrawingShowsTheGuardMessageAndTheWindowStays) {
    struct Case {
        const char* name;
        std::function<void(Drawing&)> event;
        std::string detail;
    };
    const std::vector<Case> cases{
        {"mouse press", [](Drawing& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(20, 20)); },
         "punto fuori dal disegno"},
        {"key", [](Drawing& d) { QTest::keyClick(&d, Qt::Key_Delete); }, "tasto senza comando"},
        {"wheel", [](Drawing& d) { Wheel(d); }, "vector::_M_range_check"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes boxes;
        Drawing d;
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.setFocus();

        c.event(d);
        ASSERT_EQ(boxes.shown.size(), 1u);
        ExpectGuardMessage(boxes.shown[0], c.detail);
        EXPECT_TRUE(d.isVisible());

        // The window goes on receiving its events.
        if (c.detail == "vector::_M_range_check") continue;  // the wheel never runs through
        d.fail = false;
        c.event(d);
        EXPECT_EQ(d.handled, 1);
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
}

TEST(GuardedApplication, AThrowingButtonOfADialogShowsTheGuardMessageAndTheDialogStays) {
    Boxes boxes;
    QDialog dialog;
    auto* ok = new QPushButton("OK", &dialog);
    (new QVBoxLayout(&dialog))->addWidget(ok);
    bool fail = true;
    int accepted = 0;
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        if (fail) throw std::runtime_error("indice della riga non valido");
        ++accepted;
        dialog.accept();
    });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectGuardMessage(boxes.shown[0], "indice della riga non valido");
    EXPECT_TRUE(dialog.isVisible());

    // The button is not left held down: the next click closes the dialog.
    fail = false;
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(GuardedApplication, AnotherFailureBehindTheBoxGetsItsOwnOnceTheBoxIsAnswered) {
    Boxes boxes;
    Drawing d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    int behind = 0;
    boxes.whileShown = [&] {
        if (++behind > 1) return;
        QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(20, 20));  // the fault on show, again
        QTest::keyClick(&d, Qt::Key_Delete);                         // another fault
        QTest::keyClick(&d, Qt::Key_Delete);
    };
    QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(boxes.shown.size(), 2u);
    ExpectGuardMessage(boxes.shown[0], "punto fuori dal disegno");
    ExpectGuardMessage(boxes.shown[1], "tasto senza comando");

    // The user's own key fails anew each time it is pressed: each gets a box.
    QTest::keyClick(&d, Qt::Key_Delete);
    ASSERT_EQ(boxes.shown.size(), 3u);
    ExpectGuardMessage(boxes.shown[2], "tasto senza comando");
}

// A drawing that fails at every repaint, with the message it is given.
class BrokenPainting : public QWidget {
public:
    std::string message = "scala del disegno nulla";
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        throw std::runtime_error(message);
    }
};

TEST(GuardedApplication, ARepaintThatAlwaysFailsReportsOnceAndATimerFailureStillReachesTheUser) {
    Boxes boxes;
    QMainWindow window;
    auto* drawing = new BrokenPainting;
    window.setCentralWidget(drawing);
    int commands = 0;
    QAction* command = window.menuBar()->addMenu("File")->addAction("Salva");
    ConnectCommand(command, &window, [&] { ++commands; });
    window.resize(300, 200);

    // A deferred job (a save, a read) that fails on its timer.
    QTimer job;
    int jobRuns = 0;
    QObject::connect(&job, &QTimer::timeout, [&] {
        ++jobRuns;
        throw std::runtime_error("scrittura del file interrotta");
    });

    // Behind each box the box's own loop runs: repaints and the timer go on.
    boxes.whileShown = [&] {
        for (int i = 0; i < 5; ++i) {
            drawing->repaint();
            QTest::qWait(20);
        }
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    job.start(5);
    for (int i = 0; i < 10; ++i) {
        drawing->repaint();
        QTest::qWait(20);
    }
    job.stop();

    // Many failures of each, one box each: the first to fail, then the other.
    EXPECT_GT(drawing->paints, 2);
    EXPECT_GT(jobRuns, 2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    const bool paintFirst = boxes.shown[0].text.find("scala del disegno nulla") != std::string::npos;
    ExpectGuardMessage(boxes.shown[paintFirst ? 0 : 1], "scala del disegno nulla");
    ExpectGuardMessage(boxes.shown[paintFirst ? 1 : 0], "scrittura del file interrotta");

    // With no box up, the user reaches the menus: the command runs.
    command->trigger();
    EXPECT_EQ(commands, 1);
    EXPECT_EQ(boxes.shown.size(), 2u);

    // The drawing fails otherwise now: that is news, and is reported once.
    drawing->message = "vista senza sezione";
    drawing->repaint();
    drawing->repaint();
    ASSERT_EQ(boxes.shown.size(), 3u);
    ExpectGuardMessage(boxes.shown[2], "vista senza sezione");
}

TEST(GuardedApplication, AMenuCommandThatThrowsStillShowsOneMessage) {
    Boxes boxes;
    QMainWindow window;
    QAction* command = window.menuBar()->addMenu("File")->addAction("Comando");
    ConnectCommand(command, &window, [] { throw std::runtime_error("comando interrotto"); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    command->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectGuardMessage(boxes.shown[0], "comando interrotto");
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace suite

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    suite::GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
