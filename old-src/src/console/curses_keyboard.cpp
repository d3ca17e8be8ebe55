/*
 * Turns curses input and signals into a queue of key texts. Both ways of asking for a key drain
 * curses into the queue and take its front, but the waiting form sleeps in poll only once the
 * queue is empty. Signals are answered before keys are read, so an ending signal leaves by
 * exception even when keys are pending, and a resize redraws the display first.
 */
#include "console/curses_keyboard.h"

#include "console/curses_display.h"
#include "console/key_decoding.h"
#include "console/session_signals.h"

#include <cerrno>
#include <csignal>
#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>

namespace {

constexpr int NoWait = 0;
constexpr int WaitForever = -1;

struct KeySequence {
    const char* sequence;
    int keyCode;
};

// A terminal's description names the cursor keys of one cursor-key mode only; knowing both
// modes' sequences also serves terminals that ignore the switch to the described mode.
constexpr KeySequence CursorKeySequences[] = {
    {"\033[A", KEY_UP},   {"\033[B", KEY_DOWN}, {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
    {"\033[H", KEY_HOME}, {"\033[F", KEY_END},  {"\033OA", KEY_UP},    {"\033OB", KEY_DOWN},
    {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT}, {"\033OH", KEY_HOME},  {"\033OF", KEY_END},
};

void defineBothCursorKeyModes()
{
    for (const KeySequence& key : CursorKeySequences) {
        // A result above zero means the sequence is already bound, and -1 that it conflicts with a
        // longer bound one; both are left alone.
        if (key_defined(key.sequence) == 0)
            define_key(key.sequence, key.keyCode);
    }
}

} // namespace

CursesKeyboard::CursesKeyboard(int terminalDescriptor, SessionSignals& signals, CursesDisplay& display)
    : terminal_(terminalDescriptor), signals_(signals), display_(display)
{
    defineBothCursorKeyModes();
}

std::string CursesKeyboard::pollKey()
{
    awaitActivity(NoWait);
    readAvailableKeys();
    return takeKey();
}

std::string CursesKeyboard::waitKey()
{
    for (;;) {
        answerSignals();
        // Read before sleeping, because curses may already hold input that poll on the descriptor
        // cannot see.
        readAvailableKeys();
        if (!keys_.empty())
            return takeKey();
        awaitActivity(WaitForever);
    }
}

void CursesKeyboard::awaitActivity(int timeoutMilliseconds)
{
    pollfd watched[] = {{terminal_, POLLIN, 0}, {signals_.wakeDescriptor(), POLLIN, 0}};
    const int ready = ::poll(watched, 2, timeoutMilliseconds);
    // A signal that interrupts poll gives EINTR, which is no failure: answerSignals below deals
    // with it.
    if (ready < 0 && errno != EINTR)
        throw SessionEnded{SIGHUP};
    // Emptied before the signals are looked at, so one arriving in between still leaves a wake-up
    // for the next poll.
    if (watched[1].revents != 0)
        signals_.clearWakeups();
    answerSignals();
    const short terminalEvents = watched[0].revents;
    if ((terminalEvents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        throw SessionEnded{SIGHUP};
    // Readable with nothing to read: the terminal is at its end.
    if ((terminalEvents & POLLIN) != 0 && terminalAtEnd())
        throw SessionEnded{SIGHUP};
}

void CursesKeyboard::answerSignals()
{
    if (const auto signal = signals_.endingSignal())
        throw SessionEnded{*signal};
    if (signals_.takeResize())
        followTerminalSize();
}

void CursesKeyboard::followTerminalSize()
{
    winsize size{};
    // A size with zero rows or columns is not passed on and curses keeps its old one; the screen
    // is shown again either way.
    if (::ioctl(terminal_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
    display_.presentAgain();
}

void CursesKeyboard::readAvailableKeys()
{
    wint_t received = 0;
    // The loop ends when curses has nothing more to give, which needs stdscr set not to block;
    // otherwise pollKey would wait here.
    for (int result = wget_wch(stdscr, &received); result != ERR; result = wget_wch(stdscr, &received)) {
        std::string key;
        if (result == KEY_CODE_YES)
            key = keyTextOfKeyCode(static_cast<int>(received));
        else
            key = keyTextOfCharacter(static_cast<char32_t>(received));
        if (!key.empty())
            keys_.push_back(std::move(key));
    }
}

bool CursesKeyboard::terminalAtEnd() const
{
    int waiting = 0;
    // A failed query counts as the end too.
    return ::ioctl(terminal_, FIONREAD, &waiting) != 0 || waiting == 0;
}

std::string CursesKeyboard::takeKey()
{
    if (keys_.empty())
        return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}
