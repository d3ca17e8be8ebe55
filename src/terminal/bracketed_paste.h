#pragma once

#include <cstdio>
#include <string>

// Bracketed paste: while it is on, the terminal marks a paste at its start and end, so that the
// program can take it as text rather than as keys. It is switched with the description's BE and BD
// where it has them, and elsewhere with the common ESC [ ? 2004 h and l: emulators that bracket
// pastes take those whatever their description here lists, and terminals that do not know the
// mode ignore it.
//
// The string that switches it on or off on the curses terminal that is current.
std::string bracketedPasteString(bool on);

// Sent on the curses output, after curses has started and before it ends, and again around every
// suspension.
void switchBracketedPaste(std::FILE* output, bool on);
