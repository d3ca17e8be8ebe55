/*
 * Shows a Screen on the terminal through curses, which must be running before present is called.
 * present returns at once unless the screen, its version or the terminal's size has changed.
 * Otherwise it draws the cells, or a request to enlarge a terminal that is too small. The last
 * size, the cursor's visibility and the colour pairs are remembered between calls, and
 * presentAgain forces a redraw by spoiling the remembered size.
 */
#include "console/curses_display.h"

#include "console/cp437.h"
#include "console/curses_colours.h"
#include "console/screen.h"

#include <algorithm>
#include <curses.h>
#include <string_view>

namespace {

constexpr std::string_view EnlargeRequest = "Please enlarge the terminal to at least 80 x 25";
constexpr int CursorHidden = 0;
constexpr int CursorShown = 1;
constexpr int BackgroundCount = 8;

struct Glyph {
    wchar_t character;
    attr_t attributes;
};

Glyph glyphOf(std::uint8_t code, bool unicode)
{
    if (unicode)
        return {static_cast<wchar_t>(cp437Glyph(code)), A_NORMAL};
    const FallbackGlyph fallback = cp437Fallback(code);
    if (!fallback.lineDrawing)
        return {static_cast<wchar_t>(fallback.character), A_NORMAL};
    // The terminal's own form of the line-drawing character, or its ASCII stand-in.
    const chtype lineDrawing = NCURSES_ACS(fallback.character);
    // The attributes travel with the character: they can select the alternate character set,
    // without which a line piece would appear as an ordinary letter.
    const auto character = static_cast<wchar_t>(lineDrawing & A_CHARTEXT);
    if (character == 0)
        return {L'?', A_NORMAL};
    return {character, lineDrawing & A_ATTRIBUTES};
}

} // namespace

CursesDisplay::CursesDisplay(bool unicode) : unicode_(unicode) {}

void CursesDisplay::present(const Screen& screen)
{
    if (&screen == shown_ && screen.version() == shownVersion_ && LINES == shownRows_ && COLS == shownColumns_)
        return;
    // After a change of size the old contents no longer fit, so the window is erased and curses is
    // told to repaint the whole terminal at the next update.
    if (LINES != shownRows_ || COLS != shownColumns_) {
        werase(stdscr);
        clearok(curscr, TRUE);
    }
    shown_ = &screen;
    shownVersion_ = screen.version();
    shownRows_ = LINES;
    shownColumns_ = COLS;
    if (LINES < Screen::Rows || COLS < Screen::Columns)
        drawEnlargeRequest();
    else
        drawScreen(screen);
    wnoutrefresh(stdscr);
    doupdate();
}

void CursesDisplay::presentAgain()
{
    if (shown_ == nullptr)
        return;
    // LINES is never -1, so present passes its early return and also takes the full repaint.
    shownRows_ = -1;
    present(*shown_);
}

void CursesDisplay::beep()
{
    ::beep();
}

void CursesDisplay::drawScreen(const Screen& screen)
{
    cchar_t row[Screen::Columns];
    for (int r = 1; r <= Screen::Rows; ++r) {
        for (int c = 1; c <= Screen::Columns; ++c) {
            const Cell& cell = screen.cell(r, c);
            const CursesColours colours = cursesColours(cell.foreground, cell.background, COLORS);
            const Glyph glyph = glyphOf(cell.code, unicode_);
            attr_t attributes = glyph.attributes;
            if (colours.bold)
                attributes |= A_BOLD;
            if (colours.blink)
                attributes |= A_BLINK;
            // setcchar takes a null-terminated string, and the colour pair apart from the
            // attributes.
            const wchar_t text[] = {glyph.character, L'\0'};
            setcchar(&row[c - 1], text, attributes, pairFor(colours), nullptr);
        }
        // Screen counts rows and columns from 1, curses from 0. This call neither wraps nor moves
        // the cursor, so filling the bottom right cell cannot scroll the window.
        mvwadd_wchnstr(stdscr, r - 1, 0, row, Screen::Columns);
    }
    // The column can lie past the last one; it is held to the edge, so 81 on an 80-column screen
    // becomes curses column 79.
    wmove(stdscr, screen.row() - 1, std::min(screen.column(), Screen::Columns) - 1);
    setCursorVisibility(screen.cursorShown() ? CursorShown : CursorHidden);
}

void CursesDisplay::drawEnlargeRequest()
{
    werase(stdscr);
    // Cut to the terminal's width, which may be narrower than the text.
    mvwaddnstr(stdscr, 0, 0, EnlargeRequest.data(), std::min(static_cast<int>(EnlargeRequest.size()), COLS));
    setCursorVisibility(CursorHidden);
}

void CursesDisplay::setCursorVisibility(int visibility)
{
    if (visibility == cursorVisibility_)
        return;
    curs_set(visibility);
    cursorVisibility_ = visibility;
}

short CursesDisplay::pairFor(const CursesColours& colours)
{
    if (!has_colors())
        return 0;
    // Foreground 3 on background 4 has entry 3 * 8 + 4 = 28. An entry of 0 means no pair has been
    // made yet.
    short& pair = pairs_[static_cast<std::size_t>(colours.foreground * BackgroundCount + colours.background)];
    // Pairs are made on first use, and nextPair_ moves on only after success. When none is left or
    // curses refuses, the entry stays 0 and the cell gets the default pair.
    if (pair == 0 && nextPair_ < COLOR_PAIRS && init_pair(nextPair_, colours.foreground, colours.background) == OK)
        pair = nextPair_++;
    return pair;
}
