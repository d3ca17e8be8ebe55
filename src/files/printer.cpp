#include "files/printer.h"

#include "codepage/file_name_spelling.h"
#include "failure/failure.h"
#include "files/child_process.h"
#include "files/os_failure.h"
#include "files/output_capture.h"
#include "files/unique_fd.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

Failure deviceFault(std::string reason)
{
    return Failure(FailureKind::DeviceFault, "Device fault", std::move(reason));
}

std::string startingFailure(int error)
{
    if (error == ENOENT)
        return "lp: command not found";
    return "lp: " + errorDescription(error);
}

// How an `lp` that said nothing ended.
std::string endingText(std::optional<int> status)
{
    if (!status)
        return "lp could not be waited for";
    if (WIFSIGNALED(*status))
        return "lp was ended by signal " + std::to_string(WTERMSIG(*status));
    if (WIFEXITED(*status) && WEXITSTATUS(*status) != 0)
        return "lp ended with status " + std::to_string(WEXITSTATUS(*status));
    return "lp ended before it had read the whole report";
}

std::string durationText(std::chrono::milliseconds limit)
{
    if (limit.count() % 1000 != 0)
        return std::to_string(limit.count()) + " milliseconds";
    const auto seconds = limit.count() / 1000;
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

// Turns the SIGPIPE of a write to a pipe whose reader has gone into nothing more than the write's
// EPIPE, without touching the signal's disposition for the rest of the program: the signal is
// blocked for the write, a SIGPIPE the write raised is taken off again, then the mask is restored.
class SigpipeHeldBack {
public:
    SigpipeHeldBack()
    {
        sigemptyset(&sigpipe_);
        sigaddset(&sigpipe_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &sigpipe_, &previousMask_);
    }

    ~SigpipeHeldBack()
    {
        // A SIGPIPE pending from before belongs to someone else and is left for them.
        if (!pendingBefore_) {
            const timespec noWait{};
            while (sigtimedwait(&sigpipe_, nullptr, &noWait) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    }

    SigpipeHeldBack(const SigpipeHeldBack&) = delete;
    SigpipeHeldBack& operator=(const SigpipeHeldBack&) = delete;

private:
    sigset_t sigpipe_;
    sigset_t previousMask_;
    bool pendingBefore_ = false;
};

// One running `lp`, the pipe to its standard input and what it writes on its standard output
// and standard error.
// Every wait on it (for room in the pipe, for its exit) ends at one deadline set when the job
// starts. A failed job's reason is the first line `lp` wrote on its standard error, or else how
// it ended.
class PrintJob : public OutputSink {
public:
    explicit PrintJob(const PrintJobWatch& watch)
        : deadline_(std::chrono::steady_clock::now() + watch.timeLimit), timeLimit_(watch.timeLimit),
          interruption_(watch.interruption)
    {
        try {
            output_.emplace("standard output");
            errors_.emplace("standard error");
        } catch (const std::system_error& error) {
            throw deviceFault(startingFailure(error.code().value()));
        }
        int ends[2];
        // Close-on-exec, so no later child inherits the write end and keeps the job open.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw deviceFault(startingFailure(errno));
        const UniqueFd readEnd(ends[0]);
        input_.reset(ends[1]);
        // Only this end: the spooler reads as it always does.
        ::fcntl(input_.get(), F_SETFL, O_NONBLOCK);
        try {
            child_.emplace("lp", readEnd.get(), output_->descriptor(), errors_->descriptor());
        } catch (const std::system_error& error) {
            throw deviceFault(startingFailure(error.code().value()));
        }
    }

    // A job given up before its commit is ended at once, as a job past its time limit is.
    ~PrintJob() override { endJob(); }

    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The text as the channel made it for the spooler's text filter: UTF-8, lines ended by line
    // feeds.
    void write(std::string_view text) override
    {
        if (!child_)
            throw deviceFault("lp has already ended");
        std::string_view bytes = text;
        const SigpipeHeldBack heldBack;
        while (!bytes.empty()) {
            const ssize_t written = ::write(input_.get(), bytes.data(), bytes.size());
            if (written >= 0) {
                bytes.remove_prefix(static_cast<std::size_t>(written));
                continue;
            }
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                throw deviceFault(reasonAtTheEnd(finish()));
            awaitInOwnTime([&] { return pollUntil(input_.get(), POLLOUT, deadline_, interruption_) != 0; });
        }
    }

    void commit() override
    {
        if (!child_)
            throw deviceFault("lp has already ended");
        const bool closed = closeInput();
        const std::optional<int> status = finish();
        if (!closed || !status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
            throw deviceFault(reasonAtTheEnd(status));
    }

    bool endsLongLines() const override { return true; }
    std::string_view lineEnd() const override { return "\n"; }
    // The first line `lp` wrote on its standard output: "request id is ...".
    std::string receipt() const override { return inCodePage(output_->firstLine()); }

private:
    // Ends the input, waits for `lp` to exit and reaps it: its wait status.
    std::optional<int> finish()
    {
        closeInput();
        awaitInOwnTime([&] { return child_->exitedBy(deadline_, interruption_); });
        const std::optional<int> status = child_->reap();
        child_.reset();
        return status;
    }

    std::string reasonAtTheEnd(std::optional<int> status) const
    {
        const std::string said = errors_->firstLine();
        if (said.empty())
            return endingText(status);
        return inCodePage(said);
    }

    // What `lp` wrote, in the locale's character set, as the screen shows it: in code page 437,
    // as file names are.
    static std::string inCodePage(const std::string& said) { return shownFileName(said, localeNameSpelling()); }

    // Runs a wait that reports whether it was done in time. A job past its time limit is ended
    // as a DeviceFault; an interrupted job is ended and the interruption goes on.
    template <typename Wait>
    void awaitInOwnTime(Wait wait)
    {
        bool done = false;
        try {
            done = wait();
        } catch (const std::system_error&) {
            // No way left to wait: as good as out of time.
        } catch (...) {
            endJob();
            throw;
        }
        if (!done) {
            endJob();
            throw deviceFault("lp did not finish within " + durationText(timeLimit_));
        }
    }

    // The spooler is ended while its input is still open, so that it never takes the part it
    // was sent for a whole report and prints it.
    void endJob()
    {
        child_.reset();
        closeInput();
    }

    // Closes the pipe to the spooler, which then sees the end of its input; false when the
    // system reports an error at the close.
    bool closeInput()
    {
        if (!input_)
            return true;
        return ::close(input_.release()) == 0;
    }

    Deadline deadline_;
    std::chrono::milliseconds timeLimit_;
    WaitInterruption* interruption_;
    std::optional<OutputCapture> output_;
    std::optional<OutputCapture> errors_;
    UniqueFd input_;
    std::optional<ChildProcess> child_;
};

} // namespace

std::unique_ptr<OutputSink> openPrinter(const PrintJobWatch& watch)
{
    return std::make_unique<PrintJob>(watch);
}
