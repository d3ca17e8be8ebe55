#pragma once

#include "codepage/file_name_spelling.h"
#include "screen/key.h"
#include "screen/place.h"
#include "screen/screen.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The console and the two devices it stands on: a Display that shows the screen model and a
// Keyboard that delivers the keys.

// Shows the screen model somewhere: the real terminal, or nowhere at all in tests.
class Display {
public:
    Display() = default;
    virtual ~Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    virtual void present(const Screen& screen) = 0;
    virtual void beep() = 0;
    // The colours most text is drawn in, which a display may make the cheapest to show.
    virtual void useNormalColours(int foreground, int background) = 0;
    // For a user who asked for no colour: every cell in the terminal's own colours, those in
    // boldForeground in bold. Nothing: every cell in its colours.
    virtual void useTerminalColours(std::optional<int> boldForeground) = 0;
};

// Thrown out of a wait for a key when the session has to end: the terminal went away (SIGHUP, or
// end of file on the keyboard) or the program was asked to stop (SIGTERM, SIGINT).
struct SessionEnded {
    int signal;
};

// Delivers the keys typed: the terminal's, or a script's in tests.
class Keyboard {
public:
    Keyboard() = default;
    virtual ~Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    virtual Key pollKey() = 0; // returns at once, no key when none waits
    virtual Key waitKey() = 0; // blocks until a key arrives
    // Forgets every key already typed and not yet taken.
    virtual void dropTypedAhead() = 0;
};

// The colours every text is drawn in, by what the text is: most text in the normal colour, titles
// and totals highlighted, a value that typing replaces selected (shown in reverse).
enum class ColourRole : std::uint8_t { Normal, Highlighted, Selected };

struct ColourRoles {
    int normal = 7;
    int highlighted = 15;
    int background = 0;
};

// The one layer through which the program touches the screen and the keyboard. Drawing goes to
// the screen model; the display is shown the model only when the program is about to wait.
class Console {
public:
    // fileNames: how the system spells file names, for the directory listing and the file channel.
    Console(Display& display, Keyboard& keyboard, NameSpelling fileNames = NameSpelling::Bytes)
        : display_(display), keyboard_(keyboard), fileNames_(fileNames)
    {
    }
    NameSpelling fileNames() const { return fileNames_; }

    void clearScreen() { screen_.clearScreen(); }
    void placeCursor(int row, int column) { screen_.placeCursor(row, column); }
    void placeCursor(int row, int column, bool shown) { screen_.placeCursor(row, column, shown); }
    void setColours(int foreground, int background) { screen_.setColours(foreground, background); }
    // The colours of each role from now on; the display makes the normal colour the cheapest to show.
    void setColourRoles(const ColourRoles& roles);
    void useColourRole(ColourRole role);
    // The terminal's own colours, text in boldForeground in bold; nothing: the colours as drawn.
    void useTerminalColours(std::optional<int> boldForeground) { display_.useTerminalColours(boldForeground); }
    void write(std::string_view text, bool lineEnd = false) { screen_.write(text, lineEnd); }
    void writeLine(std::string_view text) { screen_.write(text, true); }
    // Places the print position, then writes the text followed by a line end. A text wider than
    // the columns left on the row is cut at column 80, so that it neither wraps nor scrolls.
    void writeLineAt(int row, int column, std::string_view text)
    {
        screen_.placeCursor(row, column);
        screen_.write(text.substr(0, static_cast<std::size_t>(Screen::Columns - column + 1)), true);
    }
    void endLine() { screen_.endLine(); }
    void moveToColumn(int column) { screen_.moveToColumn(column); }
    int readCell(int row, int column) const { return screen_.readCell(row, column); }

    // The one way in for keys: waits for the next key at the place in front. A key typed ahead
    // is taken without presenting, so fast typing never queues redraws. F1 shows the place's
    // help and, after any key, the screen as it was; it never reaches the caller. A paste is typed
    // in as its characters up to its first line end where the place takes text, and dropped
    // whole with a beep everywhere else: it is never a command.
    Key waitKey(const ScreenPlace& place);
    void present() { display_.present(screen_); }
    // Runs whenever the program is about to wait for a key, all the keys typed ahead taken.
    void beforeWaiting(std::function<void()> hook) { beforeWaiting_ = std::move(hook); }
    // While a paste is typed in, the beeps of the keys it holds make one beep at its end.
    void beep();

    // What a line starts from: a preset shown selected (typing replaces it, Enter takes it), and
    // what Tab completes a typed line to.
    struct LineStart {
        std::string_view preset;
        std::function<std::string(const std::string&)> complete;
    };
    // Writes the prompt, reads a line with echo (typing, Backspace, Tab, Enter), then ends the
    // line; nothing after Esc.
    std::optional<std::string> readLine(std::string_view prompt, const LineStart& start);
    std::optional<std::string> readLine(std::string_view prompt) { return readLine(prompt, {}); }
    // Waits until a key typed chooses a line of the place's table, ignoring every other key, and
    // returns the line's number in the table, from 0.
    std::size_t choose(const ScreenPlace& place);
    // The same, the line numbered by the place's own enumeration of its lines.
    template <class Line>
    Line choose(const ScreenPlace& place)
    {
        return static_cast<Line>(choose(place));
    }
    // Waits for an answer to a yes-or-no question: whether its first line, the yes, was chosen.
    bool confirm(const ScreenPlace& place) { return choose(place) == 0; }
    // Drops the keys typed ahead, so that none of them answers the question just drawn.
    void dropTypedAhead();

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

private:
    Key nextKey();  // a key of a paste being typed in, else a key typed
    Key typedKey(); // the next key from the keyboard
    void showHelp(const ScreenPlace& place);
    void takePaste(const ScreenPlace& place);
    void dropPaste();

    Screen screen_;
    Display& display_;
    Keyboard& keyboard_;
    NameSpelling fileNames_;
    std::function<void()> beforeWaiting_;
    ColourRoles roles_;
    std::deque<Key> pasted_;     // the keys of a paste, still to be typed in
    bool typingPaste_ = false;   // from its first key until the last has been taken
    bool pasteBeepHeld_ = false; // a key of it was left out or refused
};
