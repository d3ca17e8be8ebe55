#pragma once

#include "screen/key.h"

// Thrown out of a wait for a key when the session has to end: the terminal went away (SIGHUP, or
// end of file on the keyboard) or the program was asked to stop (SIGTERM, SIGINT).
struct SessionEnded {
    int signal;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual Key pollKey() = 0; // returns at once, no key when none waits
    virtual Key waitKey() = 0; // blocks until a key arrives
};
