/*
 * Derives the totals from the item amounts and stores them in their own slots. The bank balance
 * reads two of those stored totals, so they must be recomputed after an edit before it is asked
 * for.
 */
#include "workspace/recompute.h"

void recomputeTotalDeposits(ItemTable& items)
{
    double total = 0;
    for (int slot = Slot::UncreditedDeposits.first; slot <= Slot::UncreditedDeposits.last; ++slot)
        total += items[slot].amount;
    items[Slot::TotalDeposits].amount = total;
}

void recomputeTotalOutstanding(ItemTable& items)
{
    // Summed in place; slot 50 lies outside the range 7 to 48, so the total does not feed into
    // itself.
    double& total = items[Slot::TotalOutstanding].amount;
    total = 0;
    for (int slot = Slot::OutstandingItems.first; slot <= Slot::OutstandingItems.last; ++slot)
        total += items[slot].amount;
}

void recomputeAdjustedCheckbookBalance(ItemTable& items)
{
    double& total = items[Slot::AdjustedCheckbookBalance].amount;
    total = 0;
    // Starts at the checkbook balance, slot 51, which directly precedes the additions in 52 to 57,
    // so one loop adds both.
    for (int slot = Slot::CheckbookBalance; slot <= Slot::CheckbookAdditions.last; ++slot)
        total += items[slot].amount;
    for (int slot = Slot::CheckbookDeductions.first; slot <= Slot::CheckbookDeductions.last; ++slot)
        total -= items[slot].amount;
}

// Deposits of 100, outstanding items of 30 and a statement balance of 500 give 570.
double adjustedBankBalance(const ItemTable& items)
{
    return (items[Slot::TotalDeposits].amount - items[Slot::TotalOutstanding].amount) +
           items[Slot::StatementBalance].amount;
}
