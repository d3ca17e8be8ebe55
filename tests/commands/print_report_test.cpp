/*
 * Runs the print report command with keys scripted beforehand, then inspects the screen, the files
 * and the stored figures. Tests that use runCommand start at the destination menu; those that use
 * runMenuWithReport go through the menu loop, so their keys begin with the 3 that picks the
 * report. When the script runs out, KeyScriptExhausted leaves the screen as it stood while a key
 * was awaited.
 */
#include "commands/print_report.h"

#include "commands/report_app.h"
#include "support/file_bytes.h"
#include "support/headless_app.h"
#include "support/report_fixture.h"
#include "support/temporary_directory.h"
#include "workspace/reconciliation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

TEST(PrintReport, DestinationMenuIgnoresEveryOtherKey)
{
    HeadlessApp app;
    // Keys 1 to 3 choose a destination, so 4 is the first digit past the choices.
    for (const Key key : {Key::character('x'), Key::Down, Key::character('4'), Key::Enter})
        app.keyboard.add(key);

    EXPECT_THROW(app.runCommand(runPrintReport, &PrintRecovery), KeyScriptExhausted);

    expectScreenPicture(app.console.screen(), "commands/pictures/destination_menu");
    EXPECT_EQ(app.state.recovery(), &PrintRecovery);
    EXPECT_FALSE(app.state.channel().isOpen());
}

TEST(PrintReport, ReturnWritesNothingAndKeepsTheStoredTotals)
{
    TemporaryDirectory directory;
    HeadlessApp app;
    app.workspace() = fullWorkspace();
    app.keyboard.add(Key::character('3'));

    app.runCommand(runPrintReport, &PrintRecovery);

    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
    // The fixture's stored totals differ from the sums of its items, so a rebuild on the way out
    // would show here.
    EXPECT_EQ(app.items()[Slot::TotalOutstanding].amount, 12.34);
    EXPECT_EQ(app.items()[Slot::AdjustedCheckbookBalance].amount, 5.00);
    EXPECT_EQ(app.state.recovery(), &PrintRecovery);
    EXPECT_FALSE(app.state.channel().isOpen());
    expectMainScreen(app);
}

TEST(PrintReport, FileNamePromptStandsOnRowSeven)
{
    HeadlessApp app;
    app.keyboard.add(Key::character('2'));
    app.keyboard.type("r.txt");

    // No Enter follows the name, so the keys run out with the prompt still up.
    EXPECT_THROW(app.runCommand(runPrintReport, &PrintRecovery), KeyScriptExhausted);

    EXPECT_EQ(trimmedRow(app.console.screen(), 7), "Enter file name to save report to. r.txt");
}

// The report shows the total outstanding and the adjusted checkbook balance rebuilt from their
// items, and changes neither: the figures stay as they were stored.
TEST(PrintReport, ReportReplacesAnExistingFileAfterTheQuestionAndChangesNoFigure)
{
    TemporaryDirectory directory;
    writeFileBytes("report.txt", std::string(10000, 'o'));
    HeadlessApp app;
    app.workspace() = fullWorkspace();
    app.state.takeFiguresAsStored();
    const std::string expected = withLineFeeds(reportBytes(fullWorkspace())); // a text, lines ended by line feeds
    ItemTable rebuilt = fullWorkspace().items;
    recomputeTotalOutstanding(rebuilt);
    recomputeAdjustedCheckbookBalance(rebuilt);
    // Were the rebuilt totals equal to the stored ones, the comparison of the items below would
    // pass even if the command stored what it rebuilt.
    ASSERT_NE(rebuilt, fullWorkspace().items);
    app.keyboard.add(Key::character('2'));
    app.keyboard.type("report.txt");
    app.keyboard.add(Key::Enter);
    app.keyboard.add(Key::character('y'));

    app.runCommand(runPrintReport, &PrintRecovery);

    EXPECT_EQ(readFileBytes("report.txt"), expected);
    EXPECT_EQ(app.items(), fullWorkspace().items);
    EXPECT_FALSE(app.state.unsaved());
    EXPECT_FALSE(app.state.channel().isOpen());
    expectMainScreen(app, "Report written to report.txt.");
}

