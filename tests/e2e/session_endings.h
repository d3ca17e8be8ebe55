#pragma once

#include "e2e/terminal_session.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>

namespace e2e {

// The ways a session ends from outside while the program waits for a key.
struct SessionEnding {
    const char* name;
    void (*end)(TerminalSession&);
    bool terminalRemains; // so the settings the program leaves on it can be read
};

inline const SessionEnding SessionEndings[] = {
    {"Hangup", [](TerminalSession& s) { s.sendSignal(SIGHUP); }, true},
    {"Terminate", [](TerminalSession& s) { s.sendSignal(SIGTERM); }, true},
    {"TerminalClosed", [](TerminalSession& s) { s.closeMaster(); }, false},
};

inline std::string sessionEndingName(const testing::TestParamInfo<SessionEnding>& ending)
{
    return ending.param.name;
}

inline void PrintTo(const SessionEnding& ending, std::ostream* out)
{
    *out << ending.name << (ending.terminalRemains ? ", the terminal left open" : ", the terminal gone");
}

} // namespace e2e
