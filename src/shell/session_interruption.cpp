/*
 * Clears the wakeups first, then throws SessionEnded if an ending signal is recorded.
 */
#include "shell/session_interruption.h"

#include "console/keyboard.h"

void SessionInterruption::check()
{
    signals_.clearWakeups();
    if (const auto signal = signals_.endingSignal())
        throw SessionEnded{*signal};
}
