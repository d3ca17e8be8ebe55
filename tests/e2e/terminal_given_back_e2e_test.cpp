// A program that dies, of a fatal signal or of an exception no command caught, leaves the
// terminal as it found it: its settings, the normal screen, a visible cursor.
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

using e2e::Key;
using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

constexpr int SignalExitBase = 128;

// The main menu, with the terminal the program's own: its screen and its settings.
void startAtMainMenuHoldingTheTerminal(TerminalSession& session)
{
    ASSERT_NO_FATAL_FAILURE(e2e::startAtMainMenu(session));
    ASSERT_TRUE(session.alternateScreen());
    ASSERT_FALSE(e2e::sameSettings(session.settingsBefore(), session.settingsNow()));
}

void expectTerminalAsItWas(const TerminalSession& session)
{
    EXPECT_TRUE(e2e::sameSettings(session.settingsBefore(), session.settingsNow()));
    EXPECT_FALSE(session.alternateScreen());
    EXPECT_TRUE(session.cursor().visible);
}

// A program killed by a signal that dumps core should not leave one behind in the test's way.
class NoCoreDumps {
public:
    NoCoreDumps()
    {
        ::getrlimit(RLIMIT_CORE, &previous_);
        rlimit none = previous_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_CORE, &none);
    }
    ~NoCoreDumps() { ::setrlimit(RLIMIT_CORE, &previous_); }
    NoCoreDumps(const NoCoreDumps&) = delete;
    NoCoreDumps& operator=(const NoCoreDumps&) = delete;

private:
    rlimit previous_{};
};

// The program with extra menu keys whose commands fail past every handler.
SessionOptions underFaultyCommandProbe()
{
    SessionOptions options;
    options.program = FAULTY_COMMAND_PROBE;
    return options;
}

struct FatalSignal {
    const char* name;
    int signal;
};

void PrintTo(const FatalSignal& fatal, std::ostream* out)
{
    *out << "SIG" << sigabbrev_np(fatal.signal) << " (" << fatal.signal << ")";
}

class FatalSignalFromOutside : public testing::TestWithParam<FatalSignal> {};

TEST_P(FatalSignalFromOutside, GivesTheTerminalBackAndEndsOfThatSignal)
{
    const NoCoreDumps noCore;
    TerminalSession session;
    startAtMainMenuHoldingTheTerminal(session);

    session.sendSignal(GetParam().signal);

    EXPECT_EQ(session.waitForExit(), SignalExitBase + GetParam().signal);
    expectTerminalAsItWas(session);
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalSignalFromOutside,
                         testing::Values(FatalSignal{"Segv", SIGSEGV}, FatalSignal{"Abrt", SIGABRT},
                                         FatalSignal{"Bus", SIGBUS}, FatalSignal{"Fpe", SIGFPE},
                                         FatalSignal{"Ill", SIGILL}, FatalSignal{"Trap", SIGTRAP}),
                         [](const testing::TestParamInfo<FatalSignal>& fatal) { return fatal.param.name; });

TEST(FatalSignal, StackOverflowGivesTheTerminalBackAndEndsOfSigsegv)
{
    const NoCoreDumps noCore;
    TerminalSession session(underFaultyCommandProbe());
    startAtMainMenuHoldingTheTerminal(session);

    session.type("s");

    EXPECT_EQ(session.waitForExit(), SignalExitBase + SIGSEGV);
    expectTerminalAsItWas(session);
}

// In a worksheet, the figure just confirmed is kept, and a second crash copy takes a name of its own.
TEST(FatalSignal, InAWorksheetKeepsTheFiguresConfirmedUnderAFreeName)
{
    const NoCoreDumps noCore;
    SessionOptions options;
    options.files.emplace_back("TALLORANDIVEX.save", "earlier");
    TerminalSession session(options);
    startAtMainMenuHoldingTheTerminal(session);
    ASSERT_NO_FATAL_FAILURE(e2e::typeUnsavedWork(session));

    session.sendSignal(SIGSEGV);

    EXPECT_EQ(session.waitForExit(), SignalExitBase + SIGSEGV);
    EXPECT_EQ(readFileBytes(session.directory() / "TALLORANDIVEX.save"), "earlier");
    EXPECT_TRUE(readFileBytes(session.directory() / "TALLORANDIVEX.save.1")
                    .starts_with("\"KIF\"\r\n\"12/31\"\r\n\"Jo\"\r\n\"\",1234.56,\"\",0\r\n"));
    EXPECT_NE(session.received().find("tallorandivex: unsaved work saved to TALLORANDIVEX.save.1\r\n"),
              std::string::npos);
}

// Under a type whose description has no strings for bracketed paste (screen), the program still
// switches it on, and every way out switches it off again.
struct WayOut {
    const char* name;
    void (*leave)(TerminalSession&);
    int status;
};

void PrintTo(const WayOut& way, std::ostream* out)
{
    *out << way.name;
}

class WayOutUnderScreen : public testing::TestWithParam<WayOut> {};

