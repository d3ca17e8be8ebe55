#include "screen/console.h"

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
    {"A character", "Types it at the end of the name"},
    {"Backspace", "Erases the last character typed"},
    {"Enter", "Takes the name typed"},
};
constexpr ScreenPlace FileNamePrompt{PlaceKind::FileNamePrompt, "Typing a file name", FileNamePromptKeys};

} // namespace

std::string Console::readLine(std::string_view prompt)
{
    screen_.write(prompt);
    screen_.showCursor(true);

    std::string line;
    EchoTrail echoed;
    for (;;) {
        const Key key = waitKey(FileNamePrompt);
        if (key == Key::Enter)
            break;
        if (key == Key::Backspace) {
            if (line.empty())
                continue;
            line.pop_back();
            const std::optional<CellPosition> last = echoed.eraseLast();
            if (!last)
                continue;
            screen_.placeCursor(last->row, last->column);
            screen_.write(" ");
            screen_.placeCursor(last->row, last->column);
        } else if (isTypedCharacter(key)) {
            const bool scrolls = screen_.column() > Screen::Columns && screen_.row() >= Screen::ScrollingRows;
            const char typed = static_cast<char>(key.code());
            screen_.write(std::string_view(&typed, 1));
            if (scrolls)
                echoed.scrolled();
            echoed.drawnAt({screen_.row(), screen_.column() - 1});
            line += typed;
        }
    }

    screen_.showCursor(false);
    screen_.endLine();
    return line;
}
