#pragma once

#include "files/interruptible_poll.h"
#include "files/unique_fd.h"

#include <optional>
#include <sys/types.h>

// A program found on PATH and started without a shell, in a session of its own: it has no
// controlling terminal, so nothing it does reaches the user's, and ending its process group also
// ends whatever it started. Its standard input, output and error are the given descriptors, and
// it has no other descriptor. Destroying a child that was not reaped ends it.
class ChildProcess {
public:
    // Throws std::system_error when the program cannot be started.
    ChildProcess(const char* program, int standardInput, int standardOutput, int standardError);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits until the child has exited (it is not reaped yet) or the deadline passes; false at
    // the deadline. The interruption's exception goes on to the caller.
    bool exitedBy(Deadline deadline, WaitInterruption* interruption);
    // The wait status of a child that has exited; nothing when it cannot be waited for.
    std::optional<int> reap();
    // SIGTERM to the child's group, a moment's grace, SIGKILL to what is left of it, then the
    // child is reaped. Never fails.
    void end();

private:
    bool hasExited() const;

    pid_t pid_ = -1;
    UniqueFd exitDescriptor_; // readable once the child has exited; none where the system has none
    bool reaped_ = false;
};
