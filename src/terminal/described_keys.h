#pragma once

#include "terminal/key_stream_decoder.h"

#include <optional>
#include <string_view>
#include <vector>

// A string of the current curses terminal's description; nothing when it is absent or cancelled.
std::optional<std::string_view> descriptionString(const char* capability);

// The sequences the current curses terminal's description names for the keys the program takes:
// Insert, Delete, Backspace, the cursor keys, Home, End, the page keys and F1-F12. Only those
// that start with Esc: a single control byte is read as its character, so that a description
// whose cursor left is Ctrl+H keeps Backspace.
std::vector<DescribedKey> describedKeys();
