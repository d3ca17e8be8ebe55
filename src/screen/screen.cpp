/*
 * Keeps the text screen's cells and print position; text goes in through writeCharacter, and rows
 * end through endLine, which scrolls at the bottom. Column 81 is a valid resting place after a
 * character in column 80: the wrap waits until another character comes. Operations that change
 * cells, position or cursor raise version_, while setColours does not, since it affects only what
 * is written or blanked later.
 */
#include "screen/screen.h"

#include "failure/failure.h"

#include <algorithm>

namespace {

void requireInRange(int value, int low, int high)
{
    if (value < low || value > high)
        throw Failure(FailureKind::IllegalFunctionCall, "Illegal function call");
}

} // namespace

Screen& Screen::operator=(const Screen& other)
{
    // Worked out before version_ is overwritten: versions 5 and 9 give 10, higher than either
    // screen has reached.
    const std::uint64_t next = std::max(version_, other.version_) + 1;
    cells_ = other.cells_;
    row_ = other.row_;
    column_ = other.column_;
    cursorShown_ = other.cursorShown_;
    foreground_ = other.foreground_;
    background_ = other.background_;
    version_ = next;
    return *this;
}

void Screen::blankRow(int row)
{
    for (int column = 1; column <= Columns; ++column)
        at(row, column) = Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
}

void Screen::clearScreen()
{
    for (int row = 1; row <= ScrollingRows; ++row)
        blankRow(row);
    row_ = 1;
    column_ = 1;
    ++version_;
}

void Screen::placeCursor(int row, int column)
{
    // Both checks precede the assignments, so a refused position leaves the old one standing.
    requireInRange(row, 1, Rows);
    requireInRange(column, 1, Columns);
    row_ = row;
    column_ = column;
    ++version_;
}

void Screen::placeCursor(int row, int column, bool shown)
{
    placeCursor(row, column);
    cursorShown_ = shown;
}

void Screen::showCursor(bool shown)
{
    cursorShown_ = shown;
    ++version_;
}

void Screen::setColours(int foreground, int background)
{
    requireInRange(foreground, 0, 31);
    requireInRange(background, 0, 15);
    foreground_ = foreground;
    background_ = background;
}

void Screen::endLine()
{
    // Row 25 also lands here: rows 1-24 scroll, row 25 keeps its cells, and printing goes on in
    // row 24.
    if (row_ >= ScrollingRows) {
        std::move(cells_.begin() + Columns, cells_.begin() + ScrollingRows * Columns, cells_.begin());
        blankRow(ScrollingRows);
        row_ = ScrollingRows;
    } else {
        ++row_;
    }
    column_ = 1;
    ++version_;
}

void Screen::writeCharacter(std::uint8_t code)
{
    if (column_ > Columns)
        endLine();
    at(row_, column_) = Cell{code, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
    ++column_;
}

void Screen::write(std::string_view text, bool lineEnd)
{
    // Text that does not fit starts on a fresh row: at column 75 six columns are left, so seven
    // characters move down. From column 1, longer text wraps instead.
    const auto columnsLeft = static_cast<std::size_t>(Columns - column_ + 1);
    if (column_ != 1 && text.size() > columnsLeft)
        endLine();
    for (char c : text)
        writeCharacter(static_cast<std::uint8_t>(c));
    if (lineEnd)
        endLine();
    ++version_;
}

void Screen::moveToColumn(int column)
{
    column = std::clamp(column, 1, Columns + 1);
    // A column already passed is reached on the next row.
    if (column_ > column) {
        endLine();
    }
    while (column_ < column)
        writeCharacter(' ');
    ++version_;
}

int Screen::readCell(int row, int column) const
{
    return cell(row, column).code;
}

const Cell& Screen::cell(int row, int column) const
{
    requireInRange(row, 1, Rows);
    requireInRange(column, 1, Columns);
    return cells_[static_cast<std::size_t>((row - 1) * Columns + (column - 1))];
}

std::string Screen::rowText(int row) const
{
    std::string text;
    for (int column = 1; column <= Columns; ++column)
        text += static_cast<char>(cell(row, column).code);
    return text;
}
