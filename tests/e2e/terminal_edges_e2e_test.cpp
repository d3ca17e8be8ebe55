// The program at the edges of a real terminal: key sequences its description does not list,
// job control, terminals of other sizes, and figures too wide for their place.
#include "e2e/screen_image.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using e2e::expectMainMenuAnswers;
using e2e::expectScreenPicture;
using e2e::imageWithCursorOf;
using e2e::openBankWorksheet;
using e2e::ScreenWithCursor;
using e2e::SessionOptions;
using e2e::startAtMainMenu;
using e2e::TerminalSession;
using e2e::waitIdle;
using e2e::WorksheetPrompt;

namespace {

// Each test runs the program in a TerminalSession, types raw bytes or sends signals, and checks
// the emulated screen that results. The usual pattern is to wait for a known text, wait until
// output is idle, take a picture of the screen with its cursor, act, and compare with that
// picture. Waiting first matters, because output still arriving would count as a change. The job
// control tests put a shell between the terminal and the program, so that suspending and fg happen
// as they would for a user. The size tests compare only the first 24 rows where terminals of
// different heights must agree.
constexpr std::string_view Title = "TALLORANDIVEX";

// A terminal description whose keypad lists none of the application keypad's sequences.
SessionOptions underScreen()
{
    SessionOptions options;
    options.environment["TERM"] = "screen";
    return options;
}

// Types keys that must leave the screen, the cursor included, exactly as it was.
void expectKeysChangeNothing(TerminalSession& session, std::string_view keys)
{
    // The screen must already be settled when this is called, since drawing that arrives after
    // this picture would be taken for an effect of the keys.
    const ScreenWithCursor before = imageWithCursorOf(session);
    session.type(keys);
    waitIdle(session);
    EXPECT_EQ(imageWithCursorOf(session), before) << session.screenDump();
}

TEST(KeySequences, AnSgrMouseReportAtTheMainMenuChangesNothing)
{
    TerminalSession session;
    startAtMainMenu(session);
    // A press and a release of button 0 at column 10, row 7. The report contains digits the menu
    // acts on: were its bytes read as single keys, the 1 would open the worksheet or the 7 would
    // ask about leaving.
    expectKeysChangeNothing(session, "\x1b[<0;10;7M\x1b[<0;10;7m");
    // An unchanged screen would also fit a program that had stopped reading keys, so the menu has
    // to answer as well.
    expectMainMenuAnswers(session);
}

TEST(KeySequences, KeypadEnterConfirmsTheDateField)
{
    TerminalSession session(underScreen());
    startAtMainMenu(session);
    session.type("1");
    waitIdle(session);
    // ESC O M is what the keypad's Enter sends in application mode. TERM=screen does not list it,
    // so the program has to know the sequence by itself.
    session.type("12/31\x1bOM");
    // The name field follows the confirmed date.
    ASSERT_TRUE(session.waitForText(3, 1, "ENTER NAME ON CHECKING ACCOUNT")) << session.screenDump();
    waitIdle(session);
    // The sixth column must be blank: an O or M left over from the sequence would show there,
    // after the date.
    EXPECT_EQ(session.text(2, 12, 6), "12/31 ");
    EXPECT_EQ(session.cursor().row, 3);
}

TEST(KeySequences, KeypadDigitsAndPointTypeIntoAnAmountField)
{
    TerminalSession session(underScreen());
    openBankWorksheet(session);
    session.type("e1\r");
    waitIdle(session);
    // The sequences end in q, r, n and s for 1, 2, the point and 3, then M for Enter. The field
    // receives 12.3 and shows it with two decimals as 12.30.
    session.type("\x1bOq\x1bOr\x1bOn\x1bOs\x1bOM");
    EXPECT_TRUE(session.waitForText(3, 38, "    12.30")) << session.screenDump();
}

TEST(KeySequences, AltAAtTheWorksheetPromptStaysOnTheWorksheet)
{
    TerminalSession session;
    openBankWorksheet(session);
    // The literal is split because a hexadecimal escape takes as many hex digits as follow:
    // written together, the a would become part of the escape. The terminal sends Alt-A as ESC
    // followed by a.
    expectKeysChangeNothing(session, "\x1b"
                                     "a");
    // Shows that no a stayed behind in the prompt, where it would spoil the e1 command.
    session.type("e1\r5\r");
    EXPECT_TRUE(session.waitForText(3, 38, "     5.00")) << session.screenDump();
}

TEST(KeySequences, CtrlCAndCtrlBackslashAreOrdinaryKeys)
{
    TerminalSession session;
    startAtMainMenu(session);
    const ScreenWithCursor menu = imageWithCursorOf(session);

    // These bytes are Ctrl-C and Ctrl-backslash. With the terminal's usual signal keys on, they
    // would raise SIGINT and SIGQUIT instead of reaching the program as input.
    expectKeysChangeNothing(session, "\x03\x1c");
    // The program must still be running after 200 ms; an exit status here would mean that one of
    // the keys ended it.
    EXPECT_FALSE(session.waitForExit(std::chrono::milliseconds(200)));
    EXPECT_EQ(imageWithCursorOf(session), menu) << session.screenDump();
}

TEST(JobControl, WithoutJobControlAboveItCtrlZIsAnOrdinaryKey)
{
    // Started with SIGTSTP ignored, as a shell without job control starts its commands.
    SessionOptions options;
    // An ignored signal stays ignored across exec, so the program finds SIGTSTP already ignored
    // when it starts and can tell that nobody above it would continue it.
    options.ignoredSignals = {SIGTSTP};
    TerminalSession session(options);
    startAtMainMenu(session);
    expectKeysChangeNothing(session, "\x1a");
    expectMainMenuAnswers(session);
}

TEST(JobControl, StoppedAndContinuedFromOutsideTheScreenIsDrawnAgainWhole)
{
    TerminalSession session;
    openBankWorksheet(session);
    const ScreenWithCursor worksheet = imageWithCursorOf(session);

    // SIGSTOP cannot be caught, so the program has no chance to tidy the terminal first; SIGCONT
    // is the first it can notice of the stop.
    session.sendSignal(SIGSTOP);
    session.sendSignal(SIGCONT);
    // Whatever the terminal showed meanwhile is drawn over: every row comes again.
    const std::uint64_t before = session.bytesReceived();
    // The threshold of 1000 bytes keeps a small update, such as a cursor move, from passing for a
    // full redraw.
    ASSERT_TRUE(session.waitUntil([&] { return session.bytesReceived() > before + 1000; })) << session.screenDump();
    waitIdle(session);
    EXPECT_EQ(imageWithCursorOf(session), worksheet) << session.screenDump();
}

// A shell with job control in the pseudo-terminal; the program is started from it.
class UnderJobControlShell : public testing::Test {
protected:
    explicit UnderJobControlShell(const std::string& terminalType = "xterm-256color")
        : session{shellOptions(terminalType)}
    {
    }

