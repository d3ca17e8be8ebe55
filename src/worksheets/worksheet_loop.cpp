/*
 * Drives a worksheet by drawing it, waiting for a mode key and running the edit chosen, with
 * console and workspace both taken from one AppContext. Edits go straight into the workspace's
 * items, and the totals follow only at the next showWorksheet.
 */
#include "worksheets/worksheet_loop.h"

#include "app/screen_colours.h"
#include "worksheets/item_selector.h"
#include "worksheets/worksheet_drawing.h"

namespace {

constexpr int PromptRow = 2;

void editWholeChain(AppContext& context, FieldEditor& editor, const WorksheetDescription& worksheet)
{
    // Set before blanking, since blankRow uses the current colours and the prompt left them
    // highlighted.
    useNormalColour(context.console, context.workspace.colours);
    blankRow(context.console, PromptRow);
    for (const FieldGroup& group : worksheet.groups)
        editFieldGroup(context.console, editor, group, context.workspace.items);
}

} // namespace

void showWorksheet(AppContext& context, const WorksheetDescription& worksheet)
{
    // Each function updates its total in the item table itself, where draw then finds it.
    for (void (*recompute)(ItemTable&) : worksheet.totals)
        recompute(context.workspace.items);
    worksheet.draw(context.console, context.workspace);
}

void runWorksheetLoop(AppContext& context, FieldEditor& editor, const WorksheetDescription& worksheet)
{
    Console& console = context.console;
    const ColourSettings& colours = context.workspace.colours;
    for (;;) {
        showWorksheet(context, worksheet);
        useHighlightColour(console, colours);
        console.writeLineAt(PromptRow, 1, "Edit data or Input data. Press E, I or the Esc key");
        const Key mode = console.waitForAnswer("EeIi\x1b");
        if (mode == Key::Esc) {
            useNormalColour(console, colours);
            return;
        }
        if (mode == Key::character('E')) {
            const FieldGroup& group = selectItem(context, editor, worksheet.groups);
            editFieldGroup(console, editor, group, context.workspace.items);
            continue;
        }
        editWholeChain(context, editor, worksheet);
        // With this flag set, the worksheet is not drawn again after the walk.
        if (worksheet.inputEndsWorksheet)
            return;
    }
}
