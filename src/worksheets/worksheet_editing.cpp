/*
 * Runs a worksheet as a loop of drawing, asking and editing. Edit picks one group by its number
 * and edits that; Input flattens the groups into a list of fields and walks it. Both go through
 * editTextField and editAmountField, which share editedText and store straight into the item
 * table. Fields start from the screen's cells, so values must be drawn before a field is opened,
 * and totals are stored values that must be recomputed before they are drawn.
 */
#include "worksheets/worksheet_editing.h"

#include "app/screen_colours.h"
#include "numbers/number_reading.h"
#include "worksheets/worksheet_drawing.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view AnyCharacter = "";
constexpr std::string_view AmountCharacters = "1234567890.";
constexpr std::string_view SignedAmountCharacters = "-1234567890.";

// The confirmed text, or nothing when the field was only passed: confirmed without a key typed
// into it. Its cells may not show the stored value whole (a long text, an amount the picture
// cannot show), so passing must keep the value rather than read it back from the cells.
std::optional<std::string> editedText(Console& console, FieldEditor& editor, const FieldPlace& place,
                                      std::string_view allowed, const ScreenPlace& where, FieldTurn turn,
                                      FieldContent content = FieldContent::Text)
{
    std::string typed = editor.editField(console, {place.row, place.column, place.width, allowed, FieldStart::FromCells,
                                                   where, turn.walked, turn.first, content});
    // Both answers concern the latest editField call, so they are read before another field is
    // opened. Esc gives nothing, just as a passed field does; callers tell the two apart by
    // lastExit.
    if (!editor.typedIntoLastField() || editor.lastExit() == FieldExit::Left)
        return std::nullopt;
    return typed;
}

constexpr int ItemRow = 2;
constexpr int ItemColumn = 20;
constexpr int ItemWidth = 2;
constexpr std::string_view Digits = "1234567890";

constexpr int PromptRow = 2;

constexpr ScreenPlace AmountField{"Typing an amount", FieldKeys, Takes::Text};
constexpr ScreenPlace WalkedAmountField{"Typing an amount", WalkedFieldKeys, Takes::Text};
constexpr ScreenPlace WalkedTextField{"Typing a text", WalkedFieldKeys, Takes::Text};

constexpr KeyLine ItemSelectorKeys[] = {
    {"Digits", "Type the number of the item"},
    {"Backspace", "Erases a digit"},
    {"Enter", "Edits the item of the number typed"},
    {"Esc", "Returns to the worksheet's question"},
};
constexpr ScreenPlace ItemSelector{"Choosing an item to edit", ItemSelectorKeys, Takes::Text};

// The lines of the worksheet's prompt, in the order of its table.
enum class WorksheetMode : std::uint8_t { Edit, Input, Leave };
constexpr KeyLine WorksheetPromptKeys[] = {
    {"E", "Edits one item, chosen by its number", "Ee"},
    {"I", "Walks through every field in turn; Esc ends the walk", "Ii"},
    {"Esc", "Returns to the main menu", "\x1b"},
};
constexpr ScreenPlace WorksheetPrompt{"A worksheet", WorksheetPromptKeys};

// Every field of the chain in turn, Up and Shift-Tab going back one, until the last is confirmed
// or Esc ends the walk; the fields confirmed before Esc keep their values. The totals are
// brought up to date and drawn again as each amount is confirmed.
void editWholeChain(Console& console, Workspace& figures, FieldEditor& editor, const WorksheetDescription& worksheet)
{
    // Set before blanking, since blankRow writes in the current colours and the prompt left them
    // highlighted.
    console.useColourRole(ColourRole::Normal);
    blankRow(console, PromptRow);
    struct WalkedField {
        const FieldGroup* group;
        bool isText; // else the group's amount
    };
    // A group with text and amount followed by one with an amount alone gives three entries: text,
    // amount, amount. They point into worksheet.groups, which must stay unchanged during the walk.
    std::vector<WalkedField> fields;
    for (const FieldGroup& group : worksheet.groups) {
        if (group.text)
            fields.push_back({&group, true});
        fields.push_back({&group, false});
    }
    std::size_t index = 0;
    while (index < fields.size()) {
        const WalkedField& field = fields[index];
        ItemSlot& slot = figures.items[field.group->slot];
        // The second value marks the field with none before it: a step back from index 0 would
        // wrap the unsigned index and end the loop.
        const FieldTurn turn{true, index == 0};
        const FieldExit exit = field.isText
                                   ? editTextField(console, editor, *field.group->text, slot.text,
                                                   WalkedTextField.withNotes(worksheet.help), turn)
                                   : editAmountField(console, editor, *field.group, slot.amount, worksheet.help, turn);
        if (exit == FieldExit::Left)
            return;
        // The recompute comes first because drawTotals shows the totals as stored. It runs for a
        // passed amount too.
        if (!field.isText) {
            recomputeTotals(figures.items, worksheet);
            worksheet.drawTotals(console, figures);
        }
        if (exit == FieldExit::ConfirmedBack)
            --index;
        else
            ++index;
    }
}

} // namespace

