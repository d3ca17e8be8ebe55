#include "terminal/session_signals.h"

#include "terminal/terminal_output.h"

#include <iterator>
#include <stdexcept>

namespace {

constexpr int CaughtSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGWINCH};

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

} // namespace

SessionSignals::SessionSignals()
{
    static_assert(std::size(CaughtSignals) == CaughtCount);
    if (wakeWriteEnd != -1)
        throw std::logic_error("SessionSignals: one instance at a time");
    wakeWriteEnd = wakeup_.writeDescriptor();
    recordedEnding = 0;
    resizePending = 0;

    struct sigaction action {};
    action.sa_handler = recordSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    int index = 0;
    for (int signal : CaughtSignals) {
        struct sigaction& previous = previous_[index++];
        ::sigaction(signal, nullptr, &previous);
        // Started with hang-ups ignored (nohup): the end of the terminal still ends the session.
        if (signal == SIGHUP && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &previousFileSizeAction_);
}

SessionSignals::~SessionSignals()
{
    int index = 0;
    for (int signal : CaughtSignals)
        ::sigaction(signal, &previous_[index++], nullptr);
    ::sigaction(SIGXFSZ, &previousFileSizeAction_, nullptr);
    wakeWriteEnd = -1;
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
