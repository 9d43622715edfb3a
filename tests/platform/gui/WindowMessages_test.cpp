#include "platform/gui/WindowMessages.h"

#include <unistd.h>

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowMessages, HandlesAreDistinctPositiveNumbers) {
    WindowHandle a, b;
    ASSERT_TRUE(a.listening());
    ASSERT_TRUE(b.listening());
    EXPECT_GT(a.handle(), 0);
    EXPECT_NE(a.handle(), b.handle());
}

TEST(WindowMessages, PaintMessageFromAnotherProcessArrives) {
    WindowHandle receiver;
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    QProcess sender;
    sender.start(PAINT_SENDER, {QString::number(receiver.handle())});
    ASSERT_TRUE(sender.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    if (sender.state() != QProcess::NotRunning) {
        ASSERT_TRUE(sender.waitForFinished());
    }
    EXPECT_EQ(sender.exitCode(), 0);
}

TEST(WindowMessages, MessageToAVanishedWindowFailsCleanly) {
    qint64 gone = 0;
    {
        WindowHandle receiver;
        gone = receiver.handle();
        EXPECT_TRUE(IsWindowAlive(gone));
    }
    EXPECT_FALSE(IsWindowAlive(gone));
    EXPECT_FALSE(PostPaintMessage(gone));
    EXPECT_FALSE(PostPaintMessage(0));
    EXPECT_FALSE(PostPaintMessage(-5));
}

TEST(WindowMessages, PaintReachesAHiddenWindowAtOnce) {
    WindowHandle receiver;
    QWidget window;  // never shown
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    ASSERT_TRUE(PostPaintMessage(receiver.handle()));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    EXPECT_FALSE(window.isVisible());
}

TEST(WindowMessages, DeferredPaintWaitsUntilTheWindowIsShown) {
    WindowHandle receiver;
    QWidget window;
    DeferredPaint deferred(&receiver, &window);
    QSignalSpy raw(&receiver, &WindowHandle::paintRequested);
    QSignalSpy spy(&deferred, &DeferredPaint::paint);

    ASSERT_TRUE(PostPaintMessage(receiver.handle()));
    QTRY_COMPARE_WITH_TIMEOUT(raw.count(), 1, 5000);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(deferred.pending());

    window.show();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(deferred.pending());

    ASSERT_TRUE(PostPaintMessage(receiver.handle()));  // visible: delivered at once
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
}

TEST(WindowMessages, AnotherUserCannotReachTheWindow) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to run the sender as another user";
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty()) GTEST_SKIP() << "setpriv not available";
    WindowHandle receiver;
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    QProcess sender;
    sender.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", PAINT_SENDER,
                           QString::number(receiver.handle())});
    ASSERT_TRUE(sender.waitForFinished(10000));
    EXPECT_NE(sender.exitCode(), 0);
    QTest::qWait(200);
    EXPECT_EQ(spy.count(), 0);
}

}  // namespace
}  // namespace platform
