#pragma once

#include "shell/app_context.h"

// Menu command "3": asks where the report goes (printer, a named file, or nowhere), writes it
// there and returns to the main screen.
void runPrintReport(AppContext& context);
