/*
 * Checks the screen model by itself, then the console that waits for keys over it. The screen
 * tests place the cursor, write, and read back cells, colours and the print position, which may
 * stand one past the last column. They hold to one layout: rows 1 to 24 clear and scroll together,
 * and row 25 keeps its text through both. The console tests feed scripted keys and check which key
 * is taken, when the screen is presented, and which line of a key table is chosen.
 */
#include "failure/failure.h"
#include "screen/screen.h"
#include "support/expect_failure.h"
#include "support/headless_console.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The colours change after the text is written and before the clear, so the blanks must take the
// new pair, 14 on 1, and not the one the text was written in.
TEST(Screen, ClearFillsRowsOneToTwentyFourInTheCurrentPairAndKeepsRowTwentyFive)
{
    Screen screen;
    screen.placeCursor(25, 70);
    screen.write("INSERT");
    screen.placeCursor(3, 3);
    screen.write("xyz");
    screen.setColours(14, 1);
    screen.clearScreen();

    EXPECT_EQ(screen.row(), 1);
    EXPECT_EQ(screen.column(), 1);
    // ASSERT stops at the first wrong cell; EXPECT could report up to 1,920 of them.
    for (int row = 1; row <= 24; ++row)
        for (int column = 1; column <= 80; ++column)
            ASSERT_EQ(screen.cell(row, column), (Cell{' ', 14, 1})) << row << "," << column;
    EXPECT_EQ(screenText(screen, 25, 70, 6), "INSERT");
}

TEST(Screen, TextOnRowTwentyFiveWithoutLineEndDoesNotScroll)
{
    Screen screen;
    screen.placeCursor(1, 1);
    screen.write("top");
    screen.placeCursor(25, 70);
    screen.write("INSERT");
    EXPECT_EQ(screenText(screen, 1, 1, 3), "top");
    EXPECT_EQ(screenText(screen, 25, 70, 6), "INSERT");
}

// Column 81 means the row is full but not yet left. If writing in column 80 moved on at once, the
// line end after it would land on row 7 instead of 6.
TEST(Screen, PrintPositionStandsAtColumnEightyOneUntilTheNextCharacter)
{
    Screen screen;
    screen.placeCursor(5, 80);
    screen.write("a");
    EXPECT_EQ(screen.row(), 5);
    EXPECT_EQ(screen.column(), 81);
    // The second argument ends the line; with empty text that is all the call does.
    screen.write("", true);
    EXPECT_EQ(screen.row(), 6) << "a line end after column 80 advances exactly one row";
    EXPECT_EQ(screen.column(), 1);
}

TEST(Screen, EightyCharactersThenLineEndLeaveNoBlankRow)
{
    Screen screen;
    screen.placeCursor(2, 1);
    screen.write(std::string(80, 'x'), true);
    EXPECT_EQ(screen.row(), 3);
    EXPECT_EQ(screen.column(), 1);
}

// From column 60 there are 21 columns left, too few for 30 characters, so the text moves whole to
// row 6 and column 60 stays blank. From column 51 exactly 30 are left, so it stays on its row and
// ends at 81.
TEST(Screen, TextLongerThanTheRestOfTheRowStartsOnTheNextRow)
{
    Screen screen;
    screen.placeCursor(5, 60);
    screen.write(std::string(30, 'a'));
    EXPECT_EQ(screen.readCell(5, 60), ' ');
    EXPECT_EQ(screenText(screen, 6, 1, 30), std::string(30, 'a'));

    screen.placeCursor(7, 51);
    screen.write(std::string(30, 'b'));
    EXPECT_EQ(screenText(screen, 7, 51, 30), std::string(30, 'b'));
    EXPECT_EQ(screen.column(), 81);
}

// A text already at column 1 gains nothing from a fresh row, so it is split: 80 characters on row
// 1 and 5 on row 2, with the cursor in column 6.
TEST(Screen, TextLongerThanARowFromColumnOneWraps)
{
    Screen screen;
    screen.placeCursor(1, 1);
    screen.write(std::string(85, 'w'));
    EXPECT_EQ(screenText(screen, 2, 1, 6), "wwwww ");
    EXPECT_EQ(screen.column(), 6);
}

