/*
 * Tests the main menu loop, the quit prompt, the ending after an unrecovered failure, and start-up
 * with its colour settings, all on a headless app. The MenuAndQuit fixture supplies commands that
 * note their key in ran and a failure handler that notes the message in failures, so the lists
 * show what the loop did and in which order. A loop that is not quit ends in KeyScriptExhausted
 * when the keys run out. ColourSettingsFile works on a CONFIG.DAT in a temporary directory.
 */
#include "shell/colour_settings_file.h"
#include "shell/main_menu.h"
#include "shell/main_screen.h"
#include "shell/quit.h"
#include "shell/start_up.h"
#include "support/headless_console.h"

#include <gtest/gtest.h>

namespace {

struct MenuAndQuit : testing::Test {
    HeadlessApp app;
    std::vector<std::string> ran;
    std::vector<std::string> failures;

    DispatchTable commands()
    {
        DispatchTable table;
        // The key is captured by value and points to a literal, so it outlives the loop. The
        // commands also capture this, so the table may not outlive the fixture.
        for (const char* key : {"1", "2", "3", "4", "5", "6"})
            table.push_back({key, [this, key](AppContext& context) {
                                 ran.emplace_back(key);
                                 drawMainScreen(context);
                             }});
        // Throws so that the path from a command to the failure handler can be tested; "7" is
        // bound to the real quit command.
        table.push_back({"9", [](AppContext&) { throw Failure(FailureKind::General, "boom"); }});
        table.push_back({"7", confirmQuit});
        return table;
    }

