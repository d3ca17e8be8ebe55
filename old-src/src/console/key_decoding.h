#pragma once

#include <string>

// Key texts of what curses' get_wch delivers. Keys the program has no use for give "".
std::string keyTextOfKeyCode(int keyCode);        // a KEY_ code (get_wch returned KEY_CODE_YES)
std::string keyTextOfCharacter(char32_t character); // a character (get_wch returned OK)
