/*
 * Runs the whole program from scripted keys and checks row 24 of the main screen after each
 * command. All keys are queued before the run, and the keyboard remembers how the screen stood
 * before each one, so a step is judged afterwards by the screen that the next step's first key
 * met. Two further tests cover the colour of the line and how a long file name is cut.
 */
#include "app/start_up.h"
#include "app/status_line.h"
#include "program/menu_commands.h"
#include "support/file_bytes.h"
#include "support/headless_console.h"
#include "support/plain_name.h"
#include "support/stand_in_spooler.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Row 24 of the main screen saying the text, with the help key at its end.
std::string statusRow(std::string_view text)
{
    // Padding to 73 columns puts the seven characters of the help key at the end of an 80 column
    // row.
    std::string row(text);
    row.resize(73, ' ');
    return row + "F1 Help";
}

// The whole program on the headless console from its start, in a directory of its own with a
// print spooler that gives a request id.
struct StatusLineSession {
    StatusLineSession() { keyboard.watch(console.screen()); }

    // Keys for one step; the number of the first, for the screen as it stood before it.
    std::size_t type(std::string_view keys)
    {
        // Counts keys from the start of the session. In the test below, the first step is the
        // single key 0, the second starts at 1 and has 23 keys, so the third starts at 24.
        const std::size_t first = keyboard.keysTaken() + queued;
        for (char c : keys)
            keyboard.add(c == '\x1b' ? Key::Esc : Key::character(static_cast<unsigned char>(c)));
        queued += keys.size();
        return first;
    }

    void run()
    {
        startUp(state);
        EXPECT_THROW(runMainMenu(state), KeyScriptExhausted);
    }

    // The order of these members matters: the console refers to the display and keyboard, and the
    // state to the console, so each must be built after what it uses.
    TemporaryDirectory directory;
    StandInSpooler spooler{"/bin/cat > /dev/null\necho 'request id is Office-12 (1 file(s))'\n"};
    WatchingKeyboard keyboard;
    RecordingDisplay display;
    Console console{display, keyboard};
    AppState state{console, menuCommands()};
    std::size_t queued = 0;
};

// Each command's keys, and what the status line of the main screen drawn after it says. Every
// step starts and ends at the main menu.
TEST(StatusLine, SaysTheFileOrWhatTheLastCommandDid)
{
    struct Step {
        const char* what;
        const char* keys;
        const char* status;
    };
    // The steps form one session, and each relies on the file and unsaved edits left by those
    // before it. A message such as "Saved april.kif." lasts for one drawing; after 7n the line
    // names the file again. Printing the data file does not count as saving it.
    const Step steps[] = {
        {"a key the main menu drops", "x", "No file"},
        {"an edit", "112/31\rJo\rye1\r1234.56\r\x1b", "No file (not saved)"},
        {"a save", "4april.kif\r", "Saved april.kif."},
        {"the next drawing", "7n", "april.kif"},
        {"the report to a file", "32report.txt\r", "Report written to report.txt."},
        {"the report to the printer", "31", "Report sent to the printer. request id is Office-12 (1 file(s))"},
        {"a load", "5april.kif\r", "Loaded april.kif."},
        {"the colours kept", "6\x1by", "Colours kept in CONFIG.DAT."},
        {"the colours not kept", "6\x1bn", "april.kif"},
        {"another edit", "1\r\rye1\r99\r\x1b", "april.kif (not saved)"},
        {"the data file printed", "4LPT1:\r", "Data file sent to the printer. request id is Office-12 (1 file(s))"},
        {"the quit question", "7n", "april.kif (not saved)"},
        {"a load of a file that is not there", "5ymissing.kif\rx", "april.kif (not saved)"},
        {"a load of a file that is not a data file", "5yreport.txt\r\x1b", "april.kif (not saved)"},
        {"a save at the name the prompt starts from", "4\r", "Saved april.kif."},
    };
    StatusLineSession session;
    std::vector<std::size_t> firstKeys;
    for (const Step& step : steps)
        firstKeys.push_back(session.type(step.keys));
    session.run();

    EXPECT_EQ(trimmedRow(session.keyboard.screenAt(0), 24), statusRow("No file")) << "at the start";
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // The last step has no following key, so its result is the screen left when the keys ran
        // out.
        const Screen& after =
            i + 1 < std::size(steps) ? session.keyboard.screenAt(firstKeys[i + 1]) : session.console.screen();
        EXPECT_EQ(trimmedRow(after, 24), statusRow(steps[i].status)) << steps[i].what;
        EXPECT_EQ(trimmedRow(after, 18), "7) Exit program") << steps[i].what;
    }
    EXPECT_EQ(readFileBytes("CONFIG.DAT"), "7\r\n15\r\n0\r\n");
}

TEST(StatusLine, IsInTheNormalColourAndScrollsNothing)
{
    StatusLineSession session;
    // The file is written after the session has made its directory but before run, since the
    // colours are read at start-up.
    writeFileBytes("CONFIG.DAT", "14\r\n15\r\n1\r\n");
    session.run();
    const Screen& screen = session.console.screen();
    for (int column = 1; column <= Screen::Columns; ++column) {
        ASSERT_EQ(screen.cell(24, column).foreground, 14) << column;
        ASSERT_EQ(screen.cell(24, column).background, 1) << column;
    }
    // Filling the last column of the last row could scroll the screen; the title still being in
    // row 1 shows that it did not.
    EXPECT_EQ(trimmedRow(screen, 1).substr(33), "TALLORANDIVEX");
    EXPECT_EQ(screen.row(), 22);
    EXPECT_EQ(screen.column(), 1);
}

TEST(StatusLine, ALongNameIsCutSoThatTheHelpKeyAndNotSavedStillShow)
{
    // The name is cut in two places. With unsaved edits, fileStatus keeps 60 characters, which
    // with the 12 of the note make 72. Otherwise it returns the name whole and drawStatusLine cuts
    // it to 72, leaving a blank before the help key.
    const std::string name(100, 'n');
    EXPECT_EQ(fileStatus(name, false), name);
    EXPECT_EQ(fileStatus(name, true), std::string(60, 'n') + " (not saved)");

    HeadlessConsole headless;
    drawStatusLine(headless.console, fileStatus(name, false));
    EXPECT_EQ(trimmedRow(headless.console.screen(), 24), std::string(72, 'n') + " F1 Help");
}

} // namespace
