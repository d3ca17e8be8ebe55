/*
 * Checks the totals and balances computed from hand-filled item tables, and the comparison of two
 * workspaces. Slots are written by name in some places and by number in others, which also ties
 * the named totals to slots 6, 50 and 64.
 */
#include "workspace/recompute.h"
#include "workspace/workspace.h"

#include <gtest/gtest.h>

namespace {

TEST(Recompute, FreshTableGivesZeroBalances)
{
    ItemTable items;
    recomputeAdjustedCheckbookBalance(items);
    EXPECT_EQ(adjustedBankBalance(items), 0.0);
    EXPECT_EQ(items[Slot::AdjustedCheckbookBalance].amount, 0.0);
}

TEST(Recompute, BankTotalsAndAdjustedBalance)
{
    ItemTable items;
    items[1].amount = 500.00;
    items[2].amount = 100.00;
    items[7].amount = 40.00;
    items[Slot::TotalDeposits].amount = 999; // stale values are replaced, not added to
    items[Slot::TotalOutstanding].amount = 999;
    recomputeTotalDeposits(items);
    recomputeTotalOutstanding(items);
    EXPECT_EQ(items[6].amount, 100.00);
    EXPECT_EQ(items[50].amount, 40.00);
    // 500 + 100 - 40 = 560.
    EXPECT_EQ(adjustedBankBalance(items), 560.00);
}

TEST(Recompute, TotalsCoverExactlyTheirSlots)
{
    ItemTable items;
    // With its own number as its amount, a slot wrongly added or left out changes the sum.
    for (int slot = 0; slot < Slot::Count; ++slot)
        items[slot].amount = slot;
    recomputeTotalDeposits(items);
    recomputeTotalOutstanding(items);
    recomputeAdjustedCheckbookBalance(items);
    EXPECT_EQ(items[6].amount, 2 + 3 + 4 + 5);
    // Slots 7 to 48 are 42 slots, and their numbers add up to 1155.
    EXPECT_EQ(items[50].amount, (7 + 48) * 42 / 2);
    // Slots 51 to 57 add up to 378 and slots 58 to 63 to 363, which leaves 15; the 64 already in
    // the total's own slot must not count.
    EXPECT_EQ(items[64].amount, (51 + 57) * 7 / 2 - (58 + 63) * 6 / 2);
}

TEST(Recompute, CheckbookBalanceAddsAndDeductsInSlotOrder)
{
    ItemTable items;
    items[51].amount = 1000.00;
    items[52].amount = 50.00;
    items[58].amount = 30.00;
    recomputeAdjustedCheckbookBalance(items);
    EXPECT_EQ(items[64].amount, 1020.00);

    // A running total stored after each step: 0.1 + 0.2 - 0.3 is not 0 in doubles.
    ItemTable inexact;
    inexact[51].amount = 0.1;
    inexact[52].amount = 0.2;
    inexact[58].amount = 0.3;
    recomputeAdjustedCheckbookBalance(inexact);
    // The exact comparison is meant: a result rounded to cents would be 0 and fail.
    EXPECT_EQ(inexact[64].amount, (0.1 + 0.2) - 0.3);
}

TEST(Workspace, SameFiguresIgnoresFileNameAndColours)
{
    Workspace a;
    Workspace b;
    b.dataFileName = "x";
    b.colours.normal = 3;
    EXPECT_TRUE(sameFigures(a, b));
    // Slot 49 is in none of the sums tested above, yet a change to its text alone makes the
    // figures differ.
    b.items[49].text = "hidden";
    EXPECT_FALSE(sameFigures(a, b));
}

} // namespace
