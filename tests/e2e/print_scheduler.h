#pragma once

#include "support/temporary_directory.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

// A print scheduler of the tests' own: cupsd on a unix socket in a fresh temporary directory,
// never the system's scheduler and never a network port, with one raw queue, the default
// destination, whose jobs land as files in jobDirectory(). Point `lp` at it with
// CUPS_SERVER=socket(). Stopped and removed with the object.
class PrintScheduler {
public:
    static constexpr const char* QueueName = "tallorandivex-test";

    // Why the scheduler cannot run on this machine (its programs are not installed), if so.
    static std::optional<std::string> missingPrograms();

    PrintScheduler(); // throws when the scheduler does not come up
    ~PrintScheduler();
    PrintScheduler(const PrintScheduler&) = delete;
    PrintScheduler& operator=(const PrintScheduler&) = delete;

    const std::string& socket() const { return socket_; }
    const std::filesystem::path& jobDirectory() const { return jobs_; }

    // The queue keeps running but refuses new jobs, as `cupsreject` makes it.
    void rejectJobs();
    // The queue is deleted: the scheduler runs on with no destination at all.
    void removeQueue();
    // Waits until no job is left to complete; false when that takes longer than 30 s.
    bool waitForJobsDone();
    // What the scheduler wrote to its error log, for failure messages.
    std::string log() const;

private:
    void writeConfiguration();
    void start();
    void stop();
    // Runs one of the CUPS client programs against this scheduler; throws when it fails.
    std::string client(const std::string& program, const std::vector<std::string>& arguments);

    TemporaryDirectory root_;
    std::filesystem::path jobs_;
    std::string socket_;
    pid_t scheduler_ = -1;
};

} // namespace e2e
