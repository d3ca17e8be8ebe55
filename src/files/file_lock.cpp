#include "files/file_lock.h"

#include "failure/failure.h"
#include "files/os_failure.h"

#include <cerrno>
#include <ctime>
#include <sys/file.h>

namespace {

// Other holders are programs like this one, which hold a lock for as long as one read or one
// rewrite of a small file takes.
constexpr int Attempts = 200;
constexpr long PauseNanoseconds = 10'000'000;

} // namespace

void lockFile(int descriptor, int operation)
{
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (::flock(descriptor, operation | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw failureFromErrno(errno);
        const timespec pause{0, PauseNanoseconds};
        ::nanosleep(&pause, nullptr);
    }
    throw Failure(FailureKind::General, "File locked", "Locked by another program");
}
