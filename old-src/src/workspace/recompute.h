#pragma once

#include "workspace/item_table.h"

// The computed slots are stored values, brought up to date only by these operations (and a load).
void recomputeTotalDeposits(ItemTable& items);
void recomputeTotalOutstanding(ItemTable& items);
void recomputeAdjustedCheckbookBalance(ItemTable& items);

// (slot 6 - slot 50) + slot 1, from the stored amounts.
double adjustedBankBalance(const ItemTable& items);