TEST(Screen, LineEndOnRowTwentyFourScrollsRowsOneToTwentyFourOnly)
{
    Screen screen;
    screen.placeCursor(1, 1);
    screen.write("first");
    screen.placeCursor(2, 1);
    screen.write("second");
    screen.placeCursor(25, 1);
    screen.write("bottom");
    // Set before the scroll because the row that comes in at 24 is filled in the current colours.
    screen.setColours(7, 1);
    screen.placeCursor(24, 1);
    screen.write("last", true);

    EXPECT_EQ(trimmedRow(screen, 1), "second");
    EXPECT_EQ(trimmedRow(screen, 23), "last");
    EXPECT_EQ(screen.cell(24, 1), (Cell{' ', 7, 1}));
    EXPECT_EQ(trimmedRow(screen, 25), "bottom");
    EXPECT_EQ(screen.row(), 24);

    // The second scroll takes "last" from row 23 to 22, and the cursor lands on row 24, not 25.
    screen.placeCursor(25, 10);
    screen.endLine();
    EXPECT_EQ(screen.row(), 24) << "a line end on row 25 scrolls as on row 24";
    EXPECT_EQ(trimmedRow(screen, 22), "last");
}

// Going right from column 10 to 40 overwrites columns 10 to 39 with 30 blanks and leaves the # in
// column 40. Going left from 45 cannot be done with blanks, so the line ends first and column 40
// is reached on the next row.
TEST(Screen, MoveToColumnWritesBlanksOrEndsTheLineFirst)
{
    Screen screen;
    screen.placeCursor(3, 1);
    screen.write(std::string(80, '#'));
    screen.placeCursor(3, 10);
    screen.moveToColumn(40);
    EXPECT_EQ(screenText(screen, 3, 9, 32), "#" + std::string(30, ' ') + "#");
    EXPECT_EQ(screen.column(), 40);

    screen.placeCursor(3, 45);
    screen.moveToColumn(40);
    EXPECT_EQ(screen.row(), 4);
    EXPECT_EQ(screen.column(), 40);
    EXPECT_EQ(screenText(screen, 3, 45, 1), "#") << "the row passed is left alone";

    screen.placeCursor(5, 5);
    screen.moveToColumn(-3);
    EXPECT_EQ(screen.row(), 6) << "a column below 1 counts as 1";
    EXPECT_EQ(screen.column(), 1);
}

TEST(Screen, ReadCellReturnsTheCodeJustWritten)
{
    Screen screen;
    screen.placeCursor(9, 9);
    screen.write("7");
    // 55 is the ASCII code of the character 7: the cell gives back a code, not a digit's value.
    EXPECT_EQ(screen.readCell(9, 9), 55);
}

