#include "terminal/curses_colours.h"

#include <curses.h>

namespace {

// The PC numbers its colours blue-first, curses red-first.
constexpr short CursesColourOf[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int BrightBit = 8;
constexpr int BlinkBit = 16;
constexpr int BrightColourCount = 16;

} // namespace

CursesColours cursesColours(int pcForeground, int pcBackground, int colourCount)
{
    const bool bright = (pcForeground & BrightBit) != 0;
    CursesColours colours{};
    colours.foreground = CursesColourOf[pcForeground & 7];
    colours.background = CursesColourOf[pcBackground & 7];
    colours.blink = (pcForeground & BlinkBit) != 0;
    if (bright && colourCount >= BrightColourCount)
        colours.foreground = static_cast<short>(colours.foreground + BrightBit);
    else
        colours.bold = bright;
    return colours;
}
