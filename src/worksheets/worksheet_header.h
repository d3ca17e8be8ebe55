#pragma once

#include "screen/console.h"
#include "workspace/workspace.h"

#include <string>

// Row 1 of both worksheets: the account name, three blanks and the statement date, centred.
struct HeaderLine {
    int column;
    std::string text;
};

HeaderLine worksheetHeader(const Workspace& workspace);
// Writes the header on row 1 (the cells before it are passed as blanks) and ends the line.
void drawWorksheetHeader(Console& console, const Workspace& workspace);
