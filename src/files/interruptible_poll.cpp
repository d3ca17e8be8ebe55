/*
 * Waits on a descriptor and an optional interruption in one poll() call, repeated with the time
 * left measured afresh until an event or the deadline ends it.
 */
#include "files/interruptible_poll.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <system_error>

namespace {

// Whole milliseconds still to wait, rounded up so that the wait never ends before the deadline.
int millisecondsUntil(Deadline deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Never negative, which poll() would take as no time limit; the cap of a minute keeps the cast
    // within int.
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 60'000));
}

} // namespace

short pollUntil(int descriptor, short events, Deadline deadline, WaitInterruption* interruption)
{
    for (;;) {
        const int timeout = millisecondsUntil(deadline);
        pollfd watched[] = {{descriptor, events, 0}, {interruption ? interruption->descriptor() : -1, POLLIN, 0}};
        const int ready = ::poll(watched, 2, timeout);
        if (ready < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "poll");
        if (watched[1].revents != 0)
            interruption->check();
        if (watched[0].revents != 0)
            return watched[0].revents;
        // Zero after a longer timeout may only be the capped minute running out, so the loop
        // measures again.
        if (ready == 0 && timeout == 0)
            return 0;
    }
}
