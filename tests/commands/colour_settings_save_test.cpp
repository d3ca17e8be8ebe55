/*
 * Follows the colour command past Esc: the question whether to save, the file that a yes writes,
 * and the answer to a write that fails. Most tests script keys into a ColourApp, run the command,
 * and then look at CONFIG.DAT, the colours in force and the screen. A failed write is tried both
 * with no recovery in force, where the menu entry's SaveRecovery answers, and with another one
 * already selected, which must answer instead.
 */
#include "colour_app.h"

#include "app/error_recovery.h"
#include "app/main_menu.h"
#include "app/start_up.h"
#include "commands/colour_configuration.h"
#include "commands/data_file_commands.h"
#include "commands/print_report.h"
#include "formats/colour_settings_file.h"
#include "support/file_bytes.h"
#include "support/headless_app.h"
#include "support/screen_picture.h"

#include <filesystem>
#include <string_view>

namespace {

constexpr std::string_view SavePrompt = "Save changes? (Y/N)";
// Differs from what any test here writes, so an untouched file can be told from a new one.
const std::string EarlierFile = "14\r\n15\r\n1\r\n";

// Samples one cell for each colour, and a far corner for the background, to show that the main
// screen was redrawn in the given settings.
void expectMainScreenIn(const Screen& screen, int normal, int highlight, int background)
{
    EXPECT_EQ(screenText(screen, 20, 1, 8), "Adjusted");
    EXPECT_EQ(screen.cell(20, 1).foreground, normal);
    EXPECT_EQ(screen.cell(1, 34).foreground, highlight);
    EXPECT_EQ(screen.cell(20, 1).background, background);
    EXPECT_EQ(screen.cell(24, 80).background, background);
}

TEST(SavePrompt, StandsAloneInTheHighlightColourAndAnswersOnlyYesOrNo)
{
    ColourApp app;
    app.workspace().colours = {7, 15, 2};
    // The highlight goes from 15 to 0 and then 1 before Esc. The five keys after it are no
    // answers, so the prompt must still be waiting when they run out.
    app.press({Key::Right, Key::Down, Key::Down, Key::Esc, Key::character('x'), Key::Enter, Key::Right,
               Key::character('q'), Key::character('1')});

    app.runUntilKeysRunOut();

    expectScreenPicture(app.screen(), "commands/pictures/save_prompt");
    EXPECT_FALSE(std::filesystem::exists(ColourSettingsFileName));
}

TEST(SavePrompt, NoLeavesTheFileButKeepsTheNewColoursInForce)
{
    for (const Key no : {Key::character('n'), Key::character('N')}) {
        ColourApp app;
        writeFileBytes(ColourSettingsFileName, EarlierFile);
        // Normal steps from 7 to 8, two moves right reach the screen colour, and that steps from 0
        // to 1.
        app.press({Key::Down, Key::Right, Key::Right, Key::Down, Key::Esc, no});

        app.run();

        EXPECT_EQ(readFileBytes(ColourSettingsFileName), EarlierFile);
        EXPECT_EQ(app.workspace().colours, (ColourSettings{8, 15, 1}));
        expectMainScreenIn(app.screen(), 8, 15, 1);
        // A key left over would mean that the command had ended before reading its answer.
        EXPECT_EQ(app.keyboard.remaining(), 0U);
    }
}

TEST(SavePrompt, YesWritesTheThreeColoursAsLinesOfTheirNumbers)
{
    struct Case {
        Key yes;
        std::vector<Key> keys;
        std::string bytes;
    };
    // In the second case normal steps to 8, the highlight wraps from 15 to 0, and the screen
    // colour steps three times to 3. The first case saves the defaults unchanged.
    const Case cases[] = {
        {Key::character('Y'), {Key::Esc}, "7\r\n15\r\n0\r\n"},
        {Key::character('y'),
         {Key::Down, Key::Right, Key::Down, Key::Right, Key::Down, Key::Down, Key::Down, Key::Esc},
         "8\r\n0\r\n3\r\n"},
    };
    for (const Case& test : cases) {
        ColourApp app;
        // The earlier file has 11 bytes and the new ones 10 and 9, so a write that did not replace
        // the whole file would leave a tail.
        writeFileBytes(ColourSettingsFileName, EarlierFile);
        for (const Key key : test.keys)
            app.keyboard.add(key);
        app.press({test.yes});

        app.run();

        EXPECT_EQ(readFileBytes(ColourSettingsFileName), test.bytes) << testing::PrintToString(test.yes);
        EXPECT_FALSE(app.state.channel().isOpen());
        const ColourSettings& colours = app.workspace().colours;
        expectMainScreenIn(app.screen(), static_cast<int>(colours.normal), static_cast<int>(colours.highlight),
                           static_cast<int>(colours.screen));
    }
}

TEST(SavedColourSettings, ReadBackAsTheSame)
{
    // Covers the lowest and highest values of the settings and numbers of one and two digits.
    const ColourSettings settings[] = {{7, 15, 0}, {0, 0, 0}, {15, 15, 7}, {14, 1, 5}, {10, 3, 1}};
    for (const ColourSettings& written : settings) {
        ColourApp writer;
        writer.workspace().colours = written;
        saveColourSettings(writer.state.channel(), writer.workspace().colours);

        // A plain HeadlessApp, because a ColourApp would bring a directory of its own. The writer
        // must stay alive meanwhile, as its temporary directory holds the file.
        HeadlessApp reader;
        // Matches none of the written settings, so a load that changed nothing would fail the
        // test.
        reader.workspace().colours = {1, 2, 3};
        loadColourSettings(reader.state);
        EXPECT_EQ(reader.workspace().colours, written) << readFileBytes(ColourSettingsFileName);
    }
}

// Writing fails when CONFIG.DAT names a directory.
struct UnwritableConfig : testing::Test {
    // The member app is built before this body runs, so the directory is created inside the app's
    // temporary directory.
    UnwritableConfig()
    {
        std::filesystem::create_directory(ColourSettingsFileName);
        app.press({Key::Down, Key::Esc, Key::character('Y')});
    }
    ColourApp app;
};

TEST_F(UnwritableConfig, BeforeAnyRecoveryIsInForceIsAnsweredAsAFailedSave)
{
    // The script ends on the error screen, which waits for a key, so its texts are still there to
    // read.
    app.runUntilKeysRunOut();

    const Screen& screen = app.screen();
    EXPECT_EQ(screenText(screen, 12, 20, 40), "ERROR! BAD FILE NAME OR OTHER SAVE ERROR");
    EXPECT_EQ(screenText(screen, 14, 22, 36), "PRESS ANY KEY TO RETURN TO MAIN MENU");
}

TEST_F(UnwritableConfig, BeforeAnyRecoveryIsInForceGoesBackToTheMainMenu)
{
    app.press({Key::character('x')});

    app.run();

    // SaveRecovery answered only as the menu entry's fallback; it must not have become the
    // recovery in force.
    EXPECT_EQ(app.state.recovery(), nullptr);
    EXPECT_FALSE(app.state.channel().isOpen());
    EXPECT_TRUE(std::filesystem::is_directory(ColourSettingsFileName));
    EXPECT_EQ(app.workspace().colours, (ColourSettings{8, 15, 0}));
    expectMainScreenIn(app.screen(), 8, 15, 0);
}

TEST_F(UnwritableConfig, WithARecoveryInForceIsLeftToIt)
{
    app.state.selectRecovery(LoadRecovery);

    EXPECT_THROW(runColourConfiguration(app.state), Failure);

    EXPECT_EQ(app.state.recovery(), &LoadRecovery);
    // The prompt is still shown, so the command drew nothing about the failure before passing it
    // on.
    EXPECT_EQ(screenText(app.screen(), 12, 30, 19), SavePrompt);
}

TEST(UnwritableConfigUnderRecovery, ShowsTheTextsOfTheRecoveryInForce)
{
    // The entry names SaveRecovery as its fallback, yet the texts expected below are those of the
    // recovery selected beforehand.
    const MenuCommand commands[] = {{'6', "", "", runColourConfiguration, nullptr, &SaveRecovery}};
    for (const Recovery* recovery : {&LoadRecovery, &PrintRecovery}) {
        ColourApp run(commands);
        std::filesystem::create_directory(ColourSettingsFileName);
        run.state.selectRecovery(*recovery);
        run.press({Key::character('6'), Key::Esc, Key::character('Y')});

        EXPECT_THROW(runMainMenu(run.state), KeyScriptExhausted);

        const Screen& screen = run.screen();
        if (recovery == &LoadRecovery) {
            EXPECT_EQ(screenText(screen, 12, 20, 40), "ERROR! BAD FILE NAME OR OTHER LOAD ERROR");
        } else {
            EXPECT_EQ(screenText(screen, 12, 34, 12), "PRINT ERROR!");
            EXPECT_EQ(screenText(screen, 14, 17, 45), "ENSURE PRINTER IS ONLINE OR FILENAME IS VALID");
        }
        EXPECT_FALSE(run.state.channel().isOpen());
    }
}

} // namespace
