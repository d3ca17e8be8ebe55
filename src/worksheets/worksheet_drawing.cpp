/*
 * Draws what worksheets have in common: a centred header, and items placed by their FieldGroup, so
 * that a value lies in the very cells its field starts from. drawItem ends in drawAmount, which
 * formats through writeAmountAt. Nothing here sets a colour, so callers choose it beforehand.
 */
#include "worksheets/worksheet_drawing.h"

#include "numbers/number_text.h"
#include "numbers/rounding.h"

HeaderLine worksheetHeader(const Workspace& workspace)
{
    std::string text = workspace.accountName + "   " + workspace.statementDate;
    // The column needs the text's length, so it is worked out before the return moves the text
    // away.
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

std::string itemLabel(int item)
{
    // Item numbers are singles, so their number text is that of a single.
    return numberText(static_cast<float>(item)) + ")";
}

// The label and the dollar sign follow the amount's row; the text has a row of its own.
void drawItem(Console& console, const FieldGroup& group, const ItemLook& look, const ItemSlot& slot)
{
    console.writeLineAt(group.amount.row, look.labelColumn, look.label);
    if (group.text)
        console.writeLineAt(group.text->row, group.text->column, slot.text);
    if (look.dollarColumn)
        console.writeLineAt(group.amount.row, *look.dollarColumn, "$");
    drawAmount(console, group, slot);
}

void drawAmount(Console& console, const FieldGroup& group, const ItemSlot& slot)
{
    writeAmountAt(console, group.amount.row, group.amount.column, slot.amount);
}

void writeAmountAt(Console& console, int row, int column, double amount)
{
    console.writeLineAt(row, column, pictureText(Picture::Amount, amount));
}

void blankRow(Console& console, int row)
{
    console.writeLineAt(row, 1, std::string(Screen::Columns, ' '));
}
