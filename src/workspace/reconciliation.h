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

// The computed slots are stored values, brought up to date only by these operations (and a load).
void recomputeTotalDeposits(ItemTable& items);
void recomputeTotalOutstanding(ItemTable& items);
void recomputeAdjustedCheckbookBalance(ItemTable& items);

// Below this difference the two balances agree: the single nearest to 0.0049, widened to double.
inline constexpr double InBalanceTolerance = static_cast<double>(0.0049F);

// Where the reconciliation stands, from the stored slots 1, 6, 50 and 64 alone.
struct Reconciliation {
    enum class Verdict {
        None,      // a balance is zero or below: there is nothing to compare yet
        InBalance, // the difference is below InBalanceTolerance
        Off,       // the balances differ by the difference
    };

    double adjustedBankBalance;      // (slot 6 - slot 50) + slot 1
    double adjustedCheckbookBalance; // slot 64
    double difference;               // |((slot 64 - slot 1) - slot 6) + slot 50|
    Verdict verdict;
};

Reconciliation reconcile(const ItemTable& items);
