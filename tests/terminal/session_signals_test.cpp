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

struct FoundAtStart {
    const char* how;
    int signal;
    Handler before;
    bool caught;
};

// An ending signal is caught only where it would end the program; one the program was started
// with ignored, or that something in it already handles, is left as it was.
const FoundAtStart EndingSignalsFound[] = {
    {"at its default", SIGUSR1, SIG_DFL, true},
    {"ignored", SIGUSR2, SIG_IGN, false},
    {"handled", SIGPROF, ownHandler, false},
};

TEST(SessionSignals, CatchAnEndingSignalOnlyWhereItWouldEndTheProgramAndRecordIt)
{
    for (const FoundAtStart& found : EndingSignalsFound) {
        SCOPED_TRACE(found.how);
        struct sigaction before {};
        before.sa_handler = found.before;
        sigemptyset(&before.sa_mask);
        struct sigaction saved {};
        ASSERT_EQ(::sigaction(found.signal, &before, &saved), 0);
        {
            const SessionSignals signals;
            EXPECT_EQ(handlerOf(found.signal) != found.before, found.caught);
            if (found.caught) {
                ::raise(found.signal);
                EXPECT_EQ(signals.endingSignal(), found.signal);
            }
        }
        EXPECT_EQ(handlerOf(found.signal), found.before);
        ::sigaction(found.signal, &saved, nullptr);
    }
}

} // namespace
