#pragma once

#include "failure/failure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

// A failure kind by its name in test messages.
inline void PrintTo(FailureKind kind, std::ostream* out)
{
    switch (kind) {
    case FailureKind::FileNotFound:
        *out << "FileNotFound";
        return;
    case FailureKind::IllegalFunctionCall:
        *out << "IllegalFunctionCall";
        return;
    case FailureKind::InputPastEndOfFile:
        *out << "InputPastEndOfFile";
        return;
    case FailureKind::Overflow:
        *out << "Overflow";
        return;
    case FailureKind::BadFileName:
        *out << "BadFileName";
        return;
    case FailureKind::FileAlreadyOpen:
        *out << "FileAlreadyOpen";
        return;
    case FailureKind::PathNotFound:
        *out << "PathNotFound";
        return;
    case FailureKind::PermissionDenied:
        *out << "PermissionDenied";
        return;
    case FailureKind::DiskFull:
        *out << "DiskFull";
        return;
    case FailureKind::DeviceFault:
        *out << "DeviceFault";
        return;
    case FailureKind::General:
        *out << "General";
        return;
    }
}

// Runs the call and gives back the Failure it throws, for the test to check further. The test
// fails, at the line that calls this, when the call throws no Failure or one of another kind;
// without a Failure, the one given back is of the kind expected with an empty message. (The
// compiler's __builtin_FILE and __builtin_LINE name the caller: std::source_location is not in
// every compiler the tests are built with.)
template <typename Call>
Failure expectFailure(FailureKind kind, Call&& call, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    try {
        std::forward<Call>(call)();
    } catch (const Failure& failure) {
        if (failure.kind() != kind) {
            ADD_FAILURE_AT(file, line) << "expected a failure of kind " << testing::PrintToString(kind) << ", got "
                                       << testing::PrintToString(failure.kind()) << ": " << failure.what();
        }
        return failure;
    }
    ADD_FAILURE_AT(file, line) << "expected a failure of kind " << testing::PrintToString(kind) << ", got none";
    return Failure(kind, "");
}
