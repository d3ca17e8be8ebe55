/*
 * Runs the program in a terminal and checks what typed and pasted keys do to its screens, to the
 * files in its directory and to the bytes it sends. Each test starts from the main menu with a new
 * UserAtTerminal, whose type() and press() return once the keys have been taken, so the screen can
 * be read straight after them. Two checks measure the output itself: they note the length of
 * received() before a key and look only at what came after.
 */
#include "e2e/session_steps.h"
#include "e2e/user_at_terminal.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Bracketed paste: the terminal puts these marks around pasted text, so a return inside it can be
// told from the Enter key.
constexpr std::string_view PasteStart = "\x1b[200~";
constexpr std::string_view PasteEnd = "\x1b[201~";

std::string pasted(std::string_view text)
{
    return std::string(PasteStart) + std::string(text) + std::string(PasteEnd);
}

TEST(Typing, AFigureTypedOverTheOneShownReplacesIt)
{
    e2e::UserAtTerminal user;
    user.type("1");
    // One Enter each for the date and the name, then y to the question that follows them.
    user.type("\r\ry");
    ASSERT_TRUE(user.session.waitForText(2, 1, e2e::WorksheetPrompt)) << user.session.screenDump();
    user.type("e1\r");
    user.type("300\r");
    user.press(e2e::Key::Escape);
    EXPECT_EQ(user.session.text(20, 40, 9), "   300.00") << user.session.screenDump();
}

TEST(Typing, APasteAtTheSavePromptIsItsFirstLineAndRunsNoCommand)
{
    e2e::UserAtTerminal user;
    user.type("4");
    ASSERT_TRUE(user.session.screenContains("Enter the name of the file you are about to SAVE."));
    // Taken as keys, the return would confirm the save and 2i would go on to the menu; as a paste
    // only a.kif reaches the field.
    user.type(pasted("a.kif\r2i"));
    EXPECT_TRUE(user.session.screenContains("SAVE. a.kif")) << user.session.screenDump();
    EXPECT_FALSE(std::filesystem::exists(user.session.directory() / "a.kif")) << "the paste confirms nothing";
    EXPECT_FALSE(user.session.screenContains("ENTER DATE")) << "no worksheet was opened";
    user.type("\r");
    EXPECT_TRUE(std::filesystem::exists(user.session.directory() / "a.kif")) << user.session.screenDump();
    EXPECT_EQ(user.session.text(1, 34, 13), "TALLORANDIVEX");
}

TEST(Typing, APasteAtTheMainMenuIsDroppedWhole)
{
    e2e::UserAtTerminal user;
    // As keys, 7 would open the quit question and the y at the end could answer it.
    user.type(pasted("7 quit y"));
    EXPECT_EQ(user.session.text(1, 34, 13), "TALLORANDIVEX") << user.session.screenDump();
    EXPECT_FALSE(user.session.screenContains("Are you sure"));
}

TEST(Typing, KeysTypedAheadOfTheQuitQuestionDoNotAnswerIt)
{
    e2e::UserAtTerminal user;
    // Both keys go out together, so the y is sent before the question can have been seen. It must
    // be dropped, and the n typed later is the answer.
    user.type("7y");
    EXPECT_TRUE(user.session.screenContains("Are you sure you want to quit? (Y/N)")) << user.session.screenDump();
    user.type("n");
    EXPECT_EQ(user.session.text(1, 34, 13), "TALLORANDIVEX");
}

TEST(Typing, LoadWithUnsavedFiguresAsksFirst)
{
    e2e::UserAtTerminal user;
    user.type("1");
    user.type("12/31\rJo\ry");
    user.press(e2e::Key::Escape);
    user.type("5");
    EXPECT_TRUE(user.session.screenContains("Your figures have not been saved. Load another file? (Y/N)"))
        << user.session.screenDump();
    user.type("n");
    EXPECT_EQ(user.session.text(1, 34, 13), "TALLORANDIVEX") << user.session.screenDump();
}

std::size_t occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    // Searching on from at + 1 counts overlapping matches too: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// What the terminal receives for a key is what the screen changed and no more: a letter in a field
// costs its one byte, a screen that leaves the rows below its text blank clears them with one clear
// to the end of the screen, not a clear for each row, and a key that leaves no row blank clears
// none.
TEST(Typing, TheTerminalReceivesOnlyWhatChanged)
{
    e2e::UserAtTerminal user;
    std::size_t before = user.session.received().size();
    user.type("1");
    ASSERT_TRUE(user.session.screenContains("ENTER DATE")) << user.session.screenDump();
    const std::string_view dateScreen = std::string_view(user.session.received()).substr(before);
    EXPECT_EQ(occurrences(dateScreen, "\x1b[J"), 1U);
    EXPECT_LE(occurrences(dateScreen, "\x1b[K"), 2U);
    user.type("\r");
    for (const char letter : std::string_view("Ann")) {
        before = user.session.received().size();
        user.type(std::string(1, letter));
        // Equality, not a search: a cursor movement or colour sequence sent along with the letter
        // would fail here.
        EXPECT_EQ(user.session.received().substr(before), std::string(1, letter));
    }
    EXPECT_EQ(user.session.text(3, 32, 3), "Ann") << user.session.screenDump();
    user.type("\ry");
    ASSERT_TRUE(user.session.waitForText(2, 1, e2e::WorksheetPrompt)) << user.session.screenDump();
    user.type("e1\r300\r");
    // Taken after the first entry, so that the clears sent while the worksheet opened are not
    // counted.
    before = user.session.received().size();
    user.type("e2\r");
    EXPECT_EQ(occurrences(std::string_view(user.session.received()).substr(before), "\x1b[J"), 0U);
}

// N at the question before an existing file is replaced leaves it byte for byte, for a save and
// for a report file.
TEST(Typing, NoAtTheReplaceQuestionLeavesTheFile)
{
    for (const std::string command : {"4", "32"}) {
        e2e::UserAtTerminal user;
        const std::filesystem::path kept = user.session.directory() / "kept.kif";
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the program looks for it.
        std::ofstream(kept, std::ios::binary) << "\"KIF\"\r\nsomebody's\r\n";
        user.type(command);
        user.type("kept.kif\r");
        EXPECT_TRUE(user.session.screenContains("kept.kif already exists. Replace it? (Y/N)"))
            << command << user.session.screenDump();
        user.type("n");
        EXPECT_EQ(readFileBytes(kept), "\"KIF\"\r\nsomebody's\r\n") << command;
        EXPECT_EQ(user.session.text(1, 34, 13), "TALLORANDIVEX") << command;
    }
}

} // namespace
