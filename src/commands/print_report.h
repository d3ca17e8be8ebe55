#pragma once

#include "app/error_recovery.h"
#include "files/file_channel.h"
#include "workspace/workspace.h"

// Menu command "3": asks where the report goes (printer, a named file, or nowhere), writes it
// there and returns to the main screen.
void runPrintReport(AppContext& context);

// Writes the report on the open channel and stores in the workspace the totals it shows rebuilt,
// each once the report has reached it: a failure after that point leaves it stored all the same.
void writeReportStoringItsTotals(FileChannel& channel, Workspace& workspace);

// What a failed report shows, whether the printer or a file failed.
extern const Recovery PrintRecovery;
