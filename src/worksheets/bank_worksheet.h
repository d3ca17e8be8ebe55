#pragma once

#include "screen/console.h"
#include "worksheets/worksheet_editing.h"
#include "workspace/workspace.h"

// Menu command 1: the date and name, then the bank side of the reconciliation (slots 1 to 50).
void runBankWorksheet(Console& console, Workspace& figures);
// The bank statement worksheet as its loop runs it: slots 6 and 50 are brought up to date
// before each drawing.
WorksheetDescription bankWorksheet();
// Draws the bank statement worksheet with the totals as stored.
void drawBankWorksheet(Console& console, const Workspace& workspace);
// Draws its rows 7 and 23 alone: the totals as stored and the adjusted balance.
void drawBankTotals(Console& console, const Workspace& workspace);
