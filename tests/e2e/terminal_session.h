#pragma once

#include "support/temporary_directory.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace e2e {

// Generous: the machine running the tests may be busy. These are not timing tests.
inline constexpr std::chrono::milliseconds DefaultTimeout{10'000};

std::filesystem::path defaultProgram(); // the built program

struct SessionOptions {
    std::filesystem::path program = defaultProgram();
    std::vector<std::string> arguments; // after the program's name
    // The child's whole environment: TERM=xterm-256color, LANG=C.UTF-8, PATH as the tests' own
    // and HOME set to the working directory. Change or erase entries as a test needs.
    std::map<std::string, std::string> environment;
    // The working directory, kept afterwards; empty: a fresh one, removed afterwards.
    std::filesystem::path directory;
    // Files written into the working directory before the program starts: name, bytes.
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<int> ignoredSignals; // set to SIG_IGN in the child, as nohup does for SIGHUP
    // Descriptors past 2 that the program also finds open on its terminal, left to it by its parent.
    std::vector<int> moreTerminalDescriptors;
    // The child's address-space limit (RLIMIT_AS), as prlimit --as sets it; none when unset.
    std::optional<rlim_t> addressSpaceBytes;
    int columns = 80;
    int rows = 25;
    // The emulator reads the output in ISO-8859-1, each byte from 0xA0 the character of its code,
    // as a terminal set to that character set does; otherwise in UTF-8.
    bool latin1Terminal = false;
    // The size the pseudo-terminal reports at the start, when it is not the emulator's.
    std::optional<std::pair<int, int>> reportedColumnsAndRows;

    SessionOptions();
};

// Keys the way the emulated terminal sends them (its cursor-key and keypad modes included).
enum class Key {
    Enter,
    Tab,
    Backspace,
    Escape,
    Up,
    Down,
    Left,
    Right,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

struct CellColours {
    int foreground; // palette index; -1 for the terminal's default colour
    int background;
    bool bold;
    bool blink;
    bool operator==(const CellColours&) const = default;
};

// What the emulator reports through its callbacks.
struct EmulatorEvents {
    int master = -1; // where the terminal's answers to the program's queries go
    bool cursorVisible = true;
    bool alternateScreen = false;
    int bells = 0;
    std::string* held = nullptr; // while set, the terminal's answers go here instead
};

struct CursorState {
    int row;
    int column;
    bool visible;
};

// The program running in a pseudo-terminal whose output is read by a terminal emulator. Rows
// and columns count from 1, as the program's own screen does. Every wait reads the output as
// it comes; the session ends the program (SIGKILL) if a test leaves it running.
// The texts as the argument or environment vector a new program takes: pointers into them,
// ended by a null pointer.
std::vector<char*> pointersTo(std::vector<std::string>& texts);

class TerminalSession {
public:
    explicit TerminalSession(SessionOptions options = {});
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    const std::filesystem::path& directory() const { return directory_; }
    pid_t pid() const { return child_; }

    // Bytes as the keyboard sends them; those left when the program ends are dropped.
    void type(std::string_view bytes);
    void press(Key key);
    // Text pasted as the emulator pastes it: between the paste marks when the program switched
    // bracketed paste on, as bare bytes otherwise.
    void paste(std::string_view text);

    // Reads output until the condition holds; false when the timeout passes first.
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = DefaultTimeout);
    bool waitForText(int row, int column, std::string_view text, std::chrono::milliseconds timeout = DefaultTimeout);
    // Waits until the program has read every key typed and is blocked waiting for more, with
    // all it wrote read into the emulator: the screen is then complete and stays as it is.
    bool waitForIdle(std::chrono::milliseconds timeout = DefaultTimeout);
    // Reads the output that has arrived so far without waiting.
    void readOutput();
    // From now on nothing reads the program's output: once the terminal's buffer is full, the
    // program's writes block, as under a terminal whose reader is stopped.
    void stopReading() { reading_ = false; }
    bool blockedWritingOutput() const;
    // The terminal's output is stopped, as Ctrl-S stops it where the terminal itself reads it:
    // the program's writes block until it is started again.
    void stopOutput();

    // Cell contents in UTF-8; an empty cell reads as a blank.
    std::string text(int row, int column, int length) const;
    std::string rowText(int row) const;
    int rows() const; // the terminal's size as it is now
    int columns() const;
    bool screenContains(std::string_view text) const;
    char32_t character(int row, int column) const;
    CellColours colours(int row, int column) const;
    bool reversed(int row, int column) const; // shown in reverse video
    // The cell's foreground as the emulator shows it, a palette colour or a direct one: 0xRRGGBB.
    std::uint32_t foregroundRgb(int row, int column) const;
    CursorState cursor() const;
    int bells() const { return events_.bells; }
    bool alternateScreen() const { return events_.alternateScreen; }
    // The emulator would mark a paste now: the program left bracketed paste switched on.
    bool bracketsPastes();
    std::string screenDump() const; // every row, for failure messages

    void resize(int columns, int rows); // the program gets SIGWINCH from the kernel
    // The pseudo-terminal alone reports the size, the emulator keeps its own: for sizes no
    // emulator could hold.
    void reportSize(int columns, int rows);
    void sendSignal(int signal);
    void closeMaster(); // hangs the terminal up

    // The exit code, or 128 + the signal that ended the program; nothing if still running.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = DefaultTimeout);

    std::uint64_t bytesReceived() const { return bytesReceived_; }
    const std::string& received() const { return received_; }

    // The pseudo-terminal's settings before the program started, and as they are now.
    const termios& settingsBefore() const { return settingsBefore_; }
    termios settingsNow() const;

private:
    void start(const SessionOptions& options);
    void feedTerminal(const char* bytes, std::size_t length);
    bool waitForOutput(std::chrono::milliseconds timeout);
    bool blockedWaitingForInput() const;
    void collectExit(int status);

    std::optional<TemporaryDirectory> ownDirectory_; // when no directory was given
    std::filesystem::path directory_;
    int master_ = -1;
    int slave_ = -1;
    pid_t child_ = -1;
    std::optional<int> exitStatus_;
    VTerm* terminal_ = nullptr;
    VTermScreen* screen_ = nullptr;
    termios settingsBefore_{};
    std::uint64_t bytesReceived_ = 0;
    std::string received_;
    std::size_t fedToEmulator_ = 0; // of received_
    bool latin1Terminal_ = false;
    EmulatorEvents events_;
    bool reading_ = true;
};

// The settings that matter to a program's user: modes and control characters.
bool sameSettings(const termios& a, const termios& b);

} // namespace e2e
