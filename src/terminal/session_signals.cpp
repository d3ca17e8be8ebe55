#include "terminal/session_signals.h"

#include "terminal/terminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

constexpr int CaughtSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGWINCH};

// A signal handler can reach nothing but these.
volatile std::sig_atomic_t recordedEnding = 0;
volatile std::sig_atomic_t resizePending = 0;
volatile std::sig_atomic_t wakeWriteEnd = -1;
int wakeReadEnd = -1;

extern "C" void recordSignal(int signal)
{
    const int savedErrno = errno;
    if (signal == SIGWINCH)
        resizePending = 1;
    else
        recordedEnding = signal;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(wakeWriteEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionSignals::SessionSignals()
{
    static_assert(std::size(CaughtSignals) == CaughtCount);
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
        throw TerminalUnavailable(std::string("cannot create a pipe: ") + std::strerror(errno));
    wakeReadEnd = ends[0];
    wakeWriteEnd = ends[1];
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
    ::close(wakeReadEnd);
    ::close(wakeWriteEnd);
    wakeReadEnd = -1;
    wakeWriteEnd = -1;
}

int SessionSignals::wakeDescriptor() const
{
    return wakeReadEnd;
}

void SessionSignals::clearWakeups()
{
    char bytes[64];
    while (::read(wakeReadEnd, bytes, sizeof bytes) > 0) {
    }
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
