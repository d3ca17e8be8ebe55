#pragma once

#include "app/app_context.h"

// Menu command 1: the date and name, then the bank side of the reconciliation (slots 1 to 50).
void runBankWorksheet(AppContext& context);
// Draws the bank statement worksheet, bringing slots 6 and 50 up to date on the way.
void drawBankWorksheet(AppContext& context);
