#pragma once

#include "numbers/number_text.h"
#include "screen/console.h"

#include <string>

// Overwrites a whole row with blanks in the current colours.
inline void blankRow(Console& console, int row)
{
    console.writeLineAt(row, 1, std::string(Screen::Columns, ' '));
}

// An amount in the picture "######.##".
inline void writeAmountAt(Console& console, int row, int column, double amount)
{
    console.writeLineAt(row, column, pictureText(Picture::Amount, amount));
}
