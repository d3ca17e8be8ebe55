#include "terminal/terminal.h"

#include "codepage/file_name_spelling.h"
#include "codepage/readable_text.h"
#include "terminal/bracketed_paste.h"
#include "terminal/curses_display.h"
#include "terminal/curses_keyboard.h"
#include "terminal/curses_screen.h"
#include "terminal/curses_size.h"
#include "terminal/described_keys.h"
#include "terminal/escape_delay.h"
#include "terminal/fatal_signal_restore.h"
#include "terminal/job_control.h"
#include "terminal/session_signals.h"
#include "terminal/terminal_output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <optional>
#include <string>
#include <string_view>
#include <term.h>
#include <termios.h>
#include <unistd.h>

// Under LeakSanitizer (g++ and clang++ say it each their own way), that one screen a failed
// newterm keeps is curses' and known.
#if defined(__SANITIZE_ADDRESS__)
#define TALLORANDIVEX_LEAKS_CHECKED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLORANDIVEX_LEAKS_CHECKED
#endif
#endif
#ifdef TALLORANDIVEX_LEAKS_CHECKED
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
{
    return "leak:new_prescr\n";
}
#endif

namespace {

// Run for a terminal type this machine has no description of: the emulators such a type names
// are newer than the machine's descriptions and speak xterm's language.
constexpr const char* SubstituteType = "xterm-256color";
// The one type that is known everywhere and still names no terminal the program can draw on.
constexpr const char* DumbType = "dumb";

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
    return descriptionString("cup").has_value();
}

bool localeIsUnicode()
{
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// The whole screen for the program: keys unprocessed and unechoed (the keyboard reads and decodes
// them itself; the keypad is put in the mode the description asks for), Esc answered quickly
// unless the user chose a delay.
void takeOverTerminal(std::FILE* output)
{
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    startKeypadTransmit(output);
    set_escdelay(static_cast<int>(escapeDelayOf(std::getenv("ESCDELAY")).count()));
    if (has_colors())
        start_color();
    // The empty screen counts as shown, so that the first update does not clear it once more;
    // updates are never cut short to look for typed keys, since they happen only when none wait.
    wnoutrefresh(stdscr);
    typeahead(-1);
}

// Curses takes its size from LINES and COLUMNS before the terminal's own, whatever they say and
// unbounded, and from the terminal past its bound: they are set to the terminal's own size,
// bounded, or removed where the terminal reports none (the description's size is then used).
void holdCursesToTerminalSize()
{
    if (const std::optional<CursesSize> size = cursesSizeOf(STDOUT_FILENO)) {
        ::setenv("LINES", std::to_string(size->rowCount).c_str(), 1);
        ::setenv("COLUMNS", std::to_string(size->columnCount).c_str(), 1);
    } else {
        ::unsetenv("LINES");
        ::unsetenv("COLUMNS");
    }
}

// Curses started on the terminal, and what the user is told once it is given back.
struct StartedCurses {
    CursesScreen screen;
    std::string notice; // empty: nothing to tell
};

// Curses says no more than that it failed; a failed allocation is told apart by errno, and a
// description that could not be opened for want of a descriptor by trying to open one now (curses
// goes on to other places after the one that failed, and errno is theirs), since a description
// that is there but cannot be read must not send the user looking for another terminal.
void throwWhenShortOfResources()
{
    if (errno == ENOMEM)
        throw TerminalUnavailable("out of memory");
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe < 0 && (errno == EMFILE || errno == ENFILE))
        throw TerminalUnavailable(std::strerror(errno));
    if (probe >= 0)
        ::close(probe);
}

// Asked of the terminal database alone, once newterm has failed: a newterm that fails keeps the
// screen it began (1.6 KB), which curses never frees, so it is tried once, not twice.
bool describedHere(const std::string& type)
{
    int status = 0;
    errno = 0;
    if (setupterm(type.c_str(), STDOUT_FILENO, &status) == OK) {
        del_curterm(cur_term);
        return true;
    }
    throwWhenShortOfResources();
    return false;
}

