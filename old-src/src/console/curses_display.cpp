#include "console/curses_display.h"

#include "codepage/cp437.h"
#include "console/curses_colours.h"
#include "console/screen.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <curses.h>
#include <string_view>

namespace {

constexpr std::string_view EnlargeRequest = "Please enlarge the terminal to at least 80 x 25";
constexpr int CursorHidden = 0;
constexpr int CursorShown = 1;
constexpr int BackgroundCount = 8;
constexpr int PlainForeground = 7; // light grey: curses' own pair 0 on black

using RowForegrounds = std::array<int, Screen::Columns>;

// A blank shows only its background, so it takes the foreground of the text on both sides when
// they agree, and light grey otherwise: gaps in a text and the empty rest of a row then cost the
// terminal no colour changes.
RowForegrounds drawnForegrounds(const Cell* row)
{
    RowForegrounds foregrounds{};
    int left = -1;
    for (std::size_t c = 0; c < foregrounds.size(); ++c) {
        if (row[c].code != ' ')
            left = row[c].foreground;
        foregrounds[c] = row[c].code != ' ' ? row[c].foreground : left;
    }
    int right = -1;
    for (std::size_t c = foregrounds.size(); c-- > 0;) {
        if (row[c].code != ' ')
            right = row[c].foreground;
        else if (foregrounds[c] < 0 || foregrounds[c] != right)
            foregrounds[c] = PlainForeground;
    }
    return foregrounds;
}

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
    if (LINES != shownRows_ || COLS != shownColumns_) {
        werase(stdscr);
        clearok(curscr, TRUE);
        drawnValid_ = false;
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
    shownRows_ = -1;
    present(*shown_);
}

void CursesDisplay::beep()
{
    ::beep();
}

// Hands curses only the cells that changed since the last drawing; doupdate then sends only
// what differs from the terminal.
void CursesDisplay::drawScreen(const Screen& screen)
{
    cchar_t row[Screen::Columns];
    for (int r = 1; r <= Screen::Rows; ++r) {
        const Cell* cells = &screen.cell(r, 1);
        Cell* drawn = &drawn_[static_cast<std::size_t>((r - 1) * Screen::Columns)];
        int first = 0;
        int last = Screen::Columns - 1;
        if (drawnValid_) {
            if (std::memcmp(cells, drawn, sizeof(Cell) * Screen::Columns) == 0)
                continue;
            while (cells[first] == drawn[first])
                ++first;
            while (cells[last] == drawn[last])
                --last;
        }
        const RowForegrounds foregrounds = drawnForegrounds(cells);
        for (int c = first; c <= last; ++c) {
            const auto column = static_cast<std::size_t>(c);
            const Cell& cell = cells[column];
            drawn[column] = cell;
            const CursesColours colours = cursesColours(foregrounds[column], cell.background, COLORS);
            const Glyph glyph = glyphOf(cell.code, unicode_);
            attr_t attributes = glyph.attributes;
            if (colours.bold)
                attributes |= A_BOLD;
            if (colours.blink)
                attributes |= A_BLINK;
            const wchar_t text[] = {glyph.character, L'\0'};
            setcchar(&row[c - first], text, attributes, pairFor(colours), nullptr);
        }
        mvwadd_wchnstr(stdscr, r - 1, first, row, last - first + 1);
    }
    drawnValid_ = true;
    wmove(stdscr, screen.row() - 1, std::min(screen.column(), Screen::Columns) - 1);
    setCursorVisibility(screen.cursorShown() ? CursorShown : CursorHidden);
}

void CursesDisplay::drawEnlargeRequest()
{
    drawnValid_ = false;
    werase(stdscr);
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
    // Pair 0 is what curses puts the terminal back to after every update: using it for its own
    // colours spares each update a colour change.
    if (!has_colors() || (colours.foreground == COLOR_WHITE && colours.background == COLOR_BLACK))
        return 0;
    short& pair = pairs_[static_cast<std::size_t>(colours.foreground * BackgroundCount + colours.background)];
    if (pair == 0 && nextPair_ < COLOR_PAIRS && init_pair(nextPair_, colours.foreground, colours.background) == OK)
        pair = nextPair_++;
    return pair;
}
