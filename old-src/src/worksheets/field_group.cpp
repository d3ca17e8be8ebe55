/*
 * Edits a group's text, if it has one, and then its amount, directly in the table slot; totals are
 * not recomputed here.
 */
#include "worksheets/field_group.h"

void editFieldGroup(Console& console, FieldEditor& editor, const FieldGroup& group, ItemTable& items)
{
    ItemSlot& slot = items[group.slot];
    if (group.text)
        editTextField(console, editor, *group.text, slot.text);
    editAmountField(console, editor, group.amount, slot.amount);
}
