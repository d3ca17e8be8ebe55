/*
 * Checks the search for corrections that would bring a reconciliation into balance, and the
 * numbering that turns slots into worksheet items. A case lists just the slots it fills; typed
 * makes a table of them, summedTotals derives the four totals from that table, and waysToBalance
 * gets both. The ways returned are compared as an ordered list, so a missing, extra or misplaced
 * one fails the case.
 */
#include "workspace/ways_to_balance.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

// Found by the test framework beside the type, outside the anonymous namespace.
static void PrintTo(const WayToBalance& way, std::ostream* out)
{
    *out << "{kind " << static_cast<int>(way.kind) << ", slot " << way.slot << ", second slot " << way.secondSlot
         << ", amount " << way.amount << "}";
}

namespace {

using Kind = WayToBalance::Kind;

struct TypedItem {
    int slot;
    double amount;
};

// The totals as the report rebuilds them from the typed items.
ReconciliationTotals summedTotals(const ItemTable& items)
{
    // The two totals and the checkbook balance are worked out from the items, because the cases
    // leave the total slots unfilled.
    return {items[Slot::StatementBalance].amount, totalDeposits(items), totalOutstanding(items),
            adjustedCheckbookBalance(items)};
}

ItemTable typed(const std::vector<TypedItem>& typedItems)
{
    ItemTable items;
    for (const TypedItem& item : typedItems)
        items[item.slot].amount = item.amount;
    return items;
}

TEST(WorksheetItem, NumbersItemsAsTheWorksheetsDo)
{
    using Side = WorksheetItem::Side;
    // Slot 6 holds the deposit total, not an item, so from slot 7 on a bank item's number is one
    // below its slot: 48 is item 47. Checkbook numbers start again at slot 51, 50 below the slot.
    const std::pair<int, WorksheetItem> cases[] = {
        {1, {Side::Bank, 1}},       {2, {Side::Bank, 2}},        {5, {Side::Bank, 5}},       {7, {Side::Bank, 6}},
        {48, {Side::Bank, 47}},     {51, {Side::Checkbook, 1}},  {52, {Side::Checkbook, 2}}, {57, {Side::Checkbook, 7}},
        {58, {Side::Checkbook, 8}}, {63, {Side::Checkbook, 13}},
    };
    for (const auto& [slot, item] : cases)
        EXPECT_EQ(worksheetItem(slot), item) << "slot " << slot;
}

// More than one way can come back: with 875 against 925, the gap of 50 is closed by dropping slot
// 7 or 52, by moving the 25 of slot 8, or by dropping 20 and 30 together.
TEST(WaysToBalance, EachKindAndTheirOrder)
{
    struct Case {
        const char* name;
        std::vector<TypedItem> items;
        // A single-item way gives its slot, a corrected figure adds second slot 0 and the amount
        // to use instead, and a pair names its lower slot first.
        std::vector<WayToBalance> ways;
    };
    // Leaving an item out moves its side by the amount: 1500 - 86.15 - 412 is 1001.85, and without
    // slot 8 it meets 1413.85. Changing section counts twice: 500 + 12 becomes 500 - 12 = 488. A
    // corrected figure replaces the typed one: 1000.37 - 68.15 = 932.22. A pair has to add up to
    // the gap: 25 + 75 covers 970 - 870.
    const Case cases[] = {
        {"a cleared check still listed", {{1, 1500.00}, {7, 86.15}, {8, 412.00}, {51, 1413.85}}, {{Kind::LeftOut, 8}}},
        {"a checkbook addition that is a deduction",
         {{1, 488.00}, {51, 500.00}, {54, 12.00}},
         {{Kind::OppositeSection, 54}}},
        {"a deduction that is an addition", {{1, 512.00}, {51, 500.00}, {60, 12.00}}, {{Kind::OppositeSection, 60}}},
        {"a deposit that is an outstanding check",
         {{1, 1000.00}, {3, 50.00}, {51, 950.00}},
         {{Kind::OppositeSection, 3}}},
        {"86.15 typed for 68.15", {{1, 1000.37}, {7, 86.15}, {51, 932.22}}, {{Kind::DigitsSwapped, 7, 0, 68.15}}},
        {"412.00 typed for 41.20", {{1, 958.80}, {51, 1000.00}, {58, 412.00}}, {{Kind::DecimalSlid, 58, 0, 41.20}}},
        {"the balances slid: each would balance",
         {{1, 50.00}, {51, 5000.00}},
         {{Kind::DecimalSlid, 1, 0, 5000.00}, {Kind::DecimalSlid, 51, 0, 50.00}}},
        {"two checks that have cleared",
         {{1, 1000.00}, {9, 25.00}, {10, 30.00}, {13, 75.00}, {51, 970.00}},
         {{Kind::TwoLeftOut, 9, 13}}},
        {"two credited deposits still listed",
         {{1, 1537.50}, {2, 300.00}, {3, 237.50}, {51, 1537.50}},
         {{Kind::TwoLeftOut, 2, 3}}},
        {"two additions the statement has not credited",
         {{1, 1020.00}, {51, 1000.00}, {52, 70.00}, {53, 45.00}, {54, 20.00}},
         {{Kind::TwoLeftOut, 52, 53}}},
        {"two deductions entered that were not made",
         {{1, 1000.00}, {51, 1100.00}, {58, 100.00}, {59, 12.50}, {60, 7.50}},
         {{Kind::TwoLeftOut, 59, 60}}},
        {"a pair is of one section: a check and a deduction are no pair",
         {{1, 1000.00}, {7, 12.50}, {51, 1000.00}, {58, 7.50}},
         {}},
        {"several kinds at once, kind by kind, bank items first",
         {{1, 1000.00}, {7, 50.00}, {8, 25.00}, {9, 20.00}, {10, 30.00}, {51, 875.00}, {52, 50.00}},
         {{Kind::LeftOut, 7}, {Kind::LeftOut, 52}, {Kind::OppositeSection, 8}, {Kind::TwoLeftOut, 9, 10}}},
        {"off, with no item to blame", {{1, 1000.00}, {7, 10.00}, {51, 993.34}}, {}},
        {"one digit: no digits to swap, the point slides",
         {{1, 100.00}, {7, 0.05}, {51, 99.50}},
         {{Kind::DecimalSlid, 7, 0, 0.50}}},
        {"0.50 typed for 0.05, named once though the point slides to it too",
         {{1, 100.00}, {7, 0.50}, {51, 99.95}},
         {{Kind::DigitsSwapped, 7, 0, 0.05}}},
        {"a way that leaves 0.004 balances", {{1, 100.00}, {7, 5.00}, {51, 100.004}}, {{Kind::LeftOut, 7}}},
        {"0.004 apart is in balance: nothing to show", {{1, 100.00}, {7, 5.00}, {51, 95.004}}, {}},
        {"in balance", {{1, 100.00}, {7, 5.00}, {51, 95.00}}, {}},
        {"no verdict: a check of 45.99 typed as 4599.00 takes the bank side below zero",
         {{1, 3657.12}, {7, 4599.00}, {51, 3611.13}},
         {{Kind::DecimalSlid, 7, 0, 45.99}}},
        {"no verdict, and no way balances with a side still at zero", {{1, 0.00}, {7, 5.00}, {51, 100.00}}, {}},
        {"no verdict, the sides agree", {{1, -5.00}, {51, -5.00}}, {}},
    };
    for (const Case& c : cases) {
        const ItemTable items = typed(c.items);
        EXPECT_EQ(waysToBalance(items, summedTotals(items)), c.ways) << c.name;
    }
}

TEST(WaysToBalance, AreJudgedFromTheTotalsGiven)
{
    // A stale stored total of deposits: the main screen judges from it, the report from the sum.
    ItemTable items = typed({{1, 1000.00}, {2, 40.00}, {7, 40.00}, {51, 1000.00}});
    items[Slot::TotalDeposits].amount = 0;
    ReconciliationTotals stored = summedTotals(items);
    // With deposits summed, 1000 + 40 - 40 equals the checkbook's 1000 and no way is returned.
    // With 0 the bank side is 960, and leaving out the 40 of slot 7 closes the gap.
    stored.totalDeposits = 0;
    EXPECT_EQ(waysToBalance(items, summedTotals(items)), std::vector<WayToBalance>{});
    EXPECT_EQ(waysToBalance(items, stored), (std::vector<WayToBalance>{{Kind::LeftOut, 7}}));
}

} // namespace
