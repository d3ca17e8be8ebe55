#include "terminal/job_control.h"

#include <stdexcept>

namespace {

// A signal handler can reach nothing but these.
volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t continued = 0;
// -1 while no instance lives, which is how a second one is refused.
volatile std::sig_atomic_t jobWakeWriteEnd = -1;

extern "C" void recordJobSignal(int signal)
{
    if (signal == SIGTSTP)
        stopRequested = 1;
    else
        continued = 1;
    WakeupPipe::wake(jobWakeWriteEnd);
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
    if (jobWakeWriteEnd != -1)
        throw std::logic_error("JobControl: one instance at a time");
    jobWakeWriteEnd = wakeup_.writeDescriptor();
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
    jobWakeWriteEnd = -1;
}

int JobControl::wakeDescriptor() const
{
    return wakeup_.readDescriptor();
}

void JobControl::clearWakeups()
{
    wakeup_.drain();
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
