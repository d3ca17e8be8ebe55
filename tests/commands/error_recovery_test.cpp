/*
 * Runs commands with scripted keys and checks what the user sees when they fail: the recovery's
 * texts, the line with the reason, and the way back to the main menu with the channel closed. The
 * number that key returns is handed to screenAt to get the screen which that key met. The first
 * tests provoke real failures through missing names, damaged files and lowered limits. The later
 * ones build a Failure themselves and pass it to recoverFromFailure, to check colours and the
 * layout of the reason.
 */
#include "commands/menu_session.h"
#include "commands/print_report.h"
#include "support/expect_failure.h"
#include "support/file_bytes.h"
#include "support/headless_app.h"
#include "support/lowered_limit.h"
#include "support/plain_name.h"
#include "support/screen_picture.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sys/stat.h>
#include <vector>

namespace {

void makeDirectory(const char* name)
{
    std::filesystem::create_directory(name);
}

// One failing command: the key that starts it, the file name typed at its prompt, and the key that
// leaves the error screen. The function prepare sets up files beforehand and may be null.
struct FailingCommandCase {
    const char* name;
    Key command;
    const char* fileName;
    void (*prepare)();
    Key dismissKey;
    const char* reason;
    const char* shown; // picture kept beside this file
};

void PrintTo(const FailingCommandCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// The directory is declared first, so it exists before the session is built and outlasts it.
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
    // The whole script is laid down before the session runs: the failing command, the key that
    // leaves its error screen, and then an ordinary save. That last save succeeds only if the
    // failure left the channel free.
    session.key(failing.command);
    session.type(std::string(failing.fileName) + "\r");
    const std::size_t dismiss = session.key(failing.dismissKey);
    const std::size_t afterwards = session.key(Key::character('4'));
    session.type("after.dat\r");
    // Returns when the script is used up, so the screen read afterwards is the one left waiting
    // for a key.
    session.run();

    EXPECT_EQ(reasonLine(session.screenAt(dismiss)), failing.reason);
    expectScreenPicture(session.screenAt(dismiss), failing.shown);
    EXPECT_TRUE(showsMainMenu(session.screenAt(afterwards)));
    EXPECT_EQ(session.state.fileInUseName().shown(), "after.dat");
    // The size is the same for each case, however many lines a failed load had read before it
    // stopped.
    EXPECT_EQ(readFileBytes("after.dat").size(), 367U);
    EXPECT_TRUE(showsMainMenu(session.screen()));
    EXPECT_FALSE(session.state.channel().isOpen());
}

// A data file whose fourth line holds an amount beyond the largest double.
void writeFileWithAHugeAmount()
{
    writeFileBytes("huge.dat", "\"KIF\"\r\n\"date\"\r\n\"name\"\r\n\"\",1E999,\"\",0\r\n");
}

// The keys that leave the error screen vary on purpose: a letter, an arrow, a function key, Esc
// and Enter must all do. A file missing from the current directory has a picture of its own, while
// one in a missing directory gets the general load error, though both give the same reason. The
// text of 1025 characters is one over the limit.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailingCommandTest,
    ::testing::Values(
        FailingCommandCase{"LoadOfANameThatDoesNotExist", Key::character('5'), "missing.dat", nullptr,
                           Key::character('x'), "missing.dat: No such file or directory",
                           "commands/pictures/file_does_not_exist"},
        FailingCommandCase{"LoadOfAnEmptyName", Key::character('5'), "", nullptr, Key::Up, "No file name given",
                           "commands/pictures/load_error_no_name"},
        FailingCommandCase{"SaveOfAnEmptyName", Key::character('4'), "", nullptr, Key::F2, "No file name given",
                           "commands/pictures/save_error_no_name"},
        FailingCommandCase{"SaveIntoAMissingDirectory", Key::character('4'), "nodir/a.dat", nullptr, Key::Esc,
                           "nodir/a.dat: No such file or directory", "commands/pictures/save_error_missing_directory"},
        FailingCommandCase{"SaveOntoADirectory", Key::character('4'), "adir", [] { makeDirectory("adir"); }, Key::Enter,
                           "adir: Is a directory", "commands/pictures/save_error_directory"},
        FailingCommandCase{"LoadFromAMissingDirectory", Key::character('5'), "nodir/a.dat", nullptr,
                           Key::character('x'), "nodir/a.dat: No such file or directory",
                           "commands/pictures/load_error_missing_directory"},
        FailingCommandCase{"LoadOfADirectory", Key::character('5'), "adir", [] { makeDirectory("adir"); },
                           Key::character('x'), "adir: Is a directory", "commands/pictures/load_error_directory"},
        FailingCommandCase{"LoadOfAFileCutShort", Key::character('5'), "short.dat",
                           [] { writeFileBytes("short.dat", "\"KIF\"\r\n\"date\"\r\n"); }, Key::character('x'),
                           "short.dat: ends after line 2", "commands/pictures/load_error_cut_short"},
        FailingCommandCase{"LoadOfAnEmptyFile", Key::character('5'), "empty.dat",
                           [] { writeFileBytes("empty.dat", ""); }, Key::character('x'), "empty.dat: is empty",
                           "commands/pictures/load_error_empty"},
        FailingCommandCase{"LoadOfATextTooLong", Key::character('5'), "long.dat",
                           [] { writeFileBytes("long.dat", "\"KIF\"\r\n\"" + std::string(1025, 'x') + "\"\r\n"); },
                           Key::character('x'), "long.dat, line 2: text longer than 1024 characters",
                           "commands/pictures/load_error_text_too_long"},
        FailingCommandCase{"LoadOfAnAmountTooLargeOnALineOfItsOwn", Key::character('5'), "one.dat",
                           [] { writeFileBytes("one.dat", "\"KIF\"\r\n\"date\"\r\n\"name\"\r\n\"\"\r\n1E999\r\n"); },
                           Key::character('x'), "one.dat, line 5: number too large",
                           "commands/pictures/load_error_one_field_a_line"},
        FailingCommandCase{"LoadOfAnAmountTooLarge", Key::character('5'), "huge.dat", writeFileWithAHugeAmount,
                           Key::character('x'), "huge.dat, line 4: number too large",
                           "commands/pictures/load_error_number_too_large"}),
    [](const auto& test) { return std::string(test.param.name); });

