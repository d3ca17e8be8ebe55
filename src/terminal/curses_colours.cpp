#include "terminal/curses_colours.h"

#include <curses.h>

namespace {

// The PC numbers its colours blue-first, curses red-first.
constexpr short CursesColourOf[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int BrightBit = 8;
constexpr int BlinkBit = 16;
constexpr int BrightColourCount = 16;
// A terminal of this many colours or more names each by its RGB value.
constexpr int DirectColourCount = 1 << 24;

// The PC's colours in curses' order: curses 3 (yellow) is the PC's brown, 6 (cyan) its cyan.
constexpr int RgbOfCursesColour[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
                                       0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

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

int terminalColourNumber(short cursesColour, int colourCount)
{
    if (colourCount < DirectColourCount || cursesColour < 0)
        return cursesColour;
    return RgbOfCursesColour[cursesColour & (BrightColourCount - 1)];
}
