/*
 * Asks for the statement date and the account name, then has the user confirm both. The fields are
 * edited directly in the workspace, so each round first copies the old texts and puts them back if
 * a field is left. "N" starts another round from the texts just typed.
 */
#include "worksheets/date_and_name.h"

#include "app/screen_colours.h"
#include "worksheets/worksheet_editing.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr FieldPlace DateField{2, 12, 25};
constexpr FieldPlace NameField{3, 32, 30};

// The label, then the current text from the field's column on the same row.
void writeLabelledText(Console& console, const FieldPlace& field, std::string_view label, std::string_view text)
{
    console.placeCursor(field.row, 1);
    console.write(label);
    console.moveToColumn(field.column);
    console.writeLine(text);
}

constexpr ScreenPlace DateAndName{"The date and the name", FieldKeys, Takes::Text};

// The lines of the question, in the order of its table.
enum class Confirmed : std::uint8_t { Yes, No, Left };
// The rows must keep the order of Confirmed, since the answer is named by its row. Both cases of
// each letter are listed as keys.
constexpr KeyLine ConfirmKeys[] = {
    {"Y", "Takes the date and the name", "Yy"},
    {"N", "Types them again", "Nn"},
    {"Esc", "Returns to the main menu", "\x1b"},
};
constexpr ScreenPlace ConfirmDateAndName{"The date and the name", ConfirmKeys};

} // namespace

bool confirmDateAndName(Console& console, Workspace& workspace, FieldEditor& editor)
{
    for (;;) {
        startScreen(console, workspace.colours);
        // Copied before any editing, because a confirmed field overwrites the workspace at once.
        const std::string date = workspace.statementDate;
        const std::string name = workspace.accountName;
        writeLabelledText(console, DateField, "ENTER DATE", workspace.statementDate);
        bool left = editTextField(console, editor, DateField, workspace.statementDate, DateAndName) == FieldExit::Left;
        // Leaving the date field skips the name and the question.
        if (!left) {
            writeLabelledText(console, NameField, "ENTER NAME ON CHECKING ACCOUNT ", workspace.accountName);
            left = editTextField(console, editor, NameField, workspace.accountName, DateAndName) == FieldExit::Left;
        }
        // Both go back together: a date confirmed just before the name field was left is undone
        // too.
        if (left) {
            workspace.statementDate = date;
            workspace.accountName = name;
            return false;
        }
        console.writeLineAt(5, 1, "Is the name and date correct? (Y/N)");
        const auto answer = console.choose<Confirmed>(ConfirmDateAndName);
        if (answer == Confirmed::Yes)
            return true;
        // Esc at this question, unlike in a field, keeps the texts already confirmed.
        if (answer == Confirmed::Left)
            return false;
    }
}
