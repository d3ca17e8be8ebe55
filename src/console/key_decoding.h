#pragma once

#include <string>

// The key text of a typed character: Enter, Backspace, Esc, Tab and the Ctrl+letter codes as the
// PC delivers them, a printable character as its code page 437 code; "" for a character outside
// the PC set.
std::string keyTextOfCharacter(char32_t character);
