/*
 * Runs scripted keys through readLine on a console with no terminal, then compares the line
 * returned with the row the screen model shows, so text and picture cannot drift apart. Keys are
 * queued before the call, because readLine takes them from the script until Enter or Esc ends the
 * line. Where the state in mid-typing matters, a WatchingKeyboard copies the screen as each key is
 * taken, or the script runs out and its exception stops readLine. The table-driven suites cover
 * editing, a preset line with Tab completion, and a line erased whole; the single tests cover long
 * lines and full rows.
 */
#include "support/headless_console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// 50 characters with the closing blank, so on a row of 80 columns 30 are left for the line. It
// holds no lowercase w, which lets tests type w's and count them apart from the prompt.
constexpr std::string_view Prompt = "Enter the name of the file you are about to SAVE. ";

// The prompt starts in column 3, hence the two leading blanks. Of the two blanks after "Name?" one
// ends the prompt and one was typed; the typed blank at the end is in the returned line but
// trimmed from the row.
TEST(ReadLineTest, EchoesAfterThePromptAndReturnsTheWholeLine)
{
    HeadlessConsole headless;
    headless.console.placeCursor(5, 3);
    headless.keyboard.type(" a, b c \r");

    EXPECT_EQ(headless.console.readLine("Name? "), " a, b c ");
    const Screen& screen = headless.console.screen();
    EXPECT_EQ(trimmedRow(screen, 5), "  Name?  a, b c");
    EXPECT_EQ(screen.row(), 6);
    EXPECT_EQ(screen.column(), 1);
    EXPECT_FALSE(screen.cursorShown());
    EXPECT_EQ(headless.keyboard.remaining(), 0U);
}