const ScreenPlace ItemTextField{"Typing a text", FieldKeys, Takes::Text};

FieldExit editTextField(Console& console, FieldEditor& editor, const FieldPlace& place, std::string& value,
                        const ScreenPlace& where, FieldTurn turn)
{
    if (std::optional<std::string> typed = editedText(console, editor, place, AnyCharacter, where, turn))
        value = std::move(*typed);
    return editor.lastExit();
}

FieldExit editAmountField(Console& console, FieldEditor& editor, const FieldGroup& group, double& value,
                          std::span<const std::string_view> help, FieldTurn turn)
{
    // For a group that is no balance the stored sign decides: at -5.00 a minus can be typed, but
    // once 5.00 has replaced it, the next edit takes digits and the point alone.
    const std::string_view allowed = group.balance || value < 0 ? SignedAmountCharacters : AmountCharacters;
    const ScreenPlace where = (turn.walked ? WalkedAmountField : AmountField).withNotes(help);
    if (const std::optional<std::string> typed =
            editedText(console, editor, group.amount, allowed, where, turn, FieldContent::Amount))
        value = numericValue(*typed);
    return editor.lastExit();
}

void editFieldGroup(Console& console, FieldEditor& editor, const FieldGroup& group, ItemTable& items,
                    std::span<const std::string_view> help)
{
    ItemSlot& slot = items[group.slot];
    // The whole slot is copied because the text is stored before the amount is asked for: if the
    // text goes from A to B and Esc is then pressed in the amount, A comes back.
    const ItemSlot before = slot;
    // The || stops at the first Esc, so Esc in the text field skips the amount field.
    if ((group.text &&
         editTextField(console, editor, *group.text, slot.text, ItemTextField.withNotes(help)) == FieldExit::Left) ||
        editAmountField(console, editor, group, slot.amount, help) == FieldExit::Left)
        slot = before;
}

// The pointer leads into worksheet.groups and holds only while that vector is unchanged. With no
// groups, Esc is the only way out.
const FieldGroup* selectItem(Console& console, FieldEditor& editor, const WorksheetDescription& worksheet)
{
    const std::span<const FieldGroup> groups = worksheet.groups;
    const ScreenPlace where = ItemSelector.withNotes(worksheet.help);
    for (;;) {
        console.useColourRole(ColourRole::Highlighted);
        blankRow(console, ItemRow);
        console.writeLineAt(ItemRow, 1, "Enter item to edit:");
        const std::string typed =
            editor.editField(console, {ItemRow, ItemColumn, ItemWidth, Digits, FieldStart::Empty, where});
        console.useColourRole(ColourRole::Normal);
        if (editor.lastExit() == FieldExit::Left)
            return nullptr;
        const double item = numericValue(typed);
        // Compared as doubles before the cast, which keeps the index inside the span: with 12
        // groups, 12 gives groups[11], while 0 and 13 ask again.
        if (item >= 1 && item <= static_cast<double>(groups.size()))
            return &groups[static_cast<std::size_t>(item) - 1];
    }
}

void recomputeTotals(ItemTable& items, const WorksheetDescription& worksheet)
{
    for (void (*recompute)(ItemTable&) : worksheet.totals)
        recompute(items);
}

void showWorksheet(Console& console, Workspace& figures, const WorksheetDescription& worksheet)
{
    // draw gets a const Workspace and shows the totals as stored, so without this step it would
    // show old ones.
    recomputeTotals(figures.items, worksheet);
    worksheet.draw(console, figures);
}

void runWorksheetLoop(Console& console, Workspace& figures, FieldEditor& editor, const WorksheetDescription& worksheet)
{
    for (;;) {
        showWorksheet(console, figures, worksheet);
        console.useColourRole(ColourRole::Highlighted);
        console.writeLineAt(PromptRow, 1, "Edit data or Input data. Press E, I or the Esc key");
        const auto mode = console.choose<WorksheetMode>(WorksheetPrompt.withNotes(worksheet.help));
        if (mode == WorksheetMode::Leave) {
            console.useColourRole(ColourRole::Normal);
            return;
        }
        if (mode == WorksheetMode::Edit) {
            // Null means Esc at the question. After an edit, the totals are brought up to date by
            // showWorksheet on the next pass, not by editFieldGroup.
            if (const FieldGroup* group = selectItem(console, editor, worksheet))
                editFieldGroup(console, editor, *group, figures.items, worksheet.help);
            continue;
        }
        editWholeChain(console, figures, editor, worksheet);
        // The walk does not report how it ended, so here Esc leaves the worksheet just as
        // confirming the last field does.
        if (worksheet.inputEndsWorksheet)
            return;
    }
}
