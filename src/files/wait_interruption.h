#pragma once

// What else ends a long wait on another process (a print job): the wait watches descriptor()
// for reading besides its own, and calls check() each time it wakes on it. check() throws when
// the wait has to end, and goes on throwing at every later call; otherwise it leaves the
// descriptor drained, so that polling it again blocks until the next event.
class WaitInterruption {
public:
    WaitInterruption() = default;
    virtual ~WaitInterruption() = default;
    WaitInterruption(const WaitInterruption&) = delete;
    WaitInterruption& operator=(const WaitInterruption&) = delete;
    virtual int descriptor() const = 0;
    virtual void check() = 0;
};