// A save or a report onto something that is not a regular file (a FIFO, a device, a link to
// standard output) is refused before any question, with that reason.
TEST(SaveOrReportOntoANonRegularFile, IsRefusedBeforeAnyQuestion)
{
    TemporaryDirectory directory;
    // Opening a FIFO for writing normally waits for a reader, and there is none here. A command
    // that opened it before looking at its type would hang instead of failing.
    ASSERT_EQ(::mkfifo("pipe.kif", 0600), 0);
    // The links themselves lie in the directory; what counts is the kind of file they lead to.
    std::filesystem::create_symlink("/dev/null", "device.kif");
    std::filesystem::create_symlink("/dev/stdout", "output.kif");
    struct Case {
        std::vector<Key> keys; // the command, up to its file-name prompt
        const char* name;
        const char* errorText;
    };
    // A report needs a second key, 2, before it asks for a file name, whereas the save command
    // asks at once.
    const Case cases[] = {
        {{Key::character('4')}, "pipe.kif", "ERROR! BAD FILE NAME OR OTHER SAVE ERROR"},
        {{Key::character('4')}, "device.kif", "ERROR! BAD FILE NAME OR OTHER SAVE ERROR"},
        {{Key::character('3'), Key::character('2')}, "pipe.kif", "PRINT ERROR!"},
        {{Key::character('3'), Key::character('2')}, "output.kif", "PRINT ERROR!"},
    };
    for (const Case& c : cases) {
        // The report command is handed in as entry 3, together with the recovery whose texts are
        // expected for it.
        MenuSession session({{'3', "Print report", "", runPrintReport, &PrintRecovery}});
        for (const Key key : c.keys)
            session.key(key);
        session.type(std::string(c.name) + "\r");
        session.run();

        // The recovery's screen waits for its key: no question came before it.
        EXPECT_NE(trimmedRow(session.screen(), 12).find(c.errorText), std::string::npos) << c.name;
        EXPECT_EQ(reasonLine(session.screen()), std::string(c.name) + ": Not a regular file");
        // The question could stand on any row, so the whole screen is searched.
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(trimmedRow(session.screen(), row).find("Replace it?"), std::string::npos) << c.name;
    }
}

class ErrorRecoveryTest : public ::testing::Test {
protected:
    TemporaryDirectory directory;
    MenuSession session;
};

TEST_F(ErrorRecoveryTest, AFailedSaveKeepsTheFiguresAndTheFileInUse)
{
    // Set directly and not loaded, so no file is in use yet and the figures count as unsaved.
    session.workspace() = sampleFigures();
    session.key(Key::character('4'));
    session.type("nodir/a.dat\r");
    session.key(Key::character('x'));
    session.run();

    EXPECT_TRUE(sameFigures(session.workspace(), sampleFigures()));
    // The name typed for the failed save must not have been taken over.
    EXPECT_EQ(session.state.fileInUseName().shown(), "");
    EXPECT_TRUE(session.state.unsaved());
}

