#pragma once

#include "files/file_channel.h"
#include "workspace/workspace.h"

// Writes the 56-line reconciliation report to the channel, which must be open for writing, and
// brings the total outstanding and the adjusted checkbook balance up to date in the workspace.
// The total deposits are printed as stored.
void writeReport(FileChannel& channel, Workspace& workspace);
