#pragma once

// The sentences that say where a reconciliation stands and how it would balance, as the main
// screen, the report and the command line give them: in code page 437, as item texts are held.

#include "numbers/rounding.h"
#include "workspace/reconciliation.h"
#include "workspace/ways_to_balance.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// An amount in the picture "######.##" without its leading blanks: "18.00".
std::string amountDigits(double amount);
// The same after "$ ": "$ 18.00".
std::string dollarsText(double amount);

// "Your checking account is in balance." or "... is off by $ 18.00."; nothing without a verdict.
std::optional<std::string> verdictSentence(const Reconciliation& reconciliation);

// "Without bank item 7 (1042, $ 412.00) it would balance.", and the like for each kind, naming
// the items as their worksheet numbers them: "Without bank items 8 (1047, $ 25.00) and 12 (1051,
// $ 25.00) it would balance." A sentence longer than maxLength has the items' texts shortened
// first, the longer of two before the other, then is cut.
std::string wayToBalanceText(const WayToBalance& way, const ItemTable& items, std::size_t maxLength = LineColumns);

// What to look for when an account is off and no way is found, by the side that is higher:
// "Look for $ 12.00 missing: a check not yet on the statement," and "or a credit on the statement
// not added to the checkbook." when it is the bank side.
std::array<std::string, 2> lookForLines(double bankMinusCheckbook);

// Why there is no verdict: "No verdict: a balance is $ 0.00 or below. The sides differ by
// $ 4553.01." or "... The sides agree.".
std::string noVerdictSentence(const Reconciliation& reconciliation);

// "And 7 more ways it would balance: the report lists them."
std::string moreWaysLine(std::size_t more);

// What the report and --check say after the verdict, one a line: for an account that is off each
// way it would balance, or the lines of what to look for; where the verdict is withheld, why, and
// then each way; else nothing.
std::vector<std::string> balanceHintLines(const ItemTable& items, const ReconciliationTotals& totals);

// Rows 22 and 23 of the main screen, the same hints in two rows: the first two ways, or the
// first and how many more; the lines of what to look for; or why there is no verdict and the
// first way. Blank rows for an account in balance or all at 0.00.
std::array<std::string, 2> balanceHintRows(const ItemTable& items, const ReconciliationTotals& totals);
