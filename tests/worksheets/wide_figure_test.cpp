// A figure wider than the columns left on its row is cut at column 80: the worksheet keeps its
// rows where they are, and the value itself is kept whole.
#include "support/headless_app.h"
#include "worksheets/bank_worksheet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> rowsOf(const Screen& screen, int first, int last)
{
    std::vector<std::string> rows;
    for (int row = first; row <= last; ++row)
        rows.push_back(screen.rowText(row));
    return rows;
}

TEST(WideFigure, AnAdjustedBalanceTooWideIsCutAtColumn80AndNothingScrolls)
{
    HeadlessApp app;
    app.workspace().accountName = "Al";
    app.items()[1].amount = 500;
    app.items()[2] = {"01/02", 100};
    app.items()[8] = {"102", 40};
    showWorksheet(app.console, app.workspace(), bankWorksheet());
    const Screen& screen = app.console.screen();
    const std::vector<std::string> before = rowsOf(screen, 1, 22);

    // Item 6 (slot 7) is on row 9; the adjusted balance 600 - 10000040 takes 12 characters.
    app.items()[7] = {"", 10000000};
    showWorksheet(app.console, app.workspace(), bankWorksheet());

    std::vector<std::string> after = rowsOf(screen, 1, 22);
    EXPECT_EQ(after[8].substr(0, 3), " 6)");
    after[8] = before[8];
    EXPECT_EQ(after, before) << "rows 1-22 stay where they were";
    // The label after the total is written later, over the total's last character.
    EXPECT_EQ(screenText(screen, 23, 40, 11), "%10000040.0");
    EXPECT_EQ(screenText(screen, 23, 51, 18), "Adjusted balance $");
    EXPECT_EQ(screenText(screen, 23, 70, 11), "%-9999440.0");
    EXPECT_EQ(trimmedRow(screen, 24), "");
    EXPECT_EQ(app.items()[7].amount, 10000000);
    EXPECT_EQ(app.items()[Slot::TotalOutstanding].amount, 10000040);
}

TEST(WideFigure, APlacedTextIsCutAtColumn80OnItsOwnRow)
{
    HeadlessConsole headless;
    Console& console = headless.console;
    console.writeLineAt(1, 1, "top");
    console.placeCursor(24, 1);
    console.write("bottom");
    console.writeLineAt(23, 70, "%-1000000.00");
    console.writeLineAt(12, 1, std::string(81, 'x'));

    const Screen& screen = console.screen();
    EXPECT_EQ(trimmedRow(screen, 1), "top");
    EXPECT_EQ(screenText(screen, 23, 70, 11), "%-1000000.0");
    EXPECT_EQ(trimmedRow(screen, 24), "bottom");
    EXPECT_EQ(screen.rowText(12), std::string(80, 'x'));
    EXPECT_EQ(trimmedRow(screen, 13), "");
    EXPECT_EQ(screen.row(), 13);
    EXPECT_EQ(screen.column(), 1);
}

} // namespace
