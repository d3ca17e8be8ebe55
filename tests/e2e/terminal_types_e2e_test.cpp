// The program under the terminal types people use beyond the common ones: direct-colour
// descriptions, types this machine has no description of, and descriptions whose keys send
// sequences of their own.
#include "e2e/pc_colours.h"
#include "e2e/program_memory.h"
#include "e2e/session_steps.h"
#include "e2e/terminal_session.h"
#include "e2e/user_at_terminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <sys/resource.h>

using e2e::InstrumentedProgram;
using e2e::SessionOptions;
using e2e::TerminalSession;

namespace {

SessionOptions underTerminalType(const std::string& term)
{
    SessionOptions options;
    options.environment["TERM"] = term;
    return options;
}

TEST(DirectColourTerminal, TheTitleIsWhite)
{
    e2e::UserAtTerminal user(underTerminalType("xterm-direct"));
    EXPECT_EQ(user.session.foregroundRgb(1, 34), 0xFFFFFFU) << user.session.screenDump();
    EXPECT_NE(user.session.received().find("\x1b[38:2::255:255:255m"), std::string::npos);
    EXPECT_EQ(user.session.received().find("38:2::0:0:15m"), std::string::npos);
}

TEST(UnknownTerminalType, RunsAsXterm256ColourAndSaysSoAtTheEnd)
{
    e2e::UserAtTerminal user(underTerminalType("no-such-terminal"));
    EXPECT_EQ(user.session.text(1, 34, 13), "TALLORANDIVEX");
    user.session.type("7");
    ASSERT_TRUE(user.session.waitForText(12, 22, "Are you sure you want to quit? (Y/N)")) << user.session.screenDump();
    user.session.type("y");
    EXPECT_EQ(user.session.waitForExit(), 0);
    const std::string notice =
        "tallorandivex: terminal type 'no-such-terminal' is not known here; xterm-256color was used.\r\n";
    EXPECT_NE(user.session.received().find(notice), std::string::npos) << user.session.screenDump();
    EXPECT_TRUE(e2e::sameSettings(user.session.settingsBefore(), user.session.settingsNow()));
}

// The main screen and the colour screen, with its blocks in each of the 16 colours, look under a
// direct-colour description as under xterm-256color: every character in its PC colour's RGB.
TEST(DirectColourTerminal, TheScreensLookAsUnderAPaletteOfSixteen)
{
    e2e::UserAtTerminal palette(underTerminalType("xterm-256color"));
    e2e::UserAtTerminal direct(underTerminalType("xterm-direct"));
    for (const char* screenKey : {"", "6"}) {
        palette.type(screenKey);
        direct.type(screenKey);
        for (int row = 1; row <= 25; ++row) {
            ASSERT_EQ(direct.session.rowText(row), palette.session.rowText(row)) << direct.session.screenDump();
            for (int column = 1; column <= 80; ++column) {
                const int index = palette.session.colours(row, column).foreground;
                if (palette.session.character(row, column) == U' ' || index < 0)
                    continue;
                EXPECT_EQ(direct.session.foregroundRgb(row, column), e2e::pcRgb(e2e::paletteIndex(index)))
                    << "row " << row << ", column " << column << " after \"" << screenKey << "\"";
            }
        }
    }
}

// Types whose descriptions lack the strings that switch bracketed paste on (screen, and kitty's
// own xterm-kitty), and one that has them: a paste the terminal brackets once asked is text,
// never keys.
class PasteUnderTerminalType : public testing::TestWithParam<const char*> {};

TEST_P(PasteUnderTerminalType, AtTheMainMenuIsDroppedWhole)
{
    e2e::UserAtTerminal user(underTerminalType(GetParam()));
    user.session.paste("Statement\r1520.40\r7\ry\r");
    user.idle();
    EXPECT_EQ(user.session.text(1, 34, 13), "TALLORANDIVEX") << user.session.screenDump();
    EXPECT_FALSE(user.session.screenContains("ENTER DATE")) << user.session.screenDump();
    EXPECT_FALSE(user.session.screenContains(e2e::QuitPrompt)) << user.session.screenDump();
    e2e::expectMainMenuAnswers(user.session);
}

TEST_P(PasteUnderTerminalType, InAFieldIsItsFirstLineTyped)
{
    e2e::UserAtTerminal user(underTerminalType(GetParam()));
    user.type("1");
    ASSERT_TRUE(user.session.waitForText(2, 1, "ENTER DATE")) << user.session.screenDump();
    user.session.paste("12/31\r7\ry\r");
    user.idle();
    EXPECT_EQ(user.session.text(2, 12, 6), "12/31 ") << user.session.screenDump();
    EXPECT_FALSE(user.session.screenContains("ENTER NAME")) << "the paste confirms nothing";
}

INSTANTIATE_TEST_SUITE_P(Types, PasteUnderTerminalType, testing::Values("screen", "xterm-kitty", "xterm-256color"),
                         [](const testing::TestParamInfo<const char*>& type) {
                             std::string name = type.param;
                             std::erase(name, '-');
                             return name;
                         });

// Where colours are not in use the selected value is shown in reverse, and typing ends it; with
// colours it is the screen's colour on the normal one, as the terminal draws it.
struct SelectionShown {
    const char* name;
    const char* term;
    bool noColour; // NO_COLOR set
    bool reversed;
};

void PrintTo(const SelectionShown& shown, std::ostream* out)
{
    *out << "TERM=" << shown.term << (shown.noColour ? " NO_COLOR=1" : "");
}

class SelectionUnder : public testing::TestWithParam<SelectionShown> {};

TEST_P(SelectionUnder, TheValueAFieldStartsWithIsSeenSelected)
{
    SessionOptions options = underTerminalType(GetParam().term);
    if (GetParam().noColour)
        options.environment["NO_COLOR"] = "1";
    e2e::UserAtTerminal user(options);
    ASSERT_NO_FATAL_FAILURE(e2e::openBankWorksheet(user.session));
    user.type("e1\r");
    // The statement balance's field, from column 38, starts with 0.00 selected.
    ASSERT_EQ(user.session.text(3, 38, 9), "0.00     ") << user.session.screenDump();
    for (int column = 38; column <= 41; ++column)
        EXPECT_EQ(user.session.reversed(3, column), GetParam().reversed) << "column " << column;
    for (int column = 42; column <= 46; ++column)
        EXPECT_FALSE(user.session.reversed(3, column)) << "column " << column;
    if (!GetParam().reversed) {
        EXPECT_EQ(user.session.colours(3, 38).foreground, 0);
        EXPECT_EQ(user.session.colours(3, 38).background, 7);
    }
    user.type("5");
    EXPECT_EQ(user.session.text(3, 38, 9), "5        ") << user.session.screenDump();
    EXPECT_FALSE(user.session.reversed(3, 38));
}

INSTANTIATE_TEST_SUITE_P(Terminals, SelectionUnder,
                         testing::Values(SelectionShown{"NoColour", "xterm-256color", true, true},
                                         SelectionShown{"Vt100", "vt100", false, true},
                                         SelectionShown{"Vt220", "vt220", false, true},
                                         SelectionShown{"Colours", "xterm-256color", false, false}),
                         [](const testing::TestParamInfo<SelectionShown>& shown) { return shown.param.name; });

// ansi's Insert key sends ESC [ L, which only its description names.
TEST(DescribedKeys, InsertUnderAnsiShowsInsert)
{
    e2e::UserAtTerminal user(underTerminalType("ansi"));
    user.type("1");
    ASSERT_TRUE(user.session.waitForText(2, 1, "ENTER DATE")) << user.session.screenDump();
    user.type("\x1b[L");
    EXPECT_TRUE(user.session.waitForText(25, 70, "INSERT")) << user.session.screenDump();
}

// Curses tells a description it could not read for want of memory only by errno: the program
// says what happened instead of sending the user looking for another terminal type.
TEST(TerminalStartUp, ShortOfMemoryItSaysOutOfMemory)
{
    if (InstrumentedProgram)
        GTEST_SKIP() << "an instrumented program reserves more address space than these limits allow";
    bool refused = false;
    for (rlim_t kilobytes = 2048; kilobytes <= 16384; kilobytes += 128) {
        SessionOptions options;
        options.environment["TERM"] = "xterm";
        options.addressSpaceBytes = kilobytes * 1024;
        TerminalSession session(options);
        std::optional<int> status;
        ASSERT_TRUE(session.waitUntil([&] {
            status = session.waitForExit(std::chrono::milliseconds(0));
            return status || session.screenContains("TALLORANDIVEX");
        })) << kilobytes
            << " KB" << session.screenDump();
        if (!status)
            continue; // it had enough
        EXPECT_FALSE(session.screenContains("unknown terminal type")) << kilobytes << " KB" << session.screenDump();
        refused = refused || session.screenContains("tallorandivex: out of memory");
    }
    EXPECT_TRUE(refused) << "no limit tried made the terminal's start fail for want of memory";
}

} // namespace
