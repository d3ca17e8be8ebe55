#include "e2e/sample_data_file.h"
#include "e2e/terminal_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using e2e::Key;
using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

constexpr std::string_view Warning = "Your figures have not been saved.";

void step(TerminalSession& session, std::string_view keys)
{
    session.type(keys);
    ASSERT_TRUE(session.waitForIdle()) << session.screenDump();
}

std::string trimmedRow(const TerminalSession& session, int row)
{
    std::string text = session.rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void expectQuitScreen(TerminalSession& session, bool warned)
{
    EXPECT_EQ(session.text(12, 22, 36), "Are you sure you want to quit? (Y/N)") << session.screenDump();
    EXPECT_EQ(trimmedRow(session, 14), warned ? std::string(21, ' ') + std::string(Warning) : "")
        << session.screenDump();
    for (int row = 1; row <= 24; ++row) {
        if (row != 12 && row != 14) {
            EXPECT_EQ(trimmedRow(session, row), "") << row;
        }
    }
}

// Types a statement balance on the bank worksheet and goes back to the main menu.
void changeTheStatementBalance(TerminalSession& session)
{
    step(session, "1");
    step(session, "\r\ry");
    step(session, "e1\r1234.56\r");
    ASSERT_EQ(session.text(3, 38, 9), "  1234.56") << session.screenDump();
    session.press(Key::Escape);
    ASSERT_TRUE(session.waitForText(1, 34, "TALLORANDIVEX")) << session.screenDump();
    ASSERT_TRUE(session.waitForIdle());
}

TEST(QuitWarning, AbsentWithNothingTypedAndTheAnswersStayAsTheyWere)
{
    TerminalSession session;
    ASSERT_TRUE(session.waitForText(1, 34, "TALLORANDIVEX"));
    ASSERT_TRUE(session.waitForIdle());
    step(session, "7");
    expectQuitScreen(session, false);
    step(session, "n");
    EXPECT_EQ(session.text(18, 1, 15), "7) Exit program");
}

TEST(QuitWarning, ShownUntilTheFiguresAreSaved)
{
    TerminalSession session;
    ASSERT_TRUE(session.waitForText(1, 34, "TALLORANDIVEX"));
    ASSERT_TRUE(session.waitForIdle());
    changeTheStatementBalance(session);
    step(session, "7");
    expectQuitScreen(session, true);
    step(session, "n");
    step(session, "4");
    step(session, "work.kif\r");
    ASSERT_TRUE(std::filesystem::exists(session.directory() / "work.kif")) << session.screenDump();
    step(session, "7");
    expectQuitScreen(session, false);
    session.type("y");
    EXPECT_EQ(session.waitForExit(), 0);
}

TEST(QuitWarning, AFileLoadedAtStartCountsAsStoredUntilItIsChanged)
{
    SessionOptions options;
    options.arguments = {"march.kif"};
    options.files.emplace_back("march.kif", e2e::sampleDataFile());
    TerminalSession session(options);
    ASSERT_TRUE(session.waitForText(20, 40, "  1050.00")) << session.screenDump();
    ASSERT_TRUE(session.waitForIdle());
    step(session, "7");
    expectQuitScreen(session, false);
    step(session, "n");
    changeTheStatementBalance(session);
    step(session, "7");
    expectQuitScreen(session, true);
}

} // namespace
