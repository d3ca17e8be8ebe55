#pragma once

#include "e2e/terminal_session.h"

// What a whole reconciliation, typed key by key, costs the terminal.
struct ReconciliationCost {
    double bytes;        // everything the program wrote from the first key to the end
    double changedCells; // summed over the keys: cells whose character or colours changed
};

// From the first main screen: the date, the name, a statement balance, two deposits and five
// checks, back to the menu; the checkbook balance, one addition and one deduction, back to the
// menu; a save under a name. Each key waits for the screen to settle before the next.
ReconciliationCost typeWholeReconciliation(e2e::TerminalSession& session);
