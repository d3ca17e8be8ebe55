#pragma once

#include "screen/console.h"
#include "worksheets/field_group.h"
#include "workspace/item_table.h"

#include <optional>
#include <string>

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
