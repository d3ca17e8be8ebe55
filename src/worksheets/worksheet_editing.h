#pragma once

#include "editor/field_editor.h"
#include "screen/console.h"
#include "workspace/reconciliation.h"
#include "workspace/workspace.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How a worksheet is edited: the fields of its items, the question for an item to edit, and the
// loop that asks for Edit, Input or Esc.

// Where a worksheet field lies; it starts from what its cells show.
struct FieldPlace {
    int row;
    int column;
    int width;
};

// Where a field stands among fields walked in turn (Input), if it does.
struct FieldTurn {
    bool walked = false;
    bool first = false;
};

// A field that is only passed (confirmed with the text it started from) or left with Esc leaves
// its value as it was, so a text longer than its field, or an amount the picture shows rounded
// or cut, survives being walked over. Anything else confirmed replaces the value. Both say how
// the field was left. where: what the field is, for its help.
FieldExit editTextField(Console& console, FieldEditor& editor, const FieldPlace& place, std::string& value,
                        const ScreenPlace& where, FieldTurn turn = {});
// The fields of one worksheet item: an optional text field and an amount field, both stored in
// one slot. Each field starts at the column where its value is drawn.
struct FieldGroup {
    int slot;
    std::optional<FieldPlace> text;
    FieldPlace amount;
    bool balance = false; // the item is a balance, below zero when the account is overdrawn
};

// The group's amount field takes digits and one decimal point with at most two decimals, and a
// minus first for a balance, or for an amount that is below zero already (which its field shows
// and keeps); a replaced value is the number typed.
FieldExit editAmountField(Console& console, FieldEditor& editor, const FieldGroup& group, double& value,
                          std::span<const std::string_view> help, FieldTurn turn = {});

// The first lines of each worksheet's help notes: what an amount takes.
inline constexpr std::string_view AmountNote =
    "An amount is digits and one decimal point, with two decimals at most: 1234.56.";
inline constexpr std::string_view MinusNote =
    "The balance (item 1) takes a minus first when the account is overdrawn, and";
inline constexpr std::string_view KeptMinusNote = "an amount already below zero keeps its minus.";

// Edits the text field (if any), then the amount field, storing each into the group's slot; Esc
// in either leaves the slot as it was before. help: the notes of the fields' help.
void editFieldGroup(Console& console, FieldEditor& editor, const FieldGroup& group, ItemTable& items,
                    std::span<const std::string_view> help);

// What tells one worksheet from the other to the prompt-and-mode loop.
struct WorksheetDescription {
    std::vector<FieldGroup> groups;                 // in chain order; item n is groups[n - 1]
    std::vector<void (*)(ItemTable&)> totals;       // the stored totals it shows, recomputed before each drawing
    void (*draw)(Console&, const Workspace&);       // shows the totals as stored
    void (*drawTotals)(Console&, const Workspace&); // the rows of the totals alone, as stored
    bool inputEndsWorksheet;                        // whether walking the whole chain leaves the loop
    std::span<const std::string_view> help;         // the notes of the help of its prompt and fields
};

// Asks on row 2 for an item number until one of the worksheet's items is typed, and returns
// that item's group (item n is groups[n - 1]); nothing after Esc. The question stays on row 2,
// highlighted, and the normal colour is set on return.
const FieldGroup* selectItem(Console& console, FieldEditor& editor, const WorksheetDescription& worksheet);

// Brings the worksheet's stored totals up to date.
void recomputeTotals(ItemTable& items, const WorksheetDescription& worksheet);

// Brings the worksheet's totals up to date, then draws it.
void showWorksheet(Console& console, Workspace& figures, const WorksheetDescription& worksheet);

// Draws the worksheet and asks for Edit, Input or Esc, again after every edit, until Esc (or
// the end of the chain where that leaves). Returns with the normal colour set.
void runWorksheetLoop(Console& console, Workspace& figures, FieldEditor& editor, const WorksheetDescription& worksheet);
