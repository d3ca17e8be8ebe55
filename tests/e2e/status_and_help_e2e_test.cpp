// The main screen's status line and the help of F1, as a user at a terminal sees them.
#include "e2e/sample_data_file.h"
#include "e2e/screen_image.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

using e2e::Key;
using e2e::SessionOptions;
using e2e::statusRow;
using e2e::TerminalSession;
using e2e::trimmedRow;
using e2e::typeAndWait;
using e2e::waitIdle;

namespace {

class StatusLineAtTheTerminal : public testing::TestWithParam<int> {};

// A terminal of 24 rows shows row 24 as one of 25 does: the main screen has no field, so no
// insert indicator shares the row.
TEST_P(StatusLineAtTheTerminal, ShowsTheFileWhatASaveDidAndTheHelpKey)
{
    SessionOptions options;
    options.rows = GetParam();
    TerminalSession session(options);
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
    EXPECT_EQ(trimmedRow(session, 24), statusRow("No file")) << session.screenDump();
    EXPECT_EQ(session.colours(24, 80), session.colours(21, 1)) << "in the normal colour";

    ASSERT_NO_FATAL_FAILURE(e2e::typeUnsavedWork(session));
    typeAndWait(session, "\x1b");
    EXPECT_EQ(trimmedRow(session, 24), statusRow("No file (not saved)")) << session.screenDump();

    typeAndWait(session, "4");
    typeAndWait(session, "april.kif\r");
    EXPECT_EQ(trimmedRow(session, 24), statusRow("Saved april.kif.")) << session.screenDump();
    EXPECT_EQ(trimmedRow(session, 18), "7) Exit program");

    typeAndWait(session, "7");
    typeAndWait(session, "n");
    EXPECT_EQ(trimmedRow(session, 24), statusRow("april.kif")) << session.screenDump();
}

INSTANTIATE_TEST_SUITE_P(Rows, StatusLineAtTheTerminal, testing::Values(24, 25),
                         [](const testing::TestParamInfo<int>& rows) { return "80x" + std::to_string(rows.param); });

// Work a hang-up kept is named at the next start in its directory, and nothing is loaded until
// the user asks with 5.
TEST(KeptWorkAtTheTerminal, IsNamedAtTheNextStart)
{
    const TemporaryDirectory directory(TemporaryDirectory::Use::Apart);
    SessionOptions options;
    options.directory = directory.path();
    {
        TerminalSession ended(options);
        ASSERT_NO_FATAL_FAILURE(e2e::typeUnsavedWork(ended));
        ended.sendSignal(SIGHUP);
        ASSERT_EQ(ended.waitForExit(), 1);
    }
    TerminalSession session(options);
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
    EXPECT_EQ(trimmedRow(session, 24), statusRow("Figures kept in TALLORANDIVEX.save: load them with 5."))
        << session.screenDump();
    EXPECT_EQ(trimmedRow(session, 20), "Adjusted balance per bank statement: $      0.00") << "nothing loaded";

    typeAndWait(session, "5");
    typeAndWait(session, "TALLORANDIVEX.save\r");
    EXPECT_EQ(trimmedRow(session, 24), statusRow("Loaded TALLORANDIVEX.save.")) << session.screenDump();
    EXPECT_EQ(trimmedRow(session, 20), "Adjusted balance per bank statement: $   1234.56");
}

// Kept work that other programs hold locked is passed over at once: the main menu comes up without
// a wait and answers an ending signal.
TEST(KeptWorkAtTheTerminal, FilesHeldLockedDelayNothing)
{
    const TemporaryDirectory directory(TemporaryDirectory::Use::Apart);
    const std::string keptBytes = e2e::sampleDataFile();
    std::vector<int> held;
    for (int file = 0; file < 6; ++file) {
        const std::filesystem::path kept = directory.path() / ("l" + std::to_string(file) + ".kif.save");
        writeFileBytes(kept, keptBytes);
        std::filesystem::permissions(kept, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        held.push_back(::open(kept.c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(::flock(held.back(), LOCK_EX), 0);
    }
    SessionOptions options;
    options.directory = directory.path();
    TerminalSession session(options);
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
    EXPECT_EQ(trimmedRow(session, 24), statusRow("No file")) << session.screenDump();
    session.sendSignal(SIGTERM);
    EXPECT_EQ(session.waitForExit(), 1);
    for (const int file : held)
        ::close(file);
}

// The help covers the field while it shows, and any key gives the field back as it was: its
// text, its cursor and its insert mode, the key itself typed into nothing.
TEST(HelpAtTheTerminal, F1InAFieldWithTextAndInsertModeOn)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
    typeAndWait(session, "1");
    typeAndWait(session, "12/1");
    session.press(Key::Left);
    session.press(Key::Insert);
    ASSERT_TRUE(session.waitForText(25, 70, "INSERT")) << session.screenDump();
    waitIdle(session);
    const e2e::ScreenWithCursor editing = e2e::imageWithCursorOf(session);

    session.press(Key::F1);
    ASSERT_TRUE(session.waitForText(24, 1, "Press any key to return.")) << session.screenDump();
    waitIdle(session);
    EXPECT_EQ(trimmedRow(session, 1), "The date and the name");
    EXPECT_NE(session.colours(1, 1), session.colours(24, 1)) << "the title in the highlighted colour";
    EXPECT_FALSE(session.screenContains("12/1"));
    EXPECT_TRUE(session.screenContains("Shows the keys of this place"));

    typeAndWait(session, "x");
    EXPECT_EQ(e2e::imageWithCursorOf(session), editing) << session.screenDump();

    typeAndWait(session, "3");
    EXPECT_EQ(session.text(2, 12, 5), "12/31") << "inserted before the 1, where the cursor stood";
}

} // namespace
