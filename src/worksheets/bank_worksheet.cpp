/*
 * Draws the bank statement worksheet and describes it to the shared worksheet loop. Each full
 * drawing builds the field groups anew, then takes every item's position from its group and its
 * value from the group's slot. The totals are shown as stored, so the description's recompute
 * functions have to run before a drawing; the adjusted balance is worked out during the drawing
 * itself.
 */
#include "worksheets/bank_worksheet.h"

#include "app/screen_colours.h"
#include "worksheets/bank_field_groups.h"
#include "worksheets/date_and_name.h"
#include "worksheets/worksheet_drawing.h"
#include "worksheets/worksheet_editing.h"
#include "workspace/reconciliation.h"

#include <string>

namespace {

// A deposit: "n)" three columns before its text, "$" just before its amount.
ItemLook depositLook(const FieldGroup& group, int item)
{
    // Item 2 has its text in column 4 and its amount in column 27, so the label goes to column 1
    // and "$" to column 26. The group must have a text field, which item 1 lacks.
    return {std::to_string(item) + ")", group.text->column - 3, group.amount.column - 1};
}

// An outstanding item of the grid: its label four columns before its text, no "$".
ItemLook outstandingLook(const FieldGroup& group, int item)
{
    return {itemLabel(item), group.text->column - 4, std::nullopt};
}

constexpr std::string_view BankNotes[] = {
    AmountNote,
    MinusNote,
    KeptMinusNote,
    "Deposits not credited (items 2 to 5): deposits the bank has not credited yet.",
    "Outstanding (items 6 to 47): checks and withdrawals not yet on the statement.",
};

} // namespace

void drawBankWorksheet(Console& console, const Workspace& workspace)
{
    const ItemTable& items = workspace.items;
    const std::vector<FieldGroup> groups = bankFieldGroups();
    // Items count from 1 and the vector from 0. The index is unchecked, so item must lie between 1
    // and 47.
    const auto groupOf = [&](int item) -> const FieldGroup& { return groups[static_cast<std::size_t>(item - 1)]; };

    startScreen(console, workspace.colours);
    drawWorksheetHeader(console, workspace);

    console.useColourRole(ColourRole::Highlighted);
    // The label is 37 characters long, so its "$" ends just before the amount field in column 38.
    console.writeLineAt(3, 1, "Balance shown on bank statement: 1) $");
    const FieldGroup& balance = groupOf(BankItem::StatementBalance);
    // Item 1 is drawn by its amount alone, as it has no text field for a label to be placed
    // against.
    drawAmount(console, balance, items[balance.slot]);

    console.useColourRole(ColourRole::Normal);
    console.writeLineAt(4, 1, "Add deposits not credited:");
    for (int item = BankItem::FirstDeposit; item <= BankItem::LastDeposit; ++item)
        drawItem(console, groupOf(item), depositLook(groupOf(item), item), items[groupOf(item).slot]);

    console.useColourRole(ColourRole::Normal);
    console.writeLineAt(8, 1, "Less outstanding checks/withdrawals:");
    for (int item = BankItem::FirstOutstanding; item <= BankItem::Last; ++item)
        drawItem(console, groupOf(item), outstandingLook(groupOf(item), item), items[groupOf(item).slot]);

    drawBankTotals(console, workspace);
}

// Starts no new screen: it writes over rows 7 and 23 in place, so the loop can refresh the totals
// without redrawing the items. Text written afterwards is in the Normal colour again.
void drawBankTotals(Console& console, const Workspace& workspace)
{
    const ItemTable& items = workspace.items;
    console.useColourRole(ColourRole::Highlighted);
    console.writeLineAt(7, 1, "Total deposits: $");
    writeAmountAt(console, 7, 18, items[Slot::TotalDeposits].amount);
    console.writeLineAt(23, 1, "Total outstanding checks/withdrawals $");
    writeAmountAt(console, 23, 40, items[Slot::TotalOutstanding].amount);
    console.writeLineAt(23, 51, "Adjusted balance $");
    // Taken from reconcile() at each drawing rather than from a slot, so it follows the items
    // passed in.
    writeAmountAt(console, 23, 70, reconcile(items).adjustedBankBalance);
    console.useColourRole(ColourRole::Normal);
}

WorksheetDescription bankWorksheet()
{
    return {bankFieldGroups(),
            {recomputeTotalDeposits, recomputeTotalOutstanding},
            drawBankWorksheet,
            drawBankTotals,
            false,
            BankNotes};
}

// Leaving the date and name screen skips the worksheet altogether. One editor serves both screens.
void runBankWorksheet(Console& console, Workspace& figures)
{
    FieldEditor editor;
    if (confirmDateAndName(console, figures, editor))
        runWorksheetLoop(console, figures, editor, bankWorksheet());
}
