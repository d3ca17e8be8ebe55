#include "files/printer.h"

#include "failure/failure.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <optional>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// One running `lp` and the pipe to its standard input.
class PrintJob : public OutputSink {
public:
    PrintJob()
    {
        int ends[2];
        // Close-on-exec, so no later child inherits the write end and keeps the job open.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw deviceFault();
        const int readEnd = ends[0];
        input_ = ends[1];

        SpawnActions actions;
        posix_spawn_file_actions_adddup2(actions.get(), readEnd, STDIN_FILENO);
        posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(actions.get(), STDOUT_FILENO, STDERR_FILENO);
        char name[] = "lp";
        char* arguments[] = {name, nullptr};
        const int error = posix_spawnp(&child_, name, actions.get(), nullptr, arguments, environ);
        ::close(readEnd);
        if (error != 0) {
            child_ = -1;
            closeInput();
            throw deviceFault();
        }
    }

    // An unfinished job: the spooler sees the end of its input and the child is reaped.
    ~PrintJob() override
    {
        closeInput();
        reap();
    }

    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    void write(std::string_view bytes) override
    {
        if (input_ < 0)
            throw deviceFault();
        const SigpipeHeldBack heldBack;
        while (!bytes.empty()) {
            const ssize_t written = ::write(input_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                throw deviceFault();
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void commit() override
    {
        const bool closed = closeInput();
        const auto status = reap();
        if (!closed || !status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
            throw deviceFault();
    }

    bool endsLongLines() const override { return true; }

private:
    bool closeInput()
    {
        if (input_ < 0)
            return true;
        const bool closed = ::close(input_) == 0;
        input_ = -1;
        return closed;
    }

    // The child's wait status, or nothing when there is no child or it cannot be waited for.
    std::optional<int> reap()
    {
        if (child_ < 0)
            return std::nullopt;
        int status = 0;
        pid_t waited;
        do {
            waited = ::waitpid(child_, &status, 0);
        } while (waited < 0 && errno == EINTR);
        child_ = -1;
        if (waited < 0)
            return std::nullopt;
        return status;
    }

    int input_ = -1;
    pid_t child_ = -1;
};

} // namespace

std::unique_ptr<OutputSink> openPrinter()
{
    return std::make_unique<PrintJob>();
}
