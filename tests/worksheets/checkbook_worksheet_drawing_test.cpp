/*
 * Draws the checkbook worksheet from a fixed set of items, then checks the recomputed balance, the
 * full picture and the rows that must stay empty. The balance planted by the fixture is wrong, so
 * the expected figure can only come from a recomputation during the drawing.
 */
#include "support/headless_app.h"
#include "support/screen_picture.h"
#include "worksheets/checkbook_worksheet.h"

#include <gtest/gtest.h>

namespace {

// Checkbook balance 1000, one addition of 50 and one deduction of 30, with a stale total.
class CheckbookWorksheetDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        app.workspace().colours = ColourSettings{14, 11, 1};
        app.workspace().accountName = "Bob";
        app.workspace().statementDate = "123199";
        ItemTable& items = app.items();
        items[51].amount = 1000;
        items[52] = {"Interest", 50};
        items[58] = {"Fee", 30};
        // The last deduction has a text but no amount, so it appears in the picture without
        // lowering the balance.
        items[63].text = "Last";
        items[Slot::AdjustedCheckbookBalance].amount = 5;
    }

    HeadlessApp app;
};

TEST_F(CheckbookWorksheetDrawing, RecomputesTheAdjustedBalance)
{
    showWorksheet(app.console, app.workspace(), checkbookWorksheet());
    EXPECT_EQ(app.items()[Slot::AdjustedCheckbookBalance].amount, 1020);
    // 1000 + 50 - 30 = 1020, right-aligned in nine columns.
    EXPECT_EQ(screenText(app.console.screen(), 22, 31, 9), "  1020.00");
}

TEST_F(CheckbookWorksheetDrawing, LaysOutEveryItemInItsColour)
{
    showWorksheet(app.console, app.workspace(), checkbookWorksheet());
    expectScreenPicture(app.console.screen(), "worksheets/pictures/checkbook_worksheet");
}

TEST_F(CheckbookWorksheetDrawing, LeavesTheRowsBetweenTheBlocksBlank)
{
    showWorksheet(app.console, app.workspace(), checkbookWorksheet());
    for (int row : {2, 4, 12, 20, 21, 23, 24})
        EXPECT_EQ(trimmedRow(app.console.screen(), row), "") << "row " << row;
    // The drawing uses several colours and has to end with the first configured one set again.
    EXPECT_EQ(app.console.screen().foreground(), 14);
}

} // namespace
