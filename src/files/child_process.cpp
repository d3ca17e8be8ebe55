#include "files/child_process.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long a child has after SIGTERM before it is killed.
constexpr std::chrono::seconds TerminationGrace{1};
// Where there is no descriptor that tells of the child's exit, how often to look.
constexpr std::chrono::milliseconds ExitPollInterval{10};

class SpawnSettings {
public:
    SpawnSettings()
    {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
    }
    ~SpawnSettings()
    {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    posix_spawn_file_actions_t* actions() { return &actions_; }
    posix_spawnattr_t* attributes() { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

} // namespace

ChildProcess::ChildProcess(const char* program, int standardInput, int standardOutput, int standardError)
{
    SpawnSettings settings;
    posix_spawn_file_actions_adddup2(settings.actions(), standardInput, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(settings.actions(), standardOutput, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(settings.actions(), standardError, STDERR_FILENO);
    // Nothing else: a descriptor the program was left by its own parent (one on the terminal,
    // say) is not the child's.
    posix_spawn_file_actions_addclosefrom_np(settings.actions(), STDERR_FILENO + 1);
    // A session of its own (and so a group of its own, numbered as the child), and no signal
    // blocked that the caller happened to hold back.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(settings.attributes(), &noSignals);
    posix_spawnattr_setflags(settings.attributes(), POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

    char* arguments[] = {const_cast<char*>(program), nullptr};
    const int error = posix_spawnp(&pid_, program, settings.actions(), settings.attributes(), arguments, environ);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), program);
    // A pidfd, through the system call itself: C libraries differ on whether they declare it.
    exitDescriptor_.reset(static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0)));
}

ChildProcess::~ChildProcess()
{
    if (!reaped_)
        end();
}

bool ChildProcess::hasExited() const
{
    siginfo_t info{};
    int result;
    do {
        result = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
    } while (result < 0 && errno == EINTR);
    // A child that cannot be waited for is not going to exit any later either.
    return result < 0 || info.si_pid == pid_;
}

bool ChildProcess::exitedBy(Deadline deadline, WaitInterruption* interruption)
{
    for (;;) {
        if (hasExited())
            return true;
        if (Clock::now() >= deadline)
            return false;
        const Deadline next = exitDescriptor_ ? deadline : std::min(deadline, Clock::now() + ExitPollInterval);
        pollUntil(exitDescriptor_.get(), POLLIN, next, interruption);
    }
}

std::optional<int> ChildProcess::reap()
{
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(pid_, &status, 0);
    } while (waited < 0 && errno == EINTR);
    reaped_ = true;
    if (waited != pid_)
        return std::nullopt;
    return status;
}

void ChildProcess::end()
{
    // The group is signalled while its leader is still unreaped, so that its number cannot have
    // passed to another process.
    ::kill(-pid_, SIGTERM);
    try {
        exitedBy(Clock::now() + TerminationGrace, nullptr);
    } catch (const std::system_error&) {
        // Without a way to wait, the grace is skipped.
    }
    ::kill(-pid_, SIGKILL);
    reap();
}
