#pragma once

#include "codepage/file_name_spelling.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Text the program holds (code page 437) as a person reads it in the locale's character set,
// where no byte may act on the terminal or printer it reaches. In UTF-8 every code is the
// character its glyph shows, the control codes 0-31 and 127 included (1 is "☺", 27 "←", 127
// "⌂"). As bytes, printable ASCII stays and code 0 is a blank; in a locale of plain ASCII (the C
// locale) codes 160-255 stay as the code page's bytes, and in an 8-bit character set each other
// code is its glyph's byte there. Every code left is "?": the control codes, a glyph the
// character set lacks, and any byte from 128 to 159, which an 8-bit terminal takes for a C1
// control.
class ReadableCodes {
public:
    // As bytes, from the character set of the locale in force (LC_CTYPE) when it is built.
    explicit ReadableCodes(NameSpelling spelling);

    void append(std::string& text, std::uint8_t code) const { text += forms_[code]; }
    std::string text(std::string_view codes) const;

private:
    std::array<std::string, 256> forms_;
};

std::string readableText(std::string_view codes, NameSpelling spelling);

// A name as the system spells it (a file's, the terminal type) as a person reads it, on standard
// error say: as the screen shows it (shownFileName), in readable text, so no byte of it acts on
// the terminal.
std::string readableSystemName(std::string_view systemName, NameSpelling spelling);
