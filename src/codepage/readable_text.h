#pragma once

#include "codepage/file_name_spelling.h"

#include <cstdint>
#include <string>
#include <string_view>

// Text the program holds (code page 437) as a person reads it in the locale's character set,
// where no byte may act on the terminal or printer it reaches. In UTF-8 every code is the
// character its glyph shows, the control codes 0-31 and 127 included (1 is "☺", 27 "←", 127
// "⌂"). As bytes, printable ASCII and codes 160-255 stay, code 0 is a blank, and every other code
// is "?": the control codes, and 128-159, which an 8-bit character set takes for C1 controls.
void appendReadable(std::string& text, std::uint8_t code, NameSpelling spelling);
std::string readableText(std::string_view codes, NameSpelling spelling);
