#include "terminal/curses_update.h"

#include <curses.h>

namespace {

// The terminal's bottom-left cell, where it is a blank in one of the pair and its twin, in the
// other; stdscr's cursor, where the update leaves the terminal's, stays put.
void repaintBottomLeftBlank(short from, short to)
{
    int row = 0;
    int column = 0;
    getyx(stdscr, row, column);
    cchar_t cell;
    wchar_t text[CCHARW_MAX + 1]{};
    attr_t attributes = A_NORMAL;
    short pair = 0;
    if (mvwin_wch(stdscr, LINES - 1, 0, &cell) == OK && getcchar(&cell, text, &attributes, &pair, nullptr) == OK &&
        pair == from && text[0] == L' ' && text[1] == L'\0') {
        setcchar(&cell, text, attributes, to, nullptr);
        mvwadd_wch(stdscr, LINES - 1, 0, &cell);
    }
    wmove(stdscr, row, column);
}

void update()
{
    wnoutrefresh(stdscr);
    doupdate();
}

} // namespace

void sendCursesUpdate(Drawing drawing, std::optional<short> twinOfPairZero)
{
    if (!twinOfPairZero) {
        update();
        return;
    }
    if (drawing == Drawing::BlankRowsAtBottom) {
        repaintBottomLeftBlank(*twinOfPairZero, 0);
        update();
    }
    repaintBottomLeftBlank(0, *twinOfPairZero);
    update();
}
