#pragma once

#include "terminal/wakeup_pipe.h"

#include <csignal>
#include <optional>

// Catches SIGHUP, SIGTERM and SIGINT (the session has to end) and SIGWINCH (the terminal was
// resized). The handlers only record the signal and wake a pipe, so that a poll() on
// wakeDescriptor() wakes up. One instance at a time: making a second while one lives throws
// std::logic_error. Destruction puts the previous handlers back. While it lasts SIGXFSZ is
// ignored, so a write past the file-size limit fails (EFBIG) as on a full disk instead of ending
// the program.
class SessionSignals {
public:
    SessionSignals();
    ~SessionSignals();
    SessionSignals(const SessionSignals&) = delete;
    SessionSignals& operator=(const SessionSignals&) = delete;

    int wakeDescriptor() const;
    void clearWakeups();
    std::optional<int> endingSignal() const;
    bool takeResize(); // true once per resize notice

private:
    static constexpr int CaughtCount = 4;
    struct sigaction previous_[CaughtCount];
    struct sigaction previousFileSizeAction_ {};
    WakeupPipe wakeup_;
};
