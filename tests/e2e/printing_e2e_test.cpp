// A print job that never ends does not hold the program: the session's ending still ends it,
// and the work typed is kept as at any other wait. A spooler never reaches the terminal.
#include "e2e/screen_image.h"
#include "e2e/session_endings.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

using e2e::Key;
using e2e::SessionOptions;
using e2e::TerminalSession;
using e2e::typeUnsavedWork;
using e2e::waitIdle;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A directory of the test's own holding a stand-in `lp`, the shell script given, and the
// options of a session that finds it first on PATH.
class StandInSpooler {
public:
    explicit StandInSpooler(const std::string& script)
    {
        std::ofstream(directory_.path() / "lp") << "#!/bin/sh\n" << script;
        fs::permissions(directory_.path() / "lp", fs::perms::owner_all);
    }

    SessionOptions sessionOptions() const
    {
        SessionOptions options;
        options.environment["PATH"] = directory_.path().string() + ":" + options.environment["PATH"];
        return options;
    }

private:
    TemporaryDirectory directory_{TemporaryDirectory::Use::Apart, "tallorandivex-lp"};
};

// Notes its process number in the working directory and then sleeps for a minute, never reading.
constexpr const char* HangingSpooler = "echo $$ > lp.pid\nexec /bin/sleep 60\n";

