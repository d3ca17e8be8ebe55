/*
 * Gives the screen a stream on a descriptor of its own, which dup2 can turn to /dev/null even
 * while a write is under way. The descriptors sit in file-level variables that the constructor
 * fills and the destructor sets back to -1. abandonTerminalOutput reads them to cut the screen
 * off; a TerminalOutputDeadline points the screen back at the terminal, then lets SIGALRM cut it
 * off again.
 */
#include "terminal/terminal_output.h"

#include "terminal/terminal_unavailable.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/time.h>
#include <unistd.h>

namespace {

// A signal handler can reach nothing but these; -1 while no TerminalOutput lives.
volatile std::sig_atomic_t terminalItself = -1;
volatile std::sig_atomic_t screenDescriptor = -1;
volatile std::sig_atomic_t discardDescriptor = -1;
volatile std::sig_atomic_t outputToTerminal = 0;
volatile std::sig_atomic_t errorsToTerminal = 0;
volatile std::sig_atomic_t deadlinePassed = 0;

extern "C" void abandonAtDeadline(int)
{
    const int savedErrno = errno;
    deadlinePassed = 1;
    abandonTerminalOutput();
    // Only a standard output found to be a terminal is turned away; one redirected to a file or
    // pipe keeps its bytes.
    if (outputToTerminal != 0 && discardDescriptor >= 0)
        ::dup2(discardDescriptor, STDOUT_FILENO);
    if (errorsToTerminal != 0 && discardDescriptor >= 0)
        ::dup2(discardDescriptor, STDERR_FILENO);
    errno = savedErrno;
}

} // namespace

TerminalOutput::TerminalOutput(int terminalDescriptor)
{
    if (screenDescriptor != -1)
        throw std::logic_error("TerminalOutput: one instance at a time");
    // A duplicate, so that turning it to /dev/null leaves the caller's descriptor on the terminal,
    // ready to be copied back.
    UniqueFd own(::fcntl(terminalDescriptor, F_DUPFD_CLOEXEC, 0));
    stream_ = own ? ::fdopen(own.get(), "w") : nullptr;
    if (stream_ == nullptr)
        throw TerminalUnavailable(std::string("cannot open the terminal for output: ") + std::strerror(errno));
    const int streamDescriptor = own.release(); // the stream's to close from here on
    // Without it, the output can only block: the rest works as before.
    discard_.reset(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    // screenDescriptor is set last: a handler that runs before then does nothing.
    terminalItself = terminalDescriptor;
    discardDescriptor = discard_.get();
    screenDescriptor = streamDescriptor;
}

TerminalOutput::~TerminalOutput()
{
    // Cleared before fclose, or a handler could dup2 onto a number already closed.
    screenDescriptor = -1;
    discardDescriptor = -1;
    terminalItself = -1;
    std::fclose(stream_);
}

void abandonTerminalOutput() noexcept
{
    const int savedErrno = errno;
    if (screenDescriptor >= 0 && discardDescriptor >= 0)
        ::dup2(discardDescriptor, screenDescriptor);
    errno = savedErrno;
}

TerminalOutputDeadline::TerminalOutputDeadline(std::chrono::milliseconds time)
{
    deadlinePassed = 0;
    outputToTerminal = ::isatty(STDOUT_FILENO) ? 1 : 0;
    errorsToTerminal = ::isatty(STDERR_FILENO) ? 1 : 0;
    if (screenDescriptor >= 0 && terminalItself >= 0)
        ::dup2(terminalItself, screenDescriptor);
    struct sigaction action {};
    action.sa_handler = abandonAtDeadline;
    // No SA_RESTART: a wait for the terminal to drain ends too.
    action.sa_flags = 0;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &previousAlarm_);
    // 1500 ms becomes 1 s and 500000 microseconds, as tv_usec must stay below a million; zero
    // would leave the timer disarmed.
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(time).count();
    itimerval timer{};
    timer.it_value.tv_sec = static_cast<time_t>(microseconds / 1'000'000);
    timer.it_value.tv_usec = static_cast<suseconds_t>(microseconds % 1'000'000);
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

TerminalOutputDeadline::~TerminalOutputDeadline()
{
    // The timer stops first, so that no late alarm meets the previous SIGALRM action.
    const itimerval stopped{};
    ::setitimer(ITIMER_REAL, &stopped, nullptr);
    ::sigaction(SIGALRM, &previousAlarm_, nullptr);
}

bool TerminalOutputDeadline::expired()
{
    return deadlinePassed != 0;
}
