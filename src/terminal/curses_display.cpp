#include "terminal/curses_display.h"

#include "codepage/cp437.h"
#include "codepage/locale_characters.h"
#include "screen/screen.h"
#include "terminal/curses_colours.h"
#include "terminal/curses_update.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <curses.h>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int CursorHidden = 0;
constexpr int CursorShown = 1;
constexpr int BackgroundCount = 8;
// The screen fits a terminal one row shorter than itself: row 25 holds nothing but the field
// editor's insert indicator, which such a terminal shows on row 24, where fields leave blanks.
constexpr int FewestRows = Screen::Rows - 1;

using Row = std::array<Cell, Screen::Columns>;

using RowForegrounds = std::array<int, Screen::Columns>;

// A blank shows only its background, so it takes the foreground of the text on both sides when
// they agree, and the normal foreground otherwise: gaps in a text and the empty rest of a row
// then cost the terminal no colour changes.
RowForegrounds drawnForegrounds(const Cell* row, int normalForeground)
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
            foregrounds[c] = normalForeground;
    }
    return foregrounds;
}

// The locale's character set holds the character, one column wide: curses can send it as it is.
bool localeShows(char32_t character)
{
    return ::wcwidth(static_cast<wchar_t>(character)) == 1 && localeSpelling(character).has_value();
}

// The code's own character wherever the locale's character set has it; elsewhere its near form.
Glyph glyphOf(std::uint8_t code)
{
    if (const char32_t glyph = cp437Glyph(code); localeShows(glyph))
        return {static_cast<wchar_t>(glyph), A_NORMAL};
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

// The cells the terminal shows on its row of the screen: the screen's own row, except in a
// terminal of FewestRows, whose last row also shows what row 25 holds wherever that is not blank
// (made in merged).
const Cell* shownRow(const Screen& screen, int row, int terminalRows, Row& merged)
{
    const Cell* cells = &screen.cell(row, 1);
    if (terminalRows == Screen::Rows || row != FewestRows)
        return cells;
    std::copy_n(cells, Screen::Columns, merged.begin());
    const Cell* lastRow = &screen.cell(Screen::Rows, 1);
    for (std::size_t c = 0; c < merged.size(); ++c) {
        if (lastRow[c].code != ' ')
            merged[c] = lastRow[c];
    }
    return merged.data();
}

std::string sizeRequest(int columns, int rows)
{
    return "TALLORANDIVEX needs a terminal of " + std::to_string(Screen::Columns) + " x " + std::to_string(FewestRows) +
           "; this one is " + std::to_string(columns) + " x " + std::to_string(rows) + ".";
}

// The text in lines of at most width characters, broken after blanks where it can be.
std::vector<std::string_view> wrapped(std::string_view text, int width)
{
    std::vector<std::string_view> lines;
    const auto limit = static_cast<std::size_t>(std::max(width, 1));
    while (text.size() > limit) {
        std::size_t cut = text.rfind(' ', limit);
        const bool atBlank = cut != std::string_view::npos && cut > 0;
        if (!atBlank)
            cut = limit;
        lines.push_back(text.substr(0, cut));
        text.remove_prefix(atBlank ? cut + 1 : cut);
    }
    lines.push_back(text);
    return lines;
}

} // namespace

CursesDisplay::CursesDisplay()
{
    // Curses' own pair 0 is its white on black, which a direct-colour terminal takes for RGB values.
    if (has_colors())
        setPairZero();
}

void CursesDisplay::useNormalColours(int foreground, int background)
{
    if (foreground == normalForeground_ && background == normalBackground_)
        return;
    normalForeground_ = foreground;
    normalBackground_ = background;
    // Which cells are shown in reverse video follows the normal background.
    drawnValid_ = false;
    if (!has_colors())
        return;
    setPairZero();
    // Everything drawn in pair 0 changes colour: the next update draws the whole terminal.
    shownRows_ = -1;
}

