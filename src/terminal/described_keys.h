#pragma once

#include "terminal/key_stream_decoder.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A string of the current curses terminal's description; nothing when it is absent or cancelled.
std::optional<std::string_view> descriptionString(const char* capability);

// A string of the description as the terminal is to receive it: without its padding ("$<5>",
// "$<2*/>"), which only matters to terminals slower than any that runs this program.
std::string withoutPadding(std::string_view capability);

// Puts the keypad in the mode in which it sends the described keys (the description's smkx), on
// the curses output. Curses' keypad() sends the same, and builds a table of keys for its own key
// reading as well, which the program, reading keys itself, has no use for. Curses' endwin takes
// the keypad out of the mode again.
void startKeypadTransmit(std::FILE* output);

// The sequences the current curses terminal's description names for the keys the program takes:
// Insert, Delete, Backspace, the cursor keys, Home, End, the page keys and F1-F12. Only those
// that start with Esc: a single control byte is read as its character, so that a description
// whose cursor left is Ctrl+H keeps Backspace.
std::vector<DescribedKey> describedKeys();
