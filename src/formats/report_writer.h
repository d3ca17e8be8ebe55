#pragma once

#include "files/file_channel.h"
#include "workspace/workspace.h"

// The totals as the report shows them: the total deposits as stored, the total outstanding and
// the adjusted checkbook balance rebuilt from their items.
ReconciliationTotals reportTotals(const ItemTable& items);

// Writes the 56-line reconciliation report to the channel, which must be open for writing, and,
// when the figures give a verdict or a reason there is none, a blank line, the verdict and each
// hint of how it would balance after them, one a line. The total
// outstanding and the adjusted checkbook balance are shown rebuilt from their items, the total
// deposits as stored. The figures stay as they are.
void writeReport(FileChannel& channel, const Workspace& workspace);
