/*
 * Composes the header as a text with its column, then writes it from the left edge of row 1.
 */
#include "worksheets/worksheet_header.h"

#include "numbers/rounding.h"

HeaderLine worksheetHeader(const Workspace& workspace)
{
    std::string text = workspace.accountName + "   " + workspace.statementDate;
    // Measured before the text is moved into the result.
    const int column = centredColumn(text.size());
    return {column, std::move(text)};
}

void drawWorksheetHeader(Console& console, const Workspace& workspace)
{
    const HeaderLine header = worksheetHeader(workspace);
    console.placeCursor(1, 1);
    console.moveToColumn(header.column);
    console.writeLine(header.text);
}
