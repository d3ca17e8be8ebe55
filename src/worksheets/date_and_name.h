#pragma once

#include "editor/field_editor.h"
#include "screen/console.h"
#include "workspace/workspace.h"

// The screen that asks for the statement date and the account name, each field starting from
// the current text and stored as soon as it is confirmed. Asks again on "N"; returns true on
// "Y" and false on Esc.
bool confirmDateAndName(Console& console, Workspace& figures, FieldEditor& editor);
