#include "workspace/ways_to_balance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

using Kind = WayToBalance::Kind;

void appendRange(std::vector<int>& slots, SlotRange range)
{
    for (int slot = range.first; slot <= range.last; ++slot)
        slots.push_back(slot);
}

// The slots of the items typed on the two worksheets, in slot order; the two balances with them
// where asked for.
std::vector<int> typedSlots(bool withBalances)
{
    std::vector<int> slots;
    if (withBalances)
        slots.push_back(Slot::StatementBalance);
    appendRange(slots, Slot::UncreditedDeposits);
    appendRange(slots, Slot::OutstandingItems);
    if (withBalances)
        slots.push_back(Slot::CheckbookBalance);
    appendRange(slots, Slot::CheckbookAdditions);
    appendRange(slots, Slot::CheckbookDeductions);
    return slots;
}

// The totals once the section of the slot holds this much more.
ReconciliationTotals addedToSection(ReconciliationTotals totals, int slot, double change)
{
    if (slot == Slot::StatementBalance)
        totals.statementBalance += change;
    else if (Slot::UncreditedDeposits.holds(slot))
        totals.totalDeposits += change;
    else if (Slot::OutstandingItems.holds(slot))
        totals.totalOutstanding += change;
    else if (Slot::CheckbookDeductions.holds(slot))
        totals.adjustedCheckbookBalance -= change;
    else
        totals.adjustedCheckbookBalance += change;
    return totals;
}

ReconciliationTotals withAmount(const ReconciliationTotals& totals, const ItemTable& items, int slot, double amount)
{
    return addedToSection(totals, slot, amount - items[slot].amount);
}

// A slot of the section an item of this slot would be in on the wrong side.
int oppositeSectionSlot(int slot)
{
    if (Slot::UncreditedDeposits.holds(slot))
        return Slot::OutstandingItems.first;
    if (Slot::OutstandingItems.holds(slot))
        return Slot::UncreditedDeposits.first;
    if (Slot::CheckbookAdditions.holds(slot))
        return Slot::CheckbookDeductions.first;
    return Slot::CheckbookAdditions.first;
}

ReconciliationTotals inOppositeSection(const ReconciliationTotals& totals, const ItemTable& items, int slot)
{
    const double amount = items[slot].amount;
    return addedToSection(addedToSection(totals, slot, -amount), oppositeSectionSlot(slot), amount);
}

// The largest amount the amount picture shows, in cents.
constexpr std::int64_t MostCents = 99'999'999;

// The amount in cents, when it is a whole number of them that the picture shows.
std::optional<std::int64_t> wholeCents(double amount)
{
    constexpr double Hundredths = 100;
    constexpr double Slack = 1e-6;
    // The nearest whole number of cents; a value halfway between two is no whole number anyway.
    const double cents = std::floor(amount * Hundredths + 0.5);
    if (!(std::fabs(amount * Hundredths - cents) < Slack) || std::fabs(cents) > static_cast<double>(MostCents))
        return std::nullopt;
    return static_cast<std::int64_t>(cents);
}

// Every amount in cents that swapping two adjacent, different digits of these cents gives.
std::vector<std::int64_t> digitsSwapped(std::int64_t cents)
{
    const std::int64_t sign = cents < 0 ? -1 : 1;
    std::string digits = std::to_string(sign * cents);
    std::vector<std::int64_t> swapped;
    for (std::size_t at = 0; at + 1 < digits.size(); ++at) {
        if (digits[at] == digits[at + 1])
            continue;
        std::swap(digits[at], digits[at + 1]);
        swapped.push_back(sign * std::stoll(digits));
        std::swap(digits[at], digits[at + 1]);
    }
    return swapped;
}

