// The window's ending signals: noted, the first one kept, an ignored one left ignored.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/backends/window_signals.h"

namespace platform {
namespace {

class WindowEndingSignalTest : public testing::TestWithParam<int> {};

// A raise in this thread runs the handler before it returns, so the reading right after sees it. A
// second, different signal must not replace the first.
TEST_P(WindowEndingSignalTest, IsNotedAndTheFirstOneKept) {
    WindowSignals signals;
    EXPECT_EQ(signals.ending_signal(), 0);
    std::raise(GetParam());
    EXPECT_EQ(signals.ending_signal(), GetParam());
    std::raise(GetParam() == SIGINT ? SIGTERM : SIGINT);
    EXPECT_EQ(signals.ending_signal(), GetParam()) << "the first signal decides the exit status";
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, WindowEndingSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP));

// With SIGHUP already ignored, WindowSignals leaves it so: the raise is lost and no ending signal
// is noted. Afterwards the ignored disposition is in place again, and the final signal call puts
// back whatever was there before the test.
TEST(WindowSignals, ASignalTheProgramWasStartedWithIgnoredStaysIgnored) {
    const auto before = std::signal(SIGHUP, SIG_IGN);
    {
        WindowSignals signals;
        std::raise(SIGHUP);
        EXPECT_EQ(signals.ending_signal(), 0);
    }
    EXPECT_EQ(std::signal(SIGHUP, before), SIG_IGN) << "the disposition is given back";
}

// Setting the default first and reading it back after the scope shows the object restores what it
// found.
TEST(WindowSignals, GivesTheHandlersBackWhenDone) {
    const auto before = std::signal(SIGTERM, SIG_DFL);
    { WindowSignals signals; }
    EXPECT_EQ(std::signal(SIGTERM, before), SIG_DFL);
}

}  // namespace
}  // namespace platform
