/*
 * Creates, fills and empties a pipe whose non-blocking ends let both the handler's write and the
 * draining loop return at once.
 */
#include "terminal/wakeup_pipe.h"

#include "terminal/terminal_unavailable.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

WakeupPipe::WakeupPipe()
{
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
        throw TerminalUnavailable(std::string("cannot create a pipe: ") + std::strerror(errno));
    readEnd_.reset(ends[0]);
    writeEnd_.reset(ends[1]);
}

void WakeupPipe::drain()
{
    char bytes[64];
    // An empty pipe gives -1 here, which ends the loop.
    while (::read(readEnd_.get(), bytes, sizeof bytes) > 0) {
    }
}

void WakeupPipe::wake(int writeDescriptor) noexcept
{
    const int savedErrno = errno;
    const char byte = 0;
    // A full pipe refuses the byte, but its read end is readable already.
    [[maybe_unused]] const ssize_t written = ::write(writeDescriptor, &byte, 1);
    errno = savedErrno;
}
