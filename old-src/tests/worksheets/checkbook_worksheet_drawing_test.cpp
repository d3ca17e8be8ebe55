/*
 * Draws the checkbook worksheet on a headless console and checks what ends up in the item table
 * and in the screen cells. SetUp fills the app's workspace before each test; the test then draws
 * once and reads the result back. The drawing is expected to recompute the adjusted balance
 * itself, so no test does it beforehand.
 */
#include "support/headless_console.h"
#include "worksheets/checkbook_worksheet.h"
#include "screen_expectations.h"

#include <gtest/gtest.h>

namespace {

using enum Shade;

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
        items[63].text = "Last";
        // The other figures give 1000 + 50 - 30 = 1020, so a drawing that showed the stored 5
        // would fail.
        items[Slot::AdjustedCheckbookBalance].amount = 5;
    }

    HeadlessApp app;
};

TEST_F(CheckbookWorksheetDrawing, RecomputesTheAdjustedBalance)
{
    drawCheckbookWorksheet(app.context);
    EXPECT_EQ(app.items()[Slot::AdjustedCheckbookBalance].amount, 1020);
    EXPECT_EQ(screenText(app.console.screen(), 22, 31, 9), "  1020.00");
}

TEST_F(CheckbookWorksheetDrawing, LaysOutEveryItemInItsColour)
{
    drawCheckbookWorksheet(app.context);
    // The first and last row of both item blocks are listed: slots 52 and 57 on rows 6 and 11,
    // slots 58 and 63 on rows 14 and 19. The number shown is the slot less 50, so slot 63 appears
    // as 13).
    constexpr ExpectedText expected[] = {
        {1, 35, "Bob   123199", Normal},
        {3, 1, "Balance shown in checkbook: 1) $", Highlighted},
        {3, 34, "  1000.00", Highlighted},
        {5, 1, "Add to checkbook:", Normal},
        {6, 1, " 2) Interest", Normal},
        {6, 46, "$     50.00", Normal},
        {11, 1, " 7) ", Normal},
        {11, 46, "$      0.00", Normal},
        {13, 1, "Less:", Normal},
        {14, 1, " 8) Fee", Normal},
        {14, 46, "$     30.00", Normal},
        {19, 1, " 13)Last", Normal},
        {19, 46, "$      0.00", Normal},
        {22, 1, "Adjusted checkbook balance: $", Highlighted},
        {22, 31, "  1020.00", Highlighted},
    };
    expectTexts(app.console.screen(), expected, app.workspace().colours);
}

TEST_F(CheckbookWorksheetDrawing, LeavesTheRowsBetweenTheBlocksBlank)
{
    drawCheckbookWorksheet(app.context);
    for (int row : {2, 4, 12, 20, 21, 23, 24})
        EXPECT_EQ(trimmedRow(app.console.screen(), row), "") << "row " << row;
    // The lowest text, on row 22, is highlighted, yet the foreground left in force must be 14, the
    // first colour set in SetUp.
    EXPECT_EQ(app.console.screen().foreground(), 14);
}

} // namespace
