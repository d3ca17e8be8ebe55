#include "workspace/reconciliation.h"

#include <cmath>

void recomputeTotalDeposits(ItemTable& items)
{
    double total = 0;
    for (int slot = Slot::UncreditedDeposits.first; slot <= Slot::UncreditedDeposits.last; ++slot)
        total += items[slot].amount;
    items[Slot::TotalDeposits].amount = total;
}

void recomputeTotalOutstanding(ItemTable& items)
{
    double& total = items[Slot::TotalOutstanding].amount;
    total = 0;
    for (int slot = Slot::OutstandingItems.first; slot <= Slot::OutstandingItems.last; ++slot)
        total += items[slot].amount;
}

void recomputeAdjustedCheckbookBalance(ItemTable& items)
{
    double& total = items[Slot::AdjustedCheckbookBalance].amount;
    total = 0;
    for (int slot = Slot::CheckbookBalance; slot <= Slot::CheckbookAdditions.last; ++slot)
        total += items[slot].amount;
    for (int slot = Slot::CheckbookDeductions.first; slot <= Slot::CheckbookDeductions.last; ++slot)
        total -= items[slot].amount;
}

Reconciliation reconcile(const ItemTable& items)
{
    const double statement = items[Slot::StatementBalance].amount;
    const double deposits = items[Slot::TotalDeposits].amount;
    const double outstanding = items[Slot::TotalOutstanding].amount;
    const double checkbook = items[Slot::AdjustedCheckbookBalance].amount;
    const double bank = (deposits - outstanding) + statement;
    const double difference = std::fabs(((checkbook - statement) - deposits) + outstanding);
    Reconciliation::Verdict verdict = Reconciliation::Verdict::None;
    if (checkbook > 0 && bank > 0)
        verdict = difference < InBalanceTolerance ? Reconciliation::Verdict::InBalance : Reconciliation::Verdict::Off;
    return {bank, checkbook, difference, verdict};
}
