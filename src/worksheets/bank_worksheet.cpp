#include "worksheets/bank_worksheet.h"

#include "shell/main_screen.h"
#include "shell/screen_colours.h"
#include "workspace/recompute.h"
#include "worksheets/bank_field_groups.h"
#include "worksheets/date_and_name.h"
#include "worksheets/item_label.h"
#include "worksheets/placed_text.h"
#include "worksheets/worksheet_header.h"
#include "worksheets/worksheet_loop.h"

#include <string>

namespace {

// A deposit: "n)" three columns before its text, "$" just before its amount.
void drawDeposit(Console& console, const FieldGroup& group, int item, const ItemSlot& slot)
{
    const FieldPlace& text = *group.text;
    console.writeLineAt(text.row, text.column - 3, std::to_string(item) + ")");
    console.writeLineAt(text.row, text.column, slot.text);
    console.writeLineAt(group.amount.row, group.amount.column - 1, "$");
    writeAmountAt(console, group.amount.row, group.amount.column, slot.amount);
}

// An outstanding item of the grid: its label four columns before its text, then its amount.
void drawOutstandingItem(Console& console, const FieldGroup& group, int item, const ItemSlot& slot)
{
    const FieldPlace& text = *group.text;
    console.writeLineAt(text.row, text.column - 4, itemLabel(item));
    console.writeLineAt(text.row, text.column, slot.text);
    writeAmountAt(console, group.amount.row, group.amount.column, slot.amount);
}

} // namespace

void drawBankWorksheet(AppContext& context)
{
    Console& console = context.console;
    ItemTable& items = context.workspace.items;
    const std::vector<FieldGroup> groups = bankFieldGroups();
    const auto groupOf = [&](int item) -> const FieldGroup& { return groups[static_cast<std::size_t>(item - 1)]; };

    useNormalColour(context);
    console.clearScreen();
    drawWorksheetHeader(context);

    useHighlightColour(context);
    console.writeLineAt(3, 1, "Balance shown on bank statement: 1) $");
    writeAmountAt(console, 3, 38, items[Slot::StatementBalance].amount);

    useNormalColour(context);
    console.writeLineAt(4, 1, "Add deposits not credited:");
    for (int item = BankItem::FirstDeposit; item <= BankItem::LastDeposit; ++item)
        drawDeposit(console, groupOf(item), item, items[groupOf(item).slot]);

    recomputeTotalDeposits(items);
    useHighlightColour(context);
    console.writeLineAt(7, 1, "Total deposits: $");
    writeAmountAt(console, 7, 18, items[Slot::TotalDeposits].amount);

    useNormalColour(context);
    console.writeLineAt(8, 1, "Less outstanding checks/withdrawals:");
    for (int item = BankItem::FirstOutstanding; item <= BankItem::Last; ++item)
        drawOutstandingItem(console, groupOf(item), item, items[groupOf(item).slot]);

    recomputeTotalOutstanding(items);
    useHighlightColour(context);
    console.writeLineAt(23, 1, "Total outstanding checks/withdrawals $");
    writeAmountAt(console, 23, 40, items[Slot::TotalOutstanding].amount);
    console.writeLineAt(23, 51, "Adjusted balance $");
    writeAmountAt(console, 23, 70, adjustedBankBalance(items));
    useNormalColour(context);
}

void runBankWorksheet(AppContext& context)
{
    FieldEditor editor;
    if (confirmDateAndName(context, editor))
        runWorksheetLoop(context, editor, {bankFieldGroups(), drawBankWorksheet, false});
    drawMainScreen(context);
}
