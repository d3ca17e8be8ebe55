/*
 * Runs the report command on a headless app with scripted keys and checks its destination menu,
 * its file name prompt, the file it writes and the state it leaves. When the script runs out,
 * KeyScriptExhausted breaks off the command where it waits, which lets a test look at a prompt
 * that is still open. The recovery case goes through the menu loop instead, since that is where a
 * failure is handled.
 */
#include "report/print_report.h"

#include "report/report_app.h"
#include "report/report_fixture.h"
#include "support/headless_console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// None of the queued keys is a choice, so running out of keys shows that the menu was still
// waiting after the last one. The print recovery is in force by then, before a destination is
// chosen.
TEST(PrintReport, DestinationMenuIgnoresEveryOtherKey)
{
    HeadlessApp app;
    for (const std::string& key : {std::string("x"), keys::extended(keys::ScanDown), std::string("4"),
                                   std::string(keys::Esc), std::string(keys::Enter)})
        app.keyboard.add(key);

    EXPECT_THROW(runPrintReport(app.context), KeyScriptExhausted);

    expectOnlyTheseRows(app.console.screen(), {{1, "1) Print report to printer"},
                                               {3, "2) Print report to disk file"},
                                               {5, "3) Return to main menu"}});
    EXPECT_EQ(app.context.recovery, RecoveryKind::Print);
    EXPECT_FALSE(app.context.channel.isOpen());
}

// The two totals stored by fullWorkspace() must survive, so choosing to return may not recompute
// them.
TEST(PrintReport, ReturnWritesNothingAndKeepsTheStoredTotals)
{
    TemporaryDirectory directory;
    HeadlessApp app;
    app.workspace() = fullWorkspace();
    app.keyboard.add("3");

    runPrintReport(app.context);

    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
    EXPECT_EQ(app.items()[Slot::TotalOutstanding].amount, 12.34);
    EXPECT_EQ(app.items()[Slot::AdjustedCheckbookBalance].amount, 5.00);
    EXPECT_EQ(app.context.recovery, RecoveryKind::Print);
    EXPECT_FALSE(app.context.channel.isOpen());
    expectMainScreen(app);
}

// No Enter is queued, so the exception comes while the name is being typed and the prompt is still
// on the screen.
TEST(PrintReport, FileNamePromptStandsOnRowSeven)
{
    HeadlessApp app;
    app.keyboard.add("2");
    app.keyboard.type("r.txt");

    EXPECT_THROW(runPrintReport(app.context), KeyScriptExhausted);

    EXPECT_EQ(trimmedRow(app.console.screen(), 7), "Enter file name to save report to. r.txt");
}

TEST(PrintReport, ReportReplacesAnExistingFile)
{
    TemporaryDirectory directory;
    // Long enough that, if the file were overwritten without being cut off, old bytes would remain
    // after a shorter report.
    writeFileBytes("report.txt", std::string(10000, 'o'));
    HeadlessApp app;
    app.workspace() = fullWorkspace();
    // Both workspaces start out equal, so the command must leave the same items behind as
    // reportBytes() does.
    Workspace reported = fullWorkspace();
    const std::string expected = reportBytes(reported);
    app.keyboard.add("2");
    app.keyboard.type("report.txt");
    app.keyboard.add(std::string(keys::Enter));

    runPrintReport(app.context);

    EXPECT_EQ(readFileBytes("report.txt"), expected);
    EXPECT_EQ(app.items(), reported.items);
    EXPECT_FALSE(app.context.channel.isOpen());
    expectMainScreen(app);
}

TEST(PrintReport, EmptyFileNameShowsThePrintRecoveryScreen)
{
    TemporaryDirectory directory;
    HeadlessApp app;
    // "3" opens the report, "2" picks the disk file and Enter gives an empty name. The script then
    // ends, which stops the loop while the recovery screen waits for its key.
    for (const char* key : {"3", "2", "\r"})
        app.keyboard.add(key);

    EXPECT_THROW(runMenuWithReport(app), KeyScriptExhausted);

    expectPrintRecoveryScreen(app.console.screen());
    EXPECT_FALSE(app.context.channel.isOpen());
    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
}

} // namespace
