// The program under the terminal types people use beyond the common ones: direct-colour
// descriptions, types this machine has no description of, and descriptions whose keys send
// sequences of their own.
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "e2e/user_at_terminal.h"

#include <gtest/gtest.h>

#include <string>

using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

SessionOptions underTerminalType(const std::string& term)
{
    SessionOptions options;
    options.environment["TERM"] = term;
    return options;
}

TEST(DirectColourTerminal, TheTitleIsWhite)
{
    e2e::UserAtTerminal user(underTerminalType("xterm-direct"));
    EXPECT_EQ(user.session.foregroundRgb(1, 34), 0xFFFFFFU) << user.session.screenDump();
    EXPECT_NE(user.session.received().find("\x1b[38:2::255:255:255m"), std::string::npos);
    EXPECT_EQ(user.session.received().find("38:2::0:0:15m"), std::string::npos);
}

} // namespace
