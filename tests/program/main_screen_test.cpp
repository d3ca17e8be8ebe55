/*
 * Draws the main screen of a headless program and reads the rows, colours and cursor back from the
 * recorded screen. Figures get there in two ways: setBalances writes the totals straight into
 * their slots, so they may disagree with the items, while typeItems writes items and then
 * recomputes the totals from them. Tests that draw more than once reuse one console, so they also
 * show that a later drawing clears the rows they look at.
 */
#include "app/main_menu.h"
#include "numbers/rounding.h"
#include "program/menu_commands.h"
#include "support/headless_app.h"
#include "support/screen_picture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

constexpr const char* MainScreenPicture = "app/pictures/main_screen";
const std::string StatusRow = "No file" + std::string(66, ' ') + "F1 Help";

struct MainScreen : testing::Test {
    HeadlessApp app;
    const Screen& screen() { return app.console.screen(); }
    void draw() { drawMainScreen(app.console, app.workspace(), menuCommands(), "No file"); }
    // Sets the four figures behind the two balances and recomputes nothing: the bank side is
    // statement + deposits - outstanding, and the checkbook side is taken as given.
    void setBalances(double statement, double deposits, double outstanding, double checkbook)
    {
        app.items()[Slot::StatementBalance].amount = statement;
        app.items()[Slot::TotalDeposits].amount = deposits;
        app.items()[Slot::TotalOutstanding].amount = outstanding;
        app.items()[Slot::AdjustedCheckbookBalance].amount = checkbook;
    }
};

TEST(CentredColumn, RoundsHalvesToTheEvenNeighbour)
{
    // The columns follow 41 less half the length: 13 gives 34.5 and goes down to 34, while 15
    // gives 33.5 and goes up to 34. A text wider than the row, such as 200, starts in column 1
    // instead of left of the screen.
    const std::pair<std::size_t, int> cases[] = {{13, 34}, {21, 30}, {15, 34}, {36, 23}, {3, 40},
                                                 {5, 38},  {12, 35}, {0, 41},  {80, 1},  {200, 1}};
    for (auto [length, column] : cases)
        EXPECT_EQ(centredColumn(length), column) << "length " << length;
}

TEST_F(MainScreen, LayoutAtDefaultColours)
{
    draw();
    expectScreenPicture(screen(), MainScreenPicture);
    EXPECT_EQ(screen().row(), 22);
    EXPECT_EQ(screen().column(), 1);
}

TEST_F(MainScreen, ConfiguredColoursColourEveryCell)
{
    app.workspace().colours = {14, 15, 1};
    draw();
    EXPECT_EQ(screen().cell(1, 1), (Cell{' ', 15, 1})) << "cells before the centred title take the background";
    EXPECT_EQ(screen().cell(1, 34).foreground, 15);
    EXPECT_EQ(screen().cell(12, 1), (Cell{'4', 14, 1}));
    for (int row = 1; row <= 24; ++row)
        for (int column = 1; column <= 80; ++column)
            ASSERT_EQ(screen().cell(row, column).background, 1) << row << "," << column;
}

TEST_F(MainScreen, Verdicts)
{
    struct Case {
        double checkbook;
        const char* row20;
        const char* row21;
    };
    // The bank side is 500.00 + 100.00 - 50.00 = 550.00 in each case, so only the checkbook moves.
    // A difference of 0.004 still balances; one of 0.006 does not and is shown as 0.01.
    const Case cases[] = {
        {550.00, "Your checking account is now", "in balance."},
        {549.99, "Your checking account is off", "by. $     0.01"},
        {550.01, "Your checking account is off", "by. $     0.01"},
        {550.004, "Your checking account is now", "in balance."},
        // 550.005 is stored a little below itself: the difference is off, yet shows as 0.00.
        {550.005, "Your checking account is off", "by. $     0.00"},
        {550.006, "Your checking account is off", "by. $     0.01"},
    };
    for (const Case& c : cases) {
        setBalances(500.00, 100.00, 50.00, c.checkbook);
        draw();
        EXPECT_EQ(screenText(screen(), 20, 40, 9), "   550.00");
        // The verdict starts in column 53, which is index 52. On a row that ends with its balance
        // in column 48, substr would throw, so a verdict left out fails the test as well.
        EXPECT_EQ(trimmedRow(screen(), 20).substr(52), c.row20) << c.checkbook;
        EXPECT_EQ(trimmedRow(screen(), 21).substr(52), c.row21) << c.checkbook;
    }
}

