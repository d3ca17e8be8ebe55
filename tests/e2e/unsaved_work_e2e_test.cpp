/*
 * Ends the program by signals and other session endings while a worksheet holds unsaved figures,
 * and checks the emergency file, the exit status and the state of the terminal. typeUnsavedWork()
 * brings a session to one known worksheet, so expectSavedWork() can compare against fixed bytes.
 * The file must be read while its session still exists, since its path comes from that session's
 * directory. The last test resizes the terminal instead of ending the program.
 */
#include "e2e/session_endings.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

using e2e::SessionOptions;
using e2e::startAtMainMenu;
using e2e::TerminalSession;
using e2e::typeUnsavedWork;
using e2e::waitIdle;

namespace {

// What an emergency file must hold for that work: an ordinary data file.
void expectSavedWork(const std::filesystem::path& file)
{
    const std::string bytes = readFileBytes(file);
    // 12/31 has 5 characters, Jo has 2, and 1234.56 is 6 longer than a lone 0; the total is 380
    // bytes.
    EXPECT_EQ(bytes.size(), 367u + 5 + 2 + 6) << file;
    // Lengths of the first three lines with quotes and line ends: 5 + 2, 7 + 2 and 4 + 2. The
    // first figure's line therefore starts at offset 22.
    EXPECT_EQ(bytes.substr(0, 7 + 9 + 6), "\"KIF\"\r\n\"12/31\"\r\n\"Jo\"\r\n");
    EXPECT_EQ(bytes.substr(7 + 9 + 6, 17), "\"\",1234.56,\"\",0\r\n");
}

class SessionEndedWithUnsavedWork : public testing::TestWithParam<e2e::SessionEnding> {};

TEST_P(SessionEndedWithUnsavedWork, WritesTheWorkAndEndsWithStatusOne)
{
    TerminalSession session;
    typeUnsavedWork(session);
    GetParam().end(session);

    EXPECT_EQ(session.waitForExit(), 1);
    expectSavedWork(session.directory() / "TALLORANDIVEX.save");
    // Settings can be compared only where the ending leaves a terminal to ask.
    if (GetParam().terminalRemains) {
        EXPECT_TRUE(e2e::sameSettings(session.settingsBefore(), session.settingsNow()));
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, SessionEndedWithUnsavedWork, testing::ValuesIn(e2e::SessionEndings),
                         e2e::sessionEndingName);

// Every other signal whose default action ends a program and that another process can send,
// but for SIGKILL and the signals a crash raises, which end the program of themselves once the
// terminal is given back.
std::vector<int> otherEndingSignals()
{
    std::vector<int> signals{SIGINT,  SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1,   SIGUSR2, SIGVTALRM,
                             SIGPROF, SIGXCPU, SIGPOLL, SIGSYS,  SIGSTKFLT, SIGPWR};
    // In glibc SIGRTMIN and SIGRTMAX are function calls, so this range is known only at run time.
    // Both ends are included.
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        signals.push_back(signal);
    return signals;
}

std::string signalName(const testing::TestParamInfo<int>& signal)
{
    // Gives INT for SIGINT. Real-time signals have no such abbreviation and are numbered from
    // SIGRTMIN instead, with an underscore because a test name may not hold a plus sign.
    if (signal.param < SIGRTMIN)
        return sigabbrev_np(signal.param);
    return "RTMIN_" + std::to_string(signal.param - SIGRTMIN);
}

class OtherEndingSignal : public testing::TestWithParam<int> {};

TEST_P(OtherEndingSignal, KeepsTheWorkGivesTheTerminalBackAndEndsWithStatusOne)
{
    TerminalSession session;
    typeUnsavedWork(session);
    session.sendSignal(GetParam());

    EXPECT_EQ(session.waitForExit(), 1);
    expectSavedWork(session.directory() / "TALLORANDIVEX.save");
    EXPECT_TRUE(e2e::sameSettings(session.settingsBefore(), session.settingsNow()));
    EXPECT_FALSE(session.alternateScreen());
    EXPECT_TRUE(session.cursor().visible);
}

INSTANTIATE_TEST_SUITE_P(Signals, OtherEndingSignal, testing::ValuesIn(otherEndingSignals()), signalName);

TEST(UnsavedWork, LoadsBackWithMenuKeyFive)
{
    // Declared outside the block so that the bytes outlive the first session; the second one gets
    // them as a file of its own.
    std::string saved;
    {
        TerminalSession session;
        typeUnsavedWork(session);
        session.sendSignal(SIGHUP);
        ASSERT_EQ(session.waitForExit(), 1);
        saved = readFileBytes(session.directory() / "TALLORANDIVEX.save");
    }
    SessionOptions options;
    options.files.emplace_back("TALLORANDIVEX.save", saved);
    TerminalSession session(options);
    startAtMainMenu(session);
    session.type("5");
    waitIdle(session);
    session.type("TALLORANDIVEX.save\r");
    ASSERT_TRUE(session.waitForText(20, 40, "  1234.56")) << session.screenDump();
}

TEST(UnsavedWork, NothingUnsavedWritesNothing)
{
    TerminalSession session;
    startAtMainMenu(session);
    session.sendSignal(SIGHUP);
    EXPECT_EQ(session.waitForExit(), 1);
    // Looks at the whole directory, so a file under another name would be noticed as well.
    EXPECT_TRUE(std::filesystem::is_empty(session.directory())) << "no file was written";
}

TEST(UnsavedWork, AnEarlierSaveFileIsNotOverwritten)
{
    SessionOptions options;
    options.files.emplace_back("TALLORANDIVEX.save", "earlier work");
    TerminalSession session(options);
    typeUnsavedWork(session);
    session.sendSignal(SIGTERM);
    EXPECT_EQ(session.waitForExit(), 1);
    EXPECT_EQ(readFileBytes(session.directory() / "TALLORANDIVEX.save"), "earlier work");
    // With the plain name taken, the work goes to the same name with .1 added.
    expectSavedWork(session.directory() / "TALLORANDIVEX.save.1");
}

TEST(UnsavedWork, AResizeDuringAWorksheetKeepsItsState)
{
    TerminalSession session;
    typeUnsavedWork(session);
    const std::string before = session.screenDump();

    session.resize(60, 20);
    // 60 x 20 is too small both ways. Waiting for the notice makes sure the small size was acted
    // on before the next resize.
    ASSERT_TRUE(session.waitUntil([&] { return session.screenContains("needs a terminal of 80 x 24"); }))
        << session.screenDump();
    session.resize(80, 25);
    ASSERT_TRUE(session.waitForText(3, 38, "  1234.56")) << session.screenDump();
    waitIdle(session);
    // Compares the whole screen, so a remnant of the notice would fail as much as a lost figure.
    EXPECT_EQ(session.screenDump(), before);

    session.type("e1\r7.00\r");
    EXPECT_TRUE(session.waitForText(3, 38, "     7.00")) << "the worksheet still answers its keys";
}

} // namespace
