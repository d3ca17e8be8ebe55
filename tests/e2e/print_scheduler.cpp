/*
 * Runs a private cupsd as a child process from a configuration built in a temporary directory, and
 * works it through the CUPS command-line clients. The constructor writes the files, starts the
 * scheduler, waits until it answers, and then creates the queue and makes it the default. All
 * requests go through client(), which points the programs at the private socket. Whether there is
 * a child to end is held in scheduler_: positive while one is running or still to be reaped, -1
 * otherwise, and stop() relies on that.
 */
#include "e2e/print_scheduler.h"

#include "e2e/program_run.h"
#include "e2e/terminal_session.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace e2e {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* SchedulerProgram = "/usr/sbin/cupsd";
constexpr const char* SystemServerBin = "/usr/lib/cups";
// A unix socket's path must fit sockaddr_un's sun_path with its terminating zero.
constexpr std::size_t LongestSocketPath = 107;

// The backend the queue's device URI names: it copies each job to the directory in the URI,
// under a temporary name first so that a file seen there is complete. Run with no arguments, a
// backend lists the devices it offers. Of mode 0700, it runs as its owner: under a scheduler
// started by root that is root (otherwise the scheduler's user "lp"), so it can write to the
// test's own directory.
constexpr const char* CopyingBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct tvcopy "Unknown" "Copies each job to a directory"'; exit 0; fi
directory=${DEVICE_URI#tvcopy:}
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$directory/.job-$1" && mv "$directory/.job-$1" "$directory/job-$1"
)";

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    // A null pointer cannot be made into a string, so an unset PATH is replaced by the two usual
    // directories.
    std::string directories = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = directories.find(':', start);
        // Each pass takes one entry: "/usr/bin:/bin" gives characters 0 to 7, then starts again at
        // 9. On the last entry end is npos, and substr cuts the oversized length to what is left.
        // An empty entry leaves the bare program name, which means the current directory.
        const fs::path candidate = fs::path(directories.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

} // namespace

std::optional<std::string> PrintScheduler::missingPrograms()
{
    std::string missing;
    if (::access(SchedulerProgram, X_OK) != 0)
        missing += std::string(" ") + SchedulerProgram + " (package cups)";
    for (const char* client : {"lp", "lpstat", "lpadmin", "cupsreject"})
        if (!onPath(client))
            missing += std::string(" ") + client + " (package cups-client)";
    if (missing.empty())
        return std::nullopt;
    // Every name was added with a space before it, so the message reads, for example, "not
    // installed: lp (package cups-client)".
    return "not installed:" + missing;
}

PrintScheduler::PrintScheduler()
    : root_(TemporaryDirectory::Use::Apart, "tallorandivex-cups"), jobs_(root_.path() / "jobs"),
      socket_((root_.path() / "socket").string())
{
    if (socket_.size() > LongestSocketPath)
        throw std::runtime_error("socket path longer than a unix socket allows: " + socket_);
    // The destructor does not run for an object whose constructor throws, so a cupsd already
    // started must be stopped here.
    try {
        writeConfiguration();
        start();
        // After -p, -E enables the queue and lets it accept jobs; placed before it, the same
        // option would ask for encryption. The scheme "tvcopy" selects the backend, and the rest
        // of the URI is the directory it copies to.
        client("lpadmin", {"-p", QueueName, "-E", "-v", "tvcopy:" + jobs_.string()});
        client("lpadmin", {"-d", QueueName});
    } catch (...) {
        stop();
        throw;
    }
}

PrintScheduler::~PrintScheduler()
{
    // Members are destroyed after this body, so cupsd has ended before root_ goes.
    stop();
}

