#pragma once

#include "workspace/item_table.h"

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
