#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The PC character set: every code 0-255 has a visible glyph (code 0 shows as a blank).
char32_t cp437Glyph(std::uint8_t code);

// The codes as UTF-8 text: codes below 128 are ASCII and stay, each code from 128 becomes the
// character its glyph shows (0x82 is "é").
std::string utf8Text(std::string_view codes);

// The code whose glyph is this printable character, for typed keys: the printable ASCII range
// and codes 128-255. Characters outside the character set have none.
std::optional<std::uint8_t> cp437Code(char32_t character);

// The code of the letter a base letter and a combining mark make together, where the code page
// has it: e and U+0301 (combining acute) make 0x82, é. Text from some systems sends letters so.
std::optional<std::uint8_t> cp437ComposedCode(char32_t base, char32_t mark);

// How a code is drawn where the terminal's character set is not Unicode: a printable ASCII
// character, or a letter of the VT100 line-drawing set (lineDrawing true).
struct FallbackGlyph {
    char character;
    bool lineDrawing;
    bool operator==(const FallbackGlyph&) const = default;
};
FallbackGlyph cp437Fallback(std::uint8_t code);
