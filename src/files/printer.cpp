#include "files/printer.h"

#include "failure/failure.h"
#include "files/child_process.h"
#include "files/unique_fd.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

Failure deviceFault()
{
    return Failure(FailureKind::DeviceFault, "Device fault");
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

// One running `lp` and the pipe to its standard input. Every wait on it (for room in the pipe,
// for its exit) ends at one deadline set when the job starts.
class PrintJob : public OutputSink {
public:
    explicit PrintJob(const PrintJobWatch& watch)
        : deadline_(std::chrono::steady_clock::now() + watch.timeLimit), interruption_(watch.interruption)
    {
        int ends[2];
        // Close-on-exec, so no later child inherits the write end and keeps the job open.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw deviceFault();
        const UniqueFd readEnd(ends[0]);
        input_.reset(ends[1]);
        // Only this end: the spooler reads as it always does.
        ::fcntl(input_.get(), F_SETFL, O_NONBLOCK);
        try {
            child_.emplace("lp", readEnd.get());
        } catch (const std::system_error&) {
            throw deviceFault();
        }
    }

    // An unfinished job: the spooler sees the end of its input and has what is left of the time
    // limit to finish. An ending signal stays recorded for the next wait to act on.
    ~PrintJob() override
    {
        closeInput();
        if (!child_)
            return;
        try {
            if (child_->exitedBy(deadline_, interruption_)) {
                child_->reap();
                return;
            }
        } catch (...) {
            // Interrupted: the job is ended below, and the interruption is asked again later.
        }
        child_->end();
    }

    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    void write(std::string_view bytes) override
    {
        if (!input_)
            throw deviceFault();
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
                throw deviceFault();
            awaitInOwnTime([&] { return pollUntil(input_.get(), POLLOUT, deadline_, interruption_) != 0; });
        }
    }

    void commit() override
    {
        if (!child_)
            throw deviceFault();
        const bool closed = closeInput();
        awaitInOwnTime([&] { return child_->exitedBy(deadline_, interruption_); });
        const std::optional<int> status = child_->reap();
        child_.reset();
        if (!closed || !status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
            throw deviceFault();
    }

    bool endsLongLines() const override { return true; }

private:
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
            throw deviceFault();
        }
    }

    void endJob()
    {
        closeInput();
        child_.reset();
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
    WaitInterruption* interruption_;
    UniqueFd input_;
    std::optional<ChildProcess> child_;
};

} // namespace

std::unique_ptr<OutputSink> openPrinter(const PrintJobWatch& watch)
{
    return std::make_unique<PrintJob>(watch);
}
