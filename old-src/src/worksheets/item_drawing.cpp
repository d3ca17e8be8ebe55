/*
 * Draws one item's label, text, optional dollar sign and amount from its layout and stored slot.
 */
#include "worksheets/item_drawing.h"

#include "worksheets/placed_text.h"

void drawItem(Console& console, const FieldGroup& group, const ItemLook& look, const ItemSlot& slot)
{
    // The group must have a text place; dereferencing an empty optional is undefined, so
    // amount-only groups cannot be passed.
    const FieldPlace& text = *group.text;
    console.writeLineAt(text.row, look.labelColumn, look.label);
    console.writeLineAt(text.row, text.column, slot.text);
    if (look.dollarColumn)
        console.writeLineAt(group.amount.row, *look.dollarColumn, "$");
    writeAmountAt(console, group.amount.row, group.amount.column, slot.amount);
}
