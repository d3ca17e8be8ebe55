#pragma once

#include "screen/key.h"

#include <string_view>

// The keys of the escape sequences terminals send. Each returns no key for a form the program
// does not read, which is then dropped whole: a key held with Ctrl or Alt, a function key with
// Shift. Shift does not change a cursor or editing key, and Shift+Tab is BackTab.

// A control sequence: ESC [, its parameter bytes (0x30-0x3F), intermediate bytes (0x20-0x2F)
// and final byte. The xterm, VT220, rxvt and Linux console forms of the cursor block, the
// editing keys and F1-F12, with or without a modifier parameter ("1;2C" is Shift+Right).
Key keyOfControlSequence(std::string_view parameters, std::string_view intermediates, char final);

// ESC O, optional parameter bytes and a final byte: the application cursor keys, F1-F4 and the
// application keypad's Enter, digits, point and operators.
Key keyOfSingleShift(std::string_view parameters, char final);

// The Linux console's F1-F5: ESC [ [ and one letter A-E.
Key keyOfLinuxFunctionKey(char letter);
