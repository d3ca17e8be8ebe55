#include "terminal/curses_keyboard.h"

#include "terminal/curses_display.h"
#include "terminal/curses_size.h"
#include "terminal/job_control.h"
#include "terminal/session_signals.h"

#include <cerrno>
#include <csignal>
#include <curses.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int NoWait = 0;
constexpr int WaitForever = -1;
constexpr Key CtrlZ = Key::control('Z');
// Beyond this many waiting keys the terminal is not read: the rest of a paste waits in the
// kernel's buffer, which slows the sender, instead of in the program's memory.
constexpr std::size_t MostWaitingKeys = 4096;

} // namespace

CursesKeyboard::CursesKeyboard(Links links, KeyStreamDecoder decoder, std::chrono::milliseconds escapeDelay)
    : links_(std::move(links)), decoder_(std::move(decoder)), escapeDelay_(escapeDelay)
{
}

// A key typed on its own comes alone in its read; keys typed ahead of the program and pastes come
// several to a read, and only then can more be waiting already: only then is the terminal asked.
Key CursesKeyboard::pollKey()
{
    if (keys_.empty() && severalInLastRead_)
        awaitActivity(NoWait);
    endHeldKeyWhenDue();
    return takeKey();
}

void CursesKeyboard::dropTypedAhead()
{
    awaitActivity(NoWait);
    keys_.clear();
}

Key CursesKeyboard::waitKey()
{
    for (;;) {
        answerSignals();
        endHeldKeyWhenDue();
        if (const Key key = takeKey(); !key.isNone())
            return key;
        awaitActivity(decoder_.holdsPartialKey() ? millisecondsUntilHeldKeyIsDue() : WaitForever);
    }
}

void CursesKeyboard::awaitActivity(int timeoutMilliseconds)
{
    if (queueFull()) {
        // Nothing more is read until the queue has room; the signals' records need no system call.
        answerSignals();
        return;
    }
    pollfd watched[] = {{links_.terminalDescriptor, POLLIN, 0},
                        {links_.signals.wakeDescriptor(), POLLIN, 0},
                        {links_.jobControl.wakeDescriptor(), POLLIN, 0}};
    const int ready = ::poll(watched, 3, timeoutMilliseconds);
    if (ready < 0 && errno != EINTR)
        throw SessionEnded{SIGHUP};
    if (watched[1].revents != 0)
        links_.signals.clearWakeups();
    if (watched[2].revents != 0)
        links_.jobControl.clearWakeups();
    answerSignals();
    const short terminalEvents = watched[0].revents;
    if ((terminalEvents & POLLIN) != 0)
        readAvailableBytes();
    else if ((terminalEvents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        throw SessionEnded{SIGHUP};
}

void CursesKeyboard::answerSignals()
{
    if (const auto signal = links_.signals.endingSignal())
        throw SessionEnded{*signal};
    if (links_.jobControl.takeSuspendRequest())
        suspend();
    if (links_.jobControl.takeContinued()) {
        // Stopped from outside without a suspension (SIGSTOP): the terminal may have been used
        // meanwhile, so its modes are set again and the screen drawn whole.
        reset_prog_mode();
        links_.takeTerminalAgain();
        followTerminalSize();
    }
    if (links_.signals.takeResize())
        followTerminalSize();
}

void CursesKeyboard::suspend()
{
    links_.jobControl.suspend(links_.giveTerminalBack);
    // The size may have changed while the program was stopped; drawing resumes curses' mode.
    followTerminalSize();
    links_.takeTerminalAgain();
}

void CursesKeyboard::followTerminalSize()
{
    if (const std::optional<CursesSize> size = cursesSizeOf(links_.terminalDescriptor))
        resizeterm(size->rowCount, size->columnCount);
    links_.display.presentAgain();
}

void CursesKeyboard::readAvailableBytes()
{
    char bytes[4096];
    const ssize_t count = ::read(links_.terminalDescriptor, bytes, sizeof bytes);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // End of file or an error: the terminal is gone.
    if (count <= 0)
        throw SessionEnded{SIGHUP};
    lastByteTime_ = Clock::now();
    const std::size_t waiting = keys_.size();
    decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)), keys_);
    severalInLastRead_ = keys_.size() > waiting + 1;
}

void CursesKeyboard::endHeldKeyWhenDue()
{
    // While the queue is full the rest of the held key may still be in the terminal's buffer.
    if (!decoder_.holdsPartialKey() || queueFull() || millisecondsUntilHeldKeyIsDue() > 0)
        return;
    // Bytes that came while the program was busy elsewhere still belong to the held key.
    awaitActivity(NoWait);
    if (decoder_.holdsPartialKey() && millisecondsUntilHeldKeyIsDue() == 0)
        decoder_.endOfInput(keys_);
}

int CursesKeyboard::millisecondsUntilHeldKeyIsDue() const
{
    const auto left = lastByteTime_ + escapeDelay_ - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    // Rounded up, so that the wait never ends just before the moment.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

bool CursesKeyboard::queueFull() const
{
    return keys_.size() >= MostWaitingKeys;
}

// A key typed while the terminal is too small to show the screen would act on a screen the user
// cannot see: it is answered with a beep instead.
Key CursesKeyboard::takeKey()
{
    while (!keys_.empty()) {
        const Key key = keys_.front();
        keys_.pop_front();
        if (key == CtrlZ && links_.jobControl.available())
            suspend();
        else if (links_.display.tooSmall())
            links_.display.beep();
        else
            return key;
    }
    return {};
}