TEST_P(WayOutUnderScreen, SwitchesBracketedPasteOffAgain)
{
    const NoCoreDumps noCore;
    SessionOptions options;
    options.environment["TERM"] = "screen";
    TerminalSession session(options);
    startAtMainMenuHoldingTheTerminal(session);
    ASSERT_TRUE(session.bracketsPastes());

    GetParam().leave(session);

    EXPECT_EQ(session.waitForExit(), GetParam().status);
    EXPECT_FALSE(session.bracketsPastes());
    expectTerminalAsItWas(session);
}

INSTANTIATE_TEST_SUITE_P(Ways, WayOutUnderScreen,
                         testing::Values(WayOut{"Quit",
                                                [](TerminalSession& s) {
                                                    s.type("7");
                                                    ASSERT_TRUE(s.waitForText(12, 22, e2e::QuitPrompt))
                                                        << s.screenDump();
                                                    s.type("y");
                                                },
                                                0},
                                         WayOut{"Sigterm", [](TerminalSession& s) { s.sendSignal(SIGTERM); }, 1},
                                         WayOut{"Sigsegv", [](TerminalSession& s) { s.sendSignal(SIGSEGV); },
                                                SignalExitBase + SIGSEGV}),
                         [](const testing::TestParamInfo<WayOut>& way) { return way.param.name; });

struct EscapingFailure {
    const char* name;
    const char* key; // of the probe's failing command
    int status;
    const char* line; // on standard error
    bool workKept;
};

void PrintTo(const EscapingFailure& failure, std::ostream* out)
{
    *out << "key " << failure.key << ": exit status " << failure.status << ", \"" << failure.line << "\", the work "
         << (failure.workKept ? "kept" : "not kept");
}

// Unsaved figures on the main screen, the terminal the program's own.
void startWithUnsavedWork(TerminalSession& session)
{
    ASSERT_NO_FATAL_FAILURE(startAtMainMenuHoldingTheTerminal(session));
    ASSERT_NO_FATAL_FAILURE(e2e::typeUnsavedWork(session));
    session.press(Key::Escape);
    e2e::waitIdle(session);
}

void expectWorkKept(const TerminalSession& session)
{
    EXPECT_NE(session.received().find("tallorandivex: unsaved work saved to TALLORANDIVEX.save\r\n"),
              std::string::npos);
    EXPECT_TRUE(readFileBytes(session.directory() / "TALLORANDIVEX.save")
                    .starts_with("\"KIF\"\r\n\"12/31\"\r\n\"Jo\"\r\n\"\",1234.56,\"\",0\r\n"));
}

// A crash keeps the work a hang-up keeps, where a hang-up would first put it, as it stood at the
// moment the program last waited for a key.
TEST_P(FatalSignalFromOutside, KeepsTheUnsavedWork)
{
    const NoCoreDumps noCore;
    TerminalSession session;
    startWithUnsavedWork(session);

    session.sendSignal(GetParam().signal);

    EXPECT_EQ(session.waitForExit(), SignalExitBase + GetParam().signal);
    expectTerminalAsItWas(session);
    expectWorkKept(session);
    struct stat status {};
    ASSERT_EQ(::stat((session.directory() / "TALLORANDIVEX.save").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777U, 0600U);
}

class FailureNoCommandCaught : public testing::TestWithParam<EscapingFailure> {};

TEST_P(FailureNoCommandCaught, KeepsTheWorkAndGivesTheTerminalBack)
{
    const NoCoreDumps noCore;
    TerminalSession session(underFaultyCommandProbe());
    startWithUnsavedWork(session);

    session.type(GetParam().key);

    EXPECT_EQ(session.waitForExit(), GetParam().status);
    expectTerminalAsItWas(session);
    EXPECT_NE(session.received().find(std::string(GetParam().line) + "\r\n"), std::string::npos)
        << session.screenDump();
    if (GetParam().workKept)
        expectWorkKept(session);
    else
        EXPECT_FALSE(std::filesystem::exists(session.directory() / "TALLORANDIVEX.save"));
}

INSTANTIATE_TEST_SUITE_P(Failures, FailureNoCommandCaught,
                         testing::Values(EscapingFailure{"Exception", "8", 1,
                                                         "tallorandivex: internal error: probe failure", true},
                                         EscapingFailure{"OutOfMemory", "9", 1, "tallorandivex: out of memory", true},
                                         // The runtime gives up: the copy kept ready for a crash is written.
                                         EscapingFailure{"Terminate", "0", SignalExitBase + SIGABRT,
                                                         "terminate called without an active exception", true}),
                         [](const testing::TestParamInfo<EscapingFailure>& failure) { return failure.param.name; });

// A file, printer or console failure of a command that puts no recovery in force, before any
// other command has: its message and a key, then the program ends as at a hang-up.
TEST(FailureNoRecoveryAnswers, KeepsTheWorkAndGivesTheTerminalBack)
{
    TerminalSession session(underFaultyCommandProbe());
    startWithUnsavedWork(session);

    session.type("f");
    ASSERT_TRUE(session.waitUntil([&] { return session.screenContains("Hit any key to return to system"); }))
        << session.screenDump();
    EXPECT_TRUE(session.screenContains("probe device fault")) << session.screenDump();
    session.type(" ");

    EXPECT_EQ(session.waitForExit(), 1);
    expectTerminalAsItWas(session);
    expectWorkKept(session);
}

} // namespace
