#pragma once

#include "screen/console.h"
#include "screen/key.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

// What a field starts from: nothing, or the characters its cells show that are in the allowed
// set, closed up, with the blanks at the end removed.
enum class FieldStart { Empty, FromCells };

// What a field holds. An amount takes at most one decimal point, at most two digits after it,
// and a minus (where the allowed set holds one) only as its first character; blanks are
// passed over, as in reading a number.
enum class FieldContent { Text, Amount };

// The keys every field takes, for its help, and the keys that leave a field, alone or walked in
// turn (Input).
inline constexpr KeyLine EditingKeys[] = {
    {"A character", "Replaces a value shown selected; else overwrites or inserts"},
    {"Left, Right", "Move the cursor"},
    {"Home, End", "Go to the first column, or just past the text"},
    {"Insert", "Switches insert mode on and off"},
    {"Backspace", "Erases the character before the cursor"},
    {"Delete", "Erases the character under the cursor"},
    {"Ctrl-U", "Empties the field"},
};

template <std::size_t LeavingCount>
constexpr std::array<KeyLine, std::size(EditingKeys) + LeavingCount>
editingKeysAnd(const std::array<KeyLine, LeavingCount>& leaving)
{
    std::array<KeyLine, std::size(EditingKeys) + LeavingCount> keys{};
    std::copy(std::begin(EditingKeys), std::end(EditingKeys), keys.begin());
    std::copy(leaving.begin(), leaving.end(), keys.begin() + std::size(EditingKeys));
    return keys;
}

inline constexpr auto FieldKeys = editingKeysAnd(std::to_array<KeyLine>({
    {"Enter", "Confirms the field"},
    {"Esc", "Leaves, the field as it was"},
}));
inline constexpr auto WalkedFieldKeys = editingKeysAnd(std::to_array<KeyLine>({
    {"Enter, Down, Tab", "Confirms the field and goes to the next"},
    {"Up, Shift-Tab", "Confirms the field and goes back to the one before"},
    {"Esc", "Ends the walk, this field as it was"},
}));

// How a field was left: confirmed (Enter; Down or Tab in a walk), confirmed going back (Up or
// Shift-Tab in a walk), or left with Esc, its text as it started.
enum class FieldExit { Confirmed, ConfirmedBack, Left };

// Where a field lies and what it takes. row and column are clamped to 1..24 and 1..80, the width
// to at least 1 and to the columns left on the row. allowed "" stands for codes 32 to 126 and
// 128 to 254, every character a text holds.
struct FieldDescription {
    int row;
    int column;
    int width;
    std::string_view allowed;
    FieldStart start;
    ScreenPlace where;        // what the field is, for the keys that work everywhere
    bool walked = false;      // one of fields walked in turn: Up, Down, Tab and Shift-Tab leave it
    bool firstOfWalk = false; // the first of them: there is none to go back to
    FieldContent content = FieldContent::Text;
};

// The one-line input field of the data-entry screens. editField shows an editable
// field of fixed width, lets the user type, overwrite, insert, move and delete within it while
// refusing characters outside the allowed set and any that a full field has no room for, and
// returns the text when the field is left. An amount field also refuses a character that
// would make the text no amount (a second point, a third decimal, a minus after the first
// character). A field that starts from the characters its cells
// show shows them selected: the first character typed replaces them all.
//
// The object keeps what lasts from one call to the next: insert mode (always off between calls)
// and the text and cursor column last drawn by the settle step.
class FieldEditor {
public:
    // The field and the insert indicator are drawn in the caller's colours.
    std::string editField(Console& console, const FieldDescription& description);

    // Whether the last completed call took a character, a Backspace or a Delete, even one that
    // left the text as it started (the same figure typed again).
    bool typedIntoLastField() const { return typedIntoLastField_; }
    // How the last completed call was left.
    FieldExit lastExit() const { return lastExit_; }

private:
    // Where the field lies, fixed at entry: the clamped row, start and end columns and width.
    struct Geometry {
        int row;
        int startColumn;
        int endColumn;
        int width;
    };

    // The state of one call: its geometry, allowed set, current text and cursor column.
    struct Field {
        Geometry geometry;
        std::string allowed;
        std::string text;
        int cursorColumn;
        FieldContent content = FieldContent::Text;
        bool typedInto = false; // a character typed, or Backspace, Delete or Ctrl-U acting
        bool selected = false;  // the text it started from, which typing replaces

        // The cursor's place in the text counted from 0; equal to the length just past the end.
        std::size_t position() const;
        bool inFirstColumn() const { return cursorColumn == geometry.startColumn; }
        bool inEndColumn() const { return cursorColumn == geometry.endColumn; }
        bool onCharacter() const { return position() < text.size(); }
        bool allows(char c) const { return allowed.find(c) != std::string::npos; }
    };

    static Geometry fixGeometry(const FieldDescription& description);
    static std::string startText(const Console& console, const Geometry& geometry, std::string_view allowed);

    static void drawText(Console& console, const Field& field);
    void settle(Console& console, Field& field);

    static std::optional<FieldExit> exitOf(const FieldDescription& description, Key key);
    void onKey(Console& console, Field& field, Key key);
    void onSelected(Console& console, Field& field, Key key);
    static void emptyField(Field& field);
    static void onBackspace(Console& console, Field& field);
    void onCharacter(Console& console, Field& field, char c);
    void onKeyWithoutCharacter(Console& console, Field& field, Key key);
    void onInsert(Console& console, const Field& field);
    static void onCursorLeft(Console& console, Field& field);
    static void onCursorRight(Console& console, Field& field);
    static void onDelete(Console& console, Field& field);
    static void onEnd(Field& field);
    void onEnter(Console& console, const Geometry& geometry);

    void switchInsertOff(Console& console, const Field& field);
    static void writeIndicator(Console& console, std::string_view text);

    bool insertMode_ = false;
    bool typedIntoLastField_ = false;
    FieldExit lastExit_ = FieldExit::Confirmed;
    std::string lastText_;
    int lastColumn_ = 0; // no column yet: the first settle step always redraws
};
