#pragma once

#include "files/wait_interruption.h"

#include <chrono>

using Deadline = std::chrono::steady_clock::time_point;

// Blocks until the descriptor shows one of the events or the deadline passes, whichever comes
// first; the interruption (when there is one) is checked whenever it wakes the wait, and its
// exception goes on to the caller. A negative descriptor is not watched: the call then only
// waits out the deadline or an interruption. Returns the descriptor's events, or 0 at the
// deadline. A failing poll() throws std::system_error.
short pollUntil(int descriptor, short events, Deadline deadline, WaitInterruption* interruption);
