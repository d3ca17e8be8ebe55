/*
 * Turns a number typed on one screen row into a reference to one of the caller's groups, blanking
 * the row and starting again for each number out of range.
 */
#include "worksheets/item_selector.h"

#include "app/screen_colours.h"
#include "numbers/number_reading.h"
#include "worksheets/worksheet_drawing.h"

namespace {

constexpr int ItemRow = 2;
constexpr int ItemColumn = 20;
constexpr int ItemWidth = 2;
constexpr std::string_view Digits = "1234567890";

} // namespace

const FieldGroup& selectItem(AppContext& context, FieldEditor& editor, std::span<const FieldGroup> groups)
{
    Console& console = context.console;
    for (;;) {
        useHighlightColour(console, context.workspace.colours);
        blankRow(console, ItemRow);
        console.writeLineAt(ItemRow, 1, "Enter item to edit:");
        const std::string typed =
            editor.editField(console, {ItemRow, ItemColumn, ItemWidth, Digits, FieldStart::Empty});
        useNormalColour(console, context.workspace.colours);
        const double item = numericValue(typed);
        // The range is tested on the double before the cast: with 12 groups, 12 gives groups[11],
        // while 0 and 13 ask again.
        if (item >= 1 && item <= static_cast<double>(groups.size()))
            return groups[static_cast<std::size_t>(item) - 1];
    }
}
