/*
 * Draws the checkbook worksheet, describes it to the shared worksheet loop and runs it. Positions
 * come from the field groups and values from the slots those groups name. The adjusted balance is
 * drawn as stored, so it is only as fresh as the last recomputation, which the description
 * supplies and which is run once more on leaving.
 */
#include "worksheets/checkbook_worksheet.h"

#include "app/screen_colours.h"
#include "worksheets/checkbook_field_groups.h"
#include "worksheets/worksheet_drawing.h"
#include "worksheets/worksheet_editing.h"
#include "workspace/reconciliation.h"

namespace {

// The order matters: the note on additions runs over into the next entry, "on the statement."
constexpr std::string_view CheckbookNotes[] = {
    AmountNote,          MinusNote,
    KeptMinusNote,       "Add to checkbook (items 2 to 7): additions such as interest and other credits",
    "on the statement.", "Less (items 8 to 13): deductions such as service charges and returned checks.",
};

} // namespace

void drawCheckbookWorksheet(Console& console, const Workspace& workspace)
{
    const ItemTable& items = workspace.items;
    const std::vector<FieldGroup> groups = checkbookFieldGroups();
    // Item n is at index n - 1, unchecked; the reference is good only while groups lives.
    const auto groupOf = [&](int item) -> const FieldGroup& { return groups[static_cast<std::size_t>(item - 1)]; };
    // Both ends of the range are included. Additions and deductions share one look because their
    // amounts all start in column 48, which puts "$" in column 46.
    const auto drawEntries = [&](int first, int last) {
        for (int item = first; item <= last; ++item) {
            const FieldGroup& group = groupOf(item);
            // An addition or deduction: label in column 1, "$" two columns before the amount.
            drawItem(console, group, {itemLabel(item), 1, group.amount.column - 2}, items[group.slot]);
        }
    };

    startScreen(console, workspace.colours);
    drawWorksheetHeader(console, workspace);

    console.useColourRole(ColourRole::Highlighted);
    console.writeLineAt(3, 1, "Balance shown in checkbook: 1) $");
    // The balance has no text field, so it is drawn apart from the entries, with its label and "$"
    // written by hand.
    const FieldGroup& balance = groupOf(CheckbookItem::CheckbookBalance);
    drawAmount(console, balance, items[balance.slot]);

    console.useColourRole(ColourRole::Normal);
    console.writeLineAt(5, 1, "Add to checkbook:");
    drawEntries(CheckbookItem::FirstAddition, CheckbookItem::LastAddition);
    console.writeLineAt(13, 1, "Less:");
    drawEntries(CheckbookItem::FirstDeduction, CheckbookItem::Last);

    drawCheckbookTotal(console, workspace);
}

// Touches row 22 alone and starts no new screen, so it can refresh the balance while the entries
// stay as drawn. The label ends in column 29, one blank before the amount.
void drawCheckbookTotal(Console& console, const Workspace& workspace)
{
    console.useColourRole(ColourRole::Highlighted);
    console.writeLineAt(22, 1, "Adjusted checkbook balance: $");
    writeAmountAt(console, 22, 31, workspace.items[Slot::AdjustedCheckbookBalance].amount);
    console.useColourRole(ColourRole::Normal);
}

WorksheetDescription checkbookWorksheet()
{
    return {
        checkbookFieldGroups(), {recomputeAdjustedCheckbookBalance}, drawCheckbookWorksheet, drawCheckbookTotal, true,
        CheckbookNotes};
}

void runCheckbookWorksheet(Console& console, Workspace& figures)
{
    FieldEditor editor;
    // Kept in a variable so that the loop and the recomputation after it work from the same list
    // of totals.
    const WorksheetDescription worksheet = checkbookWorksheet();
    runWorksheetLoop(console, figures, editor, worksheet);
    // Leaving brings slot 64 up to date with its items.
    recomputeTotals(figures.items, worksheet);
}
