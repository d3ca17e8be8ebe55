#pragma once

#include "app/app_context.h"

// Menu command 2: the checkbook side of the reconciliation (slots 51 to 64).
void runCheckbookWorksheet(AppContext& context);
// Draws the checkbook worksheet, bringing slot 64 up to date on the way.
void drawCheckbookWorksheet(AppContext& context);