    void run()
    {
        runMainMenu(app.context, commands(),
                    [this](AppContext&, const Failure& failure) { failures.emplace_back(failure.what()); });
    }
};

TEST_F(MenuAndQuit, MenuKeysRunTheirCommandsAndOtherKeysNothing)
{
    // Start-up reads CONFIG.DAT from the current directory, so an empty one keeps a stray file
    // from changing the colours.
    TemporaryDirectory directory;
    startUp(app.context);
    const std::string before = app.console.screen().rowText(20);
    // None of these is in the table, so they must leave no trace in ran and cause no beep. The
    // four keys typed after them run in the order given, which shows that the loop was still
    // reading.
    for (const std::string& key : {keys::extended(keys::ScanUp), keys::extended(59), std::string(keys::Esc),
                                   std::string(keys::Enter), std::string("0"), std::string("8"), std::string("a")})
        app.keyboard.add(key);
    app.keyboard.type("3152");
    EXPECT_THROW(run(), KeyScriptExhausted);
    EXPECT_EQ(ran, (std::vector<std::string>{"3", "1", "5", "2"}));
    EXPECT_EQ(app.console.screen().rowText(20), before);
    EXPECT_EQ(app.display.beeps, 0);
}

TEST_F(MenuAndQuit, AFailureGoesToTheHandlerAndTheLoopGoesOn)
{
    // The failure from "9" reaches the handler, and "1" still runs afterwards, so a failing
    // command does not end the loop.
    app.keyboard.type("91");
    EXPECT_THROW(run(), KeyScriptExhausted);
    EXPECT_EQ(failures, (std::vector<std::string>{"boom"}));
    EXPECT_EQ(ran, (std::vector<std::string>{"1"}));
}

TEST_F(MenuAndQuit, QuitPromptIgnoresOtherKeysAndNoReturnsToTheMenu)
{
    for (const char* answer : {"n", "N"}) {
        // Both passes share one app, so the record of the first has to be cleared before the
        // second.
        ran.clear();
        // The "x", Esc and left arrow keys must be swallowed by the prompt. The final "1" reaches
        // the menu only once "n" or "N" has closed it.
        app.keyboard.type("7x");
        app.keyboard.add(std::string(keys::Esc));
        app.keyboard.add(keys::extended(keys::ScanLeft));
        app.keyboard.type(answer);
        app.keyboard.type("1");
        EXPECT_THROW(run(), KeyScriptExhausted);
        EXPECT_FALSE(app.context.exitStatus);
        EXPECT_EQ(ran, (std::vector<std::string>{"1"})) << answer;
        EXPECT_EQ(trimmedRow(app.console.screen(), 6), "1) Balance Bank Statement");
    }
}

TEST_F(MenuAndQuit, QuitPromptScreen)
{
    app.keyboard.type("7");
    EXPECT_THROW(run(), KeyScriptExhausted);
    EXPECT_EQ(trimmedRow(app.console.screen(), 12), std::string(21, ' ') + "Are you sure you want to quit? (Y/N)");
    // The menu must be cleared away, leaving the question as the one text on these rows.
    for (int row = 1; row <= 24; ++row) {
        if (row != 12) {
            EXPECT_EQ(trimmedRow(app.console.screen(), row), "") << row;
        }
    }
}

TEST_F(MenuAndQuit, YesEndsWithStatusZeroAndTheClosingText)
{
    for (const char* answer : {"y", "Y"}) {
        // Quitting sets the exit status in the context, so each answer gets an app that has not
        // been quit yet. The loop now returns normally instead of running out of keys.
        HeadlessApp fresh;
        fresh.keyboard.type(std::string("7") + answer);
        runMainMenu(fresh.context, {{"7", confirmQuit}}, [](AppContext&, const Failure&) {});
        EXPECT_EQ(fresh.context.exitStatus, 0);
        EXPECT_EQ(trimmedRow(fresh.console.screen(), 12), std::string(21, ' ') + "Thank you for using TALLORANDIVEX.");
        EXPECT_EQ(trimmedRow(fresh.console.screen(), 1), "");
    }
}

TEST_F(MenuAndQuit, AFailureWithNoRecoveryShowsItsMessageAndEndsWithStatusOne)
{
    app.keyboard.add(keys::extended(keys::ScanDown));
    endOnFailure(app.context, Failure(FailureKind::FileNotFound, "File not found"));
    EXPECT_EQ(app.context.exitStatus, 1);
    const Screen& screen = app.console.screen();
    // Rows are counted back from the cursor, which stands on the line below the prompt, so the
    // check does not depend on where the message began.
    EXPECT_EQ(trimmedRow(screen, screen.row() - 2), "File not found");
    EXPECT_EQ(trimmedRow(screen, screen.row() - 1), "Hit any key to return to system");
}

struct ColourSettingsFile : testing::Test {
    TemporaryDirectory directory;
    HeadlessApp app;
    // Can be called repeatedly on the same app. Colours from the previous call are still in the
    // workspace when the next file is loaded, so a value the file lacks must be reset and not
    // merely left alone.
    ColourSettings loaded(const std::string& bytes)
    {
        writeFileBytes("CONFIG.DAT", bytes);
        loadColourSettings(app.context);
        EXPECT_FALSE(app.context.channel.isOpen());
        return app.workspace().colours;
    }
};

TEST_F(ColourSettingsFile, ReadsThreeNumbersAndMendsWhatIsMissingOrOutOfRange)
{
    struct Case {
        const char* bytes;
        ColourSettings expected;
    };
    // The defaults are 7, 15 and 0, and a bad value is replaced without affecting the others. In
    // "16, -1, 8" all three are out of range, while 7 is still accepted as the third. "2.5" is
    // refused as not whole, and "1E2" is 100, which is too large.
    const Case cases[] = {
        {"14\r\n15\r\n1\r\n", {14, 15, 1}},
        {"  3\r\n 4\r\n5\r\n", {3, 4, 5}},
        {"2\n", {2, 15, 0}},
        {"", {7, 15, 0}},
        {"16\r\n-1\r\n8\r\n", {7, 15, 0}},
        {"2.5\r\n15\r\n7\r\n", {7, 15, 7}},
        {"1E2\r\n0\r\nx\r\n", {7, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loaded(c.bytes), c.expected) << c.bytes;
}

TEST_F(ColourSettingsFile, MissingFileGivesTheDefaultsAndStartUpGoesOn)
{
    // Set to other values first, so the defaults must really be assigned when the file is missing.
    app.workspace().colours = {1, 2, 3};
    startUp(app.context);
    EXPECT_EQ(app.workspace().colours, ColourSettings{});
    EXPECT_EQ(app.console.screen().cell(1, 34), (Cell{'T', 15, 0}));
}

TEST_F(ColourSettingsFile, StartUpDrawsInTheConfiguredColoursAndClearsTheSlots)
{
    writeFileBytes("CONFIG.DAT", "14\r\n15\r\n1\r\n");
    app.items()[64].amount = 5;
    startUp(app.context);
    EXPECT_EQ(app.items()[64].amount, 0);
    // The file's first number colours the menu text, the second the title and the third the
    // background of both.
    EXPECT_EQ(app.console.screen().cell(6, 1), (Cell{'1', 14, 1}));
    EXPECT_EQ(app.console.screen().cell(1, 34), (Cell{'T', 15, 1}));
}

} // namespace
