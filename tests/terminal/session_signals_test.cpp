#include "terminal/session_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

extern "C" void countFileSizeSignal(int) {}

// A write past the file-size limit has to fail as a write, not end the program.
TEST(SessionSignals, IgnoreTheFileSizeSignalWhileTheyLastAndPutTheOldHandlerBack)
{
    struct sigaction own {};
    own.sa_handler = countFileSizeSignal;
    sigemptyset(&own.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGXFSZ, &own, &before), 0);
    {
        const SessionSignals signals;
        struct sigaction during {};
        ::sigaction(SIGXFSZ, nullptr, &during);
        EXPECT_EQ(during.sa_handler, SIG_IGN);
    }
    struct sigaction after {};
    ::sigaction(SIGXFSZ, &before, &after);
    EXPECT_EQ(after.sa_handler, countFileSizeSignal);
}

} // namespace
