#include "screen/console.h"

#include <climits>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace {

struct CellPosition {
    int row;
    int column;
};

bool isTypedCharacter(Key key)
{
    return key.isCharacter() && key.code() >= ' ';
}

// Where the typed characters of a line were drawn, for Backspace to blank them again, in time
// and memory that do not grow with the characters already scrolled off the top. A character
// written past column 80 on row 24 or 25 scrolls rows 1-24 up by one, and the characters on
// them move with it; row 25 stays where it is, and its characters, if any, come first in the
// line. Those scrolled above row 1 come next: they are only counted.
class EchoTrail {
public:
    void drawnAt(CellPosition position)
    {
        if (position.row > Screen::ScrollingRows)
            onFixedRow_.push_back(position);
        else
            onScrollingRows_.push_back({position.row + scrolls_, position.column});
    }

    void scrolled()
    {
        ++scrolls_;
        while (!onScrollingRows_.empty() && onScrollingRows_.front().row - scrolls_ < 1) {
            onScrollingRows_.pop_front();
            ++scrolledOff_;
        }
    }

    // Where the last character was drawn, when it is still on the screen; it is forgotten.
    std::optional<CellPosition> eraseLast()
    {
        if (!onScrollingRows_.empty()) {
            const Placed last = onScrollingRows_.back();
            onScrollingRows_.pop_back();
            return CellPosition{static_cast<int>(last.row - scrolls_), last.column};
        }
        if (scrolledOff_ > 0) {
            --scrolledOff_;
            return std::nullopt;
        }
        const CellPosition last = onFixedRow_.back();
        onFixedRow_.pop_back();
        return last;
    }

private:
    struct Placed {
        long long row; // the row it was drawn on plus the scrolls before it
        int column;
    };

    std::vector<CellPosition> onFixedRow_;
    std::size_t scrolledOff_ = 0;
    std::deque<Placed> onScrollingRows_;
    long long scrolls_ = 0;
};

constexpr KeyLine FileNamePromptKeys[] = {
    {"A character", "Types it at the end; replaces a name shown selected"},
    {"Backspace", "Erases the last character typed"},
    {"Tab", "Completes the name from the files that start with it"},
    {"Enter", "Takes the name typed"},
    {"Esc", "Returns to the main menu, nothing read or written"},
};
constexpr ScreenPlace FileNamePrompt{PlaceKind::FileNamePrompt, "Typing a file name", FileNamePromptKeys};

// The longest name a prompt takes; further characters are refused.
constexpr std::size_t MostLineBytes = PATH_MAX;

// The line typed so far, echoed after the prompt.
class EchoedLine {
public:
    explicit EchoedLine(Screen& screen) : screen_(screen) {}

    const std::string& text() const { return text_; }

    void type(char typed)
    {
        const bool scrolls = screen_.column() > Screen::Columns && screen_.row() >= Screen::ScrollingRows;
        screen_.write(std::string_view(&typed, 1));
        if (scrolls)
            echoed_.scrolled();
        echoed_.drawnAt({screen_.row(), screen_.column() - 1});
        text_ += typed;
    }

    void type(std::string_view text)
    {
        for (const char c : text)
            type(c);
    }

    void eraseLast()
    {
        text_.pop_back();
        const std::optional<CellPosition> last = echoed_.eraseLast();
        if (!last)
            return;
        screen_.placeCursor(last->row, last->column);
        screen_.write(" ");
        screen_.placeCursor(last->row, last->column);
    }

    void eraseAll()
    {
        while (!text_.empty())
            eraseLast();
    }

private:
    Screen& screen_;
    std::string text_;
    EchoTrail echoed_;
};

} // namespace

std::optional<std::string> Console::readLine(std::string_view prompt, const LineStart& start)
{
    screen_.write(prompt);
    screen_.showCursor(true);

    EchoedLine line(screen_);
    const int foreground = screen_.foreground();
    const int background = screen_.background();
    bool selected = !start.preset.empty();
    if (selected) {
        useColourRole(ColourRole::Selected);
        line.type(start.preset);
        screen_.setColours(foreground, background);
    }
    const auto endSelection = [&] {
        if (!selected)
            return;
        selected = false;
        const std::string preset = line.text();
        line.eraseAll();
        line.type(preset);
    };
    for (;;) {
        const Key key = waitKey(FileNamePrompt);
        if (key == Key::Enter) {
            endSelection();
            break;
        }
        if (key == Key::Esc) {
            endSelection();
            screen_.showCursor(false);
            screen_.endLine();
            return std::nullopt;
        }
        if (key == Key::Backspace) {
            if (selected) {
                selected = false;
                line.eraseAll();
            } else if (!line.text().empty()) {
                line.eraseLast();
            }
        } else if (key == Key::Tab) {
            endSelection();
            const std::string completed = start.complete ? start.complete(line.text()) : line.text();
            if (completed.size() <= line.text().size() || completed.size() > MostLineBytes ||
                !completed.starts_with(line.text()))
                beep();
            else
                line.type(std::string_view(completed).substr(line.text().size()));
        } else if (isTypedCharacter(key)) {
            if (selected) {
                selected = false;
                line.eraseAll();
            }
            if (line.text().size() >= MostLineBytes)
                beep();
            else
                line.type(static_cast<char>(key.code()));
        }
    }

    screen_.showCursor(false);
    screen_.endLine();
    return line.text();
}
