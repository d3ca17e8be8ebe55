#pragma once

#include "files/output_sink.h"

#include <memory>

// A print job: the bytes go to the standard input of the system's print spooler command `lp`,
// found on PATH and started without a shell. A missing `lp`, one that fails to start, or one
// that exits non-zero at the end of the job is a DeviceFault.
std::unique_ptr<OutputSink> openPrinter();