TEST_F(MainScreen, NoVerdictUnlessBothBalancesArePositive)
{
    const std::pair<double, double> cases[] = {{100.00, 0.00}, {100.00, -5.00}, {0.00, 100.00}, {-1.00, 100.00}};
    for (auto [checkbook, statement] : cases) {
        // The pairs hold the checkbook first, but setBalances takes the statement first. Without
        // deposits or checks the bank side is the statement itself.
        setBalances(statement, 0, 0, checkbook);
        draw();
        EXPECT_EQ(trimmedRow(screen(), 20).size(), 48u) << checkbook << " / " << statement;
        EXPECT_EQ(trimmedRow(screen(), 21).size(), 48u) << checkbook << " / " << statement;
    }
}

TEST_F(MainScreen, UsesOnlyTheStoredSlotsOneSixFiftyAndSixtyFour)
{
    // 500.00 + 999.00 - 50.00 = 1449.00 agrees with the checkbook. If the drawing added up the
    // deposits from the items, it would get 100.00 instead of 999.00 and say the account is off.
    setBalances(500.00, 999.00, 50.00, 1449.00);
    app.items()[2].amount = 100.00; // disagrees with the stored total; not recomputed here
    app.items()[51].amount = 7;
    draw();
    EXPECT_EQ(screenText(screen(), 20, 40, 9), "  1449.00");
    EXPECT_EQ(trimmedRow(screen(), 21).substr(52), "in balance.");
}

// Slot numbers are not the numbers on the screen: slot 7 is shown as bank item 6, slot 52 as
// checkbook item 2.
struct TypedSlot {
    int slot;
    ItemSlot item;
};

// The items as the worksheets would leave them: typed, and the totals brought up to date.
void typeItems(ItemTable& items, std::initializer_list<TypedSlot> typed)
{
    for (const TypedSlot& t : typed)
        items[t.slot] = t.item;
    // The totals come after the loop because they are made from the slots it fills, and the
    // drawing reads only the stored totals. Slots not listed keep what they hold, so a second call
    // builds on the first.
    recomputeTotalDeposits(items);
    recomputeTotalOutstanding(items);
    recomputeAdjustedCheckbookBalance(items);
}

// Bank items 6 and 7, checks of 86.15 and 412.00, and a checkbook that has both cleared but
// for a slip: the account is off by 412.00 less what the checkbook holds differently.
void typeOffAccount(ItemTable& items, double checkbookBalance)
{
    // The bank side becomes 1500.00 - 86.15 - 412.00 = 1001.85, the figure that the checkbook
    // balances of the callers are measured from.
    typeItems(items, {{Slot::StatementBalance, {"", 1500.00}},
                      {7, {"1041", 86.15}},
                      {8, {"1042", 412.00}},
                      {Slot::CheckbookBalance, {"", checkbookBalance}}});
}

TEST_F(MainScreen, RowsTwentyTwoAndTwentyThreeSayHowAnAccountThatIsOffWouldBalance)
{
    typeOffAccount(app.items(), 1413.85); // off by 412.00: one way
    app.workspace().colours = {14, 15, 1};
    draw();
    EXPECT_EQ(trimmedRow(screen(), 22), "Without bank item 7 (1042, $ 412.00) it would balance.");
    EXPECT_EQ(screen().cell(22, 1), (Cell{'W', 14, 1})) << "in the normal colour";
    EXPECT_EQ(trimmedRow(screen(), 23), "");
    EXPECT_EQ(screen().row(), 22);
    EXPECT_EQ(screen().column(), 1);

    // Moving a check to the deposits raises the bank side by twice its amount: 1500.00 + 86.15 -
    // 412.00 = 1174.15, which is the checkbook balance given here.
    typeOffAccount(app.items(), 1001.85 + 86.15 * 2); // off by twice the check of 86.15
    draw();
    EXPECT_EQ(trimmedRow(screen(), 22), "With bank item 6 (1041, $ 86.15) as a deposit, it would balance.");
    EXPECT_EQ(trimmedRow(screen(), 23), "");
}

