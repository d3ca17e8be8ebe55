#pragma once

#include "editor/field_editor.h"
#include "screen/console.h"
#include "worksheets/field_entry.h"
#include "workspace/reconciliation.h"

#include <optional>

// The fields of one worksheet item: an optional text field and an amount field, both stored in
// one slot. Each field starts at the column where its value is drawn.
struct FieldGroup {
    int slot;
    std::optional<FieldPlace> text;
    FieldPlace amount;
};

// Edits the text field (if any), then the amount field, storing each into the group's slot.
void editFieldGroup(Console& console, FieldEditor& editor, const FieldGroup& group, ItemTable& items);
