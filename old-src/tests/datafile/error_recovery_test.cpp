/*
 * Feeds scripted key presses to menu sessions in which a save, a load or a later write fails, and
 * checks the recovery screen drawn, the menu that follows and the state left in the context. Keys
 * are queued first and nothing happens until session.run(); key() returns an index with which
 * screenAt() later fetches the screen that key found when it was read. The last group calls
 * recoverFromFailure() directly, to pair recoveries with failure kinds without going through a
 * command.
 */
#include "datafile/menu_session.h"
#include "support/lowered_limit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>

namespace {

constexpr std::string_view KeyPrompt = "PRESS ANY KEY TO RETURN TO MAIN MENU";
constexpr std::string_view SaveError = "ERROR! BAD FILE NAME OR OTHER SAVE ERROR";
constexpr std::string_view LoadError = "ERROR! BAD FILE NAME OR OTHER LOAD ERROR";
constexpr std::string_view NoSuchFile = "ERROR! FILE DOES NOT EXIST";

// Row and column count from 1. The text is a view of a string literal, so it stays valid for the
// life of the program.
struct PlacedText {
    int row;
    int column;
    std::string_view text;
};

using RecoveryScreen = std::vector<PlacedText>;

const RecoveryScreen SaveScreen{{12, 20, SaveError}, {14, 22, KeyPrompt}};
const RecoveryScreen LoadScreen{{12, 20, LoadError}, {14, 22, KeyPrompt}};
const RecoveryScreen NoSuchFileScreen{{12, 27, NoSuchFile}, {14, 22, KeyPrompt}};
const RecoveryScreen PrintScreen{
    {12, 34, "PRINT ERROR!"}, {14, 17, "ENSURE PRINTER IS ONLINE OR FILENAME IS VALID"}, {16, 22, KeyPrompt}};

// The screen holds these texts at their places and nothing else.
void expectRecoveryScreen(const Screen& screen, const RecoveryScreen& expected)
{
    // Indexing the map with a row that was not filled in yields an empty string, so rows without a
    // placed text must be blank. Column 20 becomes 19 spaces before the text, which also checks
    // the horizontal position.
    std::map<int, std::string> rows;
    for (const PlacedText& placed : expected)
        rows[placed.row] = std::string(static_cast<std::size_t>(placed.column - 1), ' ') + std::string(placed.text);
    for (int row = 1; row <= Screen::ScrollingRows; ++row)
        EXPECT_EQ(trimmedRow(screen, row), rows[row]) << "row " << row;
}

void makeDirectory(const char* name)
{
    std::filesystem::create_directory(name);
}

// The file name is typed with Enter added, so an empty name means Enter alone. A null prepare
// means nothing has to exist beforehand.
struct FailingCommandCase {
    const char* name;
    const char* command;
    const char* fileName;
    void (*prepare)();
    // Varies between plain, Enter, Esc and extended keys, because the recovery screen has to
    // accept them alike.
    std::string dismissKey;
    const RecoveryScreen* shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FailingCommandCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class FailingCommandTest : public ::testing::TestWithParam<FailingCommandCase> {
protected:
    // Declared before the session, so the temporary directory is entered before the session is
    // built and left after it is destroyed.
    TemporaryDirectory directory;
    MenuSession session;
};

TEST_P(FailingCommandTest, ShowsItsRecoveryThenTheMainMenuWithTheChannelFree)
{
    const FailingCommandCase& failing = GetParam();
    // Runs inside the test body, when the temporary directory is already current, so the relative
    // names it creates land there.
    if (failing.prepare)
        failing.prepare();
    session.key(failing.command);
    session.type(std::string(failing.fileName) + "\r");
    const std::size_t dismiss = session.key(failing.dismissKey);
    // A second save, to a good name, follows the failure. It can succeed only if the failed
    // command gave up the channel.
    const std::size_t afterwards = session.key("4");
    session.type("after.dat\r");
    session.run();

    expectRecoveryScreen(session.screenAt(dismiss), *failing.shown);
    EXPECT_TRUE(showsMainMenu(session.screenAt(afterwards)));
    EXPECT_EQ(session.workspace().dataFileName, "after.dat");
    // The same size is expected in every case, including after a load that broke off part-way
    // through its file.
    EXPECT_EQ(readFileBytes("after.dat").size(), 367U);
    EXPECT_TRUE(showsMainMenu(session.screen()));
    EXPECT_FALSE(session.context.channel.isOpen());
}

// A missing file in an existing directory gets the text of its own, while a missing directory, a
// directory in place of a file, an empty name and a truncated file share the general load text.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailingCommandTest,
    ::testing::Values(
        FailingCommandCase{"LoadOfANameThatDoesNotExist", "5", "missing.dat", nullptr, "x", &NoSuchFileScreen},
        FailingCommandCase{"LoadOfAnEmptyName", "5", "", nullptr, keys::extended(keys::ScanUp), &LoadScreen},
        FailingCommandCase{"SaveOfAnEmptyName", "4", "", nullptr, keys::extended(59), &SaveScreen},
        FailingCommandCase{"SaveIntoAMissingDirectory", "4", "nodir/a.dat", nullptr, std::string(keys::Esc),
                           &SaveScreen},
        FailingCommandCase{"SaveOntoADirectory", "4", "adir", [] { makeDirectory("adir"); }, "\r", &SaveScreen},
        FailingCommandCase{"LoadFromAMissingDirectory", "5", "nodir/a.dat", nullptr, "x", &LoadScreen},
        FailingCommandCase{"LoadOfADirectory", "5", "adir", [] { makeDirectory("adir"); }, "x", &LoadScreen},
        FailingCommandCase{"LoadOfAFileCutShort", "5", "short.dat",
                           [] { writeFileBytes("short.dat", "\"KIF\"\r\n\"date\"\r\n"); }, "x", &LoadScreen}),
    [](const auto& test) { return std::string(test.param.name); });

class ErrorRecoveryTest : public ::testing::Test {
protected:
    TemporaryDirectory directory;
    MenuSession session;
};

// The typed name is kept although the save failed, while the figures stay as they were and
// lastStored does not take them over, so they still count as different from what was stored.
TEST_F(ErrorRecoveryTest, AFailedSaveKeepsTheWorkspaceButForTheName)
{
    session.workspace() = sampleFigures();
    session.key("4");
    session.type("nodir/a.dat\r");
    session.key("x");
    session.run();

    EXPECT_TRUE(sameFigures(session.workspace(), sampleFigures()));
    EXPECT_EQ(session.workspace().dataFileName, "nodir/a.dat");
    EXPECT_FALSE(sameFigures(session.context.lastStored, session.workspace()));
}

// The failed save shows the save screen, then a successful load puts the load recovery in force.
// Command "6" selects none of its own, so its failed open must show the load screen, although it
// was writing.
TEST_F(ErrorRecoveryTest, ARecoveryStaysInForceAfterItsCommand)
{
    writeFileBytes("good.dat", dataFileText(sampleFigures()));
    // Stands for a later command that writes on the channel without selecting a recovery.
    session.commands.push_back(
        {"6", [](AppContext& context) { context.channel.openForWriting("nodir/CONFIG.DAT"); }});
    session.key("4");
    session.type("nodir/a.dat\r");
    const std::size_t afterSave = session.key("x");
    session.key("5");
    // This load succeeds, so no dismiss key is queued after it; one here would go to the main menu
    // instead.
    session.type("good.dat\r");
    session.key("6");
    const std::size_t afterLater = session.key("x");
    session.run();

    expectRecoveryScreen(session.screenAt(afterSave), SaveScreen);
    expectRecoveryScreen(session.screenAt(afterLater), LoadScreen);
    EXPECT_EQ(session.context.recovery, RecoveryKind::Load);
    EXPECT_FALSE(session.context.channel.isOpen());
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

TEST_F(ErrorRecoveryTest, ASaveThatFillsTheDiskLeavesTheEarlierFileByteForByte)
{
    const std::string earlier = dataFileText(Workspace{});
    writeFileBytes("accounts.dat", earlier);
    session.workspace() = sampleFigures();
    session.key("4");
    session.type("accounts.dat\r");
    const std::size_t dismiss = session.key("x");
    {
        // The limit covers just the run, since the keys above are only queued and the earlier file
        // is already written. It is lifted before the checks, which may need to write output of
        // their own.
        LoweredLimit fileSize(RLIMIT_FSIZE, 200);
        session.run();
    }

    expectRecoveryScreen(session.screenAt(dismiss), SaveScreen);
    EXPECT_EQ(readFileBytes("accounts.dat"), earlier);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    // The listing must hold the one original file, so a partial or temporary file left by the
    // failed save would be caught here.
    EXPECT_EQ(names, std::vector<std::string>{"accounts.dat"});
    EXPECT_FALSE(session.context.channel.isOpen());
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

// No file name is typed between the two keys, because the failure comes before the name is asked
// for and "x" already dismisses the recovery screen.
TEST_F(ErrorRecoveryTest, ADirectoryThatCannotBeListedIsASaveError)
{
    session.key("4");
    const std::size_t dismiss = session.key("x");
    {
        // With a limit of 0 no new descriptor can be opened, while those already open keep
        // working.
        LoweredLimit openFiles(RLIMIT_NOFILE, 0);
        session.run();
    }

    expectRecoveryScreen(session.screenAt(dismiss), SaveScreen);
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

// Each recovery's texts for a failure kind, drawn in the colours in force.
struct RecoveryTextCase {
    RecoveryKind recovery;
    FailureKind failure;
    const RecoveryScreen* shown;
};

class RecoveryTextTest : public ::testing::TestWithParam<RecoveryTextCase> {};

TEST_P(RecoveryTextTest, ShowsItsTextsInTheColoursInForce)
{
    MenuSession session;
    // Set before the failure, so the recovery has to take up these colours rather than the ones a
    // new console starts with.
    session.console.setColours(14, 1);
    const std::size_t dismiss = session.key("x");
    recoverFromFailure(session.context, GetParam().recovery, Failure(GetParam().failure, "failed"));

    const Screen& shown = session.screenAt(dismiss);
    expectRecoveryScreen(shown, *GetParam().shown);
    const PlacedText& first = GetParam().shown->front();
    // Checks a text cell and then a blank corner cell, so the cleared background must carry the
    // colours as well. The parentheses around Cell{...} keep its commas from splitting the macro's
    // arguments.
    EXPECT_EQ(shown.cell(first.row, first.column), (Cell{static_cast<std::uint8_t>(first.text[0]), 14, 1}));
    EXPECT_EQ(shown.cell(1, 1), (Cell{' ', 14, 1}));
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

// FileNotFound changes the text for a load alone; a save and a print show their usual screen for
// it.
INSTANTIATE_TEST_SUITE_P(Kinds, RecoveryTextTest,
                         ::testing::Values(RecoveryTextCase{RecoveryKind::Save, FailureKind::DiskFull, &SaveScreen},
                                           RecoveryTextCase{RecoveryKind::Save, FailureKind::FileNotFound, &SaveScreen},
                                           RecoveryTextCase{RecoveryKind::Load, FailureKind::FileNotFound,
                                                            &NoSuchFileScreen},
                                           RecoveryTextCase{RecoveryKind::Load, FailureKind::Overflow, &LoadScreen},
                                           RecoveryTextCase{RecoveryKind::Print, FailureKind::DeviceFault, &PrintScreen},
                                           RecoveryTextCase{RecoveryKind::Print, FailureKind::FileNotFound,
                                                            &PrintScreen}));

} // namespace
