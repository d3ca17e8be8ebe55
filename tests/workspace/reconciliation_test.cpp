/*
 * Pins down how the two sides of a reconciliation are worked out. The recompute functions sum item
 * slots into the total slots of the same table, and reconcile reads those stored totals, so a
 * total has to be recomputed after its items change and before reconcile is called. The
 * parameterised cases write the totals directly, which tests the verdict apart from the summing,
 * and the last test compares whole workspaces.
 */
#include "support/plain_name.h"
#include "workspace/reconciliation.h"
#include "workspace/workspace.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(Recompute, FreshTableGivesZeroBalances)
{
    ItemTable items;
    recomputeAdjustedCheckbookBalance(items);
    EXPECT_EQ(reconcile(items).adjustedBankBalance, 0.0);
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
    // Slot 6 becomes 100 and slot 50 becomes 40, so reconcile gets 500 + 100 - 40 = 560. Skipping
    // either call would leave its 999 in that sum.
    recomputeTotalDeposits(items);
    recomputeTotalOutstanding(items);
    EXPECT_EQ(items[6].amount, 100.00);
    EXPECT_EQ(items[50].amount, 40.00);
    EXPECT_EQ(reconcile(items).adjustedBankBalance, 560.00);
}

TEST(Recompute, TotalsCoverExactlyTheirSlots)
{
    ItemTable items;
    // With its own number in each slot, a range one slot too long or too short changes the sum: 14
    // for slots 2 to 5, 1155 for the 42 slots 7 to 48, and 378 - 363 = 15 for the checkbook.
    for (int slot = 0; slot < Slot::Count; ++slot)
        items[slot].amount = slot;
    recomputeTotalDeposits(items);
    recomputeTotalOutstanding(items);
    recomputeAdjustedCheckbookBalance(items);
    EXPECT_EQ(items[6].amount, 2 + 3 + 4 + 5);
    EXPECT_EQ(items[50].amount, (7 + 48) * 42 / 2);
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
    // The comparison below is exact, so order counts: deducting 0.3 before adding 0.2 would leave
    // a different tiny remainder.
    recomputeAdjustedCheckbookBalance(inexact);
    EXPECT_EQ(inexact[64].amount, (0.1 + 0.2) - 0.3);
}

struct ReconcileCase {
    double statement;
    double deposits;
    double outstanding;
    double checkbook;
    double bank;
    // The size of the gap without its sign: 549.9951 against 550 expects 0.0049, not -0.0049.
    double difference;
    // The cases expect None where a side is zero or negative, whatever the gap; those expecting
    // InBalance or Off have both sides above zero.
    Reconciliation::Verdict verdict;
};

void PrintTo(const ReconcileCase& c, std::ostream* out)
{
    *out << "statement " << c.statement << ", deposits " << c.deposits << ", outstanding " << c.outstanding
         << ", checkbook " << c.checkbook;
}

class Reconcile : public testing::TestWithParam<ReconcileCase> {};

TEST_P(Reconcile, TakesTheStoredTotalsAndJudgesTheDifference)
{
    const ReconcileCase& c = GetParam();
    ItemTable items;
    items[Slot::StatementBalance].amount = c.statement;
    items[Slot::TotalDeposits].amount = c.deposits;
    items[Slot::TotalOutstanding].amount = c.outstanding;
    items[Slot::AdjustedCheckbookBalance].amount = c.checkbook;
    items[2].amount = 1234; // item amounts are not summed again
    items[52].amount = 1234;

    const Reconciliation reconciliation = reconcile(items);

    EXPECT_EQ(reconciliation.adjustedBankBalance, c.bank);
    EXPECT_EQ(reconciliation.adjustedCheckbookBalance, c.checkbook);
    // Subtracting doubles such as 550.004 and 550 does not give exactly 0.004, hence the margin.
    EXPECT_NEAR(reconciliation.difference, c.difference, 1e-9);
    EXPECT_EQ(reconciliation.verdict, c.verdict);
}

using Verdict = Reconciliation::Verdict;

// The tolerance, the single nearest to 0.0049, lies a little above 0.0049.
INSTANTIATE_TEST_SUITE_P(Balances, Reconcile,
                         testing::Values(ReconcileCase{500, 100, 50, 550, 550, 0, Verdict::InBalance},
                                         ReconcileCase{500, 100, 50, 550.004, 550, 0.004, Verdict::InBalance},
                                         ReconcileCase{500, 100, 50, 550.0049, 550, 0.0049, Verdict::InBalance},
                                         ReconcileCase{500, 100, 50, 549.9951, 550, 0.0049, Verdict::InBalance},
                                         ReconcileCase{500, 100, 50, 550.00491, 550, 0.00491, Verdict::Off},
                                         ReconcileCase{500, 100, 50, 550.005, 550, 0.005, Verdict::Off},
                                         ReconcileCase{500, 100, 50, 549.99, 550, 0.01, Verdict::Off},
                                         ReconcileCase{500, 0, 600, 50, -100, 150, Verdict::None},
                                         ReconcileCase{500, 0, 0, -5, 500, 505, Verdict::None},
                                         ReconcileCase{0, 0, 0, 100, 0, 100, Verdict::None},
                                         ReconcileCase{-0.01, 0, 0, 0.01, -0.01, 0.02, Verdict::None}));

TEST(Workspace, SameFiguresIgnoresTheColours)
{
    Workspace a;
    Workspace b;
    b.colours.normal = 3;
    EXPECT_TRUE(sameFigures(a, b));
    // Slot 49 is neither in a summed range nor a total, yet a change to its text alone makes the
    // figures differ.
    b.items[49].text = "hidden";
    EXPECT_FALSE(sameFigures(a, b));
}

} // namespace
