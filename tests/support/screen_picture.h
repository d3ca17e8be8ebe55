#pragma once

#include "screen/screen.h"

#include <string>
#include <string_view>

// A whole screen as a reviewer reads it: the 25 rows of text (trailing blanks left off), then
// a colour map with a letter for every cell and a legend naming each letter's colour pair:
//
//     <25 text rows>
//     colours: a 7 on 0, b 15 on 0
//     <25 rows of 80 letters>
std::string screenPicture(const Screen& screen);

// Compares the screen with the picture kept in tests/<name>.screen; a mismatch prints both.
// With TALLORANDIVEX_WRITE_PICTURES set it writes the picture from the screen instead.
void expectScreenPicture(const Screen& screen, std::string_view name);
