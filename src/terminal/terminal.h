#pragma once

#include "screen/console.h"
#include "terminal/terminal_unavailable.h"

#include <memory>

class SessionSignals;

// The real terminal through ncursesw. Constructing it takes the terminal over; restore() (or
// destruction) gives it back exactly as it was, and says on standard error when its type had no
// description here and xterm-256color's was used. The signals that end a session (SIGHUP,
// SIGTERM and the others SessionSignals names) are only recorded by their handlers; the keyboard
// then throws SessionEnded from its next wait. Ctrl-Z or SIGTSTP
// gives the terminal back the same way for as long as the program is stopped.
class Terminal {
public:
    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    Display& display();
    Keyboard& keyboard();
    // The session's signals, caught for the terminal's whole life: one that comes while the
    // last things are written after restore() is only recorded.
    SessionSignals& signals();
    void restore();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
