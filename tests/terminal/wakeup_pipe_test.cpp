/*
 * Drives a WakeupPipe through its descriptors, as a poll loop and a signal handler would.
 */
#include "terminal/wakeup_pipe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

bool readable(const WakeupPipe& pipe)
{
    // With a timeout of 0, poll reports the present state instead of waiting, so an empty pipe
    // yields false.
    pollfd watched{pipe.readDescriptor(), POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1;
}

TEST(WakeupPipe, AWakeLeavesTheReadEndReadableUntilItIsDrained)
{
    WakeupPipe pipe;
    EXPECT_FALSE(readable(pipe));
    WakeupPipe::wake(pipe.writeDescriptor());
    // The second wake checks that one drain takes everything pending, not just one byte.
    WakeupPipe::wake(pipe.writeDescriptor());
    EXPECT_TRUE(readable(pipe));
    pipe.drain();
    EXPECT_FALSE(readable(pipe));
}

TEST(WakeupPipe, BothEndsAreNonBlockingAndClosedOnExec)
{
    const WakeupPipe pipe;
    for (const int end : {pipe.readDescriptor(), pipe.writeDescriptor()}) {
        EXPECT_NE(::fcntl(end, F_GETFL) & O_NONBLOCK, 0);
        EXPECT_NE(::fcntl(end, F_GETFD) & FD_CLOEXEC, 0);
    }
}

// A signal handler that wakes a pipe nobody drains must neither wait nor disturb the errno of
// the code it interrupted.
TEST(WakeupPipe, AWakeOfAFullPipeReturnsAtOnceAndLeavesErrnoAlone)
{
    const WakeupPipe pipe;
    const char byte = 0;
    while (::write(pipe.writeDescriptor(), &byte, 1) == 1) {
    }
    ASSERT_EQ(errno, EAGAIN);
    // EDOM is an error that write does not report, so finding it afterwards shows errno was left
    // as it was.
    errno = EDOM;
    WakeupPipe::wake(pipe.writeDescriptor());
    EXPECT_EQ(errno, EDOM);
}

} // namespace
