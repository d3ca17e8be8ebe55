/*
 * Draws the bank worksheet on a headless app and checks the totals it writes back to the item
 * table, the text and colour at given places, and the rows it leaves blank. SetUp() puts the same
 * figures in place before each test, and drawBankWorksheet() then changes both the table and the
 * screen.
 */
#include "support/headless_console.h"
#include "worksheets/bank_worksheet.h"
#include "screen_expectations.h"

#include <gtest/gtest.h>

namespace {

using enum Shade;

// Statement balance 500, one deposit of 100 and one outstanding check of 40, with stale totals.
class BankWorksheetDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        // The normal and highlighted colours differ from each other, so text drawn in the wrong
        // shade is noticed.
        app.workspace().colours = ColourSettings{14, 11, 1};
        app.workspace().accountName = "Al";
        ItemTable& items = app.items();
        items[1].amount = 500;
        items[2] = {"01/02", 100};
        // Neither 999 here nor 7 below matches the entries, which add up to 100 and 40, so the
        // tests fail if drawing trusts the stored totals.
        items[Slot::TotalDeposits].amount = 999;
        items[7] = {"101", 40};
        // Text with an amount of zero: the line must still appear, with 0.00 beside it.
        items[48].text = "999";
        items[Slot::TotalOutstanding].amount = 7;
    }

    HeadlessApp app;
};

TEST_F(BankWorksheetDrawing, RecomputesBothTotalsAndTheAdjustedBalance)
{
    drawBankWorksheet(app.context);
    EXPECT_EQ(app.items()[Slot::TotalDeposits].amount, 100);
    EXPECT_EQ(app.items()[Slot::TotalOutstanding].amount, 40);
    // The balance is 500 + 100 - 40 = 560, right-aligned in nine characters.
    EXPECT_EQ(screenText(app.console.screen(), 23, 70, 9), "   560.00");
}

TEST_F(BankWorksheetDrawing, LaysOutEveryItemInItsColour)
{
    drawBankWorksheet(app.context);
    // Deposits stand two to a row and checks three to a row, at columns 1, 27 and 53. Check
    // numbers are one below the table index: items[7] is drawn as 6) and items[48] as 47). Row 9
    // begins with 6), so row 22, thirteen rows further down, begins with 6 + 13 * 3 = 45.
    constexpr ExpectedText expected[] = {
        {1, 38, "Al   ", Normal},
        {3, 1, "Balance shown on bank statement: 1) $   500.00", Highlighted},
        {4, 1, "Add deposits not credited:", Normal},
        {5, 1, "2) 01/02", Normal},
        {5, 26, "$   100.00", Normal},
        {5, 40, "3)", Normal},
        {5, 65, "$     0.00", Normal},
        {6, 1, "4)", Normal},
        {6, 26, "$     0.00", Normal},
        {6, 40, "5)", Normal},
        {6, 65, "$     0.00", Normal},
        {7, 1, "Total deposits: $   100.00", Highlighted},
        {8, 1, "Less outstanding checks/withdrawals:", Normal},
        {9, 1, " 6) 101       ", Normal},
        {9, 15, "    40.00", Normal},
        {9, 27, " 7)", Normal},
        {9, 41, "     0.00", Normal},
        {9, 53, " 8)", Normal},
        {9, 67, "     0.00", Normal},
        {10, 27, " 10)", Normal},
        {22, 1, " 45)", Normal},
        {22, 53, " 47)999", Normal},
        {22, 67, "     0.00", Normal},
        {23, 1, "Total outstanding checks/withdrawals $", Highlighted},
        {23, 40, "    40.00", Highlighted},
        {23, 51, "Adjusted balance $", Highlighted},
        {23, 70, "   560.00", Highlighted},
    };
    expectTexts(app.console.screen(), expected, app.workspace().colours);
}

TEST_F(BankWorksheetDrawing, LeavesRowsTwoAndTwentyFourBlankAndTheNormalColourSet)
{
    drawBankWorksheet(app.context);
    const Screen& screen = app.console.screen();
    EXPECT_EQ(trimmedRow(screen, 2), "");
    EXPECT_EQ(trimmedRow(screen, 24), "");
    // A blank row must still carry the configured background, and the normal colour must be in
    // force again after the highlighted last line.
    EXPECT_EQ(screen.cell(24, 1).background, 1);
    EXPECT_EQ(screen.foreground(), 14);
}

} // namespace
