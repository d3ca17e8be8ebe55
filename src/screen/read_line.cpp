#include "screen/console.h"

#include <vector>

namespace {

struct CellPosition {
    int row;
    int column;
};

bool isTypedCharacter(const std::string& key)
{
    return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32;
}

// A character written past column 80 on row 24 or 25 scrolls rows 1-24 up by one; the cells
// remembered on them move with it (row 25 stays where it is).
void followScroll(std::vector<CellPosition>& echoed)
{
    for (CellPosition& position : echoed) {
        if (position.row <= Screen::ScrollingRows)
            --position.row;
    }
}

} // namespace

std::string Console::readLine(std::string_view prompt)
{
    screen_.write(prompt);
    screen_.showCursor(true);

    std::string line;
    std::vector<CellPosition> echoed; // where each typed character was drawn
    for (;;) {
        const std::string key = waitKey();
        if (key == keys::Enter)
            break;
        if (key == keys::Backspace) {
            if (line.empty())
                continue;
            line.pop_back();
            const CellPosition last = echoed.back();
            echoed.pop_back();
            if (last.row < 1)
                continue; // scrolled off the top of the screen
            screen_.placeCursor(last.row, last.column);
            screen_.write(" ");
            screen_.placeCursor(last.row, last.column);
        } else if (isTypedCharacter(key)) {
            const bool scrolls = screen_.column() > Screen::Columns && screen_.row() >= Screen::ScrollingRows;
            screen_.write(key);
            if (scrolls)
                followScroll(echoed);
            echoed.push_back({screen_.row(), screen_.column() - 1});
            line += key;
        }
    }

    screen_.showCursor(false);
    screen_.endLine();
    return line;
}
