#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Cell {
    std::uint8_t code = ' ';
    std::uint8_t foreground = 7; // 0-15, 16-31 blinking
    std::uint8_t background = 0; // 0-15, 8-15 shown as 0-7
    bool operator==(const Cell&) const = default;
};

// The 25 x 80 text screen as the program sees it: cells, colour pair, print position and cursor.
// Rows 1-24 scroll; row 25 is reached only by placing the cursor there.
class Screen {
public:
    static constexpr int Rows = 25;
    static constexpr int Columns = 80;
    static constexpr int ScrollingRows = 24;

    Screen() = default;
    Screen(const Screen&) = default;
    // Takes the other's cells, position, cursor and colours, and a version this screen has never
    // had: a copy given back (the help screen gives the screen back so) is never skipped as one a
    // display has already shown.
    Screen& operator=(const Screen& other);
    ~Screen() = default;

    void clearScreen();
    void placeCursor(int row, int column);
    void placeCursor(int row, int column, bool shown);
    // Shows or hides the cursor where it stands, also just past column 80.
    void showCursor(bool shown);
    void setColours(int foreground, int background);
    void write(std::string_view text, bool lineEnd = false);
    void endLine();
    void moveToColumn(int column);
    int readCell(int row, int column) const;

    const Cell& cell(int row, int column) const;
    std::string rowText(int row) const; // the 80 codes of a row, for tests and diagnostics
    int row() const { return row_; }
    int column() const { return column_; } // 81 just after a character in column 80
    bool cursorShown() const { return cursorShown_; }
    int foreground() const { return foreground_; }
    int background() const { return background_; }

    // Incremented on every change of cells, position or cursor, and never given again with other
    // contents, so a display can skip presenting a screen it has already shown.
    std::uint64_t version() const { return version_; }

private:
    void writeCharacter(std::uint8_t code);
    void blankRow(int row);
    Cell& at(int row, int column) { return cells_[static_cast<std::size_t>((row - 1) * Columns + (column - 1))]; }

    std::array<Cell, Rows * Columns> cells_{};
    int row_ = 1;
    int column_ = 1;
    bool cursorShown_ = false;
    int foreground_ = 7;
    int background_ = 0;
    std::uint64_t version_ = 0;
};
