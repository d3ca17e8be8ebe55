/*
 * Checks when the quit question carries its warning about unsaved figures. Sessions start at the
 * main menu, or with a data file on the command line, press 7 and compare the whole screen with
 * one of two kept pictures. A typed balance must bring the warning up, a save must take it away
 * again, and a file loaded at the start must not cause it.
 */
#include "e2e/sample_data_file.h"
#include "e2e/screen_image.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using e2e::Key;
using e2e::startAtMainMenu;
using e2e::TerminalSession;
using e2e::typeAndWait;

namespace {

// The quit question alone on the screen, under it the warning while the figures are not saved.
void expectQuitScreen(const TerminalSession& session, bool warned)
{
    e2e::expectScreenPicture(session, warned ? "e2e/pictures/quit_prompt_warning" : "e2e/pictures/quit_prompt");
}

// Types a statement balance on the bank worksheet and goes back to the main menu.
void changeTheStatementBalance(TerminalSession& session)
{
    typeAndWait(session, "1");
    // Enter alone passes the date and the name, and y confirms them.
    typeAndWait(session, "\r\ry");
    // Edits item 1, the statement balance.
    typeAndWait(session, "e1\r1234.56\r");
    // The field is nine wide and aligned right, so the seven characters of 1234.56 follow two
    // blanks.
    ASSERT_EQ(session.text(3, 38, 9), "  1234.56") << session.screenDump();
    session.press(Key::Escape);
    startAtMainMenu(session);
}

TEST(QuitWarning, AbsentWithNothingTypedAndTheAnswersStayAsTheyWere)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    typeAndWait(session, "7");
    expectQuitScreen(session, false);
    typeAndWait(session, "n");
    EXPECT_EQ(session.text(18, 1, 15), "7) Exit program");
}

TEST(QuitWarning, ShownUntilTheFiguresAreSaved)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    changeTheStatementBalance(session);
    typeAndWait(session, "7");
    expectQuitScreen(session, true);
    typeAndWait(session, "n");
    typeAndWait(session, "4");
    typeAndWait(session, "work.kif\r");
    // Without the file on disk, the missing warning below would prove nothing about saving.
    ASSERT_TRUE(std::filesystem::exists(session.directory() / "work.kif")) << session.screenDump();
    typeAndWait(session, "7");
    expectQuitScreen(session, false);
    session.type("y");
    EXPECT_EQ(session.waitForExit(), 0);
}

TEST(QuitWarning, AFileLoadedAtStartCountsAsStoredUntilItIsChanged)
{
    TerminalSession session(e2e::startingWith("march.kif", e2e::sampleDataFile()));
    // This adjusted balance comes from the file, so seeing it means the load is done.
    ASSERT_TRUE(session.waitForText(20, 40, "  1050.00")) << session.screenDump();
    ASSERT_TRUE(session.waitForIdle());
    typeAndWait(session, "7");
    expectQuitScreen(session, false);
    typeAndWait(session, "n");
    changeTheStatementBalance(session);
    typeAndWait(session, "7");
    expectQuitScreen(session, true);
}

} // namespace