TEST(ReadLineTest, ShowsTheCursorWhileTyping)
{
    RecordingDisplay display;
    WatchingKeyboard keyboard;
    Console console(display, keyboard);
    // Must come before readLine: the keyboard copies the screen through this pointer for each key
    // it hands out, and the pointer is null until set.
    keyboard.watch(console.screen());
    keyboard.type("ab\r");

    console.readLine(">");
    std::vector<bool> cursorShown;
    for (std::size_t key = 0; key < keyboard.keysTaken(); ++key)
        cursorShown.push_back(keyboard.screenAt(key).cursorShown());
    // One copy for each of a, b and Enter, taken before the key acts, so the cursor still shows
    // when Enter arrives.
    EXPECT_EQ(cursorShown, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(console.screen().cursorShown());
}

// The keys leave out Enter, which the test adds itself. The name becomes part of the test's name,
// so it has to be unique in its suite and made of letters and digits.
struct EditingCase {
    const char* name;
    std::vector<Key> keys;
    std::string line;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const EditingCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class ReadLineEditingTest : public ::testing::TestWithParam<EditingCase> {};

TEST_P(ReadLineEditingTest, KeepsOnScreenWhatItReturns)
{
    HeadlessConsole headless;
    headless.console.placeCursor(3, 1);
    for (const Key key : GetParam().keys)
        headless.keyboard.add(key);
    headless.keyboard.add(Key::Enter);

    EXPECT_EQ(headless.console.readLine("> "), GetParam().line);
    // The prompt takes 2 of the 80 columns, leaving 78: "ac" must be followed by 76 blanks.
    // Comparing the full row catches an erased character left on screen.
    EXPECT_EQ(headless.console.screen().rowText(3),
              "> " + GetParam().line + std::string(78 - GetParam().line.size(), ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReadLineEditingTest,
    ::testing::Values(EditingCase{"BackspaceRemovesTheLastCharacter",
                                  {Key::character('a'), Key::character('b'), Key::Backspace, Key::character('c')},
                                  "ac"},
                      EditingCase{"BackspaceStopsAtThePrompt",
                                  {Key::Backspace, Key::character('x'), Key::Backspace, Key::Backspace,
                                   Key::character('y')},
                                  "y"},
                      EditingCase{"OtherKeysAreIgnored",
                                  {Key::character('a'), Key::Left, Key::Tab, Key::Unrepresentable, Key::character('b')},
                                  "ab"},
                      EditingCase{"CodesAbove127AreTyped",
                                  {Key::character(0xE9), Key::character(0x7F), Key::character(0xFF)},
                                  "\xe9\x7f\xff"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ReadLineTest, EscReturnsNothingAndEndsTheLine)
{
    // Typing "ab" gives a line in progress with or without a preset, and Esc must drop it in both
    // cases: nullopt, not an empty string.
    for (const std::string_view preset : {"", "may.kif"}) {
        HeadlessConsole headless;
        headless.console.placeCursor(3, 1);
        headless.keyboard.type("ab");
        headless.keyboard.add(Key::Esc);
        // These two keys follow Esc and must stay in the script, which the count of 2 remaining
        // checks.
        headless.keyboard.type("c\r");

        EXPECT_EQ(headless.console.readLine("> ", {preset, {}}), std::nullopt) << preset;
        const Screen& screen = headless.console.screen();
        EXPECT_EQ(screen.row(), 4) << preset;
        EXPECT_EQ(screen.column(), 1) << preset;
        EXPECT_FALSE(screen.cursorShown()) << preset;
        EXPECT_EQ(headless.keyboard.remaining(), 2U) << preset;
    }
}

// Whether each cell of row 3 from column 3 on is drawn selected ('#'): reverse video.
std::string selectedCells(const Screen& screen, int length)
{
    std::string marks;
    // The expected cell borrows the code of the cell itself, so only the colours, 0 on 7, decide
    // the mark.
    for (int column = 3; column < 3 + length; ++column)
        marks += screen.cell(3, column) == Cell{screen.cell(3, column).code, 0, 7} ? '#' : ' ';
    return marks;
}

TEST(ReadLineTest, ShowsThePresetSelectedUntilAKeyActs)
{
    // Eight cells are looked at for the seven characters of "may.kif", so the last mark shows that
    // the selection stops at the end of the name.
    const struct {
        std::vector<Key> keys;
        std::string selected;
    } cases[] = {
        {{}, "####### "}, {{Key::Tab}, "        "}, // nothing to complete: the selection ends, with a beep
    };
    for (const auto& test : cases) {
        HeadlessConsole headless;
        headless.console.placeCursor(3, 1);
        for (const Key key : test.keys)
            headless.keyboard.add(key);
        // No Enter is queued, so the exhausted script throws out of readLine and leaves the screen
        // as it stood while waiting for the next key.
        EXPECT_THROW(headless.console.readLine("> ", {"may.kif", {}}), KeyScriptExhausted);
        EXPECT_EQ(trimmedRow(headless.console.screen(), 3), "> may.kif");
        EXPECT_EQ(selectedCells(headless.console.screen(), 8), test.selected);
        // The only key used here is a Tab that beeps once, so the number of keys is also the
        // number of beeps: 0, then 1.
        EXPECT_EQ(headless.display.beeps, static_cast<int>(test.keys.size()));
    }
}

// As in the editing cases, Enter is added by the test; beeps is the count expected over the whole
// line.
struct PresetCase {
    const char* name;
    std::vector<Key> keys;
    std::string line;
    int beeps;
};

void PrintTo(const PresetCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class ReadLinePresetTest : public ::testing::TestWithParam<PresetCase> {};

// The line starts from "may.kif"; Tab completes "mar" to "march.kif" and nothing else.
TEST_P(ReadLinePresetTest, KeepsOnScreenWhatItReturns)
{
    HeadlessConsole headless;
    headless.console.placeCursor(3, 1);
    for (const Key key : GetParam().keys)
        headless.keyboard.add(key);
    headless.keyboard.add(Key::Enter);
    // Giving back the typed text unchanged means there is nothing to add, which readLine answers
    // with a beep.
    const auto complete = [](const std::string& typed) { return typed == "mar" ? "march.kif" : typed; };

    EXPECT_EQ(headless.console.readLine("> ", {"may.kif", complete}), GetParam().line);
    EXPECT_EQ(headless.console.screen().rowText(3),
              "> " + GetParam().line + std::string(78 - GetParam().line.size(), ' '));
    EXPECT_EQ(headless.display.beeps, GetParam().beeps);
}

// The first key decides what becomes of the preset: a character or Backspace clears it, while Tab
// only ends the selection, so the x after it appends to give "may.kifx".
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadLinePresetTest,
    ::testing::Values(PresetCase{"EnterTakesThePreset", {}, "may.kif", 0},
                      PresetCase{"ACharacterReplacesThePreset", {Key::character('j'), Key::character('u')}, "ju", 0},
                      PresetCase{"BackspaceEmptiesThePreset", {Key::Backspace, Key::character('x')}, "x", 0},
                      PresetCase{"TabWithNothingToAddBeepsAndTheNextCharacterAppends",
                                 {Key::Tab, Key::character('x')},
                                 "may.kifx",
                                 1},
                      PresetCase{"TabCompletesTheTypedName",
                                 {Key::character('m'), Key::character('a'), Key::character('r'), Key::Tab},
                                 "march.kif",
                                 0}),
    [](const auto& test) { return std::string(test.param.name); });

// A line longer than the prompt's row shows its end in that row, the cursor just after it; erased
// back, the line shows whole again. Nothing wraps, and only the line end of Enter scrolls.
TEST(ReadLineTest, ALongLineShowsItsEndInThePromptsRow)
{
    RecordingDisplay display;
    WatchingKeyboard keyboard;
    Console console(display, keyboard);
    keyboard.watch(console.screen());
    console.placeCursor(24, 1);
    const auto room = Screen::Columns - Prompt.size();     // the columns after the prompt, the last for the cursor
    // With 30 columns of room this is 30 + 80 + 3 = 113, so the line would run past its own row
    // and a full one below if it wrapped.
    const std::size_t longer = room + Screen::Columns + 3; // the w's typed before "xyz"
    keyboard.type(std::string(longer, 'w') + "xyz");
    // Takes off "xyz" and one w, leaving 112; the Z makes 113 characters again. The 108 Backspaces
    // further down remove the Z and 107 w's, so 5 w's remain.
    for (int erased = 0; erased < 4; ++erased)
        keyboard.add(Key::Backspace);
    keyboard.type("Z");
    for (std::size_t erased = 0; erased < longer - 5; ++erased)
        keyboard.add(Key::Backspace);
    keyboard.add(Key::Enter);

    EXPECT_EQ(console.readLine(Prompt), std::string(5, 'w'));
    // Keys count from 0: 113 w's and "xyz" are keys 0 to 115, so key 116 is the first Backspace,
    // and its copy shows the row before anything is erased.
    const Screen& full = keyboard.screenAt(longer + 3); // as the first Backspace comes

    // 50 columns of prompt, 26 w's, "xyz" and a blank under the cursor make 80.
    EXPECT_EQ(full.rowText(24), std::string(Prompt) + std::string(room - 4, 'w') + "xyz ");
    EXPECT_EQ(full.column(), Screen::Columns);
    EXPECT_EQ(full.row(), 24);
    EXPECT_EQ(trimmedRow(full, 23), "");
    const Screen& mended = keyboard.screenAt(longer + 3 + 4 + 1); // "xyz" and a w erased, Z typed
    EXPECT_EQ(mended.rowText(24), std::string(Prompt) + std::string(room - 2, 'w') + "Z ");
    const Screen& screen = console.screen();
    // Enter on row 24 scrolls once, taking the prompt to row 23. A wrap during typing would have
    // scrolled more and left text in row 22.
    EXPECT_EQ(trimmedRow(screen, 23), std::string(Prompt) + std::string(5, 'w'));
    EXPECT_EQ(trimmedRow(screen, 22), "");
    EXPECT_EQ(screen.row(), 24);
    EXPECT_EQ(screen.column(), 1);
}

// A prompt that leaves too little of its row has the line shown on the row below it.
TEST(ReadLineTest, APromptFillingItsRowHasTheLineBelowIt)
{
    HeadlessConsole headless;
    headless.console.placeCursor(3, 1);
    headless.keyboard.type("ab\r");
    // 79 characters leave a single column, too few for the line, so it goes to row 4 and Enter
    // ends on row 5.
    const std::string prompt(Screen::Columns - 1, 'p');

    EXPECT_EQ(headless.console.readLine(prompt), "ab");
    const Screen& screen = headless.console.screen();
    EXPECT_EQ(trimmedRow(screen, 3), prompt);
    EXPECT_EQ(trimmedRow(screen, 4), "ab");
    EXPECT_EQ(screen.row(), 5);
    EXPECT_EQ(screen.column(), 1);
}

// A line far longer than the screen, erased whole: the prompt's row shows what follows alone.
struct ErasedWholeCase {
    const char* name;
    int promptRow;
    int retypedRow; // where the row of the prompt stands after Enter
};

void PrintTo(const ErasedWholeCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class ReadLineErasedWholeTest : public ::testing::TestWithParam<ErasedWholeCase> {};

// At 80 columns this is 12,500 rows of text against the 25 of the screen.
constexpr std::size_t PastedCharacters = 1'000'000;

TEST_P(ReadLineErasedWholeTest, AMillionCharactersTypedAndErasedLeaveOnlyWhatFollows)
{
    HeadlessConsole headless;
    headless.console.placeCursor(GetParam().promptRow, 1);
    headless.keyboard.type(std::string(PastedCharacters, 'w'));
    for (std::size_t erased = 0; erased < PastedCharacters; ++erased)
        headless.keyboard.add(Key::Backspace);
    headless.keyboard.type("Z\r");

    EXPECT_EQ(headless.console.readLine(Prompt), "Z");
    const Screen& screen = headless.console.screen();
    EXPECT_EQ(trimmedRow(screen, GetParam().retypedRow), std::string(Prompt) + "Z");
    // The prompt has no lowercase w, so any w counted on any row is a leftover of the erased line.
    int shownCharacters = 0;
    for (int row = 1; row <= Screen::Rows; ++row) {
        const std::string text = screen.rowText(row);
        shownCharacters += static_cast<int>(std::count(text.begin(), text.end(), 'w'));
    }
    EXPECT_EQ(shownCharacters, 0);
}

// Enter scrolls rows 1 to 24 only: a prompt on row 24 moves up to 23, while one on row 25 stays
// where it is.
INSTANTIATE_TEST_SUITE_P(Rows, ReadLineErasedWholeTest,
                         ::testing::Values(ErasedWholeCase{"FromRow24", 24, 23}, ErasedWholeCase{"FromRow25", 25, 25}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
