#pragma once

#include "files/unique_fd.h"

#include <string>

// Where a child's standard output or standard error goes: a file in memory of a fixed size, so
// that a child that writes without end is refused past it instead of filling memory. What the
// child wrote first is what it had to say: its account of a job, or of what went wrong.
class OutputCapture {
public:
    // name: what the file is called in /proc (no file of that name is made anywhere). Throws
    // std::system_error when the system has no such file to give.
    explicit OutputCapture(const char* name);

    // For the child's stream; closed on exec in this process's other children.
    int descriptor() const { return descriptor_.get(); }
    // The first line written, without its line end; empty when nothing was written.
    std::string firstLine() const;

private:
    UniqueFd descriptor_;
};
