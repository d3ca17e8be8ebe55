#pragma once

// The items of a reconciliation, kept in a fixed map of slots, and the figures worked out from them.

#include <array>
#include <string>

struct ItemSlot {
    std::string text;
    double amount = 0;
    bool operator==(const ItemSlot&) const = default;
};

struct SlotRange {
    int first;
    int last;
    constexpr bool holds(int slot) const { return slot >= first && slot <= last; }
};

// The fixed slot map: every screen, the report and the data file address slots by these numbers.
namespace Slot {
inline constexpr int Count = 65; // slots 0 to 64; 0 is never used, 49 is saved and loaded but shown nowhere
inline constexpr int StatementBalance = 1;
inline constexpr SlotRange UncreditedDeposits{2, 5};
inline constexpr int TotalDeposits = 6;
inline constexpr SlotRange OutstandingItems{7, 48};
inline constexpr int Unused = 49;
inline constexpr int TotalOutstanding = 50;
inline constexpr int CheckbookBalance = 51;
inline constexpr SlotRange CheckbookAdditions{52, 57};
inline constexpr SlotRange CheckbookDeductions{58, 63};
inline constexpr int AdjustedCheckbookBalance = 64;
inline constexpr int LastStored = 64; // slots 1 to 64 are saved, loaded and cleared
} // namespace Slot

class ItemTable {
public:
    ItemSlot& operator[](int slot) { return slots_.at(static_cast<std::size_t>(slot)); }
    const ItemSlot& operator[](int slot) const { return slots_.at(static_cast<std::size_t>(slot)); }
    bool operator==(const ItemTable&) const = default;

private:
    std::array<ItemSlot, Slot::Count> slots_{};
};

// What the computed slots hold once brought up to date: slot 6 the sum of slots 2 to 5, slot 50
// that of slots 7 to 48, slot 64 slots 51 to 57 less slots 58 to 63, each summed in slot order.
double totalDeposits(const ItemTable& items);
double totalOutstanding(const ItemTable& items);
double adjustedCheckbookBalance(const ItemTable& items);

// The computed slots are stored values, brought up to date only by these operations.
void recomputeTotalDeposits(ItemTable& items);
void recomputeTotalOutstanding(ItemTable& items);
void recomputeAdjustedCheckbookBalance(ItemTable& items);

// Brings all three computed slots up to date with their items, as a load does, so that every
// screen, the report and the check judge one set of figures. A stored total that is its items'
// sum but for the last binary digits (summing in another order, or reading back number texts of
// 16 digits, moves a sum that little) is kept as it is, so a file this program wrote loads as it
// was saved. Whether one of them differed from its items by half a cent or more.
bool recomputeStoredTotals(ItemTable& items);

// Below this difference the two balances agree: the single nearest to 0.0049, widened to double.
inline constexpr double InBalanceTolerance = static_cast<double>(0.0049F);

// The figures a reconciliation is judged from.
struct ReconciliationTotals {
    double statementBalance;         // slot 1
    double totalDeposits;            // slot 6
    double totalOutstanding;         // slot 50
    double adjustedCheckbookBalance; // slot 64
};

// The totals as stored, not summed again from their items.
ReconciliationTotals storedTotals(const ItemTable& items);

// Where the reconciliation stands.
struct Reconciliation {
    enum class Verdict {
        None,      // a balance is zero or below: there is nothing to compare yet
        InBalance, // the difference is below InBalanceTolerance
        Off,       // the balances differ by the difference
    };

    double adjustedBankBalance;      // (total deposits - total outstanding) + statement balance
    double adjustedCheckbookBalance; // as given
    double difference;               // |((adjusted checkbook - statement) - deposits) + outstanding|
    Verdict verdict;
};

Reconciliation reconcile(const ReconciliationTotals& totals);

// The adjusted bank balance less the adjusted checkbook balance: the difference with the sign of
// the side that is higher, positive for the bank side.
double bankMinusCheckbook(const ReconciliationTotals& totals);

// The two sides differ by the tolerance or more, whether or not there is a verdict.
bool sidesDiffer(const Reconciliation& reconciliation);
// A balance is zero or below, and not both are 0.00: the withheld verdict has a reason to give.
bool verdictWithheld(const Reconciliation& reconciliation);
// From the stored slots 1, 6, 50 and 64 alone.
Reconciliation reconcile(const ItemTable& items);
