#include "terminal/session_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

extern "C" void ownHandler(int) {}

using Handler = void (*)(int);

struct SetWhileTheyLast {
    const char* why;
    int signal;
    Handler before; // as the program found it
    Handler during;
};

// A write past the file-size limit has to fail as a write, not end the program; a child has to be
// waited for, also when the program was started with SIGCHLD ignored, which has the system reap
// it unasked.
const SetWhileTheyLast Settings[] = {
    {"file size", SIGXFSZ, ownHandler, SIG_IGN},
    {"child ignored at start", SIGCHLD, SIG_IGN, SIG_DFL},
    {"child handled at start", SIGCHLD, ownHandler, SIG_DFL},
};

Handler handlerOf(int signal)
{
    struct sigaction action {};
    ::sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

TEST(SessionSignals, SetTheFileSizeAndChildSignalsWhileTheyLastAndPutTheOldHandlersBack)
{
    for (const SetWhileTheyLast& setting : Settings) {
        SCOPED_TRACE(setting.why);
        struct sigaction found {};
        found.sa_handler = setting.before;
        sigemptyset(&found.sa_mask);
        struct sigaction saved {};
        ASSERT_EQ(::sigaction(setting.signal, &found, &saved), 0);
        {
            const SessionSignals signals;
            EXPECT_EQ(handlerOf(setting.signal), setting.during);
        }
        EXPECT_EQ(handlerOf(setting.signal), setting.before);
        ::sigaction(setting.signal, &saved, nullptr);
    }
}

} // namespace
