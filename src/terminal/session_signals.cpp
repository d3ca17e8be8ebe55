#include "terminal/session_signals.h"

#include "terminal/terminal_output.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Every signal whose default action ends the program, but for SIGKILL, which nothing catches,
// SIGXFSZ, which is ignored, and the signals a crash raises, which FatalSignalRestore answers:
// whoever sends one of these wants the session ended as by SIGTERM, with the work kept.
std::vector<int> endingSignals()
{
    std::vector<int> signals{
        SIGHUP,    SIGINT,  SIGQUIT, SIGPIPE, SIGALRM,   SIGTERM, SIGUSR1,
        SIGUSR2,   SIGPOLL, SIGPROF, SIGSYS,  SIGVTALRM, SIGXCPU,
#ifdef SIGSTKFLT
        SIGSTKFLT,
#endif
#ifdef SIGPWR
        SIGPWR,
#endif
    };
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        signals.push_back(signal);
    return signals;
}

// A signal handler can reach nothing but these.
volatile std::sig_atomic_t recordedEnding = 0;
volatile std::sig_atomic_t resizePending = 0;
// -1 while no instance lives, which is how a second one is refused.
volatile std::sig_atomic_t wakeWriteEnd = -1;

extern "C" void recordSignal(int signal)
{
    if (signal == SIGWINCH) {
        resizePending = 1;
    } else {
        recordedEnding = signal;
        // Nothing the terminal refuses to take may hold up keeping the work.
        abandonTerminalOutput();
    }
    WakeupPipe::wake(wakeWriteEnd);
}

struct sigaction actionOf(void (*handler)(int), int flags = 0)
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    return action;
}

} // namespace

SessionSignals::SessionSignals()
{
    if (wakeWriteEnd != -1)
        throw std::logic_error("SessionSignals: one instance at a time");
    wakeWriteEnd = wakeup_.writeDescriptor();
    recordedEnding = 0;
    resizePending = 0;

    // Each signal is taken over in one call and given back where it was not the program's to
    // take, with every signal held meanwhile, so that none arrives to a handler it was not meant
    // for; giving back SIG_IGN drops one that arrived held.
    sigset_t every{};
    sigset_t held{};
    sigfillset(&every);
    ::pthread_sigmask(SIG_SETMASK, &every, &held);
    const struct sigaction recording = actionOf(recordSignal, SA_RESTART);
    replaceAction(SIGWINCH, recording);
    for (int signal : endingSignals()) {
        replaceAction(signal, recording);
        // Only where the signal would end the program: one it was started with ignored (SIGHUP
        // under nohup) stays ignored, one already handled (by a profiler) stays handled. Without
        // hang-ups, the end of the terminal still ends the session through the failed read.
        if (const struct sigaction& found = replaced_.back().previous; found.sa_handler != SIG_DFL) {
            ::sigaction(signal, &found, nullptr);
            replaced_.pop_back();
        }
    }
    replaceAction(SIGXFSZ, actionOf(SIG_IGN));
    replaceAction(SIGCHLD, actionOf(SIG_DFL));
    ::pthread_sigmask(SIG_SETMASK, &held, nullptr);
}

SessionSignals::~SessionSignals()
{
    std::for_each(replaced_.rbegin(), replaced_.rend(),
                  [](const Replaced& replaced) { ::sigaction(replaced.signal, &replaced.previous, nullptr); });
    wakeWriteEnd = -1;
}

void SessionSignals::replaceAction(int signal, const struct sigaction& action)
{
    Replaced& replaced = replaced_.emplace_back(Replaced{signal, {}});
    ::sigaction(signal, &action, &replaced.previous);
}

int SessionSignals::wakeDescriptor() const
{
    return wakeup_.readDescriptor();
}

void SessionSignals::clearWakeups()
{
    wakeup_.drain();
}

std::optional<int> SessionSignals::endingSignal() const
{
    if (recordedEnding == 0)
        return std::nullopt;
    return static_cast<int>(recordedEnding);
}

bool SessionSignals::takeResize()
{
    if (resizePending == 0)
        return false;
    resizePending = 0;
    return true;
}
