#pragma once

#include "worksheets/worksheet_editing.h"

#include <vector>

// Checkbook items: 1 the checkbook balance, 2 to 7 the additions, 8 to 13 the deductions, one
// to a row; item n is held in slot n + 50.
namespace CheckbookItem {
inline constexpr int CheckbookBalance = 1;
inline constexpr int FirstAddition = 2;
inline constexpr int LastAddition = 7;
inline constexpr int FirstDeduction = 8;
inline constexpr int Last = 13;
} // namespace CheckbookItem

// The field groups of items 1 to 13, in chain order.
std::vector<FieldGroup> checkbookFieldGroups();
