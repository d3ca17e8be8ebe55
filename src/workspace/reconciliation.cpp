#include "workspace/reconciliation.h"

#include <cmath>

namespace {

// A sum of slots, with the sum of their magnitudes: how large the rounding of the sum can be.
struct SlotSum {
    double total = 0;
    double magnitude = 0;

    void add(double amount)
    {
        total += amount;
        magnitude += std::fabs(amount);
    }
    void subtract(double amount)
    {
        total -= amount;
        magnitude += std::fabs(amount);
    }
};

SlotSum sectionSum(const ItemTable& items, SlotRange section)
{
    SlotSum sum;
    for (int slot = section.first; slot <= section.last; ++slot)
        sum.add(items[slot].amount);
    return sum;
}

SlotSum checkbookSum(const ItemTable& items)
{
    SlotSum sum;
    for (int slot = Slot::CheckbookBalance; slot <= Slot::CheckbookAdditions.last; ++slot)
        sum.add(items[slot].amount);
    for (int slot = Slot::CheckbookDeductions.first; slot <= Slot::CheckbookDeductions.last; ++slot)
        sum.subtract(items[slot].amount);
    return sum;
}

// Far above what rounding moves a sum of 64 amounts read from 16-digit texts, as a fraction of
// the magnitudes summed, and far below a cent for any amount a field takes.
constexpr double SummingNoise = 1e-13;
constexpr double HalfACent = 0.005;

// Puts the sum into the stored total unless that is the sum already but for summing noise;
// whether the two differed by half a cent or more.
bool takeSum(double& stored, const SlotSum& sum)
{
    const double noise = SummingNoise * (sum.magnitude + std::fabs(stored));
    const double difference = std::fabs(stored - sum.total);
    if (difference <= noise)
        return false;
    stored = sum.total;
    return difference >= HalfACent - noise;
}

} // namespace

double totalDeposits(const ItemTable& items)
{
    return sectionSum(items, Slot::UncreditedDeposits).total;
}

double totalOutstanding(const ItemTable& items)
{
    return sectionSum(items, Slot::OutstandingItems).total;
}

double adjustedCheckbookBalance(const ItemTable& items)
{
    return checkbookSum(items).total;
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

bool recomputeStoredTotals(ItemTable& items)
{
    const bool deposits = takeSum(items[Slot::TotalDeposits].amount, sectionSum(items, Slot::UncreditedDeposits));
    const bool outstanding = takeSum(items[Slot::TotalOutstanding].amount, sectionSum(items, Slot::OutstandingItems));
    const bool checkbook = takeSum(items[Slot::AdjustedCheckbookBalance].amount, checkbookSum(items));
    return deposits || outstanding || checkbook;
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

double bankMinusCheckbook(const ReconciliationTotals& totals)
{
    // The difference's own sum, negated, so that its magnitude is the difference exactly.
    return -(((totals.adjustedCheckbookBalance - totals.statementBalance) - totals.totalDeposits) +
             totals.totalOutstanding);
}

bool sidesDiffer(const Reconciliation& reconciliation)
{
    return !(reconciliation.difference < InBalanceTolerance);
}

bool verdictWithheld(const Reconciliation& reconciliation)
{
    const auto showsZero = [](double balance) { return std::fabs(balance) < InBalanceTolerance; };
    return reconciliation.verdict == Reconciliation::Verdict::None &&
           !(showsZero(reconciliation.adjustedBankBalance) && showsZero(reconciliation.adjustedCheckbookBalance));
}

Reconciliation reconcile(const ItemTable& items)
{
    return reconcile(storedTotals(items));
}