    // Static because it runs while session is being constructed, before the fixture's members can
    // be used.
    static SessionOptions shellOptions(const std::string& terminalType)
    {
        SessionOptions options;
        options.program = "/bin/sh";
        // A fixed prompt gives the waits below a known text to look for, whatever the shell's
        // default is.
        options.environment["PS1"] = "$ ";
        options.environment["TERM"] = terminalType;
        return options;
    }

    // Leaves the program in the middle of an edit, with the shell's settings recorded before it
    // started. The prompt on row 2 shows that stty has finished, so before.txt is complete when
    // the program is launched.
    void SetUp() override
    {
        ASSERT_TRUE(session.waitForText(1, 1, "$ ")) << session.screenDump();
        session.type("stty -g > before.txt\r");
        ASSERT_TRUE(session.waitForText(2, 1, "$ ")) << session.screenDump();
        session.type(e2e::defaultProgram().string() + "\r");
        ASSERT_TRUE(session.waitForText(1, 34, Title)) << session.screenDump();
        // The date field of the bank statement worksheet, with an edit going on.
        session.type("1");
        ASSERT_TRUE(session.waitForText(2, 1, "ENTER DATE")) << session.screenDump();
        session.type("12/3");
        ASSERT_TRUE(session.waitForText(2, 12, "12/3")) << session.screenDump();
        // The field starts at column 12 and holds four characters, so the cursor belongs at 12 + 4
        // = 16. The text can appear before the cursor gets there, and a picture taken too early
        // would never match after fg.
        ASSERT_TRUE(session.waitUntil([&] { return session.cursor().column == 16; })) << session.screenDump();
        editing = imageWithCursorOf(session);
    }

    // The shell's own screen is back, with the terminal's settings as the program found them.
    void expectShellWithSettingsRestored()
    {
        ASSERT_TRUE(session.waitUntil([&] { return session.screenContains("Stopped"); })) << session.screenDump();
        // This command was typed before the program started; seeing it again shows that the
        // shell's former screen was restored and not merely cleared.
        EXPECT_TRUE(session.screenContains("stty -g > before.txt")) << session.screenDump();
        session.type("stty -g > after.txt; echo saved\r");
        // The shell creates after.txt empty before stty writes to it, so the wait is for content,
        // not for the file to exist.
        ASSERT_TRUE(session.waitUntil([&] { return !readFileBytes(session.directory() / "after.txt").empty(); }));
        EXPECT_EQ(readFileBytes(session.directory() / "after.txt"), readFileBytes(session.directory() / "before.txt"));
    }

