#pragma once

#include "app/app_context.h"
#include "editor/field_editor.h"

// The screen that asks for the statement date and the account name, each field starting from
// the current text and stored as soon as it is confirmed. Asks again on "N"; returns true on
// "Y" and false on Esc.
bool confirmDateAndName(AppContext& context, FieldEditor& editor);
