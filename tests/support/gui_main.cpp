// Entry point of the GUI test executables: a QApplication on the offscreen
// platform around GoogleTest. Every window a test shows is looked over for
// controls made after it was shown and left hidden (ControlliNascosti.h):
// when it is first on screen and when it goes.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

#include "ControlliNascosti.h"

namespace {

void Controlla(const QWidget& finestra) {
    const QStringList trovati = suite::test::ControlliNascosti(finestra);
    if (trovati.isEmpty()) return;
    // A window shown while no test runs (a fixture of the whole program) has
    // no test to fail: the report goes out all the same.
    const QString testo = "controls made after their window was shown and never shown:\n  " + trovati.join("\n  ");
    if (::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << testo.toStdString();
    else
        std::fprintf(stderr, "%s\n", testo.toLocal8Bit().constData());
}

class FinestreMostrate : public QObject {
public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (!oggetto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(oggetto);
        if (!w->isWindow()) return false;
        if (evento->type() == QEvent::Show) {
            // What the showing itself builds is done by the next pass of the loop.
            QTimer::singleShot(0, w, [w = QPointer<QWidget>(w)] {
                if (w && w->isVisible()) Controlla(*w);
            });
        } else if (evento->type() == QEvent::Hide) {
            Controlla(*w);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FinestreMostrate finestre;
    app.installEventFilter(&finestre);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
