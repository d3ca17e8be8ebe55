/*
 * Checks the mapping between code page 437 and Unicode in both directions, and the ASCII fallback
 * for each code.
 */
#include "codepage/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, TypedCharactersFindTheCodeOfTheirGlyph)
{
    // Codes below 32 and 127 are left out: their glyphs have no way back to a code, as the next
    // test shows.
    for (int code = 32; code < 256; ++code) {
        if (code == 127)
            continue;
        const auto byte = static_cast<std::uint8_t>(code);
        EXPECT_EQ(cp437Code(cp437Glyph(byte)), byte) << "code " << code;
    }
    EXPECT_EQ(cp437Code(U'\u00BB'), 175);
    EXPECT_EQ(cp437Code(U'\u2588'), 219);
}

TEST(Cp437, CharactersOutsideTheSetAndControlGlyphsHaveNoCode)
{
    // The glyphs of codes 1-31 and 127 stand for control keys, which have keys of their own.
    for (char32_t character : {U'\u20AC', U'\u263A', U'\u2302', U'\t', U'\x7f', U'\u00C0'})
        EXPECT_FALSE(cp437Code(character).has_value()) << static_cast<unsigned>(character);
}

TEST(Cp437, FallbacksArePrintableAscii)
{
    for (int code = 0; code < 256; ++code) {
        const FallbackGlyph glyph = cp437Fallback(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(glyph.character >= ' ' && glyph.character <= '~') << "code " << code;
    }
}

TEST(Cp437, FallbacksOfTheFormsTheProgramDraws)
{
    struct Case {
        std::uint8_t code;
        FallbackGlyph glyph;
    };
    // With the flag true the letter is one of the VT100 line-drawing set: x is a vertical line, q
    // a horizontal one, l the upper left corner and 0 a solid block. Double lines become single,
    // and é (130) becomes a plain question mark.
    const Case cases[] = {
        {'A', {'A', false}}, {0, {' ', false}},  {175, {'>', false}}, {219, {'0', true}},
        {179, {'x', true}},  {205, {'q', true}}, {201, {'l', true}},  {130, {'?', false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp437Fallback(c.code), c.glyph) << "code " << int{c.code};
}

} // namespace
