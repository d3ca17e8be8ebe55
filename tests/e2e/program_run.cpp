/*
 * Runs a program with empty standard input and returns its output, its errors and how it ended.
 * runProgram gives the child the writing ends of two pipes, closes its own copies, lets collect()
 * read until both pipes end or the time is up, and then reaps the child. A program that cannot be
 * started or runs too long is recorded as a test failure, and the caller still gets a ProgramRun.
 */
#include "e2e/program_run.h"
#include "e2e/terminal_session.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

extern char** environ;

namespace e2e {

namespace {

// Owns both ends of a pipe. An end of -1 is closed already, so closing it again, as the destructor
// may, does nothing.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe()
    {
        int ends[2];
        // Close-on-exec keeps these descriptors out of every program started. The copies that dup2
        // makes for the child lose the flag, so it keeps just its standard output and error.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
        read = ends[0];
        write = ends[1];
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void closeRead()
    {
        if (read >= 0)
            ::close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
};

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes)
{
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        // The split is at the first equals sign: "A=b=c" gives the name "A" and the value "b=c".
        // An entry without one is dropped.
        if (equals != std::string::npos)
            merged[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : changes)
        merged[name] = value;
    std::vector<std::string> entries;
    entries.reserve(merged.size());
    for (const auto& [name, value] : merged)
        entries.push_back(std::string(name).append("=").append(value));
    return entries;
}

// Reads both pipes until both are at their end or the deadline passes; false on the deadline.
bool collect(Pipe& output, Pipe& errors, ProgramRun& run, std::chrono::steady_clock::time_point deadline)
{
    while (output.read >= 0 || errors.read >= 0) {
        // poll passes over a negative descriptor and leaves its revents at 0, so a pipe that is
        // already closed can stay in the array.
        pollfd waiting[2] = {{output.read, POLLIN, 0}, {errors.read, POLLIN, 0}};
        // Worked out anew on each pass, so that a program writing steadily cannot extend its time.
        // Less than a millisecond rounds down to 0 and counts as over.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (::poll(waiting, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return false;
        for (auto [pipe, text, index] : {std::tuple{&output, &run.output, 0}, std::tuple{&errors, &run.errors, 1}}) {
            // revents may hold a hang-up without POLLIN; it still has to be read, since the read
            // that returns 0 is what closes the pipe here.
            if (pipe->read < 0 || waiting[index].revents == 0)
                continue;
            char buffer[4096];
            // The end comes only when no process holds the writing end, so one the child left
            // behind with its output keeps this loop waiting.
            const ssize_t got = ::read(pipe->read, buffer, sizeof buffer);
            if (got > 0)
                text->append(buffer, static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                pipe->closeRead();
        }
    }
    return true;
}

} // namespace

ProgramRun runProgram(const std::string& program, const RunOptions& options)
{
    Pipe output;
    Pipe errors;
    // With no reader left, the child's first write to standard output raises SIGPIPE. If it keeps
    // the default action it dies of signal 13, and the status becomes 141.
    if (options.outputClosed)
        output.closeRead();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.write, STDERR_FILENO);
    const std::string directory = options.directory.string();
    if (!directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    // The child starts with SIGPIPE at its default, whatever the test runner has set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // A blocked signal stays blocked across exec, so the child gets an empty mask instead of the
    // test runner's.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> arguments = pointersTo(argumentTexts);
    std::vector<std::string> environmentTexts = environmentWith(options.environment);
    std::vector<char*> environment = pointersTo(environmentTexts);

    pid_t child = -1;
    const int error =
        posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // While this process held a writing end, collect() would never see the end of the pipe.
    output.closeWrite();
    errors.closeWrite();
    ProgramRun run;
    if (error != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(error);
        return run;
    }

    const bool ended = collect(output, errors, run, std::chrono::steady_clock::now() + options.timeout);
    if (!ended) {
        ADD_FAILURE() << program << " did not end within " << options.timeout.count() << " ms";
        ::kill(child, SIGKILL);
    }
    int status = 0;
    // A killed child is reaped here too, or it would remain as a zombie; a wait broken off by a
    // signal is taken up again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.signalled = WIFSIGNALED(status);
    // Death by a signal is given as a shell gives it: SIGKILL, signal 9, becomes 137.
    run.status = run.signalled ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return run;
}

} // namespace e2e
