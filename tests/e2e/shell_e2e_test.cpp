/*
 * Drives the program in an emulated terminal through its main screen and the ways it starts and
 * ends: colours, keys without meaning, the quit question, signals, a lost or unusable terminal, a
 * plain locale and a changed size. Where a menu is expected, a test waits for it before acting, so
 * that keys and signals meet a program that is ready for them. Exit status 0 stands for an
 * answered quit question, and 1 for an end from outside or a refused terminal. Terminal settings
 * from before the start are compared with those left at the end.
 */
#include "e2e/screen_image.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <string>
#include <vector>

using e2e::CellColours;
using e2e::expectMainMenuAnswers;
using e2e::imageOf;
using e2e::Key;
using e2e::QuitPrompt;
using e2e::ScreenImage;
using e2e::SessionOptions;
using e2e::startAtMainMenu;
using e2e::TerminalSession;

namespace {

// Palette indices of the emulator for the PC colours used below.
constexpr int Black = 0;
// The palette numbers colours differently from the program: colour 1 of CONFIG.DAT is index 4
// here, colour 4 is index 1 and colour 14 is index 11, while 15 keeps its number.
constexpr int Blue = 4;
constexpr int LightGrey = 7;
constexpr int Yellow = 11;
constexpr int White = 15;

// The other options keep their defaults, so a caller can still add files to the result.
SessionOptions withEnvironment(const std::string& name, const std::string& value)
{
    SessionOptions options;
    options.environment[name] = value;
    return options;
}

TEST(MainScreen, WithoutConfigFileShowsMenuAndSummaryInDefaultColours)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));

    EXPECT_EQ(session.colours(1, 34), (CellColours{White, Black, false, false}));
    EXPECT_EQ(session.colours(1, 1).background, Black);
    const std::vector<std::pair<int, std::string>> menu = {
        {6, "1) Balance Bank Statement"},
        {8, "2) Balance Checkbook"},
        {10, "3) Print report"},
        {12, "4) Save data"},
        {14, "5) Load data"},
        {16, "6) Configuration screen"},
        {18, "7) Exit program"},
    };
    for (const auto& [row, text] : menu)
        EXPECT_EQ(session.text(row, 1, static_cast<int>(text.size())), text) << "row " << row;
    EXPECT_EQ(session.colours(6, 1), (CellColours{LightGrey, Black, false, false}));
    EXPECT_EQ(session.text(20, 1, 38), "Adjusted balance per bank statement: $");
    EXPECT_EQ(session.text(20, 40, 9), "     0.00");
    EXPECT_EQ(session.text(21, 1, 38), "Adjusted checkbook balance:          $");
    // Columns 53 to 80, the rest of the row, stay blank while there are no figures.
    EXPECT_EQ(session.text(20, 53, 28), std::string(28, ' '));
}

TEST(MainScreen, ConfigFileColoursAreUsed)
{
    SessionOptions options;
    // The lines give the normal colour, the highlight and the screen colour in turn: 14 makes the
    // menu yellow, 15 the title white and 1 the background blue.
    options.files = {{"CONFIG.DAT", "14\r\n15\r\n1\r\n"}};
    TerminalSession session(options);
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));

    EXPECT_EQ(session.colours(6, 1), (CellColours{Yellow, Blue, false, false}));
    EXPECT_EQ(session.colours(1, 34), (CellColours{White, Blue, false, false}));
    EXPECT_EQ(session.colours(1, 1).background, Blue);
    EXPECT_EQ(session.colours(24, 80).background, Blue);
}

