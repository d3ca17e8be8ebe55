#include "terminal/terminal_output.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/time.h>
#include <unistd.h>

namespace {

// A signal handler can reach nothing but these; -1 while no TerminalOutput lives.
volatile std::sig_atomic_t terminal = -1;
volatile std::sig_atomic_t screen = -1;
volatile std::sig_atomic_t discard = -1;
volatile std::sig_atomic_t errorsToTerminal = 0;
volatile std::sig_atomic_t deadlinePassed = 0;

extern "C" void abandonAtDeadline(int)
{
    const int savedErrno = errno;
    deadlinePassed = 1;
    abandonTerminalOutput();
    if (errorsToTerminal != 0 && discard >= 0)
        ::dup2(discard, STDERR_FILENO);
    errno = savedErrno;
}

} // namespace

TerminalOutput::TerminalOutput(int terminalDescriptor)
{
    if (screen != -1)
        throw std::logic_error("TerminalOutput: one instance at a time");
    const int own = ::fcntl(terminalDescriptor, F_DUPFD_CLOEXEC, 0);
    if (own < 0 || (stream_ = ::fdopen(own, "w")) == nullptr) {
        if (own >= 0)
            ::close(own);
        throw std::runtime_error("cannot open the terminal for output");
    }
    // Without it, the output can only block: the rest works as before.
    discard_ = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    terminal = terminalDescriptor;
    discard = discard_;
    screen = own;
}

TerminalOutput::~TerminalOutput()
{
    screen = -1;
    discard = -1;
    terminal = -1;
    std::fclose(stream_);
    if (discard_ >= 0)
        ::close(discard_);
}

void abandonTerminalOutput() noexcept
{
    const int savedErrno = errno;
    if (screen >= 0 && discard >= 0)
        ::dup2(discard, screen);
    errno = savedErrno;
}

TerminalOutputDeadline::TerminalOutputDeadline(std::chrono::milliseconds time)
{
    deadlinePassed = 0;
    errorsToTerminal = ::isatty(STDERR_FILENO) ? 1 : 0;
    if (screen >= 0 && terminal >= 0)
        ::dup2(terminal, screen);
    struct sigaction action {};
    action.sa_handler = abandonAtDeadline;
    // No SA_RESTART: a wait for the terminal to drain ends too.
    action.sa_flags = 0;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &previousAlarm_);
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(time).count();
    itimerval timer{};
    timer.it_value.tv_sec = static_cast<time_t>(microseconds / 1'000'000);
    timer.it_value.tv_usec = static_cast<suseconds_t>(microseconds % 1'000'000);
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

TerminalOutputDeadline::~TerminalOutputDeadline()
{
    const itimerval stopped{};
    ::setitimer(ITIMER_REAL, &stopped, nullptr);
    ::sigaction(SIGALRM, &previousAlarm_, nullptr);
}

bool TerminalOutputDeadline::expired()
{
    return deadlinePassed != 0;
}