    void expectSameScreenAfterFg()
    {
        session.type("fg\r");
        EXPECT_TRUE(session.waitUntil([&] { return imageWithCursorOf(session) == editing; })) << session.screenDump();
        // The edit goes on where it was.
        session.type("1\r");
        ASSERT_TRUE(session.waitForText(3, 1, "ENTER NAME ON CHECKING ACCOUNT")) << session.screenDump();
        EXPECT_EQ(session.text(2, 12, 6), "12/31 ");
    }

    // Linux lists a process's children under /proc, and the program is the shell's one running
    // child here. If nothing can be read, pid keeps a value that is not a process id, which the
    // caller must check.
    pid_t programPid() const
    {
        const std::string shell = std::to_string(session.pid());
        std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
        pid_t pid = -1;
        children >> pid;
        return pid;
    }

    TerminalSession session;
    // The screen and cursor at the end of SetUp, which fg has to bring back exactly.
    ScreenWithCursor editing;
};

TEST_F(UnderJobControlShell, CtrlZGivesTheTerminalBackAndFgShowsTheSameScreen)
{
    session.type("\x1a");
    expectShellWithSettingsRestored();
    expectSameScreenAfterFg();
}

TEST_F(UnderJobControlShell, CtrlZStillSuspendsWhileTheTerminalIsTooSmall)
{
    session.resize(79, 25);
    ASSERT_TRUE(session.waitForText(1, 1, "TALLORANDIVEX needs a terminal")) << session.screenDump();
    session.type("\x1a");
    expectShellWithSettingsRestored();
    // The terminal grows back while the program is stopped. The old picture can return only if the
    // program draws for the size it finds on continuing, not for the 79 columns it was suspended
    // with.
    session.resize(80, 25);
    expectSameScreenAfterFg();
}

TEST_F(UnderJobControlShell, SigtstpFromOutsideDoesTheSame)
{
    const pid_t program = programPid();
    // Must come before kill: a pid of 0 would signal the test's own process group, and -1 every
    // process it may signal.
    ASSERT_GT(program, 0);
    ASSERT_EQ(::kill(program, SIGTSTP), 0);
    expectShellWithSettingsRestored();
    expectSameScreenAfterFg();
}

// The same under a type with the strings for bracketed paste and the palette's reset (xterm-256color)
// and one without them (screen).
class UnderJobControlShellOfType : public UnderJobControlShell, public testing::WithParamInterface<const char*> {
protected:
    // The parameter can be read before the WithParamInterface base is constructed, because
    // GoogleTest holds it in static storage and sets it before creating the fixture.
    UnderJobControlShellOfType() : UnderJobControlShell(GetParam()) {}
};

TEST_P(UnderJobControlShellOfType, AfterFgTheTerminalIsAsAfterStartAndThePaletteIsNeverReset)
{
    // Keypad transmit mode, as both descriptions have it.
    constexpr std::string_view KeypadTransmit = "\x1b[?1h\x1b=";
    ASSERT_NE(session.received().find(KeypadTransmit), std::string::npos);
    ASSERT_TRUE(session.bracketsPastes());
    session.type("\x1a");
    expectShellWithSettingsRestored();
    EXPECT_FALSE(session.bracketsPastes());
    // Marks the end of the output so far. The start already sent the keypad string, so the search
    // after fg has to begin here to prove it was sent again.
    const std::size_t stopped = session.received().size();

    expectSameScreenAfterFg();
    EXPECT_NE(session.received().find(KeypadTransmit, stopped), std::string::npos) << "keypad transmit mode again";
    EXPECT_TRUE(session.bracketsPastes());

    session.press(e2e::Key::Escape);
    ASSERT_TRUE(session.waitForText(1, 34, Title)) << session.screenDump();
    session.type("7");
    ASSERT_TRUE(session.waitForText(12, 22, e2e::QuitPrompt)) << session.screenDump();
    session.type("y");
    // Once the shell prompts again, everything the program sent at its end has been read.
    ASSERT_TRUE(session.waitUntil([&] { return session.received().ends_with("\r\n$ "); })) << session.screenDump();
    // OSC 104 resets palette colours and OSC 4 sets them. The search covers the whole output, from
    // the start through the suspension to the exit.
    for (const std::string_view palette : {"\x1b]104", "\x1b]4;"})
        EXPECT_EQ(session.received().find(palette), std::string::npos) << "the palette was reset or changed";
}

INSTANTIATE_TEST_SUITE_P(Types, UnderJobControlShellOfType, testing::Values("xterm-256color", "screen"),
                         [](const testing::TestParamInfo<const char*>& type) {
                             std::string name = type.param;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so xterm-256color becomes xterm256color.
                             std::erase(name, '-');
                             return name;
                         });

TEST(TerminalSize, ALargerTerminalShowsTheScreenCentred)
{
    SessionOptions options;
    options.columns = 100;
    options.rows = 30;
    TerminalSession session(options);
    // The 80 x 25 screen is centred with halves rounded down: row (30 - 25) / 2 + 1 = 3, and the
    // title's column 34 moves right by (100 - 80) / 2 = 10 to 44.
    ASSERT_TRUE(session.waitForText(3, 44, Title)) << session.screenDump();
    waitIdle(session);
    expectScreenPicture(session, "e2e/pictures/main_screen_in_100_x_30");

    // Redrawn on a resize: (120 - 80) / 2 + 1 = 21, (40 - 25) / 2 + 1 = 8.
    session.resize(120, 40);
    EXPECT_TRUE(session.waitForText(8, 21 + 33, Title)) << session.screenDump();
    waitIdle(session);
    expectScreenPicture(session, "e2e/pictures/main_screen_in_120_x_40");
}

TEST(TerminalSize, AroundTheScreenIsTheScreenColour)
{
    SessionOptions options;
    options.columns = 100;
    options.rows = 30;
    options.files = {{"CONFIG.DAT", "14\r\n15\r\n1\r\n"}};
    TerminalSession session(options);
    ASSERT_TRUE(session.waitForText(3, 44, Title)) << session.screenDump();
    waitIdle(session);
    constexpr int Blue = 4;
    // The screen itself covers rows 3 to 27 and columns 11 to 90, so these cells lie outside it:
    // two corners, the left and right margins, and the top margin.
    for (const auto& [row, column] : {std::pair{1, 1}, {30, 100}, {8, 5}, {8, 95}, {2, 50}})
        EXPECT_EQ(session.colours(row, column).background, Blue) << row << ", " << column;
}

TEST(TerminalSize, ASmallerTerminalIsToldBothSizes)
{
    SessionOptions options;
    options.columns = 79;
    options.rows = 24;
    TerminalSession session(options);
    EXPECT_TRUE(session.waitForText(1, 1, "TALLORANDIVEX needs a terminal of 80 x 24; this one is 79 x 24."))
        << session.screenDump();
    // First the width alone was one short, now the height alone is, so each limit is tested by
    // itself.
    session.resize(80, 23);
    EXPECT_TRUE(session.waitForText(1, 1, "TALLORANDIVEX needs a terminal of 80 x 24; this one is 80 x 23."))
        << session.screenDump();
    session.resize(80, 24);
    EXPECT_TRUE(session.waitForText(1, 34, Title)) << session.screenDump();
}

// Rows 1 to 24 of the screen, text and colours, with the cursor.
struct FirstRows {
    std::vector<std::string> rows;
    std::vector<e2e::CellColours> colours;
    e2e::CursorState cursor;
    bool operator==(const FirstRows& other) const
    {
        return rows == other.rows && colours == other.colours && cursor.row == other.cursor.row &&
               cursor.column == other.cursor.column && cursor.visible == other.cursor.visible;
    }
};

// GoogleTest finds this by its name and argument type when a comparison fails. Colours are not
// printed, so two values that differ in colour alone print alike.
void PrintTo(const FirstRows& shown, std::ostream* out)
{
    for (const std::string& row : shown.rows)
        *out << "\n|" << row;
    *out << "\ncursor " << shown.cursor.row << ", " << shown.cursor.column << (shown.cursor.visible ? "" : " hidden");
}

FirstRows firstRowsOf(const TerminalSession& session)
{
    FirstRows shown{{}, {}, session.cursor()};
    for (int row = 1; row <= 24; ++row) {
        shown.rows.push_back(session.rowText(row));
        // Colours are stored row by row, 80 to a row: row 2, column 1 is at index 80.
        for (int column = 1; column <= 80; ++column)
            shown.colours.push_back(session.colours(row, column));
    }
    return shown;
}

SessionOptions ofSize(int columns, int rows)
{
    SessionOptions options;
    options.columns = columns;
    options.rows = rows;
    return options;
}

TEST(TerminalSize, EightyByTwentyFourShowsTheMainScreenWhole)
{
    TerminalSession full;
    startAtMainMenu(full);
    TerminalSession session(ofSize(80, 24));
    startAtMainMenu(session);
    EXPECT_EQ(firstRowsOf(session), firstRowsOf(full)) << session.screenDump();
    expectMainMenuAnswers(session);
}

TEST(TerminalSize, EightyByTwentyFourShowsTheInsertIndicatorOnRowTwentyFour)
{
    TerminalSession session(ofSize(80, 24));
    startAtMainMenu(session);
    session.type("1");
    ASSERT_TRUE(session.waitForText(2, 1, "ENTER DATE")) << session.screenDump();
    session.type("12/3");
    waitIdle(session);
    const FirstRows editing = firstRowsOf(session);

    session.press(e2e::Key::Insert);
    EXPECT_TRUE(session.waitForText(24, 70, "INSERT")) << session.screenDump();
    waitIdle(session);
    EXPECT_EQ(session.cursor().row, 2);
    EXPECT_EQ(session.cursor().column, 16);
    // Any cursor key ends insert mode, and the indicator goes.
    session.press(e2e::Key::Left);
    // Right undoes the move of Left, from column 16 to 15 and back, so that the cursor too matches
    // the earlier picture.
    session.press(e2e::Key::Right);
    waitIdle(session);
    EXPECT_EQ(firstRowsOf(session), editing) << session.screenDump();
}

TEST(TerminalSize, KeysTypedWhileTooSmallAreBeepedAndDropped)
{
    TerminalSession session(ofSize(80, 24));
    startAtMainMenu(session);
    const FirstRows menu = firstRowsOf(session);

    session.resize(79, 24);
    ASSERT_TRUE(session.waitForText(1, 1, "TALLORANDIVEX needs a terminal of 80 x 24; this one is 79 x 24."))
        << session.screenDump();
    waitIdle(session);
    const std::string request = session.screenDump();
    const int bellsBefore = session.bells();
    // At the main menu a 7 asks whether to leave. Were it kept until the terminal is large enough,
    // the question would show in place of the menu compared below.
    session.type("7");
    waitIdle(session);
    EXPECT_EQ(session.bells(), bellsBefore + 1);
    EXPECT_EQ(session.screenDump(), request);

    session.resize(80, 24);
    ASSERT_TRUE(session.waitForText(1, 34, Title)) << session.screenDump();
    waitIdle(session);
    EXPECT_EQ(firstRowsOf(session), menu) << session.screenDump();
    expectMainMenuAnswers(session);
}

TEST(TerminalSize, AHangUpWhileTooSmallKeepsTheWork)
{
    TerminalSession session;
    e2e::typeUnsavedWork(session);
    session.resize(79, 24);
    ASSERT_TRUE(session.waitForText(1, 1, "TALLORANDIVEX needs a terminal")) << session.screenDump();
    session.sendSignal(SIGHUP);
    EXPECT_EQ(session.waitForExit(), 1);
    EXPECT_TRUE(std::filesystem::exists(session.directory() / "TALLORANDIVEX.save"));
}

TEST(WideFigures, AMillionAsCheck6LeavesTheWorksheetInPlace)
{
    TerminalSession session;
    openBankWorksheet(session);
    expectScreenPicture(session, "e2e/pictures/bank_worksheet");

    // Check 6 takes two entries: the bare Enter leaves the first empty, and the million goes into
    // the second.
    session.type("e6\r\r1000000\r");
    ASSERT_TRUE(session.waitForText(2, 1, WorksheetPrompt)) << session.screenDump();
    // The total is 0 - 1000000. With the % that marks a figure too wide for its place, it starts
    // at column 70 and is cut at column 80, losing its last decimal.
    ASSERT_TRUE(session.waitForText(23, 70, "%-1000000.0")) << session.screenDump();
    waitIdle(session);
    // Only row 9 and the totals on row 23 differ from the worksheet before.
    expectScreenPicture(session, "e2e/pictures/bank_worksheet_with_a_million_as_check_6");
    // The next edit reads the rows it wrote.
    session.type("e1\r250.00\r");
    // 250.00 - 1000000.00 = -999750.00, one digit shorter, so with its % it fills columns 70 to 80
    // exactly and both decimals show.
    EXPECT_TRUE(session.waitForText(23, 70, "%-999750.00")) << session.screenDump();
}

} // namespace
