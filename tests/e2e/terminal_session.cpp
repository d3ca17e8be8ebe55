/*
 * Runs a program on a pseudo-terminal and plays both the keyboard and the screen for it, with
 * libvterm as the screen. The constructor prepares the directory, files and emulator, then start()
 * opens the terminal and forks the child. Output travels from the master descriptor through
 * readOutput() and feedTerminal() into the emulator, whose state the query methods inspect. Keys
 * go the other way, as raw bytes from type() or encoded by the emulator and written by
 * answerProgram(). Nothing is read in the background: the screen moves on only when a method
 * reads, so the waits are loops of short polls and reads.
 */
#include "e2e/terminal_session.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

namespace e2e {

// The pointers lead into the strings' own storage, so the vector must outlive the result and must
// not be changed in between: a reallocation or an edit of a string can leave them dangling.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

namespace {

using Clock = std::chrono::steady_clock;

// The longest single poll in the waiting loops, which look at the child or the deadline again
// after each slice.
constexpr std::chrono::milliseconds PollSlice{20};
// The shell's convention for a death by signal: SIGSEGV, 11 on Linux, is reported as 139.
constexpr int SignalExitBase = 128;

// Reads errno, so it has to be called straight after the call that failed, before another one can
// overwrite the value.
[[noreturn]] void failWithErrno(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The lead byte tells the length and each later byte carries six bits. U+2500 takes the three-byte
// branch: 0xE0 | 2, 0x80 | 0x14, 0x80 | 0 give E2 94 80.
void appendUtf8(std::string& text, char32_t character)
{
    const auto c = static_cast<std::uint32_t>(character);
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so "é", stored as C3 A9, counts as
// 1.
int codePointCount(std::string_view utf8)
{
    return static_cast<int>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// ISO-8859-1 holds the first 256 characters of Unicode, each as the byte of its code.
std::string utf8OfLatin1(std::string_view latin1)
{
    constexpr unsigned char FirstBeyondAscii = 0x80;
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1) {
        const auto code = static_cast<unsigned char>(c);
        if (code < FirstBeyondAscii) {
            utf8 += c;
        } else {
            // Codes here run from 0x80 to 0xFF, so two bytes always suffice: 0xE9 becomes 0xC0 | 3
            // and 0x80 | 0x29, that is C3 A9.
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

// The default test comes first because libvterm marks a default colour with a flag beside its
// kind, so a default colour may also look indexed. A direct colour has no index and throws;
// foregroundRgb() handles those.
int colourIndex(const VTermColor& colour, bool isForeground)
{
    if (isForeground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour))
        return -1;
    if (VTERM_COLOR_IS_INDEXED(&colour))
        return colour.indexed.idx;
    throw std::runtime_error("the emulator holds a direct colour, not a palette colour");
}

// Returns once every byte is written and throws on a real error. The master is non-blocking, so a
// full buffer shows as EAGAIN and is waited out a slice at a time.
void writeAll(int descriptor, const char* bytes, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, bytes, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                failWithErrno("write to the pseudo-terminal");
            pollfd writable{descriptor, POLLOUT, 0};
            ::poll(&writable, 1, static_cast<int>(PollSlice.count()));
            continue;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

// The emulator's answers to the program's queries go back as if typed.
void answerProgram(const char* bytes, std::size_t length, void* user)
{
    // A set held takes precedence, which lets bracketsPastes() look at the emulator's bytes
    // without the program receiving them. With no held string and master at -1, before start()
    // finishes or after closeMaster(), the bytes are dropped.
    auto* events = static_cast<EmulatorEvents*>(user);
    if (events->held != nullptr)
        events->held->append(bytes, length);
    else if (events->master >= 0)
        writeAll(events->master, bytes, length);
}

// The return value 1 accepts the change; on 0 libvterm would not store the new property value.
int noteProperty(VTermProp property, VTermValue* value, void* user)
{
    auto* events = static_cast<EmulatorEvents*>(user);
    if (property == VTERM_PROP_CURSORVISIBLE)
        events->cursorVisible = value->boolean != 0;
    else if (property == VTERM_PROP_ALTSCREEN)
        events->alternateScreen = value->boolean != 0;
    return 1;
}

int noteBell(void* user)
{
    ++static_cast<EmulatorEvents*>(user)->bells;
    return 1;
}

// The slots are positional: the fourth is the property callback and the fifth the bell. Cursor
// movement has no callback here, so cursor() asks the emulator for the position instead.
constexpr VTermScreenCallbacks ScreenCallbacks = {
    nullptr, nullptr, nullptr, noteProperty, noteBell, nullptr, nullptr, nullptr,
};

VTermKey emulatorKey(Key key)
{
    switch (key) {
    case Key::Enter:
        return VTERM_KEY_ENTER;
    case Key::Tab:
        return VTERM_KEY_TAB;
    case Key::Backspace:
        return VTERM_KEY_BACKSPACE;
    case Key::Escape:
        return VTERM_KEY_ESCAPE;
    case Key::Up:
        return VTERM_KEY_UP;
    case Key::Down:
        return VTERM_KEY_DOWN;
    case Key::Left:
        return VTERM_KEY_LEFT;
    case Key::Right:
        return VTERM_KEY_RIGHT;
    case Key::Insert:
        return VTERM_KEY_INS;
    case Key::Delete:
        return VTERM_KEY_DEL;
    case Key::Home:
        return VTERM_KEY_HOME;
    case Key::End:
        return VTERM_KEY_END;
    case Key::PageUp:
        return VTERM_KEY_PAGEUP;
    case Key::PageDown:
        return VTERM_KEY_PAGEDOWN;
    default:
        break;
    }
    // Relies on F1 to F12 standing consecutively in Key and on every other key having a case
    // above: F1 gives 1 and F12 gives 12. A key added to the enum without a case would be taken
    // for a function key.
    const int functionNumber = static_cast<int>(key) - static_cast<int>(Key::F1) + 1;
    return static_cast<VTermKey>(VTERM_KEY_FUNCTION(functionNumber));
}

} // namespace

std::filesystem::path defaultProgram()
{
    return TALLORANDIVEX_PROGRAM;
}

SessionOptions::SessionOptions()
{
    // HOME is not set here because the working directory is not known until the session is
    // constructed.
    const char* path = std::getenv("PATH");
    environment = {
        {"TERM", "xterm-256color"},
        {"LANG", "C.UTF-8"},
        {"PATH", path != nullptr ? path : "/usr/bin:/bin"},
    };
}

TerminalSession::TerminalSession(SessionOptions options)
{
    // A directory of the session's own lives in ownDirectory_ and is removed with it; a directory
    // passed in the options is left alone.
    if (options.directory.empty())
        ownDirectory_.emplace(TemporaryDirectory::Use::Apart, "tallorandivex-e2e");
    directory_ = ownDirectory_ ? ownDirectory_->path() : options.directory;
    for (const auto& [name, bytes] : options.files) {
        std::ofstream file(directory_ / name, std::ios::binary);
        file << bytes;
        if (!file)
            throw std::runtime_error("cannot write " + name);
    }
    // An absent HOME is filled in, even one a test erased; a test that needs another value must
    // set it.
    if (options.environment.count("HOME") == 0)
        options.environment["HOME"] = directory_.string();

    latin1Terminal_ = options.latin1Terminal;
    terminal_ = vterm_new(options.rows, options.columns);
    vterm_set_utf8(terminal_, 1);
    screen_ = vterm_obtain_screen(terminal_);
    // Without an alternate buffer the emulator refuses the switch to it, and alternateScreen()
    // would stay false whatever the program sends.
    vterm_screen_enable_altscreen(screen_, 1);
    // The emulator keeps the address of events_, which is one reason the session must not be
    // copied.
    vterm_screen_set_callbacks(screen_, &ScreenCallbacks, &events_);
    vterm_output_set_callback(terminal_, answerProgram, &events_);
    // The reset comes after the callbacks are installed, so that the properties it sets reach
    // events_, and before start(), so that the screen is ready for the first output.
    vterm_screen_reset(screen_, 1);

    start(options);
}

void TerminalSession::start(const SessionOptions& options)
{
    // The option holds columns first and rows second, the reverse of the emulator's own order.
    const auto [columns, rows] = options.reportedColumnsAndRows.value_or(std::pair{options.columns, options.rows});
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    // The parent keeps the slave side open as well. settingsNow(), stopOutput() and
    // blockedWaitingForInput() work through it, and it keeps the last output readable after the
    // child has ended.
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
        failWithErrno("openpty");
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // Taken before the fork, so the child cannot have changed anything yet: this is the baseline
    // for settingsBefore().
    if (::tcgetattr(slave_, &settingsBefore_) != 0)
        failWithErrno("tcgetattr");

    // Everything the child needs is built before fork: it only calls async-signal-safe functions.
    const std::string program = options.program.string();
    std::vector<std::string> environment;
    environment.reserve(options.environment.size());
    for (const auto& [name, value] : options.environment)
        environment.push_back(std::string(name).append("=").append(value));
    // Built only after the last push_back, since a growing vector could move the strings the
    // pointers lead to.
    std::vector<char*> environmentPointers = pointersTo(environment);
    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> arguments = pointersTo(argumentTexts);
    const std::string directory = directory_.string();
    // The current limits are fetched so that only the soft limit is replaced and the hard limit
    // stays as inherited.
    rlimit addressSpace{};
    ::getrlimit(RLIMIT_AS, &addressSpace);
    if (options.addressSpaceBytes)
        addressSpace.rlim_cur = *options.addressSpaceBytes;

    child_ = ::fork();
    if (child_ < 0)
        failWithErrno("fork");
    if (child_ == 0) {
        ::close(master_);
        // The signal mask survives both fork and exec. Clearing it keeps a signal blocked in the
        // test process from staying pending in the program.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // An ignored signal stays ignored across execve, whereas a handler would be reset to the
        // default.
        for (int signal : options.ignoredSignals)
            ::signal(signal, SIG_IGN);
        // Set in the child alone, so the test process keeps its own limit. A failure here or in
        // the steps below shows up as exit status 127 from waitForExit().
        if (options.addressSpaceBytes && ::setrlimit(RLIMIT_AS, &addressSpace) != 0)
            ::_exit(127);
        // login_tty starts a new session, makes the slave its controlling terminal and puts it on
        // descriptors 0 to 2. The controlling terminal is what brings the program SIGWINCH on a
        // resize and SIGHUP on a hang-up.
        if (::login_tty(slave_) != 0 || ::chdir(directory.c_str()) != 0)
            ::_exit(127);
        // Must follow login_tty, which puts the terminal on standard input. The copies made by
        // dup2 do not inherit close-on-exec, so they stay open in the program.
        for (int descriptor : options.moreTerminalDescriptors) {
            if (::dup2(STDIN_FILENO, descriptor) != descriptor)
                ::_exit(127);
        }
        ::execve(program.c_str(), arguments.data(), environmentPointers.data());
        ::_exit(127);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // From here on the emulator's answers and encoded keys are written to the program.
    events_.master = master_;
}

TerminalSession::~TerminalSession()
{
    // A child already collected is skipped, as its process number may belong to another process by
    // now. SIGKILL cannot be caught, so the waitpid after it does not hang on a program that
    // ignores signals, and it leaves no zombie.
    if (child_ > 0 && !exitStatus_) {
        ::kill(child_, SIGKILL);
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    vterm_free(terminal_);
}

void TerminalSession::type(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(master_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN)
            failWithErrno("write to the pseudo-terminal");
        // The keyboard's buffer is full: what the program writes meanwhile is read, so that a
        // program that answers as it reads goes on, and a program that ended takes no more.
        if (waitForExit(std::chrono::milliseconds(0)))
            return;
        pollfd room{master_, POLLOUT, 0};
        ::poll(&room, 1, static_cast<int>(PollSlice.count()));
        readOutput();
    }
}

// The emulator encodes the key for the modes the program has set and answerProgram() writes it. Up
// is ESC [ A or ESC O A depending on the cursor-key mode, so output that changes a mode must have
// been read before the key is pressed.
void TerminalSession::press(Key key)
{
    vterm_keyboard_key(terminal_, emulatorKey(key), VTERM_MOD_NONE);
}

// The marks are written through answerProgram() and the text directly by type(); both write to the
// same descriptor before returning, so the order holds.
void TerminalSession::paste(std::string_view text)
{
    vterm_keyboard_start_paste(terminal_);
    type(text);
    vterm_keyboard_end_paste(terminal_);
}

bool TerminalSession::bracketsPastes()
{
    // Brings the emulator's paste mode up to date with what the program has written so far.
    readOutput();
    std::string marks;
    events_.held = &marks;
    vterm_keyboard_start_paste(terminal_);
    vterm_keyboard_end_paste(terminal_);
    // Must be cleared before marks goes out of scope, or later answers would be appended to a dead
    // string.
    events_.held = nullptr;
    return !marks.empty();
}

void TerminalSession::feedTerminal(const char* bytes, std::size_t length)
{
    received_.append(bytes, length);
    bytesReceived_ += length;
    // Taken after the append, which may move the buffer. It starts with whatever the previous call
    // held back.
    std::string_view unfed = std::string_view(received_).substr(fedToEmulator_);
    // A control sequence split between two reads is fed whole with the next one.
    if (const std::size_t escape = unfed.rfind('\x1b'); escape != std::string_view::npos) {
        const std::string_view tail = unfed.substr(escape);
        // Unfinished means a lone ESC, or ESC [ followed by nothing but parameter characters.
        // "ESC[38;5" is held back, while "ESC[38;5m" has its final letter and is fed.
        const bool unfinished = tail.size() == 1 || (tail[1] == '[' && tail.find_first_not_of("0123456789:;<=>? ", 2) ==
                                                                           std::string_view::npos);
        if (unfinished)
            unfed = unfed.substr(0, escape);
    }
    // Counts bytes of received_ as they arrived, so it has to be advanced before the rewriting
    // below changes the length.
    fedToEmulator_ += unfed.size();
    // libvterm reads the RGB colours of ITU T.416 that name their colour space ("38:2::r:g:b",
    // as xterm-direct sends them) as if there were none, the empty colour space taken for the red:
    // it is handed them without it.
    std::string forEmulator(unfed);
    // Erases the sixth character of the form, its second colon in a row: "38:2::10:20:30" becomes
    // "38:2:10:20:30". The two forms are the foreground and the background.
    for (const std::string_view form : {"38:2::", "48:2::"}) {
        for (std::size_t at = forEmulator.find(form); at != std::string::npos; at = forEmulator.find(form, at))
            forEmulator.erase(at + form.size() - 1, 1);
    }
    // The emulator is always in UTF-8 mode, so Latin-1 output is converted before it is fed.
    if (latin1Terminal_)
        forEmulator = utf8OfLatin1(forEmulator);
    vterm_input_write(terminal_, forEmulator.data(), forEmulator.size());
}

void TerminalSession::readOutput()
{
    // Makes reading a no-op after closeMaster() or stopReading(), so the waits can still be called
    // then.
    if (master_ < 0 || !reading_)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        if (count > 0) {
            feedTerminal(buffer, static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        return; // EAGAIN: nothing more now; EIO or 0: the other side is gone
    }
}

bool TerminalSession::waitForOutput(std::chrono::milliseconds timeout)
{
    // Sleeps for the timeout instead of returning at once, which would turn the callers' loops
    // into busy waiting.
    if (master_ < 0 || !reading_) {
        ::poll(nullptr, 0, static_cast<int>(timeout.count()));
        return false;
    }
    pollfd readable{master_, POLLIN, 0};
    const int ready = ::poll(&readable, 1, static_cast<int>(timeout.count()));
    readOutput();
    return ready > 0 && (readable.revents & POLLIN) != 0;
}

// The condition is tested before the deadline, so it gets at least one try even with a zero
// timeout and one more after the last read.
bool TerminalSession::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    readOutput();
    while (!condition()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        // A slice at a time, so that a child that stopped writing still lets the deadline pass.
        waitForOutput(std::min(left, PollSlice));
    }
    return true;
}

bool TerminalSession::blockedWaitingForInput() const
{
    // Polling the terminal's own side first hands it whatever the kernel still holds in transit,
    // so keys just typed count as unread.
    pollfd unread{slave_, POLLIN, 0};
    // Anything but 0 means unread input or an error, and in neither case does the program count as
    // idle.
    if (::poll(&unread, 1, 0) != 0)
        return false;
    // "<number> <six arguments> <stack> <pc>" while blocked in a system call.
    std::ifstream file("/proc/" + std::to_string(child_) + "/syscall");
    long number = 0;
    // Three arguments are enough, as the timeout is the third of both poll and ppoll. For a
    // process that is not blocked the file begins with the word "running", so reading the number
    // fails and the answer is false.
    std::string argument[3];
    if (!(file >> number >> argument[0] >> argument[1] >> argument[2]))
        return false;
    const unsigned long long timeout = std::stoull(argument[2], nullptr, 16);
#ifdef SYS_poll
    // The register is read as unsigned hexadecimal: 0xffffffff cast to int is -1, a wait without
    // end. A wait with a time limit does not count, because the program would wake by itself and
    // might write.
    if (number == SYS_poll)
        return static_cast<int>(timeout) < 0;
#endif
    // For ppoll the argument is a pointer, and a null one means no time limit.
    return number == SYS_ppoll && timeout == 0;
}

bool TerminalSession::blockedWritingOutput() const
{
    std::ifstream file("/proc/" + std::to_string(child_) + "/syscall");
    long number = -1;
    // The number is compared only if it could be read, so a running or vanished process gives
    // false.
    return file >> number && number == SYS_write;
}

void TerminalSession::stopOutput()
{
    if (::tcflow(slave_, TCOOFF) != 0)
        failWithErrno("tcflow");
}

bool TerminalSession::waitForIdle(std::chrono::milliseconds timeout)
{
    return waitUntil(
        [&] {
            // Tested before the read: the other way round, output written between the read and the
            // program's blocking would be missed.
            if (!blockedWaitingForInput())
                return false;
            readOutput(); // everything written before the wait began
            return true;
        },
        timeout);
}

bool TerminalSession::waitForText(int row, int column, std::string_view expected, std::chrono::milliseconds timeout)
{
    // text() counts cells while the string counts bytes, so the length is taken in code points,
    // one to a cell.
    const int length = codePointCount(expected);
    return waitUntil([&] { return text(row, column, length) == expected; }, timeout);
}

char32_t TerminalSession::character(int row, int column) const
{
    // Zeroed first, so a position the emulator does not fill in reads as a blank. Only the first
    // code point of a cell is returned, without combining marks.
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
}

std::string TerminalSession::text(int row, int column, int length) const
{
    std::string result;
    for (int c = column; c < column + length; ++c)
        appendUtf8(result, character(row, c));
    return result;
}

std::string TerminalSession::rowText(int row) const
{
    return text(row, 1, columns());
}

int TerminalSession::rows() const
{
    int rows = 0;
    int columns = 0;
    vterm_get_size(terminal_, &rows, &columns);
    return rows;
}

int TerminalSession::columns() const
{
    int rows = 0;
    int columns = 0;
    vterm_get_size(terminal_, &rows, &columns);
    return columns;
}

// Searches each row by itself, so a text that runs over the end of a row is not found.
bool TerminalSession::screenContains(std::string_view expected) const
{
    int rows = 0;
    int columns = 0;
    vterm_get_size(terminal_, &rows, &columns);
    for (int row = 1; row <= rows; ++row) {
        if (rowText(row).find(expected) != std::string::npos)
            return true;
    }
    return false;
}

CellColours TerminalSession::colours(int row, int column) const
{
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return CellColours{colourIndex(cell.fg, true), colourIndex(cell.bg, false), cell.attrs.bold != 0,
                       cell.attrs.blink != 0};
}

bool TerminalSession::reversed(int row, int column) const
{
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return cell.attrs.reverse != 0;
}

std::uint32_t TerminalSession::foregroundRgb(int row, int column) const
{
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    // Converts the local copy in place, so the screen keeps its palette colour. Red 0x12, green
    // 0x34 and blue 0x56 are then packed as 0x123456.
    vterm_screen_convert_color_to_rgb(screen_, &cell.fg);
    return (std::uint32_t{cell.fg.rgb.red} << 16) | (std::uint32_t{cell.fg.rgb.green} << 8) | cell.fg.rgb.blue;
}

CursorState TerminalSession::cursor() const
{
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
    // The position comes from the emulator's state and is shifted to count from 1; visibility is
    // what noteProperty() last recorded.
    return CursorState{position.row + 1, position.col + 1, events_.cursorVisible};
}

std::string TerminalSession::screenDump() const
{
    int rows = 0;
    int columns = 0;
    vterm_get_size(terminal_, &rows, &columns);
    std::string dump = "\n";
    for (int row = 1; row <= rows; ++row) {
        const std::string line = rowText(row);
        // Trailing blanks are cut. In a blank row find_last_not_of returns npos, and npos + 1
        // wraps to 0, which leaves an empty line.
        dump +=
            (row < 10 ? " " : "") + std::to_string(row) + "|" + line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
    }
    return dump;
}

void TerminalSession::resize(int columns, int rows)
{
    // Output drawn for the old size is fed before the emulator changes. The emulator is then
    // resized before the kernel tells the program, so the redraw meets a screen of the new size.
    readOutput();
    vterm_set_size(terminal_, rows, columns);
    reportSize(columns, rows);
}

void TerminalSession::reportSize(int columns, int rows)
{
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (::ioctl(master_, TIOCSWINSZ, &size) != 0)
        failWithErrno("TIOCSWINSZ");
}

void TerminalSession::sendSignal(int signal)
{
    if (::kill(child_, signal) != 0)
        failWithErrno("kill");
}

void TerminalSession::closeMaster()
{
    // Takes in what the program has written so far, since nothing can be read once the master is
    // closed.
    readOutput();
    events_.master = -1;
    ::close(master_);
    // The value -1 turns later reads into no-ops and keeps the destructor from closing the
    // descriptor twice.
    master_ = -1;
}

// Both kinds of ending share one number, so a program that exits with 139 looks the same as one
// killed by signal 11.
void TerminalSession::collectExit(int status)
{
    if (WIFEXITED(status))
        exitStatus_ = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        exitStatus_ = SignalExitBase + WTERMSIG(status);
}

std::optional<int> TerminalSession::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    // A status once collected is kept and returned by later calls; a second waitpid for the same
    // child would fail with ECHILD and throw.
    while (!exitStatus_) {
        int status = 0;
        const pid_t ended = ::waitpid(child_, &status, WNOHANG);
        if (ended == child_) {
            collectExit(status);
            break;
        }
        if (ended < 0 && errno != EINTR)
            failWithErrno("waitpid");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        // Reading keeps a child that writes while it ends from blocking on a full terminal.
        if (master_ >= 0)
            waitForOutput(std::min(left, PollSlice));
        else
            ::poll(nullptr, 0, static_cast<int>(std::min(left, PollSlice).count()));
    }
    // Picks up what the program wrote just before it ended, so the screen and received() are
    // complete for the checks that follow.
    readOutput();
    return exitStatus_;
}

termios TerminalSession::settingsNow() const
{
    termios settings{};
    if (::tcgetattr(slave_, &settings) != 0)
        failWithErrno("tcgetattr");
    return settings;
}

// Compares field by field, as the bytes of a whole termios could differ in padding; the line
// discipline is not compared.
bool sameSettings(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc)) && cfgetispeed(&a) == cfgetispeed(&b) &&
           cfgetospeed(&a) == cfgetospeed(&b);
}

} // namespace e2e