TEST(PrintReport, EmptyFileNameShowsThePrintRecoveryScreen)
{
    TemporaryDirectory directory;
    HeadlessApp app(ReportOnly);
    // 3 picks the report, 2 the file, and the carriage return ends a name with nothing in it.
    app.keyboard.type("32\r");

    EXPECT_THROW(runMenuWithReport(app), KeyScriptExhausted);

    expectScreenPicture(app.console.screen(), "commands/pictures/print_error_no_name");
    EXPECT_FALSE(app.state.channel().isOpen());
    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
}

// Another user's link in a shared sticky directory, planted where root prints its report.
TEST(PrintReport, APlantedLinkInAStickyDirectoryShowsThePrintErrorAndLeavesItsTarget)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    TemporaryDirectory directory;
    writeFileBytes("important.txt", "kept");
    std::filesystem::create_directory("shared");
    std::filesystem::permissions("shared", static_cast<std::filesystem::perms>(01777));
    // The target is resolved from the link's own directory, so it names the file written above.
    std::filesystem::create_symlink("../important.txt", "shared/r.txt");
    // lchown changes the owner of the link itself, where chown would follow it to the target.
    ASSERT_EQ(::lchown("shared/r.txt", 4321, 4321), 0);
    HeadlessApp app(ReportOnly);
    app.workspace() = fullWorkspace();
    // The y answers the question about replacing a file. Had it been left for the recovery screen,
    // that screen would have given way to the main one.
    app.keyboard.type("32shared/r.txt\ry");

    EXPECT_THROW(runMenuWithReport(app), KeyScriptExhausted);

    EXPECT_EQ(trimmedRow(app.console.screen(), 12), std::string(33, ' ') + "PRINT ERROR!");
    EXPECT_EQ(readFileBytes("important.txt"), "kept");
    EXPECT_TRUE(std::filesystem::is_symlink("shared/r.txt"));
}

// The print recovery's texts, whatever failed, drawn in the colours in force, and then the
// main screen.
TEST(PrintRecovery, ShowsItsTextsInTheNormalColourForEveryFailure)
{
    for (const FailureKind failure : {FailureKind::DeviceFault, FailureKind::FileNotFound}) {
        HeadlessApp app;
        // These colours differ from the console's, so the picture tells which of the two the
        // recovery draws in.
        app.workspace().colours = {14, 15, 1};
        app.console.setColours(3, 5);

        // Without a key the recovery stops at its wait, which keeps its texts on screen for the
        // comparison; the second call gets a key and runs through.
        EXPECT_THROW(app.recover(PrintRecovery, Failure(failure, "failed")), KeyScriptExhausted);

        expectScreenPicture(app.console.screen(), "commands/pictures/print_error_coloured");

        app.keyboard.add(Key::character('x'));
        app.recover(PrintRecovery, Failure(failure, "failed"));
        expectMainScreen(app);
    }
}

} // namespace

namespace {

// Esc at the destination menu and at its prompt, and N or Esc at the question before an existing
// file is replaced, each write nothing and return to the main screen.
TEST(PrintReport, EscAndNoWriteNothing)
{
    for (const char* keys : {"\x1b", "2o\x1b", "2o.k\rn", "2o.k\r\x1b"}) {
        TemporaryDirectory directory;
        writeFileBytes("o.k", "a data file");
        HeadlessApp app;
        app.workspace() = fullWorkspace();
        app.keyboard.type(keys);
        app.runCommand(runPrintReport, &PrintRecovery);
        EXPECT_EQ(readFileBytes("o.k"), "a data file") << keys;
        EXPECT_TRUE(trimmedRow(app.console.screen(), 1).ends_with("TALLORANDIVEX")) << keys;
        // A key left over would mean that a prompt or the question never came up to take it.
        EXPECT_EQ(app.keyboard.remaining(), 0U) << keys;
    }
}

} // namespace
