#pragma once

#include <optional>

// What a drawing handed to curses since the last update.
enum class Drawing {
    FromScratch,        // the whole terminal, to be erased first
    NoBlankRowAtBottom, // changed rows, none of which turned blank with only blank rows below it
    BlankRowsAtBottom,  // changed rows, one of which turned blank with only blank rows below it
};

// Sends the update, with the terminal's bottom-left cell, where it is a blank in pair 0, handed
// to curses in twinOfPairZero, a pair of the same colours.
//
// Before each update curses looks whether clearing to the end of the screen would do the work of
// the rows at its bottom: from the last row up, while a row is all blanks like the terminal's last
// cell, it compares every cell of that row as handed over and as shown. On a screen that leaves
// twenty rows blank that look costs some 70,000 instructions, on every key. A blank in the twin
// pair is not like the last cell, so the look ends at the first cell of the last row; and curses
// sends nothing for a cell that changes only to a pair of the same colours, so the terminal gets
// the same bytes. Only an update in which a row that showed text turned blank, with nothing but
// blank rows below it, can use what the look finds: that one is sent with the cell in pair 0, and
// the cell handed over in the twin again after it.
void sendCursesUpdate(Drawing drawing, std::optional<short> twinOfPairZero);
