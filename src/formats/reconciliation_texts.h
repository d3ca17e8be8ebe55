#pragma once

// The sentences that say where a reconciliation stands and how it would balance, as the main
// screen, the report and the command line give them: in code page 437, as item texts are held.

#include "numbers/rounding.h"
#include "workspace/reconciliation.h"
#include "workspace/ways_to_balance.h"

#include <cstddef>
#include <optional>
#include <string>

// An amount in the picture "######.##" without its leading blanks: "18.00".
std::string amountDigits(double amount);
// The same after "$ ": "$ 18.00".
std::string dollarsText(double amount);

// "Your checking account is in balance." or "... is off by $ 18.00."; nothing without a verdict.
std::optional<std::string> verdictSentence(const Reconciliation& reconciliation);

// "Without bank item 7 (1042, $ 412.00) it would balance.", and the like for each kind, naming
// the item as its worksheet numbers it. A sentence longer than maxLength has the item's text
// shortened first, then is cut.
std::string wayToBalanceText(const WayToBalance& way, const ItemTable& items, std::size_t maxLength = LineColumns);
