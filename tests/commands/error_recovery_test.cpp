#include "commands/menu_session.h"
#include "support/expect_failure.h"
#include "support/file_bytes.h"
#include "support/lowered_limit.h"
#include "support/screen_picture.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace {

// The recovery screens, kept as pictures beside this file.
constexpr const char* SaveScreen = "commands/pictures/save_error";
constexpr const char* LoadScreen = "commands/pictures/load_error";
constexpr const char* NoSuchFileScreen = "commands/pictures/file_does_not_exist";

void makeDirectory(const char* name)
{
    std::filesystem::create_directory(name);
}

struct FailingCommandCase {
    const char* name;
    const char* command;
    const char* fileName;
    void (*prepare)();
    std::string dismissKey;
    const char* shown; // picture
};

void PrintTo(const FailingCommandCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class FailingCommandTest : public ::testing::TestWithParam<FailingCommandCase> {
protected:
    TemporaryDirectory directory;
    MenuSession session;
};

TEST_P(FailingCommandTest, ShowsItsRecoveryThenTheMainMenuWithTheChannelFree)
{
    const FailingCommandCase& failing = GetParam();
    if (failing.prepare)
        failing.prepare();
    session.key(failing.command);
    session.type(std::string(failing.fileName) + "\r");
    const std::size_t dismiss = session.key(failing.dismissKey);
    const std::size_t afterwards = session.key("4");
    session.type("after.dat\r");
    session.run();

    expectScreenPicture(session.screenAt(dismiss), failing.shown);
    EXPECT_TRUE(showsMainMenu(session.screenAt(afterwards)));
    EXPECT_EQ(session.workspace().dataFileName, "after.dat");
    EXPECT_EQ(readFileBytes("after.dat").size(), 367U);
    EXPECT_TRUE(showsMainMenu(session.screen()));
    EXPECT_FALSE(session.context.channel.isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailingCommandTest,
    ::testing::Values(
        FailingCommandCase{"LoadOfANameThatDoesNotExist", "5", "missing.dat", nullptr, "x", NoSuchFileScreen},
        FailingCommandCase{"LoadOfAnEmptyName", "5", "", nullptr, keys::extended(keys::ScanUp), LoadScreen},
        FailingCommandCase{"SaveOfAnEmptyName", "4", "", nullptr, keys::extended(59), SaveScreen},
        FailingCommandCase{"SaveIntoAMissingDirectory", "4", "nodir/a.dat", nullptr, std::string(keys::Esc),
                           SaveScreen},
        FailingCommandCase{"SaveOntoADirectory", "4", "adir", [] { makeDirectory("adir"); }, "\r", SaveScreen},
        FailingCommandCase{"LoadFromAMissingDirectory", "5", "nodir/a.dat", nullptr, "x", LoadScreen},
        FailingCommandCase{"LoadOfADirectory", "5", "adir", [] { makeDirectory("adir"); }, "x", LoadScreen},
        FailingCommandCase{"LoadOfAFileCutShort", "5", "short.dat",
                           [] { writeFileBytes("short.dat", "\"KIF\"\r\n\"date\"\r\n"); }, "x", LoadScreen}),
    [](const auto& test) { return std::string(test.param.name); });

class ErrorRecoveryTest : public ::testing::Test {
protected:
    TemporaryDirectory directory;
    MenuSession session;
};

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

TEST_F(ErrorRecoveryTest, ARecoveryStaysInForceAfterItsCommand)
{
    writeFileBytes("good.dat", dataFileText(sampleFigures()));
    // Stands for a later command that writes on the channel without selecting a recovery.
    session.commands.push_back({"6", [](AppContext& context) { context.channel.openForWriting("nodir/CONFIG.DAT"); }});
    session.key("4");
    session.type("nodir/a.dat\r");
    const std::size_t afterSave = session.key("x");
    session.key("5");
    session.type("good.dat\r");
    session.key("6");
    const std::size_t afterLater = session.key("x");
    session.run();

    expectScreenPicture(session.screenAt(afterSave), SaveScreen);
    expectScreenPicture(session.screenAt(afterLater), LoadScreen);
    EXPECT_EQ(session.context.recovery, &LoadRecovery);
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
        LoweredLimit fileSize(RLIMIT_FSIZE, 200);
        session.run();
    }

    expectScreenPicture(session.screenAt(dismiss), SaveScreen);
    EXPECT_EQ(readFileBytes("accounts.dat"), earlier);
    EXPECT_EQ(fileNamesIn("."), std::vector<std::string>{"accounts.dat"});
    EXPECT_FALSE(session.context.channel.isOpen());
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

TEST_F(ErrorRecoveryTest, ADirectoryThatCannotBeListedIsASaveError)
{
    session.key("4");
    const std::size_t dismiss = session.key("x");
    {
        LoweredLimit openFiles(RLIMIT_NOFILE, 0);
        session.run();
    }

    expectScreenPicture(session.screenAt(dismiss), SaveScreen);
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

// Each recovery's texts for a failure kind, drawn in the colours in force (yellow on blue).
struct RecoveryTextCase {
    const char* name;
    const Recovery* recovery;
    FailureKind failure;
    const char* shown; // picture
};

void PrintTo(const RecoveryTextCase& testCase, std::ostream* out)
{
    *out << (testCase.recovery == &SaveRecovery ? "the save recovery" : "the load recovery") << " of failure kind "
         << testing::PrintToString(testCase.failure) << ", shown as " << testCase.shown;
}

class RecoveryTextTest : public ::testing::TestWithParam<RecoveryTextCase> {};

TEST_P(RecoveryTextTest, ShowsItsTextsInTheColoursInForce)
{
    MenuSession session;
    session.console.setColours(14, 1);
    const std::size_t dismiss = session.key("x");
    const Failure failure(GetParam().failure, "failed");
    runMenuCommand(
        session.context, [&](AppContext& c) { recoverFromFailure(c, *GetParam().recovery, failure); },
        [](AppContext&, const Failure&) {});

    expectScreenPicture(session.screenAt(dismiss), GetParam().shown);
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecoveryTextTest,
    ::testing::Values(RecoveryTextCase{"SaveDiskFull", &SaveRecovery, FailureKind::DiskFull,
                                       "commands/pictures/save_error_coloured"},
                      RecoveryTextCase{"SaveFileNotFound", &SaveRecovery, FailureKind::FileNotFound,
                                       "commands/pictures/save_error_coloured"},
                      RecoveryTextCase{"LoadFileNotFound", &LoadRecovery, FailureKind::FileNotFound,
                                       "commands/pictures/file_does_not_exist_coloured"},
                      RecoveryTextCase{"LoadOverflow", &LoadRecovery, FailureKind::Overflow,
                                       "commands/pictures/load_error_coloured"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
