#pragma once

#include <stdexcept>
#include <string>

// What a failed file, printer, listing or console operation reports. Commands never catch it:
// the main menu loop hands it to the recovery in force.
enum class FailureKind {
    FileNotFound,        // opening for reading a name that names no existing file
    IllegalFunctionCall, // a screen position or colour out of range
    InputPastEndOfFile,  // a field read found the end of the stream
    Overflow,            // a number beyond the range of its target
    BadFileName,         // an empty name or one the file system cannot use
    FileAlreadyOpen,     // the file channel already holds a file
    PathNotFound,        // a directory in the name does not exist
    PermissionDenied,
    DiskFull,
    DeviceFault, // the printer is missing, refused the job or failed
    General,
};

class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    FailureKind kind() const { return kind_; }

private:
    FailureKind kind_;
};
