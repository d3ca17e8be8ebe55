#pragma once

#include "app/app_context.h"
#include "editor/field_editor.h"
#include "worksheets/field_group.h"

#include <span>

// Asks on row 2 for an item number until one of 1 to the number of groups is typed, and
// returns that item's group (item n is groups[n - 1]). The question stays on row 2,
// highlighted, and the normal colour is set on return.
const FieldGroup& selectItem(AppContext& context, FieldEditor& editor, std::span<const FieldGroup> groups);
