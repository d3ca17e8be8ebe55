#include "terminal/job_control.h"

#include "terminal/terminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// A signal handler can reach nothing but these.
volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t jobWakeWriteEnd = -1;
int jobWakeReadEnd = -1;

extern "C" void recordJobSignal(int signal)
{
    const int savedErrno = errno;
    if (signal == SIGTSTP)
        stopRequested = 1;
    else
        continued = 1;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(jobWakeWriteEnd, &byte, 1);
    errno = savedErrno;
}

void setHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

} // namespace

JobControl::JobControl()
{
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
        throw TerminalUnavailable(std::string("cannot create a pipe: ") + std::strerror(errno));
    jobWakeReadEnd = ends[0];
    jobWakeWriteEnd = ends[1];
    stopRequested = 0;
    continued = 0;
    ::sigaction(SIGTSTP, nullptr, &previousStop_);
    ::sigaction(SIGCONT, nullptr, &previousContinue_);
    available_ = previousStop_.sa_handler != SIG_IGN;
    if (!available_)
        return;
    setHandler(SIGTSTP, recordJobSignal);
    setHandler(SIGCONT, recordJobSignal);
}

JobControl::~JobControl()
{
    if (available_) {
        ::sigaction(SIGTSTP, &previousStop_, nullptr);
        ::sigaction(SIGCONT, &previousContinue_, nullptr);
    }
    ::close(jobWakeReadEnd);
    ::close(jobWakeWriteEnd);
    jobWakeReadEnd = -1;
    jobWakeWriteEnd = -1;
}

int JobControl::wakeDescriptor() const
{
    return jobWakeReadEnd;
}

void JobControl::clearWakeups()
{
    char bytes[64];
    while (::read(jobWakeReadEnd, bytes, sizeof bytes) > 0) {
    }
}

bool JobControl::takeSuspendRequest()
{
    if (stopRequested == 0)
        return false;
    stopRequested = 0;
    return true;
}

bool JobControl::takeContinued()
{
    if (continued == 0)
        return false;
    continued = 0;
    return true;
}

void JobControl::suspend(const std::function<void()>& giveBack)
{
    if (!available_)
        return;
    giveBack();
    // The whole foreground job stops, as the terminal's own Ctrl-Z would stop it: a parent that
    // waits for the program (make, a script) must not keep the terminal from the shell. In an
    // orphaned process group the stop is ignored and the program carries on at once.
    // The signal is held back until the default action is in place and then let through once: a
    // SIGTSTP from outside in between merges with it instead of stopping the program twice.
    sigset_t stop;
    sigset_t previousMask;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    ::sigprocmask(SIG_BLOCK, &stop, &previousMask);
    setHandler(SIGTSTP, SIG_DFL);
    ::kill(0, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    // Stopped here until SIGCONT.
    ::sigprocmask(SIG_SETMASK, &previousMask, nullptr);
    setHandler(SIGTSTP, recordJobSignal);
    stopRequested = 0;
    continued = 0;
}
