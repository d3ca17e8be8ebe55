#pragma once

#include "screen/console.h"
#include "worksheets/worksheet_editing.h"
#include "workspace/reconciliation.h"
#include "workspace/workspace.h"

#include <optional>
#include <string>

// What both worksheets draw alike: the header, the items at their fields, the amounts.

// Row 1 of both worksheets: the account name, three blanks and the statement date, centred.
struct HeaderLine {
    int column;
    std::string text;
};

HeaderLine worksheetHeader(const Workspace& workspace);
// Writes the header on row 1 (the cells before it are passed as blanks) and ends the line.
void drawWorksheetHeader(Console& console, const Workspace& workspace);

// The label drawn before a numbered item: the item number's number text, then ")".
std::string itemLabel(int item);

// Where a worksheet puts an item's label and, if its layout has one, the "$" before its amount.
struct ItemLook {
    std::string label;
    int labelColumn;
    std::optional<int> dollarColumn;
};

// An item as its worksheet shows it: the label, then the slot's text and amount where its
// fields are, so that each field starts from what is drawn in its cells.
void drawItem(Console& console, const FieldGroup& group, const ItemLook& look, const ItemSlot& slot);

// The slot's amount where the group's amount field is.
void drawAmount(Console& console, const FieldGroup& group, const ItemSlot& slot);

// An amount in the picture "######.##".
void writeAmountAt(Console& console, int row, int column, double amount);

// Overwrites a whole row with blanks in the current colours.
void blankRow(Console& console, int row);