// The SGR sequences of the output that choose a colour, for the foreground or the background, of
// 8, 16, 256 colours or direct: their parameters 30-38, 40-48, 90-97 or 100-107.
std::vector<std::string> colourSequences(const std::string& output)
{
    std::vector<std::string> found;
    for (std::size_t start = output.find("\x1b["); start != std::string::npos;
         start = output.find("\x1b[", start + 1)) {
        // Stops at the first character that is neither a digit nor a separator. In ESC [?25h that
        // is the question mark, not m, so the sequence is passed over, as is one cut off at the
        // end of the output.
        const std::size_t end = output.find_first_not_of("0123456789;:", start + 2);
        if (end == std::string::npos || output[end] != 'm')
            continue;
        const std::string parameters = output.substr(start + 2, end - start - 2);
        // Takes the parameters one at a time. For ESC [1;34m they are "1;34": 1 is no colour, then
        // p moves to 2 and 34 is one, so "[1;34m" is kept.
        for (std::size_t p = 0; p < parameters.size();) {
            // After the last separator the search gives npos, which min turns into the length; p
            // then passes the end and the loop stops.
            const std::size_t next = std::min(parameters.find_first_of(";:", p), parameters.size());
            // An empty parameter counts as 0, as terminals read it, and stoi would throw on an
            // empty string.
            const int value = next > p ? std::stoi(parameters.substr(p, next - p)) : 0;
            const bool colour = (value >= 30 && value <= 38) || (value >= 40 && value <= 48) ||
                                (value >= 90 && value <= 97) || (value >= 100 && value <= 107);
            if (colour) {
                // Starts after the escape character, so that a failure message prints the sequence
                // instead of acting on it.
                found.push_back(output.substr(start + 1, end - start));
                // One colour is enough to list the sequence once. It also keeps the numbers after
                // 38 or 48, which belong to that colour, from being read as parameters of their
                // own.
                break;
            }
            p = next + 1;
        }
    }
    return found;
}

TEST(MainScreen, NoColorDrawsInTheTerminalsOwnColoursWithTheHighlightInBold)
{
    TerminalSession session(withEnvironment("NO_COLOR", "1"));
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));

    // Searches all the output since the start, because a colour set and then reset would leave no
    // trace in the cells checked below.
    EXPECT_EQ(colourSequences(session.received()), std::vector<std::string>{});
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const CellColours colours = session.colours(row, column);
            // -1 is the terminal's own colour, which no palette index can equal.
            ASSERT_EQ(colours.foreground, -1) << row << ", " << column;
            ASSERT_EQ(colours.background, -1) << row << ", " << column;
        }
    }
    EXPECT_TRUE(session.colours(1, 34).bold) << "the title is highlighted";
    EXPECT_TRUE(session.colours(3, 26).bold) << "the subtitle is highlighted";
    EXPECT_FALSE(session.colours(6, 1).bold) << "the menu is in the normal colour";
    EXPECT_FALSE(session.colours(20, 1).bold) << "the summary is in the normal colour";
}

TEST(MainScreen, NoColorEmptyIsNoRequestAndAConfigFileWinsOverIt)
{
    struct Case {
        const char* noColor;
        bool configFile;
        CellColours menu;
    };
    // An empty value leaves the default light grey on black. With the value 1 and a configuration
    // file, the file's yellow on blue must appear all the same.
    const Case cases[] = {
        {"", false, {LightGrey, Black, false, false}},
        {"1", true, {Yellow, Blue, false, false}},
    };
    for (const Case& c : cases) {
        SessionOptions options = withEnvironment("NO_COLOR", c.noColor);
        if (c.configFile)
            options.files = {{"CONFIG.DAT", "14\r\n15\r\n1\r\n"}};
        TerminalSession session(options);
        ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
        EXPECT_EQ(session.colours(6, 1), c.menu) << "NO_COLOR=" << c.noColor << ", CONFIG.DAT " << c.configFile;
    }
}

TEST(ColourScreen, UnderNoColorShowsTheColoursItOffers)
{
    TerminalSession session(withEnvironment("NO_COLOR", "1"));
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    session.type("6");
    ASSERT_TRUE(session.waitForText(23, 6, "Press ESC key")) << session.screenDump();
    ASSERT_TRUE(session.waitForIdle());
    constexpr int Red = 1;
    // The samples appear in real colours even now, as without them there would be nothing to
    // choose by.
    EXPECT_EQ(session.colours(2, 25), (CellColours{Blue, Black, false, false})) << "colour 1 as a normal colour";
    EXPECT_EQ(session.colours(5, 75), (CellColours{Red, Red, false, false})) << "colour 4 as the screen colour";

    session.press(Key::Escape);
    ASSERT_TRUE(session.waitForText(12, 30, "Save changes? (Y/N)")) << session.screenDump();
    session.type("n");
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    // Back on the main screen with the changes declined, the terminal's own colours return, so the
    // samples have not switched colour on for the rest of the session.
    EXPECT_EQ(session.colours(6, 1), (CellColours{-1, -1, false, false}));
    EXPECT_EQ(session.colours(1, 34), (CellColours{-1, -1, true, false}));
}

