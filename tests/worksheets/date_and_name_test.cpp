/*
 * Follows the questions the bank worksheet asks before it opens: the date, the name, and whether
 * both are correct. Keys are queued in advance, and the command then consumes them in order. Where
 * a test wants to see a screen that is waiting for input, it lets the script run out, and the
 * KeyScriptExhausted exception stops the command with that screen still in place.
 */
#include "support/headless_app.h"
#include "worksheet_keys.h"
#include "worksheets/bank_worksheet.h"

#include <gtest/gtest.h>

namespace {

TEST(DateAndName, EscAtTheQuestionKeepsTheTextsAndLeavesWithoutDrawingTheWorksheet)
{
    HeadlessApp app;
    app.items()[2].amount = 100;
    app.items()[Slot::TotalDeposits].amount = 999; // a drawing of the worksheet would make it 100
    retypeField(app.keyboard, "12/31/99");
    retypeField(app.keyboard, "Al");
    // Neither x nor Up answers the question, so both must be passed over until Esc leaves.
    app.keyboard.type("x");
    app.keyboard.add(Key::Up);
    app.keyboard.add(Key::Esc);

    app.runCommand(runBankWorksheet);

    EXPECT_EQ(app.workspace().statementDate, "12/31/99");
    EXPECT_EQ(app.workspace().accountName, "Al");
    EXPECT_EQ(app.items()[Slot::TotalDeposits].amount, 999);
    EXPECT_TRUE(trimmedRow(app.console.screen(), 1).ends_with("TALLORANDIVEX"));
    EXPECT_EQ(app.keyboard.remaining(), 0U);
}

TEST(DateAndName, ShowsTheLabelsWithTheCurrentTextsAndTheQuestion)
{
    HeadlessApp app;
    app.workspace().statementDate = "6/30";
    app.workspace().accountName = "Al";
    // Both fields are confirmed unchanged, which leaves the question waiting when the keys run
    // out.
    passFields(app.keyboard, 2);
    EXPECT_THROW(app.runCommand(runBankWorksheet), KeyScriptExhausted);
    const Screen& screen = app.console.screen();
    EXPECT_EQ(trimmedRow(screen, 2), "ENTER DATE 6/30");
    EXPECT_EQ(trimmedRow(screen, 3), "ENTER NAME ON CHECKING ACCOUNT Al");
    EXPECT_EQ(trimmedRow(screen, 5), "Is the name and date correct? (Y/N)");
}

TEST(DateAndName, NoAsksAgainWithTheFieldsStartingFromTheTextsJustTyped)
{
    HeadlessApp app;
    retypeField(app.keyboard, "12/31/99");
    retypeField(app.keyboard, "Al");
    app.keyboard.type("n");
    app.keyboard.add(Key::Home); // ends the selection: each character overwrites the first of its field
    app.keyboard.type("0\r");
    app.keyboard.add(Key::Home);
    app.keyboard.type("B\r");
    // Leaves at the question when it is asked the second time, which keeps the texts of the second
    // round.
    app.keyboard.add(Key::Esc);

    app.runCommand(runBankWorksheet);

    // Only the first character changed, from 12/31/99. The result is no real calendar date, yet it
    // is stored as typed.
    EXPECT_EQ(app.workspace().statementDate, "02/31/99");
    EXPECT_EQ(app.workspace().accountName, "Bl");
}

TEST(DateAndName, YesOpensTheWorksheetWithItsPrompt)
{
    HeadlessApp app;
    app.workspace().colours = ColourSettings{14, 11, 1};
    app.workspace().accountName = "Al";
    openBankWorksheet(app.keyboard);
    EXPECT_THROW(app.runCommand(runBankWorksheet), KeyScriptExhausted);

    const Screen& screen = app.console.screen();
    EXPECT_EQ(trimmedRow(screen, 2), "Edit data or Input data. Press E, I or the Esc key");
    // The prompt is drawn in the second configured colour, 11, on the configured background.
    EXPECT_EQ(screen.cell(2, 1).foreground, 11);
    EXPECT_EQ(screen.cell(2, 1).background, 1);
    EXPECT_EQ(screenText(screen, 1, 38, 2), "Al");
}

} // namespace