void CursesDisplay::useTerminalColours(std::optional<int> boldForeground)
{
    if (boldForeground == terminalColoursBold_)
        return;
    terminalColoursBold_ = boldForeground;
    if (has_colors())
        setPairZero();
    shownRows_ = -1;
}

// Pair 0 shows the normal colours, or the terminal's own when those are in use.
void CursesDisplay::setPairZero()
{
    constexpr short TerminalColour = -1;
    const CursesColours colours = terminalColoursBold_ ? CursesColours{TerminalColour, TerminalColour, false, false}
                                                       : cursesColours(normalForeground_, normalBackground_, COLORS);
    const int foreground = terminalColourNumber(colours.foreground, COLORS);
    const int background = terminalColourNumber(colours.background, COLORS);
    if (assume_default_colors(foreground, background) != OK)
        return;
    pairZero_ = {colours.foreground, colours.background};
    if (!twinOfPairZero_ && nextPair_ < COLOR_PAIRS)
        twinOfPairZero_ = nextPair_++;
    if (twinOfPairZero_ && init_extended_pair(*twinOfPairZero_, foreground, background) != OK)
        twinOfPairZero_.reset();
}

// In the terminal's own colours every cell is drawn in pair 0, which shows them wherever the
// terminal lets itself be asked for them.
CursesColours CursesDisplay::coloursOf(int foreground, int background) const
{
    if (!terminalColoursBold_)
        return cursesColours(foreground, background, COLORS);
    return {pairZero_.foreground, pairZero_.background, foreground == *terminalColoursBold_, false};
}

void CursesDisplay::present(const Screen& screen)
{
    if (&screen == shown_ && screen.version() == shownVersion_ && LINES == shownRows_ && COLS == shownColumns_)
        return;
    if (LINES != shownRows_ || COLS != shownColumns_) {
        werase(stdscr);
        clearok(curscr, TRUE);
        drawnValid_ = false;
        // A larger terminal shows the screen in its middle, the rest blank in pair 0.
        top_ = std::max(LINES - Screen::Rows, 0) / 2;
        left_ = std::max(COLS - Screen::Columns, 0) / 2;
    }
    shown_ = &screen;
    shownVersion_ = screen.version();
    shownRows_ = LINES;
    shownColumns_ = COLS;
    Drawing drawing = Drawing::BlankRowsAtBottom;
    if (tooSmall())
        drawSizeRequest();
    else
        drawing = drawScreen(screen);
    sendCursesUpdate(drawing, twinOfPairZero_);
}

void CursesDisplay::presentAgain()
{
    if (shown_ == nullptr)
        return;
    shownRows_ = -1;
    present(*shown_);
}

bool CursesDisplay::tooSmall() const
{
    return LINES < FewestRows || COLS < Screen::Columns;
}

void CursesDisplay::beep()
{
    ::beep();
}

// A screen uses few of the 256 codes: each code's glyph is looked up in the locale when first drawn.
const Glyph& CursesDisplay::glyphFor(std::uint8_t code)
{
    std::optional<Glyph>& glyph = glyphs_[code];
    if (!glyph)
        glyph = glyphOf(code);
    return *glyph;
}

// A blank in the normal colours looks as curses' erased cells do: the ones at either end of a row
// need not be handed to curses when the terminal was erased for this drawing.
bool CursesDisplay::normalBlankIsErased()
{
    const Glyph& blank = glyphFor(' ');
    const CursesColours normal = coloursOf(normalForeground_, normalBackground_);
    return blank.character == L' ' && blank.attributes == A_NORMAL && !normal.bold && !normal.blink &&
           pairFor(normal) == 0;
}

