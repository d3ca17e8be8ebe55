#pragma once

// How a PC colour pair looks on a curses terminal: curses colour numbers plus the attributes
// that stand in for what the terminal's colours cannot show.
struct CursesColours {
    short foreground;
    short background;
    bool bold;  // a bright foreground on a terminal of fewer than 16 colours
    bool blink; // foregrounds 16-31
    bool operator==(const CursesColours&) const = default;
};

// PC foreground 0-31 and background 0-15 on a terminal with colourCount colours.
CursesColours cursesColours(int pcForeground, int pcBackground, int colourCount);

// The number a terminal with colourCount colours is given for curses colour 0-15 (or -1, the
// terminal's own colour). A direct-colour terminal takes every number as an RGB value, so there
// the colour is the PC's own red, green and blue: colour 15 is white, not RGB (0, 0, 15).
int terminalColourNumber(short cursesColour, int colourCount);
