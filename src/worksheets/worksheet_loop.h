#pragma once

#include "app/app_context.h"
#include "editor/field_editor.h"
#include "worksheets/field_group.h"
#include "workspace/workspace.h"

#include <vector>

// What tells one worksheet from the other to the prompt-and-mode loop.
struct WorksheetDescription {
    std::vector<FieldGroup> groups;           // in chain order; item n is groups[n - 1]
    std::vector<void (*)(ItemTable&)> totals; // the stored totals it shows, recomputed before each drawing
    void (*draw)(Console&, const Workspace&); // shows the totals as stored
    bool inputEndsWorksheet;                  // whether walking the whole chain leaves the loop
};

// Brings the worksheet's totals up to date, then draws it.
void showWorksheet(AppContext& context, const WorksheetDescription& worksheet);

// Draws the worksheet and asks for Edit, Input or Esc, again after every edit, until Esc (or
// the end of the chain where that leaves). Returns with the normal colour set.
void runWorksheetLoop(AppContext& context, FieldEditor& editor, const WorksheetDescription& worksheet);