TEST(Screen, OutOfRangePositionsAndColoursAreIllegalFunctionCalls)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*call)(Screen&);
    };
    const Case cases[] = {
        {"row 0", [](Screen& s) { s.placeCursor(0, 1); }},
        {"row 26", [](Screen& s) { s.placeCursor(26, 1); }},
        {"column 0", [](Screen& s) { s.placeCursor(1, 0); }},
        {"column 81", [](Screen& s) { s.placeCursor(1, 81); }},
        {"foreground 32", [](Screen& s) { s.setColours(32, 0); }},
        {"foreground -1", [](Screen& s) { s.setColours(-1, 0); }},
        {"background 16", [](Screen& s) { s.setColours(7, 16); }},
        {"read cell 26", [](Screen& s) { static_cast<void>(s.readCell(26, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen;
        EXPECT_STREQ(expectFailure(FailureKind::IllegalFunctionCall, [&] { c.call(screen); }).what(),
                     "Illegal function call");
    }
    // The highest values allowed must pass: foreground 31, background 15, row 25 and column 80.
    // The cases above stand just outside the ranges.
    Screen screen;
    EXPECT_NO_THROW(screen.setColours(31, 15));
    EXPECT_NO_THROW(screen.placeCursor(25, 80));
}

// The help screen keeps a copy of the screen and gives it back: a display that skips a screen
// whose version it has shown must never meet that version again with other cells.
TEST(Screen, AScreenGivenBackNeverTakesAVersionAlreadyShownWithOtherCells)
{
    Screen screen;
    screen.write("the worksheet");
    const Screen kept = screen;
    screen.clearScreen();
    screen.write("the help screen");
    const std::uint64_t shown = screen.version();
    const std::string shownRow = screen.rowText(1);

    screen = kept;
    // The version may pass the shown one on assignment, and then the loop does not run, or through
    // the changes made here. Meeting the shown version on the way is allowed only with the same
    // row 1. The limit of 100 ends the loop if the version stops rising, and the last check then
    // fails.
    for (int change = 0; change < 100 && screen.version() <= shown; ++change) {
        screen.placeCursor(2, 1);
        ASSERT_FALSE(screen.version() == shown && screen.rowText(1) != shownRow)
            << "version " << shown << " again, on other cells";
    }
    EXPECT_GT(screen.version(), shown);
}

// The second call finds the script empty, so it presents once before the keyboard throws.
TEST(Console, WaitKeyPresentsOnlyWhenNoKeyIsAlreadyWaiting)
{
    HeadlessConsole headless;
    headless.keyboard.add(Key::character('a'));
    EXPECT_EQ(headless.console.waitKey(YesNoQuestion), Key::character('a'));
    EXPECT_EQ(headless.display.presents, 0) << "a key typed ahead is taken without presenting";
    EXPECT_THROW(headless.console.waitKey(YesNoQuestion), KeyScriptExhausted);
    EXPECT_EQ(headless.display.presents, 1);
}

} // namespace

namespace {

// A place answered by one key: what it accepts, what each key does and its help screen are its
// table's lines.
enum class Answer : std::uint8_t { Print, File, Back, Down };
// The first four lines stand in the order of the values of Answer; nothing else ties the two
// together, so change them together. The last line lists keys in its text alone, so Left and Right
// choose nothing.
constexpr KeyLine AnswerKeys[] = {
    {"1", "Prints", "1"},
    {"2", "Writes a file", "2"},
    {"3, Esc", "Returns", "3\x1b"},
    {"Down", "Goes down", {}, Key::Down},
    {"Left, Right", "Read by the place itself"},
};
constexpr ScreenPlace Answered{"Answering", AnswerKeys};

} // namespace

TEST(Console, AKeyChoosesTheLineOfTheTableThatListsItAndEveryOtherIsIgnored)
{
    struct Case {
        std::vector<Key> keys;
        Answer chosen;
        std::size_t keysTaken;
    };
    const Case cases[] = {
        {{Key::character('1')}, Answer::Print, 1},
        {{Key::character('x'), Key::Left, Key::character('2')}, Answer::File, 3},
        {{Key::Enter, Key::character('3')}, Answer::Back, 2},
        {{Key::character('4'), Key::Esc}, Answer::Back, 2},
        {{Key::F1, Key::character(' '), Key::character('2')}, Answer::File, 3},
        {{Key::Up, Key::Right, Key::Down}, Answer::Down, 3},
    };
    for (const Case& c : cases) {
        WatchingKeyboard keyboard;
        RecordingDisplay display;
        Console console(display, keyboard);
        keyboard.watch(console.screen());
        for (const Key key : c.keys)
            keyboard.add(key);
        // A spare key that must stay unread. If a listed key were missed, choose would take this
        // one, and the count of keys taken would be one too high.
        keyboard.add(Key::character('1'));
        EXPECT_EQ(console.choose<Answer>(Answered), c.chosen);
        EXPECT_EQ(keyboard.keysTaken(), c.keysTaken);
    }
}