// The cents with the decimal point moved one and two places left, where that leaves whole cents,
// then one and two places right.
std::vector<std::int64_t> decimalSlid(std::int64_t cents)
{
    std::vector<std::int64_t> slid;
    for (const std::int64_t divisor : {10, 100}) {
        if (cents % divisor == 0)
            slid.push_back(cents / divisor);
    }
    for (const std::int64_t factor : {10, 100}) {
        if (std::abs(cents) <= MostCents / factor)
            slid.push_back(cents * factor);
    }
    return slid;
}

class WayFinder {
public:
    WayFinder(const ItemTable& items, const ReconciliationTotals& totals) : items_(items), totals_(totals) {}

    void tryLeftOut()
    {
        for (int slot : typedSlots(false)) {
            if (items_[slot].amount != 0)
                offer({Kind::LeftOut, slot}, withAmount(totals_, items_, slot, 0));
        }
    }

    void tryOppositeSections()
    {
        for (int slot : typedSlots(false)) {
            if (items_[slot].amount != 0)
                offer({Kind::OppositeSection, slot}, inOppositeSection(totals_, items_, slot));
        }
    }

    // The other amounts a typing slip of the given kind could have come from.
    template <typename Slips>
    void tryAmounts(Kind kind, Slips slips)
    {
        for (int slot : typedSlots(true)) {
            const std::optional<std::int64_t> cents = wholeCents(items_[slot].amount);
            if (!cents || *cents == 0)
                continue;
            for (const std::int64_t other : slips(*cents)) {
                const double amount = static_cast<double>(other) / 100;
                if (!alreadyOffered(slot, amount))
                    offer({kind, slot, 0, amount}, withAmount(totals_, items_, slot, amount));
            }
        }
    }

    void tryTwoLeftOut(SlotRange section)
    {
        for (int first = section.first; first <= section.last; ++first) {
            if (items_[first].amount == 0)
                continue;
            const ReconciliationTotals withoutFirst = withAmount(totals_, items_, first, 0);
            for (int second = first + 1; second <= section.last; ++second) {
                if (items_[second].amount != 0)
                    offer({Kind::TwoLeftOut, first, second}, withAmount(withoutFirst, items_, second, 0));
            }
        }
    }

    std::vector<WayToBalance> ways() && { return std::move(ways_); }

private:
    void offer(const WayToBalance& way, const ReconciliationTotals& changed)
    {
        if (reconcile(changed).verdict == Reconciliation::Verdict::InBalance)
            ways_.push_back(way);
    }

    // A swap of digits and a slide of the point can give one amount: it is named once.
    bool alreadyOffered(int slot, double amount) const
    {
        return std::any_of(ways_.begin(), ways_.end(), [&](const WayToBalance& way) {
            return (way.kind == Kind::DigitsSwapped || way.kind == Kind::DecimalSlid) && way.slot == slot &&
                   way.amount == amount;
        });
    }

    const ItemTable& items_;
    const ReconciliationTotals& totals_;
    std::vector<WayToBalance> ways_;
};

} // namespace

WorksheetItem worksheetItem(int slot)
{
    if (slot >= Slot::CheckbookBalance)
        return {WorksheetItem::Side::Checkbook, slot - Slot::CheckbookBalance + 1};
    if (slot >= Slot::OutstandingItems.first)
        return {WorksheetItem::Side::Bank, slot - 1};
    return {WorksheetItem::Side::Bank, slot};
}

std::vector<WayToBalance> waysToBalance(const ItemTable& items, const ReconciliationTotals& totals)
{
    if (!sidesDiffer(reconcile(totals)))
        return {};
    WayFinder finder(items, totals);
    finder.tryLeftOut();
    finder.tryOppositeSections();
    finder.tryAmounts(Kind::DigitsSwapped, digitsSwapped);
    finder.tryAmounts(Kind::DecimalSlid, decimalSlid);
    for (const SlotRange section :
         {Slot::UncreditedDeposits, Slot::OutstandingItems, Slot::CheckbookAdditions, Slot::CheckbookDeductions})
        finder.tryTwoLeftOut(section);
    return std::move(finder).ways();
}
