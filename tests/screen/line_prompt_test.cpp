/*
 * Tests the console's one-line prompt: its preset text, Tab completion, leaving with Esc and the
 * limit on length. Keys are queued before readLine is called, since it returns only once Enter or
 * Esc has been read. The last test goes below the prompt and takes pasted keys straight from
 * waitKey.
 */
#include "support/headless_console.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct LinePrompt : testing::Test {
    HeadlessConsole headless;
    std::optional<std::string> read(std::string_view keys, const Console::LineStart& start = {})
    {
        headless.keyboard.type(keys);
        return headless.console.readLine("> ", start);
    }
};

TEST_F(LinePrompt, APresetIsShownSelectedAndEnterTakesIt)
{
    EXPECT_EQ(read("\r", {"march.kif", nullptr}), "march.kif");
    // The prompt "> " fills two columns, so the preset begins in the third.
    const Cell shown = headless.console.screen().cell(1, 3);
    EXPECT_EQ(shown.code, 'm');
}

TEST_F(LinePrompt, TypingOrBackspaceReplacesAPreset)
{
    EXPECT_EQ(read("a.kif\r", {"march.kif", nullptr}), "a.kif");
    EXPECT_EQ(trimmedRow(headless.console.screen(), 1), "> a.kif");
    // A separate console starts with an empty screen and key queue. Backspace must clear the whole
    // preset, not its last letter, or the result would be "march.kib".
    HeadlessConsole other;
    other.keyboard.add(Key::Backspace);
    other.keyboard.type("b\r");
    EXPECT_EQ(other.console.readLine("> ", {"march.kif", nullptr}), "b");
}

TEST_F(LinePrompt, EscLeavesWithNothing)
{
    EXPECT_EQ(read("abc\x1b", {"march.kif", nullptr}), std::nullopt);
}

TEST_F(LinePrompt, TabCompletesWhatIsTypedAndBeepsWhenThereIsNothingToAdd)
{
    // The completion returns its argument unchanged when it has nothing to add, and that is what
    // makes the prompt beep.
    const Console::LineStart start{"", [](const std::string& typed) { return typed == "ma" ? "march.kif" : typed; }};
    EXPECT_EQ(read("ma\t\r", start), "march.kif");
    EXPECT_EQ(headless.display.beeps, 0);
    EXPECT_EQ(read("x\t\r", start), "x");
    EXPECT_EQ(headless.display.beeps, 1);
}

TEST_F(LinePrompt, TakesNoMoreThanAPathsBytes)
{
    const std::string longest(PATH_MAX, 'a');
    // Typed keys beyond the limit beep one by one, twice here, whereas an overlong paste beeps
    // once.
    EXPECT_EQ(read(longest + "bb\r"), longest);
    EXPECT_EQ(headless.display.beeps, 2);
}

} // namespace

namespace {

// A paste is typed in up to a bound, however long it is, so that it never grows memory: the
// keys past it are left out, with one beep.
TEST(PasteBound, APasteTypesInAtMostAPathsCharacters)
{
    HeadlessConsole headless;
    headless.keyboard.add(Key::PasteStart);
    headless.keyboard.type(std::string(PATH_MAX + 100, 'a'));
    headless.keyboard.add(Key::PasteEnd);
    constexpr ScreenPlace TakesText{"Typing a file name", {}, Takes::Text};

    // Counts the keys that waitKey hands over. The 100 past the bound and the end mark must be
    // swallowed inside it, so the next call runs into the end of the script, which ends the loop.
    std::size_t typedIn = 0;
    try {
        for (;; ++typedIn)
            ASSERT_EQ(headless.console.waitKey(TakesText), Key::character('a'));
    } catch (const KeyScriptExhausted&) {
    }
    EXPECT_EQ(typedIn, static_cast<std::size_t>(PATH_MAX));
    EXPECT_EQ(headless.display.beeps, 1);
}

} // namespace
