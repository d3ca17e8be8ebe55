#pragma once

#include "terminal/wakeup_pipe.h"

#include <csignal>
#include <functional>

// Suspension the way a full-screen Unix program does it: Ctrl-Z, or SIGTSTP from outside,
// gives the terminal back, stops the process group and takes the terminal again on SIGCONT.
// The SIGTSTP and SIGCONT handlers only record the signal and wake a pipe of their own, so that
// a poll() on wakeDescriptor() wakes up. A program started with SIGTSTP ignored (no job control
// above it) never suspends. One instance at a time (making a second while one lives throws
// std::logic_error), created before curses starts so that curses leaves these signals alone;
// destruction puts the previous handlers back.
class JobControl {
public:
    JobControl();
    ~JobControl();
    JobControl(const JobControl&) = delete;
    JobControl& operator=(const JobControl&) = delete;

    bool available() const { return available_; }
    int wakeDescriptor() const;
    void clearWakeups();
    bool takeSuspendRequest(); // SIGTSTP came from outside
    bool takeContinued();      // SIGCONT came without a suspension of our own (after SIGSTOP)

    // Calls giveBack, stops until SIGCONT, and returns; the caller then takes the terminal again.
    void suspend(const std::function<void()>& giveBack);

private:
    bool available_ = false;
    struct sigaction previousStop_ {};
    struct sigaction previousContinue_ {};
    WakeupPipe wakeup_;
};
