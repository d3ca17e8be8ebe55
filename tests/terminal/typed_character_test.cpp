#include "screen/keyboard.h"
#include "terminal/key_decoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TypedCharacter, BecomesItsCodePage437CodeOrAKeyEveryFieldRefuses)
{
    struct Case {
        char32_t character;
        std::string key;
    };
    const Case cases[] = {
        {U'a', "a"},
        {U'\u00E9', "\x82"},                                 // é
        {U'\u00A3', "\x9C"},                                 // £
        {U'\u2554', "\xC9"},                                 // ╔
        {U'\u00A0', "\xFF"},                                 // the no-break space
        {U'\u20AC', std::string(keys::Unrepresentable)},     // €
        {U'\u0142', std::string(keys::Unrepresentable)},     // ł
        {U'\U0001F600', std::string(keys::Unrepresentable)}, // beyond the 16-bit range
        {U'\u2302', std::string(keys::Unrepresentable)},     // the glyph of code 127 is no key
        {U'\n', std::string(keys::Enter)},
        {U'\x7f', std::string(keys::Backspace)},
        {U'\t', "\t"},
        {U'\0', ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyTextOfCharacter(c.character), c.key) << "U+" << std::hex << static_cast<unsigned>(c.character);
}

} // namespace
