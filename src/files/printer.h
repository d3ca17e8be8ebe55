#pragma once

#include "files/output_sink.h"
#include "files/wait_interruption.h"

#include <chrono>
#include <memory>

// How long a print job may take in all, from the start of `lp` to its exit with the report
// written, and what else ends it early.
struct PrintJobWatch {
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
    WaitInterruption* interruption = nullptr;
};

// A print job: the text written to it goes as it is (UTF-8 with line-feed line ends, as the file
// channel makes it for a printer) to the standard input of the system's print spooler command
// `lp`, found on PATH and started without a shell. The receipt of a committed job is the first
// line `lp` wrote on its standard output (its request id). A missing `lp`,
// one that fails to start, one that exits non-zero at the end of the job, and one not done
// within the time limit are a DeviceFault whose reason is the first line `lp` wrote on its
// standard error, or else how it ended. A job past its limit, one the interruption ends (its
// exception goes on) and one given up before its commit are ended with SIGTERM and then SIGKILL,
// while their input is still open, and reaped: nothing waits for them.
std::unique_ptr<OutputSink> openPrinter(const PrintJobWatch& watch = {});
