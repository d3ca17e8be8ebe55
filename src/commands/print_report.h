#pragma once

#include "app/error_recovery.h"

// Menu command "3": asks where the report goes (printer, a named file, or nowhere), writes it
// there and returns to the main screen. It reads the figures and changes none: the totals it
// shows rebuilt from their items are rebuilt for the report alone.
void runPrintReport(AppState& state);

// What a failed report shows, whether the printer or a file failed.
extern const Recovery PrintRecovery;
