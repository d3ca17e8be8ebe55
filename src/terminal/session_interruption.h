#pragma once

#include "files/wait_interruption.h"
#include "terminal/session_signals.h"

// Lets a wait on another process (a print job) answer the session's signals as a wait for a
// key does: an ending signal ends it with SessionEnded. A resize is left for the keyboard.
class SessionInterruption : public WaitInterruption {
public:
    explicit SessionInterruption(SessionSignals& signals) : signals_(signals) {}

    int descriptor() const override { return signals_.wakeDescriptor(); }
    void check() override;

private:
    SessionSignals& signals_;
};
