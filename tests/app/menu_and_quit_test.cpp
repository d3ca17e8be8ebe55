/*
 * Drives the main menu, the quit prompt, start-up and the loading of colour settings without a
 * terminal, through an app whose keys come from a script. Keys are queued first and the loop is
 * run after; when the script runs dry KeyScriptExhausted is thrown, which is how a test gets out
 * of a menu that nobody has quit. What is then checked is what stayed behind: the keys noted in
 * ran, the screen rows and the exit status. The colour tests put CONFIG.DAT in the current
 * directory and compare the workspace and single screen cells after loading.
 */
#include "app/main_menu.h"
#include "app/quit.h"
#include "app/start_up.h"
#include "formats/colour_settings_file.h"
#include "support/file_bytes.h"
#include "support/headless_app.h"
#include "support/plain_name.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// The kind of failure is ignored; the text goes to row 12, where the failure test looks for it.
std::vector<RecoveryText> boomTexts(FailureKind)
{
    return {{12, 1, "BOOM SCREEN"}};
}
const Recovery BoomRecovery{boomTexts};

// For tests that build a fresh app in each round and need only the way out.
const MenuCommand QuitOnly[] = {{'7', "Exit program", "", confirmQuit}};

// Member order matters: table is built before app, which is constructed from it, and the commands
// in the table write to ran through this.
struct MenuAndQuit : testing::Test {
    std::vector<std::string> ran;
    std::vector<MenuCommand> table = commandsNotingTheirKeys();
    HeadlessApp app{table};

    // Keys 1 to 6 only note themselves, 9 always fails and 7 is the real quit command. 0 and 8 are
    // left without a command, so a test can use them as keys that must do nothing.
    std::vector<MenuCommand> commandsNotingTheirKeys()
    {
        std::vector<MenuCommand> commands;
        for (const char key : std::string_view("123456")) {
            // Only key 1 has a title; the quit test finds it on row 6 to see that the menu is
            // drawn again.
            commands.push_back({key, key == '1' ? "Balance Bank Statement" : "", "",
                                [this, key](AppState&) { ran.emplace_back(1, key); }});
        }
        commands.push_back(
            {'9', "", "", [](AppState&) { throw Failure(FailureKind::General, "boom"); }, &BoomRecovery});
        commands.push_back({'7', "", "", confirmQuit});
        return commands;
    }

    void run() { runMainMenu(app.state); }
};

// The digits are typed out of order, so ran shows that commands run as keys arrive. Row 20 must
// stay as it was before the ignored keys, and none of them may beep.
TEST_F(MenuAndQuit, MenuKeysRunTheirCommandsAndOtherKeysNothing)
{
    TemporaryDirectory directory;
    startUp(app.state);
    const std::string before = app.console.screen().rowText(20);
    for (const Key key :
         {Key::Up, Key::F1, Key::Esc, Key::Enter, Key::character('0'), Key::character('8'), Key::character('a')})
        app.keyboard.add(key);
    app.keyboard.type("3152");
    EXPECT_THROW(run(), KeyScriptExhausted);
    EXPECT_EQ(ran, (std::vector<std::string>{"3", "1", "5", "2"}));
    EXPECT_EQ(app.console.screen().rowText(20), before);
    EXPECT_EQ(app.display.beeps, 0);
}

// The first run ends with KeyScriptExhausted and not with the Failure, so the loop itself dealt
// with the failure. The second run shows that 1 still works and that the recovery stays in force;
// x has no command and leaves nothing in ran.
TEST_F(MenuAndQuit, AFailureGoesToTheRecoveryInForceAndTheLoopGoesOn)
{
    app.keyboard.type("9");
    EXPECT_THROW(run(), KeyScriptExhausted);
    EXPECT_EQ(trimmedRow(app.console.screen(), 12), "BOOM SCREEN");
    app.keyboard.type("x1");
    EXPECT_THROW(run(), KeyScriptExhausted);
    EXPECT_EQ(app.state.recovery(), &BoomRecovery);
    EXPECT_FALSE(app.state.exitStatus());
    EXPECT_EQ(ran, (std::vector<std::string>{"1"}));
}

// x, Esc and Left must leave the prompt waiting. The final 1 reaches its command only if the
// answer before it led back to the menu. Both rounds share one app, hence the clearing of ran.
TEST_F(MenuAndQuit, QuitPromptIgnoresOtherKeysAndNoReturnsToTheMenu)
{
    for (const char* answer : {"n", "N"}) {
        ran.clear();
        app.keyboard.type("7x");
        app.keyboard.add(Key::Esc);
        app.keyboard.add(Key::Left);
        app.keyboard.type(answer);
        app.keyboard.type("1");
        EXPECT_THROW(run(), KeyScriptExhausted);
        EXPECT_FALSE(app.state.exitStatus());
        EXPECT_EQ(ran, (std::vector<std::string>{"1"})) << answer;
        EXPECT_EQ(trimmedRow(app.console.screen(), 6), "1) Balance Bank Statement");
    }
}

