// Waiting for another process or the event loop inside GoogleTest tests.
// Qt Test's QTRY_ and QVERIFY macros report to Qt Test, which does not run
// here: a timeout in them only returns from the test, which then passes. These
// wait the same way (events processed meanwhile) and fail the test.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

/// Waits until `condizione` holds, at most `ms` milliseconds; fails the test otherwise.
#define ATTENDI_VERO(condizione, ms)                                                              \
    ASSERT_TRUE(QTest::qWaitFor([&]() -> bool { return static_cast<bool>(condizione); }, (ms))) \
        << "still false after " << (ms) << " ms: " #condizione

/// Waits until `a == b`, at most `ms` milliseconds; fails the test showing both otherwise.
#define ATTENDI_UGUALE(a, b, ms)                                          \
    do {                                                                  \
        static_cast<void>(QTest::qWaitFor([&]() -> bool { return (a) == (b); }, (ms))); \
        ASSERT_EQ(a, b) << "after " << (ms) << " ms";                     \
    } while (0)
