#pragma once

#include <chrono>
#include <cstdint>
#include <sys/types.h>

// What the kernel has counted for a running process so far.
struct ProcessUsage {
    std::chrono::nanoseconds cpuTime{0}; // on a processor, user and system together
    std::int64_t wakeUps = 0;            // context switches: each one is a wake-up or a preemption
};

ProcessUsage processUsage(pid_t process);

// The most resident memory the process has had, in bytes.
std::int64_t peakResidentBytes(pid_t process);