TEST(MainScreen, KeysWithoutMeaningChangeNothing)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    const ScreenImage before = imageOf(session);

    // Counting bytes also catches a redraw that ends in the same picture, which comparing the
    // images would miss.
    const auto bytesBefore = session.bytesReceived();

    for (Key key : {Key::Up, Key::Left, Key::F2, Key::Escape, Key::Enter, Key::Delete})
        session.press(key);
    // The menu takes 1 to 7, so 0 and 8 are the digits just outside it.
    session.type("x08");
    session.type("\x1b[A"); // the cursor key in the terminal's other cursor-key mode
    ASSERT_TRUE(session.waitForIdle());
    EXPECT_EQ(session.bytesReceived(), bytesBefore);
    EXPECT_EQ(imageOf(session), before) << session.screenDump();
    // A program that hangs would also have sent nothing; its answer to 7 rules that out.
    expectMainMenuAnswers(session);
}

TEST(QuitPrompt, OtherKeysAreIgnoredAndNReturnsToTheMainScreen)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    const ScreenImage mainScreen = imageOf(session);

    session.type("7");
    ASSERT_TRUE(session.waitForText(12, 22, QuitPrompt)) << session.screenDump();
    session.type("x");
    session.press(Key::Left);
    // Waits before the comparison, so that a late reaction to x or the cursor key would show in
    // the picture.
    ASSERT_TRUE(session.waitForIdle());
    e2e::expectScreenPicture(session, "e2e/pictures/quit_prompt");
    session.type("n");
    ASSERT_TRUE(session.waitForIdle());
    EXPECT_EQ(imageOf(session), mainScreen) << session.screenDump();
    expectMainMenuAnswers(session);
}

TEST(QuitPrompt, YEndsWithStatusZeroAndTheClosingText)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    session.type("7");
    ASSERT_TRUE(session.waitForText(12, 22, QuitPrompt)) << session.screenDump();
    session.type("y");

    EXPECT_EQ(session.waitForExit(), 0);
    // The text may still be on its way through the terminal when the program has ended, so it is
    // awaited.
    EXPECT_TRUE(session.waitUntil([&] { return session.screenContains("Thank you for using TALLORANDIVEX."); }))
        << session.screenDump();
    EXPECT_TRUE(e2e::sameSettings(session.settingsBefore(), session.settingsNow()));
}

// A type of its own around the number, so that gtest finds the PrintTo below and shows the signal
// by name instead of as a bare int.
struct Signal {
    int number;
};

void PrintTo(const Signal& signal, std::ostream* out)
{
    *out << "SIG" << sigabbrev_np(signal.number) << " (" << signal.number << ")";
}

// Gives the abbreviation without SIG, such as TERM for SIGTERM, as the suffix of the test's name.
std::string signalName(const testing::TestParamInfo<Signal>& signal)
{
    return sigabbrev_np(signal.param.number);
}

class SignalWhileClosing : public testing::TestWithParam<Signal> {};

// After Y, a terminal whose output is stopped holds up the closing no longer than the half
// second an ending signal leaves it: the signal sent meanwhile does not find the program waiting.
TEST_P(SignalWhileClosing, ToATerminalWhoseOutputIsStoppedEndsTheProgramAsAnswered)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    session.type("7");
    ASSERT_TRUE(session.waitForText(12, 22, QuitPrompt)) << session.screenDump();
    ASSERT_TRUE(session.waitForIdle());
    // The order matters. The question must be drawn before the output stops, and the signal goes
    // out only once the program is stuck writing, so that it arrives during the closing and not
    // before the answer is taken.
    session.stopOutput();
    session.type("y");
    ASSERT_TRUE(session.waitUntil([&] { return session.blockedWritingOutput(); }));

    session.sendSignal(GetParam().number);

    // The status is 0 and not the 1 that the same signals give at the main menu, since the answer
    // came first and decides the ending.
    EXPECT_EQ(session.waitForExit(), 0);
    EXPECT_TRUE(e2e::sameSettings(session.settingsBefore(), session.settingsNow()));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalWhileClosing, testing::Values(Signal{SIGTERM}, Signal{SIGHUP}), signalName);

class EndingSignal : public testing::TestWithParam<Signal> {};

