#pragma once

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
inline constexpr int Count = 65; // slots 0 to 64; 0 and 49 carry nothing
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
