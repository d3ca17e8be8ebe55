/*
 * Checks that an exception thrown after curses has started still gives the terminal back as it was
 * found. Curses runs on the slave side of a pseudo-terminal whose modes are noted first and
 * changed before the throw. Afterwards the modes are compared again, and the bytes read from the
 * master side are searched for the alternate screen's sequences.
 */
#include "terminal/curses_screen.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// A pseudo-terminal for curses to take over: its output is read back from the master side.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty failed");
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        // Each stream owns a duplicate of the slave, so closing the streams leaves slave_ itself
        // open.
        output_ = ::fdopen(::dup(slave_), "w");
        input_ = ::fdopen(::dup(slave_), "r");
    }
    ~PseudoTerminal()
    {
        std::fclose(output_);
        std::fclose(input_);
        ::close(slave_);
        ::close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    std::FILE* output() const { return output_; }
    std::FILE* input() const { return input_; }

    void makeRaw() const
    {
        termios raw = settings();
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
    }

    termios settings() const
    {
        termios now{};
        ::tcgetattr(slave_, &now);
        return now;
    }

    // Takes what is waiting and returns: the master is non-blocking, so read gives -1 once nothing
    // is left. Bytes taken are gone for a later call.
    std::string received() const
    {
        std::string bytes;
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(master_, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(count));
        return bytes;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::FILE* output_ = nullptr;
    std::FILE* input_ = nullptr;
};

bool sameModes(const termios& a, const termios& b)
{
    // Control flags, speeds and control characters are left out of the comparison.
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag;
}

TEST(CursesScreen, AFailureAfterCursesStartedGivesTheTerminalBack)
{
    const PseudoTerminal terminal;
    const termios found = terminal.settings();
    ASSERT_TRUE(found.c_lflag & ECHO);

    // The screen belongs to the try block, so unwinding destroys it before the checks below run.
    try {
        const CursesScreen screen = newCursesScreen("xterm-256color", terminal.output(), terminal.input());
        ASSERT_TRUE(screen);
        // Keys unprocessed and unechoed, as the program takes the terminal over.
        terminal.makeRaw();
        // Had the modes not changed, the comparison after the failure would prove nothing.
        ASSERT_FALSE(sameModes(terminal.settings(), found));
        throw std::runtime_error("a part started after curses failed");
    } catch (const std::runtime_error&) {
    }

    EXPECT_TRUE(sameModes(terminal.settings(), found));
    // The alternate screen curses entered is left again.
    const std::string received = terminal.received();
    const std::size_t entered = received.find("\x1b[?1049h");
    ASSERT_NE(entered, std::string::npos);
    // Searching from entered makes sure the leaving sequence comes after the entering one.
    EXPECT_NE(received.find("\x1b[?1049l", entered), std::string::npos);
}

} // namespace
