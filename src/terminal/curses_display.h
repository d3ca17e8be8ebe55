#pragma once

#include "screen/console.h"
#include "screen/screen.h"
#include "terminal/curses_update.h"

#include <array>
#include <cstdint>
#include <curses.h>
#include <optional>

struct CursesColours;

// A character as curses is handed it.
struct Glyph {
    wchar_t character;
    attr_t attributes;
};

// Shows the screen model on the curses terminal that is current. The cells that changed are
// written into stdscr and doupdate sends only what differs on the terminal; a screen already
// shown at the same terminal size is not presented again. A larger terminal shows the screen
// centred; one of 24 rows shows rows 1 to 24 with the insert indicator of row 25 on row 24; a
// smaller one shows instead what size the program needs and what size it has.
class CursesDisplay : public Display {
public:
    // Call once curses runs, in the locale the program uses: the PC's characters are shown
    // through the locale's character set where it has them, as near forms elsewhere.
    CursesDisplay();

    void present(const Screen& screen) override;
    void beep() override;
    void useNormalColours(int foreground, int background) override;
    void useTerminalColours(std::optional<int> boldForeground) override;
    // After a resize: shows the last screen again from scratch.
    void presentAgain();
    // The terminal cannot show the screen: it shows what size the program needs instead.
    bool tooSmall() const;

private:
    Drawing drawScreen(const Screen& screen);
    const Glyph& glyphFor(std::uint8_t code);
    bool normalBlankIsErased();
    void drawSizeRequest();
    void setCursorVisibility(int visibility);
    void setPairZero();
    CursesColours coloursOf(int foreground, int background) const;
    short pairFor(const CursesColours& colours);

    std::array<std::optional<Glyph>, 256> glyphs_{};           // of each character code drawn so far
    std::array<Cell, Screen::Rows * Screen::Columns> drawn_{}; // what curses was last handed
    bool drawnValid_ = false;
    const Screen* shown_ = nullptr;
    std::uint64_t shownVersion_ = 0;
    int shownRows_ = -1;
    int shownColumns_ = -1;
    int cursorVisibility_ = -1;
    int top_ = 0; // where the screen's first row and column stand on the terminal
    int left_ = 0;
    int normalForeground_ = 7; // PC colours; curses' pair 0 shows them
    int normalBackground_ = 0;
    std::optional<int> terminalColoursBold_; // set: the terminal's own colours, this one bold
    struct {
        short foreground;
        short background;
    } pairZero_{7, 0};                    // the colours pair 0 shows
    std::optional<short> twinOfPairZero_; // a pair of the same colours (see sendCursesUpdate)
    std::array<short, 16 * 8> pairs_{};   // curses foreground * 8 + background; 0 = none yet
    short nextPair_ = 1;
};
