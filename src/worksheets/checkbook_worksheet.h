#pragma once

#include "screen/console.h"
#include "worksheets/worksheet_editing.h"
#include "workspace/workspace.h"

// Menu command 2: the checkbook side of the reconciliation (slots 51 to 64).
void runCheckbookWorksheet(Console& console, Workspace& figures);
// The checkbook worksheet as its loop runs it: slot 64 is brought up to date before each drawing.
WorksheetDescription checkbookWorksheet();
// Draws the checkbook worksheet with the adjusted balance as stored.
void drawCheckbookWorksheet(Console& console, const Workspace& workspace);
// Draws its row 22 alone: the adjusted balance as stored.
void drawCheckbookTotal(Console& console, const Workspace& workspace);
