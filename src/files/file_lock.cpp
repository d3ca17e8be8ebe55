#include "files/file_lock.h"

#include "failure/failure.h"
#include "files/os_failure.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <sys/file.h>

namespace {

// Other holders are programs like this one, which hold a lock for as long as one read or one
// save of a small file takes; a short pause between tries keeps a waiter from being passed over
// by others that keep taking the lock.
constexpr auto MostWait = std::chrono::seconds(2);
constexpr long PauseNanoseconds = 1'000'000;

} // namespace

void lockFile(int descriptor, int operation)
{
    const auto giveUp = std::chrono::steady_clock::now() + MostWait;
    for (;;) {
        if (::flock(descriptor, operation | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw failureFromErrno(errno);
        if (std::chrono::steady_clock::now() >= giveUp)
            break;
        const timespec pause{0, PauseNanoseconds};
        ::nanosleep(&pause, nullptr);
    }
    throw lockedByAnotherProgram();
}

Failure lockedByAnotherProgram()
{
    return Failure(FailureKind::General, "Locked by another program", "Locked by another program");
}