TEST_F(ErrorRecoveryTest, ARecoveryStaysInForceAfterItsCommand)
{
    writeFileBytes("good.dat", dataFileText(sampleFigures()));
    // Stands for a later command that writes on the channel without selecting a recovery.
    MenuSession withLater(
        {{'6', "", "", [](AppState& state) { state.channel().openForWriting(plainName("nodir/CONFIG.DAT")); }}});
    // Three commands in turn: a save that fails under SaveRecovery, a load that succeeds, and
    // command 6, which fails without choosing a recovery. The load has put LoadRecovery in force
    // in the meantime, so that one answers the last failure.
    withLater.key(Key::character('4'));
    withLater.type("nodir/a.dat\r");
    const std::size_t afterSave = withLater.key(Key::character('x'));
    withLater.key(Key::character('5'));
    withLater.type("good.dat\r");
    withLater.key(Key::character('6'));
    const std::size_t afterLater = withLater.key(Key::character('x'));
    withLater.run();

    expectScreenPicture(withLater.screenAt(afterSave), "commands/pictures/save_error_missing_directory");
    // A load error is shown although command 6 was writing, because the recovery comes from the
    // last command that selected one.
    expectScreenPicture(withLater.screenAt(afterLater), "commands/pictures/load_error_missing_settings_directory");
    EXPECT_EQ(withLater.state.recovery(), &LoadRecovery);
    EXPECT_FALSE(withLater.state.channel().isOpen());
    EXPECT_TRUE(showsMainMenu(withLater.screen()));
}

