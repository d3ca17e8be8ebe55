#pragma once

#include "files/unique_fd.h"

// The pipe by which a signal handler wakes a poll(): wake() writes a byte to the write end, and
// the read end stays readable until drain() has taken every byte. Both ends are non-blocking,
// so that a handler never waits on a full pipe, and closed on exec.
class WakeupPipe {
public:
    // Throws TerminalUnavailable when the system gives no pipe.
    WakeupPipe();

    int readDescriptor() const { return readEnd_.get(); }
    int writeDescriptor() const { return writeEnd_.get(); }
    void drain();

    // For a signal handler, which reaches the pipe only through the number of its write end.
    // Async-signal-safe, and leaves errno as it was.
    static void wake(int writeDescriptor) noexcept;

private:
    UniqueFd readEnd_;
    UniqueFd writeEnd_;
};
