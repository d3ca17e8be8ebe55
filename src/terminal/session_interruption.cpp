/*
 * Turns a recorded ending signal into a SessionEnded exception.
 */
#include "terminal/session_interruption.h"

#include "screen/keyboard.h"

void SessionInterruption::check()
{
    // Drained before the look, so a signal arriving later still wakes the wait.
    signals_.clearWakeups();
    if (const auto signal = signals_.endingSignal())
        throw SessionEnded{*signal};
}
