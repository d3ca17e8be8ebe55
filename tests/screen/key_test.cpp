/*
 * Pins down how keys behave as values: the name a failed test prints for them, when two are equal,
 * and which count as characters. Other tests depend on this when they compare the keys they get
 * with those they expect.
 */
#include "screen/key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Key, PrintsAsItsName)
{
    struct Case {
        Key key;
        std::string name;
    };
    // Printable characters appear in quotes, so a blank stays visible; 0x82 lies outside ASCII and
    // is given by its number, 130.
    const Case cases[] = {
        {Key{}, "no key"},
        {Key::character('7'), "'7'"},
        {Key::character(' '), "' '"},
        {Key::Enter, "Enter"},
        {Key::Backspace, "Backspace"},
        {Key::Esc, "Esc"},
        {Key::Tab, "Tab"},
        {Key::control('Z'), "Ctrl+Z"},
        {Key::Unrepresentable, "Unrepresentable"},
        {Key::character(0x82), "character 130"},
        {Key::Left, "Left"},
        {Key::KeypadCentre, "KeypadCentre"},
        {Key::BackTab, "BackTab"},
        {Key::F1, "F1"},
        {Key::F12, "F12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing::PrintToString(c.key), c.name);
}

TEST(Key, EveryFormIsAKeyOfItsOwn)
{
    // No key may appear here twice, because the loops expect equality only where both positions
    // are the same.
    const std::vector<Key> keys = {
        Key{},
        Key::Unrepresentable,
        Key::character('q'),
        Key::character('Q'),
        Key::Enter,
        Key::Up,
        Key::Down,
        Key::F1,
        Key::F2,
        Key::F12,
        Key::BackTab,
        Key::Tab,
        Key::KeypadCentre,
        Key::Home,
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = 0; j < keys.size(); ++j)
            EXPECT_EQ(keys[i] == keys[j], i == j)
                << testing::PrintToString(keys[i]) << " against " << testing::PrintToString(keys[j]);
    }
}

TEST(Key, OnlyAPlainCharacterKeyHasACharacter)
{
    EXPECT_TRUE(Key::character('a').isCharacter());
    EXPECT_EQ(Key::character('a').code(), 'a');
    // A key press that has no representable character still counts as a character key, unlike Left
    // or the empty key, and is not the same as no key at all.
    EXPECT_TRUE(Key::Unrepresentable.isCharacter());
    EXPECT_FALSE(Key::Left.isCharacter());
    EXPECT_FALSE(Key{}.isCharacter());
    EXPECT_TRUE(Key{}.isNone());
    EXPECT_FALSE(Key::Unrepresentable.isNone());
}

} // namespace
