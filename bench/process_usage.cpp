/*
 * Reads the processor time, context switches and peak memory of another process from its files
 * under /proc. A file or field that cannot be read throws, so that it is not mistaken for a figure
 * of zero.
 */
#include "process_usage.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

std::string procFile(pid_t process, const char* name)
{
    return "/proc/" + std::to_string(process) + "/" + name;
}

// A "Name:   value" line of /proc/<pid>/status.
std::int64_t statusValue(pid_t process, const std::string& field)
{
    std::ifstream status(procFile(process, "status"));
    std::string line;
    while (std::getline(status, line)) {
        // Matching the colon too keeps a field from being found in a longer name that begins the
        // same.
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stoll(line.substr(field.size() + 1));
    }
    throw std::runtime_error("no " + field + " in " + procFile(process, "status"));
}

} // namespace

ProcessUsage processUsage(pid_t process)
{
    // schedstat counts nanoseconds; the tick counts of /proc/<pid>/stat are too coarse for idle.
    std::ifstream schedstat(procFile(process, "schedstat"));
    std::int64_t runNanoseconds = 0;
    if (!(schedstat >> runNanoseconds))
        throw std::runtime_error("cannot read " + procFile(process, "schedstat"));
    ProcessUsage usage;
    usage.cpuTime = std::chrono::nanoseconds(runNanoseconds);
    // Both counts run from the start of the process, so a period is measured as the difference of
    // two readings.
    usage.wakeUps =
        statusValue(process, "voluntary_ctxt_switches") + statusValue(process, "nonvoluntary_ctxt_switches");
    return usage;
}

std::int64_t peakResidentBytes(pid_t process)
{
    constexpr std::int64_t BytesPerKilobyte = 1024; // the kernel's "kB"
    return statusValue(process, "VmHWM") * BytesPerKilobyte;
}