// The question starts in column 22, after 21 blanks, and every other row from 1 to 24 is empty, so
// nothing of the menu remains.
TEST_F(MenuAndQuit, QuitPromptScreen)
{
    app.keyboard.type("7");
    EXPECT_THROW(run(), KeyScriptExhausted);
    EXPECT_EQ(trimmedRow(app.console.screen(), 12), std::string(21, ' ') + "Are you sure you want to quit? (Y/N)");
    for (int row = 1; row <= 24; ++row) {
        if (row != 12) {
            EXPECT_EQ(trimmedRow(app.console.screen(), row), "") << row;
        }
    }
}

TEST_F(MenuAndQuit, QuitPromptWarnsOfFiguresChangedSinceTheyWereStored)
{
    struct Case {
        const char* what;
        void (*change)(Workspace&);
        bool warned;
    };
    // The colours are no part of the figures, so changing them alone gives no warning.
    const Case cases[] = {
        {"an amount", [](Workspace& w) { w.items[1].amount = 0.01; }, true},
        {"an item's text", [](Workspace& w) { w.items[48].text = "1041"; }, true},
        {"the date", [](Workspace& w) { w.statementDate = "12/31"; }, true},
        {"the name", [](Workspace& w) { w.accountName = "Jo"; }, true},
        {"the colours alone", [](Workspace& w) { w.colours.normal = 14; }, false},
        // 0.1 + 0.2 is not the double 0.3, but the data file writes both as .3.
        {"a total added up again to the figure it is written as", [](Workspace& w) { w.items[6].amount = 0.1 + 0.2; },
         false},
    };
    // Guards the last case: were the two doubles equal, it would pass without testing anything.
    ASSERT_NE(0.1 + 0.2, 0.3);
    for (const Case& c : cases) {
        HeadlessApp fresh(QuitOnly);
        fresh.workspace().items[2].amount = 5;
        fresh.workspace().items[6].amount = 0.3;
        // Has to come after the starting amounts and before the change, since the warning depends
        // on what differs from this moment on.
        fresh.state.takeFiguresAsStored();
        c.change(fresh.workspace());
        fresh.keyboard.type("7");
        EXPECT_THROW(runMainMenu(fresh.state), KeyScriptExhausted);
        const Screen& screen = fresh.console.screen();
        EXPECT_EQ(trimmedRow(screen, 12), std::string(21, ' ') + "Are you sure you want to quit? (Y/N)") << c.what;
        EXPECT_EQ(trimmedRow(screen, 14), c.warned ? std::string(21, ' ') + "Your figures have not been saved." : "")
            << c.what;
    }
}

// Here runMainMenu returns normally, without exhausting the script. The exit status is an
// optional, so 0 means ended with success, while an empty one means still running. Each answer
// gets its own app because the first has already ended.
TEST_F(MenuAndQuit, YesEndsWithStatusZeroAndTheClosingText)
{
    for (const char* answer : {"y", "Y"}) {
        HeadlessApp fresh(QuitOnly);
        fresh.keyboard.type(std::string("7") + answer);
        runMainMenu(fresh.state);
        EXPECT_EQ(fresh.state.exitStatus(), 0);
        EXPECT_EQ(trimmedRow(fresh.console.screen(), 12), std::string(21, ' ') + "Thank you for using TALLORANDIVEX.");
        EXPECT_EQ(trimmedRow(fresh.console.screen(), 1), "");
    }
}

// The key is queued beforehand because endOnFailure waits for one; an arrow key shows that it need
// not be a character. The rows are counted back from the screen's row after the call.
TEST_F(MenuAndQuit, AFailureWithNoRecoveryShowsItsMessageAndEndsWithStatusOne)
{
    app.keyboard.add(Key::Down);
    endOnFailure(app.state, Failure(FailureKind::FileNotFound, "File not found"));
    EXPECT_EQ(app.state.exitStatus(), 1);
    const Screen& screen = app.console.screen();
    EXPECT_EQ(trimmedRow(screen, screen.row() - 2), "File not found");
    EXPECT_EQ(trimmedRow(screen, screen.row() - 1), "Hit any key to return to system");
}

struct ColourSettingsFile : testing::Test {
    TemporaryDirectory directory;
    HeadlessApp app;
    // Writes the file, loads it and returns the colours, checking that the channel was closed
    // again. The app is shared between calls, so a load has to set the defaults itself: after
    // "2\n" gave {2, 15, 0}, an empty file must give 7 again.
    ColourSettings loaded(const std::string& bytes)
    {
        writeFileBytes("CONFIG.DAT", bytes);
        loadColourSettings(app.state);
        EXPECT_FALSE(app.state.channel().isOpen());
        return app.workspace().colours;
    }
};

