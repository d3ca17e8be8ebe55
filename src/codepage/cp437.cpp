#include "codepage/cp437.h"

#include <array>
#include <iterator>
#include <utf8.h>

namespace {

// clang-format off
constexpr std::array<char32_t, 256> Glyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

struct FallbackEntry {
    std::uint8_t code;
    FallbackGlyph glyph;
};

// Codes outside printable ASCII that have a near form without Unicode; the rest show as "?".
constexpr FallbackEntry Fallbacks[] = {
    {4, {'`', true}},   {7, {'~', true}},   {24, {'-', true}},  {25, {'.', true}},  {26, {'+', true}},
    {27, {',', true}},  {156, {'}', true}}, {174, {'<', false}}, {175, {'>', false}}, {176, {'a', true}},
    {177, {'a', true}}, {178, {'a', true}}, {179, {'x', true}}, {180, {'u', true}}, {181, {'u', true}},
    {182, {'u', true}}, {183, {'k', true}}, {184, {'k', true}}, {185, {'u', true}}, {186, {'x', true}},
    {187, {'k', true}}, {188, {'j', true}}, {189, {'j', true}}, {190, {'j', true}}, {191, {'k', true}},
    {192, {'m', true}}, {193, {'v', true}}, {194, {'w', true}}, {195, {'t', true}}, {196, {'q', true}},
    {197, {'n', true}}, {198, {'t', true}}, {199, {'t', true}}, {200, {'m', true}}, {201, {'l', true}},
    {202, {'v', true}}, {203, {'w', true}}, {204, {'t', true}}, {205, {'q', true}}, {206, {'n', true}},
    {207, {'v', true}}, {208, {'v', true}}, {209, {'w', true}}, {210, {'w', true}}, {211, {'m', true}},
    {212, {'m', true}}, {213, {'l', true}}, {214, {'l', true}}, {215, {'n', true}}, {216, {'n', true}},
    {217, {'j', true}}, {218, {'l', true}}, {219, {'0', true}}, {227, {'{', true}}, {241, {'g', true}},
    {242, {'z', true}}, {243, {'y', true}}, {248, {'f', true}}, {249, {'~', true}}, {250, {'~', true}},
    {255, {' ', false}},
};
// The code page's letters that Unicode also writes as a base letter and one combining mark, each
// with its canonical decomposition: all 31 of them, so that no library of the whole of Unicode's
// composition is needed for the few the code page can hold.
constexpr char32_t Grave = 0x300;
constexpr char32_t Acute = 0x301;
constexpr char32_t Circumflex = 0x302;
constexpr char32_t Tilde = 0x303;
constexpr char32_t Diaeresis = 0x308;
constexpr char32_t RingAbove = 0x30A;
constexpr char32_t Cedilla = 0x327;

// A letter split into base and mark, with the code of the whole letter. That code must be the
// letter's index in Glyphs: U'e' with Acute gives 0x82, and Glyphs[0x82] is U+00E9.
struct Composition {
    char32_t base;
    char32_t mark;
    std::uint8_t code;
};

// clang-format off
constexpr Composition Compositions[] = {
    {U'C', Cedilla, 0x80},    {U'u', Diaeresis, 0x81},  {U'e', Acute, 0x82},      {U'a', Circumflex, 0x83},
    {U'a', Diaeresis, 0x84},  {U'a', Grave, 0x85},      {U'a', RingAbove, 0x86},  {U'c', Cedilla, 0x87},
    {U'e', Circumflex, 0x88}, {U'e', Diaeresis, 0x89},  {U'e', Grave, 0x8A},      {U'i', Diaeresis, 0x8B},
    {U'i', Circumflex, 0x8C}, {U'i', Grave, 0x8D},      {U'A', Diaeresis, 0x8E},  {U'A', RingAbove, 0x8F},
    {U'E', Acute, 0x90},      {U'o', Circumflex, 0x93}, {U'o', Diaeresis, 0x94},  {U'o', Grave, 0x95},
    {U'u', Circumflex, 0x96}, {U'u', Grave, 0x97},      {U'y', Diaeresis, 0x98},  {U'O', Diaeresis, 0x99},
    {U'U', Diaeresis, 0x9A},  {U'a', Acute, 0xA0},      {U'i', Acute, 0xA1},      {U'o', Acute, 0xA2},
    {U'u', Acute, 0xA3},      {U'n', Tilde, 0xA4},      {U'N', Tilde, 0xA5},
};
// clang-format on

constexpr std::uint8_t FirstPrintable = 32;
constexpr std::uint8_t LastPrintable = 126;
constexpr int FirstUpper = 128;

} // namespace

// The table has 256 entries, so no value of an 8-bit code can index outside it.
char32_t cp437Glyph(std::uint8_t code)
{
    return Glyphs[code];
}

std::optional<std::uint8_t> cp437Code(char32_t character)
{
    // Printable ASCII has the same number in both sets, so 'A' returns 65 without a search.
    if (character >= FirstPrintable && character <= LastPrintable)
        return static_cast<std::uint8_t>(character);
    // The search starts at 128, so the glyphs of codes 0-31 and 127 are not found: U+263A, the
    // glyph of code 1, has no code here. U+00E9 is met at index 130 and returns 0x82.
    for (int code = FirstUpper; code < static_cast<int>(Glyphs.size()); ++code) {
        if (Glyphs[static_cast<std::size_t>(code)] == character)
            return static_cast<std::uint8_t>(code);
    }
    return std::nullopt;
}

std::optional<std::uint8_t> cp437ComposedCode(char32_t base, char32_t mark)
{
    // Grave is the lowest mark in the table and Cedilla the highest, so characters outside
    // 0x300-0x327 are turned away without a search. A new mark beyond these limits needs this test
    // widened. An unlisted mark within them, such as 0x304, goes through the search and finds
    // nothing.
    if (mark < Grave || mark > Cedilla)
        return std::nullopt;
    // Base and mark must both match, and case counts: U'e' with Grave gives 0x8A, but U'E' with
    // Grave gives nothing, because the code page lacks that capital.
    for (const Composition& composition : Compositions) {
        if (composition.base == base && composition.mark == mark)
            return composition.code;
    }
    return std::nullopt;
}

FallbackGlyph cp437Fallback(std::uint8_t code)
{
    if (code >= FirstPrintable && code <= LastPrintable)
        return {static_cast<char>(code), false};
    // Code 0 has no entry in Fallbacks, so without this test a blank cell would be drawn as "?".
    if (code == 0)
        return {' ', false};
    for (const FallbackEntry& entry : Fallbacks) {
        if (entry.code == code)
            return entry.glyph;
    }
    // Accented letters end here, for instance: code 130 has no entry and shows as "?".
    return {'?', false};
}

std::string utf8Text(std::string_view codes)
{
    constexpr unsigned char FirstBeyondAscii = 0x80;
    std::string text;
    text.reserve(codes.size());
    for (const char c : codes) {
        // Where char is signed, byte 0x82 would be -126 and pass the ASCII test below, so it is
        // compared as an unsigned value.
        const auto code = static_cast<unsigned char>(c);
        // Control codes are copied too: code 1 stays the byte 1 and does not become its glyph
        // U+263A. Code 0x82 is written as the two bytes C3 A9.
        if (code < FirstBeyondAscii)
            text += c;
        else
            utf8::append(static_cast<utf8::uint32_t>(cp437Glyph(code)), std::back_inserter(text));
    }
    return text;
}