TEST_F(MainScreen, TwoWaysAreShownAndMoreAreCounted)
{
    // Off by 50.00, which a check and an addition of 50.00 would each mend.
    ItemTable& items = app.items();
    // The bank side is 1000.00 - 50.00 - 20.00 = 930.00, the checkbook side 930.00 + 50.00 =
    // 980.00. Dropping the check lifts the first to 980.00; dropping the interest lowers the
    // second to 930.00.
    typeItems(items, {{Slot::StatementBalance, {"", 1000.00}},
                      {7, {"101", 50.00}},
                      {8, {"102", 20.00}},
                      {Slot::CheckbookBalance, {"", 930.00}},
                      {52, {"Interest", 50.00}}});
    draw();
    EXPECT_EQ(trimmedRow(screen(), 22), "Without bank item 6 (101, $ 50.00) it would balance.");
    EXPECT_EQ(trimmedRow(screen(), 23), "Without checkbook item 2 (Interest, $ 50.00) it would balance.");
    EXPECT_EQ(trimmedRow(screen(), 24), StatusRow);

    // With its first 25 characters the row is 79 long. The 26th is a blank, which would fill the
    // row to 80 but is dropped.
    items[52].text = "Transfer from the savings account at 3rd"; // as long as a text is typed
    draw();
    EXPECT_EQ(trimmedRow(screen(), 23),
              "Without checkbook item 2 (Transfer from the savings, $ 50.00) it would balance.")
        << "the text shortened to fit the row, without the blank it was cut at";
    EXPECT_EQ(trimmedRow(screen(), 24), StatusRow);
    EXPECT_EQ(trimmedRow(screen(), 1).substr(33), "TALLORANDIVEX") << "nothing scrolled";

    // Three more checks of 25.00 and two of 20.00 and 30.00: nine ways in all.
    typeItems(items, {{8, {"102", 25.00}},
                      {9, {"103", 20.00}},
                      {10, {"104", 30.00}},
                      {11, {"105", 25.00}},
                      {12, {"106", 25.00}},
                      {Slot::CheckbookBalance, {"", 825.00}}});
    // Slots 7 and 52 still hold their 50.00, so the sides are 825.00 and 875.00. The nine ways are
    // to drop the check of 50.00, the interest, 20.00 with 30.00, or one of three pairs of 25.00,
    // or to count one of the three checks of 25.00 as a deposit. Beyond two ways, row 23 counts
    // the rest instead of naming the second.
    draw();
    EXPECT_EQ(trimmedRow(screen(), 21).substr(52), "by. $    50.00");
    EXPECT_EQ(trimmedRow(screen(), 22), "Without bank item 6 (101, $ 50.00) it would balance.");
    EXPECT_EQ(trimmedRow(screen(), 23), "And 8 more ways it would balance: the report lists them.");
    EXPECT_EQ(trimmedRow(screen(), 24), StatusRow);
}

TEST_F(MainScreen, WithNoWayRowsTwentyTwoAndTwentyThreeSayWhatToLookFor)
{
    // A check of 12.00 not listed as outstanding: the bank side is higher.
    typeItems(app.items(), {{Slot::StatementBalance, {"", 1000.00}}, {Slot::CheckbookBalance, {"", 988.00}}});
    // No other items are typed, so there is none to leave out or move, and a general hint appears
    // instead. It is one sentence that runs over both rows.
    draw();
    EXPECT_EQ(trimmedRow(screen(), 22), "Look for $ 12.00 missing: a check not yet on the statement,");
    EXPECT_EQ(trimmedRow(screen(), 23), "or a credit on the statement not added to the checkbook.");

    // An unrecorded service charge of 12.00: the checkbook side is higher.
    typeItems(app.items(), {{Slot::StatementBalance, {"", 988.00}}, {Slot::CheckbookBalance, {"", 1000.00}}});
    draw();
    EXPECT_EQ(trimmedRow(screen(), 22), "Look for $ 12.00 missing: a deposit not yet on the statement,");
    EXPECT_EQ(trimmedRow(screen(), 23), "or a charge on the statement not deducted in the checkbook.");
}

