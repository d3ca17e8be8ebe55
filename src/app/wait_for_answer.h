#pragma once

#include "screen/console.h"

#include <string_view>

// Waits for one of the listed one-character keys, ignoring every other key, and returns it in
// upper case (so "YyNn" answers 'Y' or 'N'). Esc can be listed as '\x1b'.
char waitForAnswer(Console& console, std::string_view accepted);
