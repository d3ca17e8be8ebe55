#include "e2e/session_steps.h"
#include "e2e/user_at_terminal.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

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
    user.type(pasted("7 quit y"));
    EXPECT_EQ(user.session.text(1, 34, 13), "TALLORANDIVEX") << user.session.screenDump();
    EXPECT_FALSE(user.session.screenContains("Are you sure"));
}

TEST(Typing, KeysTypedAheadOfTheQuitQuestionDoNotAnswerIt)
{
    e2e::UserAtTerminal user;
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

// N at the question before an existing file is replaced leaves it byte for byte, for a save and
// for a report file.
TEST(Typing, NoAtTheReplaceQuestionLeavesTheFile)
{
    for (const std::string command : {"4", "32"}) {
        e2e::UserAtTerminal user;
        const std::filesystem::path kept = user.session.directory() / "kept.kif";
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
