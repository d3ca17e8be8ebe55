#pragma once

#include "terminal/wakeup_pipe.h"

#include <csignal>
#include <optional>
#include <vector>

// Catches SIGWINCH (the terminal was resized) and every signal whose default action would end
// the program, but for SIGKILL and the ones a crash raises: SIGHUP, SIGTERM, SIGINT, SIGQUIT,
// SIGALRM, SIGUSR1, the real-time signals and the rest each mean that the session has to end. A
// signal found ignored or handled is left as it was. The handlers only record the signal and
// wake a pipe, so that a poll() on wakeDescriptor() wakes up. One instance at a time: making a second while one lives
// throws std::logic_error. Destruction puts the previous handlers back. While it lasts SIGXFSZ is ignored, so a write
// past the file-size limit fails (EFBIG) as on a full disk instead of ending the program, and SIGCHLD has its default
// action, so that a child can be waited for also when the program was started with it ignored (the system would reap
// the child unasked).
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
    void replaceAction(int signal, const struct sigaction& action);

    struct Replaced {
        int signal;
        struct sigaction previous;
    };
    std::vector<Replaced> replaced_;
    WakeupPipe wakeup_;
};
