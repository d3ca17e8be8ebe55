#pragma once

#include "failure/failure.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <sys/types.h>

// The system's own description of an error number, in English whatever the locale, as the
// error screens show it: "No such file or directory".
std::string errorDescription(int error);

// The Failure for an operating-system error number from an operation on a file, its cause the
// error's description.
Failure failureFromErrno(int error);

// The Failure for a name that names something other than a regular file, of this file mode.
Failure notARegularFile(mode_t mode);

// Whether the name names a directory that has been removed while in use (the current directory
// of a program, say), where nothing can be created; and the Failure that says so.
bool isRemovedDirectory(const std::string& name);
inline constexpr std::string_view RemovedDirectoryText = "The directory no longer exists";
Failure removedDirectory();

// The Failure for an empty file name.
Failure noFileName();

// Throws the std::system_error of an operation that failed with an error number, errno unless
// given: what the unnamed file and the safe writer throw inside, before it becomes a Failure.
[[noreturn]] void throwErrno(const char* operation, int error = errno);
