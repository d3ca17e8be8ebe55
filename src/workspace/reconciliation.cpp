#include "workspace/reconciliation.h"

#include <cmath>

double totalDeposits(const ItemTable& items)
{
    double total = 0;
    for (int slot = Slot::UncreditedDeposits.first; slot <= Slot::UncreditedDeposits.last; ++slot)
        total += items[slot].amount;
    return total;
}

double totalOutstanding(const ItemTable& items)
{
    double total = 0;
    for (int slot = Slot::OutstandingItems.first; slot <= Slot::OutstandingItems.last; ++slot)
        total += items[slot].amount;
    return total;
}

double adjustedCheckbookBalance(const ItemTable& items)
{
    double total = 0;
    for (int slot = Slot::CheckbookBalance; slot <= Slot::CheckbookAdditions.last; ++slot)
        total += items[slot].amount;
    for (int slot = Slot::CheckbookDeductions.first; slot <= Slot::CheckbookDeductions.last; ++slot)
        total -= items[slot].amount;
    return total;
}

void recomputeTotalDeposits(ItemTable& items)
{
    items[Slot::TotalDeposits].amount = totalDeposits(items);
}

void recomputeTotalOutstanding(ItemTable& items)
{
    items[Slot::TotalOutstanding].amount = totalOutstanding(items);
}

void recomputeAdjustedCheckbookBalance(ItemTable& items)
{
    items[Slot::AdjustedCheckbookBalance].amount = adjustedCheckbookBalance(items);
}

ReconciliationTotals storedTotals(const ItemTable& items)
{
    return {items[Slot::StatementBalance].amount, items[Slot::TotalDeposits].amount,
            items[Slot::TotalOutstanding].amount, items[Slot::AdjustedCheckbookBalance].amount};
}

Reconciliation reconcile(const ReconciliationTotals& totals)
{
    const double bank = (totals.totalDeposits - totals.totalOutstanding) + totals.statementBalance;
    const double checkbook = totals.adjustedCheckbookBalance;
    const double difference =
        std::fabs(((checkbook - totals.statementBalance) - totals.totalDeposits) + totals.totalOutstanding);
    Reconciliation::Verdict verdict = Reconciliation::Verdict::None;
    if (checkbook > 0 && bank > 0)
        verdict = difference < InBalanceTolerance ? Reconciliation::Verdict::InBalance : Reconciliation::Verdict::Off;
    return {bank, checkbook, difference, verdict};
}

Reconciliation reconcile(const ItemTable& items)
{
    return reconcile(storedTotals(items));
}