TEST_F(MainScreen, WithoutAVerdictRowTwentyTwoSaysWhy)
{
    struct Case {
        const char* name;
        double statementBalance;
        double check;
        double checkbookBalance;
        const char* row22;
        const char* row23;
    };
    // In the first case 3657.12 - 4599.00 = -941.88, which is 4553.01 from 3611.13; with 45.99 the
    // bank side would be 3611.13 too. In the second, -5.00 is 105.00 from 100.00 and no single
    // correction closes that.
    const Case cases[] = {
        {"a check of 45.99 typed as 4599.00", 3657.12, 4599.00, 3611.13,
         "No verdict: a balance is $ 0.00 or below. The sides differ by $ 4553.01.",
         "With bank item 6 (1041) as $ 45.99, not $ 4599.00, it would balance."},
        {"no way", 0.00, 5.00, 100.00, "No verdict: a balance is $ 0.00 or below. The sides differ by $ 105.00.", ""},
        {"two equal sides below zero", -5.00, 0.00, -5.00, "No verdict: a balance is $ 0.00 or below. The sides agree.",
         ""},
    };
    for (const Case& c : cases) {
        app.workspace() = Workspace{};
        typeItems(app.items(), {{Slot::StatementBalance, {"", c.statementBalance}},
                                {7, {"1041", c.check}},
                                {Slot::CheckbookBalance, {"", c.checkbookBalance}}});
        draw();
        EXPECT_EQ(trimmedRow(screen(), 20).size(), 48u) << c.name << ": no verdict from column 53";
        EXPECT_EQ(trimmedRow(screen(), 21).size(), 48u) << c.name;
        EXPECT_EQ(trimmedRow(screen(), 22), c.row22) << c.name;
        EXPECT_EQ(trimmedRow(screen(), 23), c.row23) << c.name;
    }
}

// The rows the README and the manual page show.
TEST_F(MainScreen, TheDocumentedAccountThatIsOff)
{
    typeItems(app.items(), {{Slot::StatementBalance, {"", 1520.40}},
                            {2, {"Payroll", 250.00}},
                            {7, {"1041", 86.15}},
                            {8, {"1042", 412.00}},
                            {Slot::CheckbookBalance, {"", 1684.25}}});
    draw();
    EXPECT_EQ(trimmedRow(screen(), 20),
              "Adjusted balance per bank statement: $   1272.25    Your checking account is off");
    EXPECT_EQ(trimmedRow(screen(), 21), "Adjusted checkbook balance:          $   1684.25    by. $   412.00");
    EXPECT_EQ(trimmedRow(screen(), 22), "Without bank item 7 (1042, $ 412.00) it would balance.");
    EXPECT_EQ(trimmedRow(screen(), 23), "");
}

TEST_F(MainScreen, RowsTwentyTwoAndTwentyThreeStayBlankInBalanceAndAtZero)
{
    struct Case {
        const char* name;
        double checkbookBalance;
        double statementBalance;
    };
    const Case cases[] = {
        {"in balance", 1001.85, 1500.00},
        {"0.004 apart", 1001.854, 1500.00},
    };
    for (const Case& c : cases) {
        typeOffAccount(app.items(), c.checkbookBalance);
        app.items()[Slot::StatementBalance].amount = c.statementBalance;
        draw();
        EXPECT_EQ(trimmedRow(screen(), 22), "") << c.name;
        EXPECT_EQ(trimmedRow(screen(), 23), "") << c.name;
    }
    // Both sides are now zero, so there is no verdict, yet the rows stay empty: the explanation
    // that two equal sides of -5.00 get must not appear before anything is typed.
    app.workspace() = Workspace{};
    draw();
    EXPECT_EQ(trimmedRow(screen(), 22), "") << "a fresh start";
    EXPECT_EQ(trimmedRow(screen(), 23), "");
}

} // namespace