void PrintScheduler::writeConfiguration()
{
    // The log directory must exist before start(), which opens log/output there for the child.
    for (const char* directory : {"jobs", "bin/backend", "spool", "cache", "state", "tmp", "log"})
        fs::create_directories(root_.path() / directory);
    // Everything but the backend is the system's own.
    for (const char* folder : {"cgi-bin", "daemon", "driver", "filter", "monitor", "notifier"})
        fs::create_directory_symlink(fs::path(SystemServerBin) / folder, root_.path() / "bin" / folder);
    // The scheduler finds a backend by the scheme of the device URI, so this file name and the
    // "tvcopy:" given to lpadmin must agree.
    const fs::path backend = root_.path() / "bin" / "backend" / "tvcopy";
    writeText(backend, CopyingBackend);
    fs::permissions(backend, fs::perms::owner_all);

    const std::string root = root_.path().string();
    // ServerBin is the folder put together above, the system's programs beside our own backend.
    // Apart from DataDir every path lies under root_, which keeps spool, state and logs apart from
    // those of the system's scheduler.
    writeText(root_.path() / "cups-files.conf",
              "ServerRoot " + root + "\nServerBin " + root + "/bin\n" + "DataDir /usr/share/cups\nRequestRoot " + root +
                  "/spool\n" + "TempDir " + root + "/tmp\nCacheDir " + root + "/cache\n" + "StateDir " + root +
                  "/state\nAccessLog " + root + "/log/access_log\n" + "ErrorLog " + root + "/log/error_log\nPageLog " +
                  root + "/log/page_log\n" + "Printcap " + root + "/printcap\nSystemGroup root\n");
    // Only the socket: no port, no browsing, no sharing.
    writeText(root_.path() / "cupsd.conf", "Listen " + socket_ + "\nBrowsing Off\nBrowseLocalProtocols none\n" +
                                               "WebInterface No\nLogLevel info\nDefaultAuthType None\n" +
                                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n" +
                                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n" +
                                               "</Policy>\n");
}

void PrintScheduler::start()
{
    const std::string configuration = (root_.path() / "cupsd.conf").string();
    const std::string files = (root_.path() / "cups-files.conf").string();
    const std::string output = (root_.path() / "log" / "output").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Its output goes to a file: a scheduler holding the tests' pipes would keep them open.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order added: standard output must already be the log file when
    // standard error is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // With -f cupsd stays in the foreground, so scheduler_ is the process that serves. Otherwise
    // it would go on in a process of its own, which stop() could neither signal nor reap.
    std::vector<std::string> texts{SchedulerProgram, "-f", "-c", configuration, "-s", files};
    std::vector<char*> arguments = pointersTo(texts);
    const int error = posix_spawn(&scheduler_, SchedulerProgram, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        // The process number is unspecified after a failed spawn; -1 keeps stop() from signalling
        // it.
        scheduler_ = -1;
        throw std::runtime_error(std::string("cannot start cupsd: ") + std::strerror(error));
    }
    // `lpstat -r` ends with status 0 whether or not the scheduler is up: only its words tell.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (client("lpstat", {"-r"}) != "scheduler is running\n") {
        int status = 0;
        // With WNOHANG the result is 0 while cupsd runs and its process number once it has ended.
        // That call also reaps it, so the number must be forgotten at once: the system may give it
        // to another process.
        if (::waitpid(scheduler_, &status, WNOHANG) == scheduler_) {
            scheduler_ = -1;
            throw std::runtime_error("cupsd ended at start:\n" + log());
        }
        // The child is still running here; the constructor's handler stops it.
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("cupsd did not come up within 30 s:\n" + log());
        std::this_thread::sleep_for(50ms);
    }
}

void PrintScheduler::stop()
{
    if (scheduler_ > 0) {
        ::kill(scheduler_, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // Polls so that a scheduler slow to end can be given up on. After 10 s SIGKILL follows,
        // which cannot be caught, and the wait after it may therefore block.
        while (::waitpid(scheduler_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(scheduler_, SIGKILL);
                ::waitpid(scheduler_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        scheduler_ = -1;
    }
}

std::string PrintScheduler::client(const std::string& program, const std::vector<std::string>& arguments)
{
    RunOptions options;
    options.arguments = arguments;
    // CUPS takes a value that starts with a slash as the path of a unix socket, not as a host
    // name.
    options.environment["CUPS_SERVER"] = socket_;
    const ProgramRun run = runProgram(program, options);
    if (run.status != 0)
        throw std::runtime_error(program + " failed with status " + std::to_string(run.status) + ": " + run.errors);
    return run.output;
}

void PrintScheduler::rejectJobs()
{
    client("cupsreject", {QueueName});
}

void PrintScheduler::removeQueue()
{
    client("lpadmin", {"-x", QueueName});
}

bool PrintScheduler::waitForJobsDone()
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // lpstat prints a line for each pending job and nothing when there is none. Jobs that were
    // aborted or cancelled are no longer pending either, so true does not prove that a file
    // arrived.
    while (!client("lpstat", {"-W", "not-completed", "-o"}).empty()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

std::string PrintScheduler::log() const
{
    std::string text;
    // A file that cannot be opened adds no text, so this also works when cupsd ended before
    // writing its error log.
    for (const char* name : {"log/output", "log/error_log"}) {
        std::ifstream file(root_.path() / name, std::ios::binary);
        text.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return text;
}

} // namespace e2e
