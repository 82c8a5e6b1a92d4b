// SPDX-License-Identifier: GPL-3.0-or-later
// Ending by a signal: the callback runs in the event loop, not in the signal handler. The
// test main has started the application object.
#include "platform/termination.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <csignal>

namespace jubelio::platform {
namespace {

// Runs the event loop until calls reaches want, for at most a few seconds.
bool ProcessEventsUntil(const int& calls, int want) {
    QDeadlineTimer deadline(5000);
    while (calls < want && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return calls >= want;
}

TEST(TerminationTest, EachSignalRunsTheCallbackInTheEventLoop) {
    int calls = 0;
    InstallTerminationHandler([&calls] { ++calls; });
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        const int before = calls;
        ASSERT_EQ(std::raise(signalNumber), 0);
        EXPECT_EQ(calls, before) << "the callback ran inside the signal handler";
        ASSERT_TRUE(ProcessEventsUntil(calls, before + 1));
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, before + 1);
    }
}

TEST(TerminationTest, ASignalDuringTheCallbackIsDropped) {
    int calls = 0;
    int nestedLoops = 0;
    InstallTerminationHandler([&] {
        ++calls;
        // Ending is under way (say a message box runs its own loop) when another one comes.
        std::raise(SIGTERM);
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            ++nestedLoops;
        }
    });
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(ProcessEventsUntil(calls, 1));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(nestedLoops, 5);
    EXPECT_EQ(calls, 1);

    // Afterwards a new signal is heard again, by the callback installed last.
    int laterCalls = 0;
    InstallTerminationHandler([&laterCalls] { ++laterCalls; });
    ASSERT_EQ(std::raise(SIGINT), 0);
    ASSERT_TRUE(ProcessEventsUntil(laterCalls, 1));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace jubelio::platform
