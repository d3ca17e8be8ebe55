#pragma once

// Where the difference of an account that is off may come from: the single changes to the typed
// figures after which the reconciliation would be in balance, found the way a bookkeeper checks
// by hand (an item that equals the difference, one that equals half of it, swapped digits, a slid
// decimal point, two items of one section left out).

#include "workspace/reconciliation.h"

#include <vector>

// The worksheet an item is typed on and the number that worksheet gives it.
struct WorksheetItem {
    enum class Side { Bank, Checkbook };
    Side side;
    int number;
    bool operator==(const WorksheetItem&) const = default;
};

// Slot 1 and the deposits (2 to 5) keep their slot numbers as bank items, the outstanding items
// (7 to 48) are bank items 6 to 47, and the checkbook's slots 51 to 63 its items 1 to 13.
WorksheetItem worksheetItem(int slot);

struct WayToBalance {
    enum class Kind {
        LeftOut,         // the item's amount as 0
        OppositeSection, // an addition as a deduction or the reverse; a deposit as a check or the reverse
        DigitsSwapped,   // two adjacent digits of the amount in cents swapped
        DecimalSlid,     // the amount times or divided by 10 or 100, in whole cents
        TwoLeftOut,      // two items of one section both as 0
    };
    Kind kind;
    int slot;
    int secondSlot = 0; // the other item of TwoLeftOut, after the first in its section
    double amount = 0;  // what the item would hold, for DigitsSwapped and DecimalSlid
    bool operator==(const WayToBalance&) const = default;
};

// Every way the reconciliation judged from these totals would be in balance, when it is off or
// gives no verdict though its sides differ: kind by kind in the order of WayToBalance::Kind, and
// within a kind in slot order, so bank items before checkbook items. The statement balance and
// the checkbook balance take part in DigitsSwapped and DecimalSlid only. None when the sides
// agree.
std::vector<WayToBalance> waysToBalance(const ItemTable& items, const ReconciliationTotals& totals);
