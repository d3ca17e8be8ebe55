/*
 * Checks where the worksheet header (account name, three blanks, statement date) goes so that it
 * is centred on the 80-column row, first as the computed column and text, then as drawn on the
 * screen.
 */
#include "support/headless_app.h"
#include "worksheets/worksheet_drawing.h"

#include <gtest/gtest.h>

namespace {

struct HeaderCase {
    const char* name;
    const char* date;
    int column;
};

constexpr HeaderCase HeaderCases[] = {
    {"", "", 40},   // 39.5 goes to the even 40
    {"Al", "", 38}, // 38.5 goes to the even 38
    {"Bob", "123199", 35},
};

TEST(WorksheetHeader, IsCentredWithAHalfGoingToTheEvenColumn)
{
    for (const HeaderCase& c : HeaderCases) {
        SCOPED_TRACE(c.name);
        Workspace workspace;
        workspace.accountName = c.name;
        workspace.statementDate = c.date;
        const HeaderLine header = worksheetHeader(workspace);
        EXPECT_EQ(header.column, c.column);
        EXPECT_EQ(header.text, std::string(c.name) + "   " + c.date);
    }
}

TEST(WorksheetHeader, IsDrawnOnRowOneFromItsColumn)
{
    HeadlessApp app;
    app.workspace().accountName = "Bob";
    app.workspace().statementDate = "123199";
    app.console.clearScreen();
    drawWorksheetHeader(app.console, app.workspace());
    // Columns count from 1: the 12 characters start at (80 - 12) / 2 + 1 = 35, so 34 blanks
    // precede them.
    EXPECT_EQ(trimmedRow(app.console.screen(), 1), std::string(34, ' ') + "Bob   123199");
    EXPECT_EQ(app.console.screen().row(), 2);
}

} // namespace
