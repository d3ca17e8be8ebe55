#include "terminal/terminal.h"

#include "terminal/curses_display.h"
#include "terminal/curses_keyboard.h"
#include "terminal/curses_size.h"
#include "terminal/fatal_signal_restore.h"
#include "terminal/job_control.h"
#include "terminal/session_signals.h"
#include "terminal/terminal_output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <langinfo.h>
#include <optional>
#include <string>
#include <term.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int DefaultEscapeDelayMilliseconds = 25;

termios currentSettings()
{
    termios settings{};
    if (::tcgetattr(STDIN_FILENO, &settings) != 0)
        throw TerminalUnavailable(std::string("cannot read the terminal settings: ") + std::strerror(errno));
    return settings;
}

std::string terminalName()
{
    const char* name = std::getenv("TERM");
    if (name == nullptr || *name == '\0')
        throw TerminalUnavailable("the terminal type is not set (TERM)");
    return name;
}

bool canMoveCursor()
{
    const char* cursorAddress = tigetstr("cup");
    // (char*)-1 is how tigetstr marks a cancelled capability.
    return cursorAddress != nullptr &&
           cursorAddress != reinterpret_cast<char*>(-1); // NOLINT(performance-no-int-to-ptr)
}

bool localeIsUnicode()
{
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// The whole screen for the program: keys unprocessed and unechoed (the keyboard reads and decodes
// them itself; the keypad is put in the mode the description asks for), Esc answered quickly
// unless the user chose a delay.
void takeOverTerminal()
{
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    if (std::getenv("ESCDELAY") == nullptr)
        set_escdelay(DefaultEscapeDelayMilliseconds);
    if (has_colors())
        start_color();
    // The empty screen counts as shown, so that the first update does not clear it once more;
    // updates are never cut short to look for typed keys, since they happen only when none wait.
    wnoutrefresh(stdscr);
    typeahead(-1);
}

SCREEN* openCurses(const std::string& name, std::FILE* output)
{
    // Curses would take a size past its bound from the terminal itself: it starts from the
    // description's size instead and is given the bounded one once it runs.
    const std::optional<CursesSize> size = cursesSizeOf(STDOUT_FILENO);
    if (size && size->bounded)
        use_env(FALSE);
    SCREEN* screen = newterm(name.c_str(), output, stdin);
    if (screen == nullptr)
        throw TerminalUnavailable("unknown terminal type '" + name + "'");
    if (!canMoveCursor()) {
        endwin();
        delscreen(screen);
        throw TerminalUnavailable("terminal type '" + name + "' cannot move the cursor");
    }
    if (size && size->bounded)
        resizeterm(size->rowCount, size->columnCount);
    takeOverTerminal();
    return screen;
}

} // namespace

struct Terminal::Parts {
    termios original = currentSettings();
    // Caught before curses starts, so that curses leaves these signals to the program.
    std::optional<SessionSignals> signals{std::in_place};
    JobControl jobControl;
    TerminalOutput output{STDOUT_FILENO};
    SCREEN* screen = openCurses(terminalName(), output.stream());
    std::optional<FatalSignalRestore> fatalSignals{std::in_place, STDIN_FILENO, STDOUT_FILENO, original};
    CursesDisplay display{localeIsUnicode()};
    CursesKeyboard keyboard{{STDIN_FILENO, *signals, jobControl, display, [this] { giveBack(); }},
                            localeIsUnicode() ? KeyStreamDecoder::Encoding::Utf8
                                              : KeyStreamDecoder::Encoding::SingleByte,
                            std::chrono::milliseconds(get_escdelay())};
    bool restored = false;

    // For a suspension: the terminal as it was found, curses to be resumed by the next drawing.
    void giveBack()
    {
        endwin();
        ::tcsetattr(STDIN_FILENO, TCSADRAIN, &original);
    }
};

Terminal::Terminal()
{
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
        throw TerminalUnavailable("standard input and output must be a terminal");
    parts_ = std::make_unique<Parts>();
}

Terminal::~Terminal()
{
    restore();
}

Display& Terminal::display()
{
    return parts_->display;
}

Keyboard& Terminal::keyboard()
{
    return parts_->keyboard;
}

SessionSignals& Terminal::signals()
{
    return *parts_->signals;
}

void Terminal::restore()
{
    if (!parts_ || parts_->restored)
        return;
    parts_->restored = true;
    endwin();
    delscreen(parts_->screen);
    // A terminal whose output was abandoned may never drain.
    const int when = TerminalOutputDeadline::expired() ? TCSANOW : TCSADRAIN;
    if (::tcsetattr(STDIN_FILENO, when, &parts_->original) != 0 && errno == EINTR)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &parts_->original);
    parts_->fatalSignals.reset();
    parts_->signals.reset();
}