bool groupGone(pid_t group)
{
    for (const auto giveUp = Clock::now() + std::chrono::seconds(5); Clock::now() < giveUp; ::usleep(10'000)) {
        if (::kill(-group, 0) != 0 && errno == ESRCH)
            return true;
    }
    return false;
}

// Reads the report, asks for a password on the terminal, as a spooler asking for credentials
// would, and then notes that it is done. The question goes to row 25, which no screen of the
// printing draws on, so that no redraw can hide it.
constexpr const char* PromptingSpooler = "/bin/cat > received\n"
                                         "printf '\\033[25;1HPassword for printer: ' 2>/dev/null > /dev/tty\n"
                                         "echo done > lp.done\nexit 0\n";

// Takes what it is sent, gives the job's request id as the system's spooler does, and notes that
// it is done.
constexpr const char* CopyingSpooler = "/bin/cat > received\n"
                                       "echo 'request id is Office-7 (1 file(s))'\n"
                                       "echo done > lp.done\nexit 0\n";

// The main screen as it stood before, in every cell but the status line's text.
void expectMainScreenSaying(const TerminalSession& session, const e2e::ScreenImage& before, std::string_view status)
{
    e2e::ScreenImage expected = before;
    expected.rows.at(23) = e2e::statusRow(status);
    EXPECT_EQ(e2e::imageOf(session), expected) << session.screenDump();
}

// Prints the report, with the screen as it was before and after: the spooler has ended.
void printFromTheMainMenu(TerminalSession& session)
{
    session.type("3");
    waitIdle(session);
    session.type("1");
    ASSERT_TRUE(session.waitUntil([&] { return !readFileBytes(session.directory() / "lp.done").empty(); }))
        << "the spooler never finished";
    waitIdle(session);
}

TEST(PrintingAtTheTerminal, ASpoolerWritingToTheTerminalLeavesTheScreenUntouched)
{
    const StandInSpooler spooler(PromptingSpooler);
    TerminalSession session(spooler.sessionOptions());
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
    const e2e::ScreenImage mainScreen = e2e::imageOf(session);

    ASSERT_NO_FATAL_FAILURE(printFromTheMainMenu(session));

    EXPECT_NE(readFileBytes(session.directory() / "received").find("Bank Reconciliation"), std::string::npos);
    expectMainScreenSaying(session, mainScreen, "Report sent to the printer.");
}

// Started with SIGCHLD ignored, as a parent may leave it, the program still learns how the
// spooler ended: a whole job is no print error.
TEST(PrintingAtTheTerminal, AJobPrintedWholeIsNoErrorWhenStartedWithChildSignalsIgnored)
{
    const StandInSpooler spooler(CopyingSpooler);
    SessionOptions options = spooler.sessionOptions();
    options.ignoredSignals = {SIGCHLD};
    TerminalSession session(options);
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
    const e2e::ScreenImage mainScreen = e2e::imageOf(session);

    ASSERT_NO_FATAL_FAILURE(printFromTheMainMenu(session));

    expectMainScreenSaying(session, mainScreen, "Report sent to the printer. request id is Office-7 (1 file(s))");
}

// The data file sent to the printer by its device name is printed, not saved: the figures are
// still unsaved, so the quit question warns and a hang-up keeps them.
TEST(PrintingAtTheTerminal, TheDataFileSentToThePrinterLeavesTheFiguresUnsaved)
{
    const StandInSpooler spooler(CopyingSpooler);
    TerminalSession session(spooler.sessionOptions());
    typeUnsavedWork(session);
    session.press(Key::Escape);
    waitIdle(session);
    e2e::typeAndWait(session, "4");
    session.type("LPT1:\r");
    ASSERT_TRUE(session.waitUntil([&] { return !readFileBytes(session.directory() / "lp.done").empty(); }))
        << "the spooler never finished";
    waitIdle(session);
    const std::string printed = readFileBytes(session.directory() / "received");
    EXPECT_TRUE(printed.starts_with("\"KIF\"")) << printed;
    EXPECT_NE(printed.find("\"\",1234.56,\"\",0"), std::string::npos) << printed;
    EXPECT_EQ(e2e::trimmedRow(session, 24),
              e2e::statusRow("Data file sent to the printer. request id is Office-7 (1 file(s))"));

    e2e::typeAndWait(session, "7");
    e2e::expectScreenPicture(session, "e2e/pictures/quit_prompt_warning");
    e2e::typeAndWait(session, "n");
    session.sendSignal(SIGHUP);
    EXPECT_EQ(session.waitForExit(), 1);
    EXPECT_TRUE(readFileBytes(session.directory() / "TALLORANDIVEX.save")
                    .starts_with("\"KIF\"\r\n\"12/31\"\r\n\"Jo\"\r\n\"\",1234.56,\"\",0\r\n"));
}

// A descriptor the program was given on the terminal is not the spooler's: it writes there only
// if it has it, and notes which descriptors past 2 it has (below 10, where the shell keeps its own).
constexpr const char* SpoolerWritingOnDescriptor3 =
    "/bin/cat > /dev/null\n"
    "{ printf '\\033[25;1HWritten on descriptor 3' >&3; } 2>/dev/null\n"
    "for fd in 3 4 5 6 7 8 9; do [ -e /proc/$$/fd/$fd ] && echo $fd; done > descriptors\n"
    "echo done > lp.done\nexit 0\n";

TEST(PrintingAtTheTerminal, TheSpoolerHasOnlyTheFirstThreeDescriptors)
{
    const StandInSpooler spooler(SpoolerWritingOnDescriptor3);
    SessionOptions options = spooler.sessionOptions();
    options.moreTerminalDescriptors = {3};
    TerminalSession session(options);
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
    const e2e::ScreenImage mainScreen = e2e::imageOf(session);

    ASSERT_NO_FATAL_FAILURE(printFromTheMainMenu(session));

    EXPECT_EQ(readFileBytes(session.directory() / "descriptors"), "");
    expectMainScreenSaying(session, mainScreen, "Report sent to the printer.");
}

class EndingDuringAHangingPrint : public testing::TestWithParam<e2e::SessionEnding> {};

TEST_P(EndingDuringAHangingPrint, EndsTheJobKeepsTheWorkAndExits)
{
    const StandInSpooler spooler(HangingSpooler);
    TerminalSession session(spooler.sessionOptions());
    typeUnsavedWork(session);
    session.press(Key::Escape);
    waitIdle(session);
    session.type("3");
    waitIdle(session);
    session.type("1");
    const fs::path pidFile = session.directory() / "lp.pid";
    ASSERT_TRUE(session.waitUntil([&] { return !readFileBytes(pidFile).empty(); })) << "the spooler never started";

    GetParam().end(session);

    // Well inside the job's own time limit of 30 s.
    EXPECT_EQ(session.waitForExit(), 1);
    if (GetParam().terminalRemains) {
        EXPECT_TRUE(e2e::sameSettings(session.settingsBefore(), session.settingsNow()));
    }
    EXPECT_TRUE(readFileBytes(session.directory() / "TALLORANDIVEX.save")
                    .starts_with("\"KIF\"\r\n\"12/31\"\r\n\"Jo\"\r\n\"\",1234.56,\"\",0\r\n"));
    EXPECT_TRUE(groupGone(std::stoi(readFileBytes(pidFile))));
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingDuringAHangingPrint, testing::ValuesIn(e2e::SessionEndings),
                         e2e::sessionEndingName);

} // namespace
