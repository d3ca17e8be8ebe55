#pragma once

#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"

#include <string_view>
#include <utility>

namespace e2e {

// Drives the program as a user would, from the main menu on: each step waits until the program
// has taken every key.
class UserAtTerminal {
public:
    explicit UserAtTerminal(SessionOptions options = {}) : session(std::move(options)) { startAtMainMenu(session); }

    void type(std::string_view keys) { typeAndWait(session, keys); }
    void press(Key key)
    {
        session.press(key);
        idle();
    }
    void idle() { waitIdle(session); }

    TerminalSession session;
};

} // namespace e2e