// Hands curses only the cells that changed since the last drawing; doupdate then sends only
// what differs from the terminal. The first drawing after the terminal was erased (drawn_ not
// yet valid) hands over every cell but the erased-looking blanks at the ends of each row.
// Answers which of the two it was, and whether a row that showed a character shows none now, with
// nothing but blank rows below it.
Drawing CursesDisplay::drawScreen(const Screen& screen)
{
    cchar_t row[Screen::Columns];
    const int rows = std::min(LINES, Screen::Rows);
    // Where colours are not shown, a cell on another background than the normal one (a selected
    // value, drawn in the normal colours reversed) is shown in reverse video, so that it still
    // stands out.
    const bool coloursShown = has_colors() && !terminalColoursBold_;
    const bool skipErasedBlanks = !drawnValid_ && normalBlankIsErased();
    const auto showsCharacter = [&](const Cell& rowStart) {
        return std::any_of(&rowStart, &rowStart + Screen::Columns,
                           [&](const Cell& cell) { return glyphFor(cell.code).character != L' '; });
    };
    const bool overTheLast = drawnValid_;
    int lowestRowTurnedBlank = 0;
    const auto erasedLooking = [&](const Cell& cell) {
        return cell.code == ' ' && cell.background == normalBackground_;
    };
    Row merged;
    for (int r = 1; r <= rows; ++r) {
        const Cell* cells = shownRow(screen, r, rows, merged);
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
            if (showsCharacter(*drawn) && !showsCharacter(*cells))
                lowestRowTurnedBlank = r;
        } else if (skipErasedBlanks) {
            std::copy_n(cells, Screen::Columns, drawn);
            while (first <= last && erasedLooking(cells[first]))
                ++first;
            while (last >= first && erasedLooking(cells[last]))
                --last;
            if (first > last)
                continue;
        }
        const RowForegrounds foregrounds = drawnForegrounds(cells, normalForeground_);
        for (int c = first; c <= last; ++c) {
            const auto column = static_cast<std::size_t>(c);
            const Cell& cell = cells[column];
            drawn[column] = cell;
            const CursesColours colours = coloursOf(foregrounds[column], cell.background);
            const Glyph& glyph = glyphFor(cell.code);
            attr_t attributes = glyph.attributes;
            if (colours.bold)
                attributes |= A_BOLD;
            if (colours.blink)
                attributes |= A_BLINK;
            if (!coloursShown && cell.background % BackgroundCount != normalBackground_ % BackgroundCount)
                attributes |= A_REVERSE;
            const wchar_t text[] = {glyph.character, L'\0'};
            setcchar(&row[c - first], text, attributes, pairFor(colours), nullptr);
        }
        mvwadd_wchnstr(stdscr, top_ + r - 1, left_ + first, row, last - first + 1);
    }
    drawnValid_ = true;
    wmove(stdscr, top_ + std::min(screen.row(), rows) - 1, left_ + std::min(screen.column(), Screen::Columns) - 1);
    setCursorVisibility(screen.cursorShown() ? CursorShown : CursorHidden);
    if (!overTheLast)
        return Drawing::FromScratch;
    if (lowestRowTurnedBlank == 0)
        return Drawing::NoBlankRowAtBottom;
    for (int r = lowestRowTurnedBlank + 1; r <= rows; ++r) {
        if (showsCharacter(*shownRow(screen, r, rows, merged)))
            return Drawing::NoBlankRowAtBottom;
    }
    return Drawing::BlankRowsAtBottom;
}

void CursesDisplay::drawSizeRequest()
{
    drawnValid_ = false;
    werase(stdscr);
    const std::string request = sizeRequest(COLS, LINES);
    int row = 0;
    for (std::string_view line : wrapped(request, COLS)) {
        if (row == LINES)
            break;
        mvwaddnstr(stdscr, row++, 0, line.data(), static_cast<int>(line.size()));
    }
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
    // Pair 0 is what curses puts the terminal back to after every update: it holds the normal
    // colours, so that text in them costs each update no colour change.
    if (!has_colors() || (colours.foreground == pairZero_.foreground && colours.background == pairZero_.background))
        return 0;
    short& pair = pairs_[static_cast<std::size_t>(colours.foreground * BackgroundCount + colours.background)];
    if (pair == 0 && nextPair_ < COLOR_PAIRS &&
        init_extended_pair(nextPair_, terminalColourNumber(colours.foreground, COLORS),
                           terminalColourNumber(colours.background, COLORS)) == OK)
        pair = nextPair_++;
    return pair;
}
