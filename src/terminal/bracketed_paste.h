#pragma once

#include <cstdio>

// Bracketed paste, where the terminal's description offers it (its BE and BD strings): while it
// is on, the terminal marks a paste at its start and end, so that the program can take it as
// text rather than as keys. Sent on the curses output, after curses has started and before it
// ends, and again around every suspension.
void switchBracketedPaste(std::FILE* output, bool on);
