/*
 * Feeds keyOfCharacter a table of plain, accented, line-drawing, unrepresentable and control
 * characters and compares each Key it returns with the expected one.
 */
#include "screen/key.h"
#include "terminal/key_stream_decoder.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedCharacter, BecomesItsCodePage437CodeOrAKeyEveryFieldRefuses)
{
    struct Case {
        char32_t character;
        Key key;
    };
    const Case cases[] = {
        {U'a', Key::character('a')},
        {U'\u00E9', Key::character(0x82)},     // é
        {U'\u00A3', Key::character(0x9C)},     // £
        {U'\u2554', Key::character(0xC9)},     // ╔
        {U'\u00A0', Key::character(0xFF)},     // the no-break space
        {U'\u20AC', Key::Unrepresentable},     // €
        {U'\u0142', Key::Unrepresentable},     // ł
        {U'\U0001F600', Key::Unrepresentable}, // beyond the 16-bit range
        {U'\u2302', Key::Unrepresentable},     // the glyph of code 127 is no key
        {U'\n', Key::Enter},
        {U'\x7f', Key::Backspace},
        {U'\t', Key::Tab},
        {U'\0', Key{}},
    };
    // The code point is printed in hex because some of these characters have no visible form, and
    // the cast is needed because C++20 deletes streaming a char32_t.
    for (const Case& c : cases)
        EXPECT_EQ(keyOfCharacter(c.character), c.key) << "U+" << std::hex << static_cast<unsigned>(c.character);
}

} // namespace
