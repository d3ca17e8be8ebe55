#pragma once

#include "console/console.h"
#include "console/number_text.h"

#include <string>
#include <string_view>

// Every worksheet text is written from a placed position and followed by a line end.
inline void writeAt(Console& console, int row, int column, std::string_view text)
{
    console.placeCursor(row, column);
    console.writeLine(text);
}

// Overwrites a whole row with blanks in the current colours.
inline void blankRow(Console& console, int row)
{
    writeAt(console, row, 1, std::string(Screen::Columns, ' '));
}

// An amount in the picture "######.##".
inline void writeAmountAt(Console& console, int row, int column, double amount)
{
    writeAt(console, row, column, pictureText(Picture::Amount, amount));
}