TEST_F(ErrorRecoveryTest, ASaveThatFillsTheDiskLeavesTheEarlierFileByteForByte)
{
    const std::string earlier = dataFileText(Workspace{});
    writeFileBytes("accounts.dat", earlier);
    session.workspace() = sampleFigures();
    session.key(Key::character('4'));
    // The y after the name answers the question whether to replace the file, which already exists.
    session.type("accounts.dat\ry");
    const std::size_t dismiss = session.key(Key::character('x'));
    {
        // The new text is longer than 200 bytes, so the write breaks off partway, as it would on a
        // full disk. The limit covers only the run.
        LoweredLimit fileSize(RLIMIT_FSIZE, 200);
        session.run();
    }

    EXPECT_EQ(reasonLine(session.screenAt(dismiss)), "accounts.dat: File too large");
    expectScreenPicture(session.screenAt(dismiss), "commands/pictures/save_error_file_too_large");
    // An earlier file that had been opened and overwritten in place would be cut short here.
    EXPECT_EQ(readFileBytes("accounts.dat"), earlier);
    // The half-written new text must not stay behind under another name either.
    EXPECT_EQ(fileNamesIn("."), std::vector<std::string>{"accounts.dat"});
    EXPECT_FALSE(session.state.channel().isOpen());
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

TEST_F(ErrorRecoveryTest, ADirectoryThatCannotBeListedIsASaveError)
{
    session.key(Key::character('4'));
    // No file name is scripted: the save command lists the directory before it asks for one, so
    // this key already meets the error screen.
    const std::size_t dismiss = session.key(Key::character('x'));
    {
        LoweredLimit openFiles(RLIMIT_NOFILE, 0);
        session.run();
    }

    // The failure concerns no named file, so the reason stands without a place before it.
    EXPECT_EQ(reasonLine(session.screenAt(dismiss)), "Too many open files");
    expectScreenPicture(session.screenAt(dismiss), "commands/pictures/save_error_unlisted_directory");
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

// Each recovery's texts for a failure kind, drawn in the colours in force (yellow on blue), and
// the failure's reason, when it has one, centred at row 18 in the normal colour.
struct RecoveryTextCase {
    const char* name;
    const Recovery* recovery;
    FailureKind failure;
    // Empty when the failure gives no reason.
    std::string reason;
    const char* shown; // picture
};

void PrintTo(const RecoveryTextCase& testCase, std::ostream* out)
{
    // Recoveries are told apart by address. Whatever is neither of the first two is reported as
    // the print recovery, the only other one used in the cases.
    const char* recovery = testCase.recovery == &SaveRecovery   ? "the save recovery"
                           : testCase.recovery == &LoadRecovery ? "the load recovery"
                                                                : "the print recovery";
    *out << recovery << " of failure kind " << testing::PrintToString(testCase.failure);
    if (!testCase.reason.empty())
        *out << " because " << testCase.reason;
    *out << ", shown as " << testCase.shown;
}

class RecoveryTextTest : public ::testing::TestWithParam<RecoveryTextCase> {};

TEST_P(RecoveryTextTest, ShowsItsTextsInTheNormalColourWhateverWasDrawnBefore)
{
    MenuSession session;
    // Yellow, white and blue are the colours in force. The pair set on the next line belongs to no
    // setting, so a recovery that drew with what it found would not match its picture.
    session.workspace().colours = {14, 15, 1};
    session.console.setColours(3, 5); // what the last drawing left
    const std::size_t dismiss = session.key(Key::character('x'));
    const Failure failure(GetParam().failure, "failed", GetParam().reason);
    // The failure is handed straight to the recovery inside a command, so no real fault is needed.
    // Going through runMenuCommand also lets the test see the main menu come back afterwards.
    runMenuCommand(session.state,
                   {'0', "", "", [&](AppState& c) { recoverFromFailure(c, *GetParam().recovery, failure); }});

    expectScreenPicture(session.screenAt(dismiss), GetParam().shown);
    EXPECT_TRUE(showsMainMenu(session.screen()));
}

// A failed save looks the same for both kinds, while a load sets a missing file apart from other
// errors. The wide reason has 4 + 40 + 40 characters before "cut off", so on a row of 80 it ends
// after the 36th b.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RecoveryTextTest,
    ::testing::Values(RecoveryTextCase{"SaveDiskFull", &SaveRecovery, FailureKind::DiskFull, "",
                                       "commands/pictures/save_error_coloured"},
                      RecoveryTextCase{"SaveFileNotFound", &SaveRecovery, FailureKind::FileNotFound, "",
                                       "commands/pictures/save_error_coloured"},
                      RecoveryTextCase{"LoadFileNotFound", &LoadRecovery, FailureKind::FileNotFound, "",
                                       "commands/pictures/file_does_not_exist_coloured"},
                      RecoveryTextCase{"LoadOverflow", &LoadRecovery, FailureKind::Overflow, "",
                                       "commands/pictures/load_error_coloured"},
                      RecoveryTextCase{"SaveDiskFullWithItsReason", &SaveRecovery, FailureKind::DiskFull,
                                       "march.kif: No space left on device",
                                       "commands/pictures/save_error_coloured_reason"},
                      RecoveryTextCase{"PrintReasonWiderThanTheScreen", &PrintRecovery, FailureKind::DeviceFault,
                                       "lp: " + std::string(40, 'a') + std::string(40, 'b') + "cut off",
                                       "commands/pictures/print_error_coloured_wide_reason"}),
    [](const auto& test) { return std::string(test.param.name); });

// The reason row holds 80 characters: a place too long for it (a long file name) is shortened in
// its middle, keeping its start and its end, so that the cause is read whole.
TEST(ReasonRow, ShortensALongPlaceInItsMiddleSoTheCauseStaysInView)
{
    // Has 90 characters, 10 + 70 + 10, and so cannot fit on the row even without a cause.
    const std::string name = "/home/pat/" + std::string(70, 'x') + "/april.kif";
    const struct {
        Failure failure;
        std::string shown;
    } cases[] = {
        {Failure(FailureKind::DiskFull, "failed", "No space left on device").within("march.kif"),
         "march.kif: No space left on device"},
        {Failure(FailureKind::BadFileName, "failed", "File name too long").within(name),
         "/home/pat/" + std::string(18, 'x') + "..." + std::string(19, 'x') + "/april.kif: File name too long"},
        {Failure(FailureKind::General, "failed", "number too large").within("line 7").within(name),
         "/home/pat/" + std::string(19, 'x') + "..." + std::string(12, 'x') + "/april.kif, line 7: number too large"},
        // A cause too long to leave room for a place is cut at the row's end, as one without a place.
        {Failure(FailureKind::DeviceFault, "failed", std::string(78, 'c')).within("lp"), "lp: " + std::string(76, 'c')},
        {Failure(FailureKind::DeviceFault, "failed", std::string(90, 'c')), std::string(80, 'c')},
    };
    for (const auto& c : cases) {
        // A new session for each case, so that a shorter reason cannot be mixed with what a longer
        // one left on the row.
        MenuSession session;
        const std::size_t dismiss = session.key(Key::character('x'));
        // SaveRecovery serves for all the cases, whatever the kind of failure, since only the
        // reason row is compared.
        runMenuCommand(session.state,
                       {'0', "", "", [&](AppState& state) { recoverFromFailure(state, SaveRecovery, c.failure); }});
        const std::string shown = reasonLine(session.screenAt(dismiss));
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(shown.size(), 80U);
    }
}

} // namespace
