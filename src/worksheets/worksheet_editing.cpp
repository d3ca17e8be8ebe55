#include "worksheets/worksheet_editing.h"

#include "app/screen_colours.h"
#include "numbers/number_reading.h"
#include "worksheets/worksheet_drawing.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view AnyCharacter = "";
constexpr std::string_view AmountCharacters = "1234567890.";

// The confirmed text, or nothing when the field was only passed: confirmed without a key typed
// into it. Its cells may not show the stored value whole (a long text, an amount the picture
// cannot show), so passing must keep the value rather than read it back from the cells.
std::optional<std::string> editedText(Console& console, FieldEditor& editor, const FieldPlace& place,
                                      std::string_view allowed, const ScreenPlace& where)
{
    std::string typed =
        editor.editField(console, {place.row, place.column, place.width, allowed, FieldStart::FromCells, where});
    if (!editor.typedIntoLastField())
        return std::nullopt;
    return typed;
}

constexpr int ItemRow = 2;
constexpr int ItemColumn = 20;
constexpr int ItemWidth = 2;
constexpr std::string_view Digits = "1234567890";

constexpr int PromptRow = 2;

constexpr ScreenPlace AmountField{PlaceKind::AmountField, "Typing an amount", FieldKeys};

constexpr KeyLine ItemSelectorKeys[] = {
    {"Digits", "Type the number of the item"},
    {"Backspace", "Erases a digit"},
    {"Enter", "Edits the item of the number typed"},
};
constexpr ScreenPlace ItemSelector{PlaceKind::ItemSelector, "Choosing an item to edit", ItemSelectorKeys};

constexpr KeyLine WorksheetPromptKeys[] = {
    {"E", "Edits one item, chosen by its number"},
    {"I", "Walks through every field in turn"},
    {"Esc", "Returns to the main menu"},
};
constexpr ScreenPlace WorksheetPrompt{PlaceKind::WorksheetPrompt, "A worksheet", WorksheetPromptKeys};

void editWholeChain(AppContext& context, FieldEditor& editor, const WorksheetDescription& worksheet)
{
    context.console.useColourRole(ColourRole::Normal);
    blankRow(context.console, PromptRow);
    for (const FieldGroup& group : worksheet.groups)
        editFieldGroup(context.console, editor, group, context.workspace.items);
}

} // namespace

const ScreenPlace ItemTextField{PlaceKind::TextField, "Typing a text", FieldKeys};

void editTextField(Console& console, FieldEditor& editor, const FieldPlace& place, std::string& value,
                   const ScreenPlace& where)
{
    if (std::optional<std::string> typed = editedText(console, editor, place, AnyCharacter, where))
        value = std::move(*typed);
}

void editAmountField(Console& console, FieldEditor& editor, const FieldPlace& place, double& value)
{
    if (const std::optional<std::string> typed = editedText(console, editor, place, AmountCharacters, AmountField))
        value = numericValue(*typed);
}

void editFieldGroup(Console& console, FieldEditor& editor, const FieldGroup& group, ItemTable& items)
{
    ItemSlot& slot = items[group.slot];
    if (group.text)
        editTextField(console, editor, *group.text, slot.text, ItemTextField);
    editAmountField(console, editor, group.amount, slot.amount);
}

const FieldGroup& selectItem(AppContext& context, FieldEditor& editor, std::span<const FieldGroup> groups)
{
    Console& console = context.console;
    for (;;) {
        console.useColourRole(ColourRole::Highlighted);
        blankRow(console, ItemRow);
        console.writeLineAt(ItemRow, 1, "Enter item to edit:");
        const std::string typed =
            editor.editField(console, {ItemRow, ItemColumn, ItemWidth, Digits, FieldStart::Empty, ItemSelector});
        console.useColourRole(ColourRole::Normal);
        const double item = numericValue(typed);
        if (item >= 1 && item <= static_cast<double>(groups.size()))
            return groups[static_cast<std::size_t>(item) - 1];
    }
}

void recomputeTotals(ItemTable& items, const WorksheetDescription& worksheet)
{
    for (void (*recompute)(ItemTable&) : worksheet.totals)
        recompute(items);
}

void showWorksheet(AppContext& context, const WorksheetDescription& worksheet)
{
    recomputeTotals(context.workspace.items, worksheet);
    worksheet.draw(context.console, context.workspace);
}

void runWorksheetLoop(AppContext& context, FieldEditor& editor, const WorksheetDescription& worksheet)
{
    Console& console = context.console;
    for (;;) {
        showWorksheet(context, worksheet);
        console.useColourRole(ColourRole::Highlighted);
        console.writeLineAt(PromptRow, 1, "Edit data or Input data. Press E, I or the Esc key");
        const Key mode = console.waitForAnswer("EeIi\x1b", WorksheetPrompt);
        if (mode == Key::Esc) {
            console.useColourRole(ColourRole::Normal);
            return;
        }
        if (mode == Key::character('E')) {
            const FieldGroup& group = selectItem(context, editor, worksheet.groups);
            editFieldGroup(console, editor, group, context.workspace.items);
            continue;
        }
        editWholeChain(context, editor, worksheet);
        if (worksheet.inputEndsWorksheet)
            return;
    }
}
