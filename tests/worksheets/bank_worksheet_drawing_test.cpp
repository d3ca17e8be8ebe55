/*
 * Draws the bank worksheet from a fixed set of items and inspects the screen and the item table
 * afterwards. The fixture plants wrong totals on purpose, so a drawing that merely showed the
 * stored values would fail.
 */
#include "support/headless_app.h"
#include "support/screen_picture.h"
#include "worksheets/bank_worksheet.h"

#include <gtest/gtest.h>

namespace {

// Statement balance 500, one deposit of 100 and one outstanding check of 40, with stale totals.
class BankWorksheetDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        app.workspace().colours = ColourSettings{14, 11, 1};
        app.workspace().accountName = "Al";
        ItemTable& items = app.items();
        items[1].amount = 500;
        items[2] = {"01/02", 100};
        items[Slot::TotalDeposits].amount = 999;
        items[7] = {"101", 40};
        // A text without an amount: it is there to be drawn and adds nothing to the outstanding
        // total, which stays 40.
        items[48].text = "999";
        items[Slot::TotalOutstanding].amount = 7;
    }

    HeadlessApp app;
};

TEST_F(BankWorksheetDrawing, RecomputesBothTotalsAndTheAdjustedBalance)
{
    showWorksheet(app.console, app.workspace(), bankWorksheet());
    EXPECT_EQ(app.items()[Slot::TotalDeposits].amount, 100);
    EXPECT_EQ(app.items()[Slot::TotalOutstanding].amount, 40);
    // 500 + 100 - 40 = 560, right-aligned in nine columns.
    EXPECT_EQ(screenText(app.console.screen(), 23, 70, 9), "   560.00");
}

TEST_F(BankWorksheetDrawing, LaysOutEveryItemInItsColour)
{
    showWorksheet(app.console, app.workspace(), bankWorksheet());
    expectScreenPicture(app.console.screen(), "worksheets/pictures/bank_worksheet");
}

TEST_F(BankWorksheetDrawing, LeavesRowsTwoAndTwentyFourBlankAndTheNormalColourSet)
{
    showWorksheet(app.console, app.workspace(), bankWorksheet());
    const Screen& screen = app.console.screen();
    EXPECT_EQ(trimmedRow(screen, 2), "");
    EXPECT_EQ(trimmedRow(screen, 24), "");
    // The blank row still carries the configured background 1, and 14 is the first of the
    // configured colours.
    EXPECT_EQ(screen.cell(24, 1).background, 1);
    EXPECT_EQ(screen.foreground(), 14);
}

} // namespace
