#pragma once

#include "files/unique_fd.h"

#include <string>

// Where a child's standard error goes: a file in memory of a fixed size, so that a child that
// writes without end is refused past it instead of filling memory. What the child wrote first
// is its own account of what went wrong.
class ErrorCapture {
public:
    // Throws std::system_error when the system has no such file to give.
    ErrorCapture();

    // For the child's standard error; closed on exec in this process's other children.
    int descriptor() const { return descriptor_.get(); }
    // The first line written, without its line end; empty when nothing was written.
    std::string firstLine() const;

private:
    UniqueFd descriptor_;
};