TEST_F(ColourSettingsFile, ReadsThreeNumbersAndKeepsTheDefaultForEachMissingOrOutOfRange)
{
    struct Case {
        const char* bytes;
        ColourSettings expected;
    };
    // The first two colours accept 15 and refuse 16 or -1; the third accepts 7 and refuses 8. Each
    // line is judged alone: 2.5 is refused, yet the 15 and 7 after it count. Exponents are read,
    // so .5e1 is 5, and text after a number is dropped, so 2x is 2.
    const Case cases[] = {
        {"14\r\n15\r\n1\r\n", {14, 15, 1}},
        {"  3\r\n 4\r\n5\r\n", {3, 4, 5}},
        {"2\n", {2, 15, 0}},
        {"", {7, 15, 0}},
        {"16\r\n-1\r\n8\r\n", {7, 15, 0}},
        {"2.5\r\n15\r\n7\r\n", {7, 15, 7}},
        {"1E2\r\n0\r\nx\r\n", {7, 0, 0}},
        // A line holding no number keeps its default: not colour 0, black on black.
        {"red\r\nred\r\nred\r\n", {7, 15, 0}},
        {"\r\n-\r\n.\r\n", {7, 15, 0}},
        {"2x\r\n.5e1\r\n3\r\n", {2, 5, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loaded(c.bytes), c.expected) << c.bytes;
    // The length is passed because the bytes hold NULs, at which a plain literal would be cut
    // short.
    EXPECT_EQ(loaded(std::string("\0\0\r\n1\r\n\0\r\n", 9)), (ColourSettings{7, 1, 0})) << "NUL bytes";
}

TEST_F(ColourSettingsFile, AFileFarLargerThanAnyConfigurationIsNotReadAndGivesTheDefaults)
{
    writeFileBytes("CONFIG.DAT", "1\r\n2\r\n3\r\n");
    // Grows the file to 1 GiB while its start still reads 1, 2, 3, so getting the defaults proves
    // that not even those lines were used.
    ASSERT_EQ(::truncate("CONFIG.DAT", 1L << 30), 0);
    loadColourSettings(app.state);
    EXPECT_EQ(app.workspace().colours, ColourSettings{});
    EXPECT_FALSE(app.state.channel().isOpen());
}

TEST_F(ColourSettingsFile, MissingFileGivesTheDefaultsAndStartUpGoesOn)
{
    // Set to other values first, so that the defaults found later must come from start-up.
    app.workspace().colours = {1, 2, 3};
    startUp(app.state);
    EXPECT_EQ(app.workspace().colours, ColourSettings{});
    EXPECT_EQ(app.console.screen().cell(1, 34), (Cell{'T', 15, 0}));
}

TEST_F(ColourSettingsFile, StartUpDrawsInTheConfiguredColoursAndClearsTheSlots)
{
    writeFileBytes("CONFIG.DAT", "14\r\n15\r\n1\r\n");
    // Slot 64 lies beyond the checkbook's items, 51 to 63, and must be cleared as well.
    app.items()[64].amount = 5;
    startUp(app.state);
    EXPECT_EQ(app.items()[64].amount, 0);
    EXPECT_EQ(app.console.screen().cell(20, 1), (Cell{'A', 14, 1}));
    EXPECT_EQ(app.console.screen().cell(1, 34), (Cell{'T', 15, 1}));
}

// A readable file wins over the wish for no colour. A directory named CONFIG.DAT cannot be read as
// settings and counts as no file; the bold foreground is then 15, the default highlight.
TEST_F(ColourSettingsFile, StartUpUsesTheTerminalsColoursWhenNoColourIsAskedAndNoFileWasRead)
{
    enum class Settings { None, Readable, Directory };
    struct Case {
        bool noColourAsked;
        Settings settings;
        std::optional<int> boldForeground;
    };
    const Case cases[] = {
        {false, Settings::None, std::nullopt},
        {true, Settings::None, 15},
        {true, Settings::Directory, 15},
        {true, Settings::Readable, std::nullopt},
    };
    for (const Case& c : cases) {
        // Removes the file or directory of the round before, which would otherwise decide this
        // one.
        std::filesystem::remove_all("CONFIG.DAT");
        if (c.settings == Settings::Readable)
            writeFileBytes("CONFIG.DAT", "14\r\n12\r\n1\r\n");
        else if (c.settings == Settings::Directory)
            std::filesystem::create_directory("CONFIG.DAT");
        HeadlessApp fresh(NameSpelling::Bytes, {}, c.noColourAsked);
        startUp(fresh.state);
        const std::string shown =
            "asked " + std::to_string(c.noColourAsked) + ", settings " + std::to_string(static_cast<int>(c.settings));
        EXPECT_EQ(fresh.display.terminalColoursBold, c.boldForeground) << shown;
        EXPECT_EQ(fresh.state.terminalColours(), c.boldForeground.has_value()) << shown;
    }
}

} // namespace
