#pragma once

#include "worksheets/worksheet_editing.h"

#include <vector>

// Bank items: 1 the statement balance, 2 to 5 the deposits not credited (two to a row), 6 to 47
// the outstanding checks and withdrawals (a grid of three groups to a row, rows 9 to 22).
namespace BankItem {
inline constexpr int StatementBalance = 1;
inline constexpr int FirstDeposit = 2;
inline constexpr int LastDeposit = 5;
inline constexpr int FirstOutstanding = 6;
inline constexpr int Last = 47;
} // namespace BankItem

// The field groups of items 1 to 47, in chain order.
std::vector<FieldGroup> bankFieldGroups();
