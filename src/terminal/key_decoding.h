#pragma once

#include <string>

// The key text of a typed character: Enter, Backspace, Esc, Tab and the Ctrl+letter codes as the
// PC delivers them, a printable character as its code page 437 code, keys::Unrepresentable for a
// character beyond ASCII that the code page lacks; "" for any other character.
std::string keyTextOfCharacter(char32_t character);