TEST_P(EndingSignal, EndsWithStatusOneAndRestoresTheTerminal)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    // The settings must differ while the program runs; otherwise the comparison at the end would
    // pass with nothing restored.
    ASSERT_FALSE(e2e::sameSettings(session.settingsBefore(), session.settingsNow()));

    session.sendSignal(GetParam().number);
    EXPECT_EQ(session.waitForExit(), 1);
    EXPECT_TRUE(e2e::sameSettings(session.settingsBefore(), session.settingsNow()));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, testing::Values(Signal{SIGTERM}, Signal{SIGINT}, Signal{SIGHUP}),
                         signalName);

// Closing the master side takes the terminal itself away, so only the exit status is left to
// check.
TEST(HangUp, EndsTheProgramWithStatusOne)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    session.closeMaster();
    EXPECT_EQ(session.waitForExit(), 1);
}

// With SIGHUP ignored the signal cannot end the program, which has to notice the loss from the
// terminal itself.
TEST(HangUp, EndsTheProgramAlsoWhenHangUpSignalsAreIgnored)
{
    SessionOptions options;
    options.ignoredSignals = {SIGHUP};
    TerminalSession session(options);
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    session.closeMaster();
    EXPECT_EQ(session.waitForExit(), 1);
}

struct UnusableTerminal {
    const char* name; // of the case
    const char* term;
    const char* message;
};

void PrintTo(const UnusableTerminal& terminal, std::ostream* out)
{
    *out << "TERM=" << terminal.term << ": \"" << terminal.message << "\"";
}

class UnusableTerminalType : public testing::TestWithParam<UnusableTerminal> {};

// No menu is awaited here, as the program must give up before drawing one and leave the settings
// as it found them.
TEST_P(UnusableTerminalType, GivesOneLineAndStatusOne)
{
    TerminalSession session(withEnvironment("TERM", GetParam().term));
    EXPECT_EQ(session.waitForExit(), 1);
    // A result of 0 means that the message starts in the very first column, not merely that the
    // row contains it.
    EXPECT_TRUE(session.waitUntil([&] { return session.rowText(1).find(GetParam().message) == 0; }))
        << session.screenDump();
    // A blank second row shows that the message took one line and that nothing was drawn below it.
    EXPECT_EQ(session.rowText(2), std::string(80, ' '));
    EXPECT_TRUE(e2e::sameSettings(session.settingsBefore(), session.settingsNow()));
}

INSTANTIATE_TEST_SUITE_P(
    Types, UnusableTerminalType,
    testing::Values(UnusableTerminal{"Empty", "", "tallorandivex: the terminal type is not set (TERM)"},
                    UnusableTerminal{"WithoutCursorMotion", "dumb",
                                     "tallorandivex: terminal type 'dumb' cannot move the cursor"}),
    [](const testing::TestParamInfo<UnusableTerminal>& terminal) { return std::string(terminal.param.name); });

TEST(Locale, WithoutUtf8TheScreenIsDrawnInPlainAscii)
{
    TerminalSession session(withEnvironment("LANG", "C"));
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    EXPECT_EQ(session.text(20, 1, 38), "Adjusted balance per bank statement: $");
    // Characters beyond ASCII have bytes from 0x80 up in UTF-8. Without the cast, a signed char
    // would make such a byte negative and let it pass as smaller.
    for (char byte : session.received())
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80);
}

TEST(Resize, SmallTerminalAsksToBeEnlargedAndTheScreenComesBackWhole)
{
    TerminalSession session;
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    const ScreenImage mainScreen = imageOf(session);

    // Both sides are now below the 80 x 24 that the message asks for.
    session.resize(60, 20);
    // Too long for 60 columns: broken at the last blank that fits.
    ASSERT_TRUE(session.waitForText(1, 1, "TALLORANDIVEX needs a terminal of 80 x 24; this one is 60 x"))
        << session.screenDump();
    // The second line may reach the terminal a moment after the first.
    EXPECT_TRUE(session.waitForText(2, 1, "20. ")) << session.screenDump();
    session.resize(80, 25);
    // The notice starts with the program's name too, but in column 1. The step looks for it in
    // column 34, so it waits until the main screen itself is back before the images are compared.
    ASSERT_NO_FATAL_FAILURE(startAtMainMenu(session));
    EXPECT_EQ(imageOf(session), mainScreen) << session.screenDump();
}

} // namespace