// Curses sends the description's orig_colors (xterm's OSC 104) each time it takes the terminal
// again after a suspension, which puts back the palette the terminal started with over one the
// user set meanwhile. The program never changes the palette, so there is nothing to put back.
// Curses offers no way to leave the string out, and tigetstr hands out the very copy it sends
// from, read into memory of its own from the description's file: the string is made empty there.
void leavePaletteAlone()
{
    if (const std::optional<std::string_view> reset = descriptionString("oc"); reset && !reset->empty())
        const_cast<char*>(reset->data())[0] = '\0';
}

// The terminal type as standard error spells it: as the screen would show it.
std::string readableType(const std::string& type)
{
    return readableSystemName(type, localeNameSpelling());
}

// The type's description is read once where the machine has it; only where newterm fails is the
// database asked whether it has the type, to tell a type it lacks from one curses cannot use.
StartedCurses openCurses(const std::string& type, std::FILE* output)
{
    holdCursesToTerminalSize();
    StartedCurses curses;
    errno = 0;
    curses.screen = newCursesScreen(type.c_str(), output, stdin);
    if (!curses.screen) {
        throwWhenShortOfResources();
        const std::string unknown = "unknown terminal type '" + readableType(type) + "'";
        if (type == DumbType || describedHere(type) || !describedHere(SubstituteType))
            throw TerminalUnavailable(unknown);
        curses.notice =
            "terminal type '" + readableType(type) + "' is not known here; " + SubstituteType + " was used.";
        errno = 0;
        curses.screen = newCursesScreen(SubstituteType, output, stdin);
        if (!curses.screen) {
            throwWhenShortOfResources();
            throw TerminalUnavailable(unknown);
        }
    }
    if (!canMoveCursor())
        throw TerminalUnavailable("terminal type '" + readableType(type) + "' cannot move the cursor");
    leavePaletteAlone();
    takeOverTerminal(output);
    return curses;
}

} // namespace

struct Terminal::Parts {
    termios original = currentSettings();
    // Caught before curses starts, so that curses leaves these signals to the program.
    SessionSignals signals;
    JobControl jobControl;
    TerminalOutput output{STDOUT_FILENO};
    // Every part after it that fails to start ends curses, and so gives the terminal back.
    StartedCurses curses = openCurses(terminalName(), output.stream());
    std::optional<FatalSignalRestore> fatalSignals{std::in_place, STDIN_FILENO, STDOUT_FILENO, original};
    CursesDisplay display;
    CursesKeyboard keyboard{{STDIN_FILENO, signals, jobControl, display, [this] { giveBack(); },
                             [this] { takeBack(); }},
                            KeyStreamDecoder(localeIsUnicode() ? KeyStreamDecoder::Encoding::Utf8
                                                               : KeyStreamDecoder::Encoding::Locale,
                                             describedKeys()),
                            std::chrono::milliseconds(get_escdelay())};
    bool restored = false;

    // For a suspension: the terminal as it was found, curses to be resumed by the next drawing.
    void giveBack()
    {
        switchBracketedPaste(output.stream(), false);
        endwin();
        ::tcsetattr(STDIN_FILENO, TCSADRAIN, &original);
    }

    // After the suspension, once curses has resumed: the modes the program itself sends at start,
    // keypad transmit mode and bracketed paste.
    void takeBack()
    {
        startKeypadTransmit(output.stream());
        switchBracketedPaste(output.stream(), true);
    }
};

Terminal::Terminal()
{
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
        throw TerminalUnavailable("standard input and output must be a terminal");
    parts_ = std::make_unique<Parts>();
    switchBracketedPaste(parts_->output.stream(), true);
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
    return parts_->signals;
}

void Terminal::restore()
{
    if (!parts_ || parts_->restored)
        return;
    parts_->restored = true;
    switchBracketedPaste(parts_->output.stream(), false);
    parts_->curses.screen.reset();
    // A terminal whose output was abandoned may never drain.
    const int when = TerminalOutputDeadline::expired() ? TCSANOW : TCSADRAIN;
    if (::tcsetattr(STDIN_FILENO, when, &parts_->original) != 0 && errno == EINTR)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &parts_->original);
    parts_->fatalSignals.reset();
    if (!parts_->curses.notice.empty())
        std::fputs(("tallorandivex: " + parts_->curses.notice + "\n").c_str(), stderr);
}
