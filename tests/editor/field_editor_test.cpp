/*
 * Runs FieldEditor::editField on scripted keys against a console held in memory, then compares the
 * text returned, the cells, the cursor, the beeps and the INSERT indicator. parseKeys() turns a
 * short notation into keys and drive() queues them and makes the call. A script that ends before
 * the field is left stops the call in the middle, which is how the screen during editing is
 * examined. The table of cases covers single calls; the tests after it cover walked fields, state
 * kept from one call to the next, colours, and when the field is redrawn.
 */
#include "editor/field_editor.h"

#include "screen/key.h"
#include "support/headless_console.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The same place is passed in all calls here, so differences between results come from the other
// members of the description and from the keys.
constexpr ScreenPlace AnyField{"A field", FieldKeys, Takes::Text};

// A key script in a short notation: plain characters are typed as they stand; <E> Enter,
// <B> Backspace, <Esc>, <Tab>, <BTab> Shift-Tab, <L> cursor left, <R> cursor right, <U> cursor
// up, <Dn> cursor down, <Home>, <End>, <I> Insert, <D> Delete, <^U> Ctrl-U, <Lack> a typed
// character the code page lacks.
std::vector<Key> parseKeys(std::string_view script)
{
    // The names stand without their angle brackets, as parseKeys() cuts them out. They must be
    // unique: the search below does not stop at a match, so a name listed twice would add two
    // keys.
    static const std::vector<std::pair<std::string_view, Key>> named = {
        {"E", Key::Enter},
        {"B", Key::Backspace},
        {"Esc", Key::Esc},
        {"Tab", Key::Tab},
        {"BTab", Key::BackTab},
        {"L", Key::Left},
        {"R", Key::Right},
        {"U", Key::Up},
        {"Dn", Key::Down},
        {"Home", Key::Home},
        {"End", Key::End},
        {"I", Key::Insert},
        {"D", Key::Delete},
        {"^U", Key::control('U')},
        {"Lack", Key::Unrepresentable},
    };
    std::vector<Key> result;
    // The index is moved on in the body, by one for a plain character and past the closing bracket
    // for a named key. "1a<L>" gives three keys.
    for (std::size_t i = 0; i < script.size();) {
        if (script[i] != '<') {
            // Codes from 128 on, such as \x82, are negative where char is signed; the cast keeps
            // them as 130 and the like.
            result.push_back(Key::character(static_cast<unsigned char>(script[i++])));
            continue;
        }
        const std::size_t close = script.find('>', i);
        // For "<Esc>" at index 0 the bracket closes at index 4, so three characters are taken from
        // index 1.
        const std::string_view name = script.substr(i + 1, close - i - 1);
        bool found = false;
        for (const auto& [keyName, key] : named) {
            if (keyName == name) {
                result.push_back(key);
                found = true;
            }
        }
        // A misspelt name stops the test with an error instead of silently leaving a key out of
        // the script.
        if (!found)
            throw std::invalid_argument("unknown key <" + std::string(name) + ">");
        i = close + 1;
    }
    return result;
}

// Runs one call on the scripted keys; no result when the keys ran out before Enter, the call
// then left waiting in the state its last settle step drew.
std::optional<std::string> drive(HeadlessConsole& h, FieldEditor& editor, std::string_view script,
                                 const FieldDescription& field)
{
    // The whole script is queued before the call, because editField does not return between keys.
    // Keys left over from an earlier script would be taken first.
    for (const Key key : parseKeys(script))
        h.keyboard.add(key);
    try {
        return editor.editField(h.console, field);
    } catch (const KeyScriptExhausted&) {
        // No value is kept apart from an empty string, which is a proper result: Enter in an empty
        // field returns "". The editor and the console stay with the caller, so what was drawn can
        // still be examined.
        return std::nullopt;
    }
}

// One call of editField and what it must leave behind. The table names just the members that
// differ from these defaults; designated initializers have to follow the order of declaration, so
// a new member's position matters to the cases that use it.
struct Case {
    const char* name;
    // Brought into 1 to 24 by the editor: 0 and -3 become row 1, and 30 becomes row 24. Row 25 is
    // left to the indicator.
    int row = 5;
    // Brought into 1 to 80: 0 becomes column 1 and 99 becomes column 80, where the field has room
    // for one character.
    int column = 10;
    // Cut so that the field ends in column 80 at the latest: width 10 at column 75 leaves 6,
    // columns 75 to 80. Width 0 counts as 1.
    int width = 5;
    // Empty blanks the field whatever the preset wrote there. FromCells takes the value from the
    // cells within the width, without trailing blanks, and shows it selected.
    FieldStart start = FieldStart::Empty;
    // With a set, other characters typed are refused with a beep, and those found in the cells are
    // skipped: "  123.45  " with digits and the point becomes 123.45. Cases without a set take
    // letters and codes 128 to 254, while 127 and 255 are still refused.
    std::string_view allowed = "";
    std::string_view preset = ""; // written at row, column before the call
    std::string_view keys = "";
    // Blanks at the end can be part of a typed result: Backspace just past the text blanks the
    // last character without shortening it, so AB<B><E> returns "A ". A second Backspace returns "
    // ", and a third returns an empty string. Esc returns as well, with the value the field
    // started from.
    std::optional<std::string_view> result = std::nullopt; // none: the keys end before Enter
    // Given separately from row and column because the editor may move the field: a case with row
    // 0 looks for its text in row 1.
    int cellsRow = 5;
    int cellsColumn = 10;
    // May be longer than the field, to show that the cell after it is untouched, as "QR" does for
    // a field one column wide. Left empty, neither the text nor the selection is compared.
    std::string_view cells = ""; // expected from cellsRow, cellsColumn on
    // While the call waits, the cursor is at the place of editing, and a full field keeps it in
    // the last column. After a return it is just past the whole width: column 10 and width 5 give
    // 15, however short the text. Past column 80 it goes to column 1 of the next row, and from row
    // 24 to row 1.
    int cursorRow = 5;
    int cursorColumn = 10;
    // Cases that return set this to false, since the editor hides the cursor when it leaves the
    // field.
    bool cursorShown = true;
    // The total for the whole script: ABCDE in a field of width 3 beeps twice, once for D and once
    // for E.
    int beeps = 0;
    // Blank by default, so a case that does not mention the indicator still checks that it is off,
    // which includes its being erased on return.
    std::string_view indicator = "      "; // row 25, columns 70 to 75
    // Shorter than cells is allowed, the rest then being expected unselected.
    std::string_view reversed = "";        // '#' for each of the cells drawn selected
    FieldExit exit = FieldExit::Confirmed; // checked when the call returned
    // Left out, it is not checked. Emptying a selected value with Backspace, Delete or Ctrl-U
    // counts as typing into the field; Enter on the untouched value does not, nor does Esc, even
    // after characters were typed.
    std::optional<bool> typedInto = std::nullopt;
};

// '#' for a cell in the selected colours (reverse video of the normal ones), ' ' for any other.
std::string selectedCells(const Screen& screen, int row, int column, int length)
{
    std::string marks;
    // The end is exclusive: column 10 and length 5 read columns 10 to 14, and a selected AB there
    // gives "##   ".
    for (int at = column; at < column + length; ++at) {
        const Cell& cell = screen.cell(row, at);
        marks += cell.foreground == 0 && cell.background == 7 ? '#' : ' ';
    }
    return marks;
}

// GoogleTest uses this to print the parameter of a failed case; without it the message would show
// the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

// The field is at row 5, column 10, width 5 unless a case says otherwise.
const Case Cases[] = {
    // Clamping of row and column.
    {.name = "RowZeroIsRowOne",
     .row = 0,
     .keys = "AB<E>",
     .result = "AB",
     .cellsRow = 1,
     .cells = "AB   ",
     .cursorRow = 1,
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "NegativeRowIsRowOne",
     .row = -3,
     .keys = "AB<E>",
     .result = "AB",
     .cellsRow = 1,
     .cells = "AB   ",
     .cursorRow = 1,
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "RowThirtyIsRow24",
     .row = 30,
     .keys = "AB<E>",
     .result = "AB",
     .cellsRow = 24,
     .cells = "AB   ",
     .cursorRow = 24,
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "ColumnZeroIsColumnOne",
     .column = 0,
     .keys = "AB<E>",
     .result = "AB",
     .cellsColumn = 1,
     .cells = "AB   ",
     .cursorColumn = 6,
     .cursorShown = false},
    {.name = "Column99IsColumn80",
     .column = 99,
     .keys = "AB<E>",
     .result = "A",
     .cellsColumn = 79,
     .cells = " A",
     .cursorRow = 6,
     .cursorColumn = 1,
     .cursorShown = false,
     .beeps = 1},

    // Width and end column.
    {.name = "WidthTenAtColumn75IsSix",
     .column = 75,
     .width = 10,
     .keys = "ABCDEFGH<E>",
     .result = "ABCDEF",
     .cellsColumn = 75,
     .cells = "ABCDEF",
     .cursorRow = 6,
     .cursorColumn = 1,
     .cursorShown = false,
     .beeps = 2},
    {.name = "WidthTenAtColumn75StopsInColumn80",
     .column = 75,
     .width = 10,
     .keys = "ABCDEFGH",
     .cellsColumn = 75,
     .cells = "ABCDEF",
     .cursorColumn = 80,
     .beeps = 2},
    {.name = "EnterAfterColumn80OnRow24GoesToRow1",
     .row = 24,
     .column = 75,
     .width = 10,
     .keys = "X<E>",
     .result = "X",
     .cellsRow = 24,
     .cellsColumn = 75,
     .cells = "X     ",
     .cursorRow = 1,
     .cursorColumn = 1,
     .cursorShown = false},
    {.name = "WidthZeroIsOne",
     .width = 0,
     .keys = "AB<E>",
     .result = "A",
     .cells = "A ",
     .cursorColumn = 11,
     .cursorShown = false,
     .beeps = 1},
    {.name = "WidthZeroFromTheCellsIsOne",
     .width = 0,
     .start = FieldStart::FromCells,
     .preset = "QR",
     .keys = "<E>",
     .result = "Q",
     .cells = "QR",
     .cursorColumn = 11,
     .cursorShown = false},

    // Starting from the cells.
    {.name = "CellsSkipCharactersNotAllowed",
     .width = 10,
     .start = FieldStart::FromCells,
     .allowed = "1234567890.",
     .preset = "  123.45  ",
     .keys = "<E>",
     .result = "123.45",
     .cells = "123.45    ",
     .cursorColumn = 20,
     .cursorShown = false},
    {.name = "CellsSkipCharactersNotAllowedCursorAtStart",
     .width = 10,
     .start = FieldStart::FromCells,
     .allowed = "1234567890.",
     .preset = "  123.45  ",
     .cells = "123.45    ",
     .reversed = "######"},
    {.name = "CellsKeepInnerBlanksDropTrailingOnes",
     .width = 10,
     .start = FieldStart::FromCells,
     .preset = "A  B      ",
     .keys = "<E>",
     .result = "A  B",
     .cells = "A  B      ",
     .cursorColumn = 20,
     .cursorShown = false},
    {.name = "CellsOnlyWithinTheField",
     .width = 3,
     .start = FieldStart::FromCells,
     .preset = "ABCDE",
     .keys = "<E>",
     .result = "ABC",
     .cells = "ABCDE",
     .cursorColumn = 13,
     .cursorShown = false},
    {.name = "PositiveWidthStartsEmpty",
     .width = 2,
     .allowed = "1234567890",
     .preset = "12",
     .keys = "<E>",
     .result = "",
     .cells = "  ",
     .cursorColumn = 12,
     .cursorShown = false},

    // Overwrite and insert.
    {.name = "OverwriteOnTheTwo", .width = 6, .keys = "1234<L><L><L>9", .cells = "1934  ", .cursorColumn = 12},
    {.name = "OverwriteOnTheTwoResult",
     .width = 6,
     .keys = "1234<L><L><L>9<E>",
     .result = "1934",
     .cells = "1934  ",
     .cursorColumn = 16,
     .cursorShown = false},
    {.name = "InsertIntoAFullFieldBeepsAndKeepsTheText",
     .width = 4,
     .keys = "1234<L><L><I>9",
     .cells = "1234",
     .cursorColumn = 11,
     .beeps = 1,
     .indicator = "INSERT"},
    {.name = "InsertIntoAFullFieldResult",
     .width = 4,
     .keys = "1234<L><L><I>9<E>",
     .result = "1234",
     .cells = "1234",
     .cursorColumn = 14,
     .cursorShown = false,
     .beeps = 1},
    {.name = "InsertInTheMiddle",
     .keys = "ABC<L><L><I>X<E>",
     .result = "AXBC",
     .cells = "AXBC ",
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "InsertPastTheEndAppends",
     .keys = "AB<I>C<E>",
     .result = "ABC",
     .cells = "ABC  ",
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "FullFieldOverwriteInTheEndColumnBeepsAndKeepsTheText",
     .width = 3,
     .keys = "ABCDE",
     .cells = "ABC ",
     .cursorColumn = 12,
     .beeps = 2},
    {.name = "FullFieldOverwriteInTheEndColumnResult",
     .width = 3,
     .keys = "ABCDE<E>",
     .result = "ABC",
     .cells = "ABC",
     .cursorColumn = 13,
     .cursorShown = false,
     .beeps = 2},
    {.name = "FullFieldOverwriteBeforeTheEndColumnReplaces",
     .width = 3,
     .keys = "ABC<L>X<E>",
     .result = "AXC",
     .cursorColumn = 13,
     .cursorShown = false},
    {.name = "CharacterOutsideTheSetBeeps",
     .allowed = "0123456789",
     .keys = "1a2<Tab>3<E>",
     .result = "123",
     .cells = "123  ",
     .cursorColumn = 15,
     .cursorShown = false,
     .beeps = 2},

    // Code page 437 beyond ASCII: letters, signs and drawing characters in texts, not in numbers.
    {.name = "EveryCharacterTakesTheCodePageLetters",
     .keys = "Jos\x82<E>",
     .result = "Jos\x82",
     .cells = "Jos\x82 ",
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "EveryCharacterTakesCodes128To254",
     .width = 6,
     .keys = "\x80\x9C\xAB\xC9\xE1\xFE<E>",
     .result = "\x80\x9C\xAB\xC9\xE1\xFE",
     .cursorColumn = 16,
     .cursorShown = false},
    {.name = "Codes127And255AreNoCharactersToType",
     .keys = "A\x7F\xFF<E>",
     .result = "A",
     .cursorColumn = 15,
     .cursorShown = false,
     .beeps = 2},
    {.name = "ACharacterTheCodePageLacksBeeps",
     .keys = "A<Lack>B<E>",
     .result = "AB",
     .cursorColumn = 15,
     .cursorShown = false,
     .beeps = 1},
    {.name = "ACharacterTheCodePageLacksKeepsInsertMode",
     .keys = "AB<L><I><Lack>",
     .cells = "AB   ",
     .cursorColumn = 11,
     .beeps = 1,
     .indicator = "INSERT"},
    {.name = "AnAmountRefusesTheCodePageLetters",
     .allowed = "1234567890.",
     .keys = "1\x82.\xAB"
             "5<E>",
     .result = "1.5",
     .cursorColumn = 15,
     .cursorShown = false,
     .beeps = 2},
    {.name = "CellsKeepTheCodePageLetters",
     .width = 8,
     .start = FieldStart::FromCells,
     .preset = "M\x84rz \x9C\xFF\x7F",
     .keys = "<E>",
     .result = "M\x84rz \x9C",
     .cursorColumn = 18,
     .cursorShown = false},

    // Backspace.
    {.name = "BackspacePastTheEndBlanksTheLast", .keys = "AB<B>", .cells = "A    ", .cursorColumn = 11},
    {.name = "BackspacePastTheEndKeepsTheLength",
     .keys = "AB<B><E>",
     .result = "A ",
     .cells = "A    ",
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "BackspaceTwice", .keys = "AB<B><B>", .cells = "     ", .cursorColumn = 10},
    {.name = "BackspaceTwiceLeavesOneBlank",
     .keys = "AB<B><B><E>",
     .result = " ",
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "BackspaceThriceEmpties",
     .keys = "AB<B><B><B><E>",
     .result = "",
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "BackspaceFourTimesBeeps", .keys = "AB<B><B><B><B>", .cells = "     ", .cursorColumn = 10, .beeps = 1},
    {.name = "BackspaceInTheFirstColumnFromCells",
     .width = 5,
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<Home><B>",
     .cells = "B    ",
     .cursorColumn = 10},
    {.name = "BackspaceInTheFirstColumnTyped",
     .keys = "AB<L><L><B><E>",
     .result = "B",
     .cells = "B    ",
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "BackspaceOnACharacter", .keys = "ABC<L><B>", .cells = "AC   ", .cursorColumn = 11},
    {.name = "BackspaceKeepsInsertMode",
     .keys = "AB<I><B>",
     .cells = "A    ",
     .cursorColumn = 11,
     .indicator = "INSERT"},

    // Delete.
    {.name = "DeletePastTheEndBeeps", .keys = "AB<D>", .cells = "AB   ", .cursorColumn = 12, .beeps = 1},
    {.name = "DeleteUnderTheCursor", .keys = "ABC<L><L><D>", .cells = "AC   ", .cursorColumn = 11},
    {.name = "DeleteSwitchesInsertOff",
     .keys = "ABC<L><I><D>X<E>",
     .result = "ABX",
     .cursorColumn = 15,
     .cursorShown = false},

    // Cursor keys, Insert and the other keys.
    {.name = "InsertShowsTheIndicator", .keys = "AB<I>", .cells = "AB   ", .cursorColumn = 12, .indicator = "INSERT"},
    {.name = "InsertTwiceSwitchesOff", .keys = "AB<I><I>", .cells = "AB   ", .cursorColumn = 12},
    {.name = "InsertTwiceThenOverwrites",
     .keys = "AB<I><I><L>X<E>",
     .result = "AX",
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "CursorRightInInsertModeSwitchesOffAndMoves", .keys = "AB<L><I><R>", .cells = "AB   ", .cursorColumn = 12},
    {.name = "CursorRightInInsertModeThenOverwrites",
     .keys = "ABC<L><L><I><R>X<E>",
     .result = "ABX",
     .cursorColumn = 15,
     .cursorShown = false},
    {.name = "CursorRightInInsertModeSwitchesOffAndBeeps",
     .keys = "AB<I><R>",
     .cells = "AB   ",
     .cursorColumn = 12,
     .beeps = 1},
    {.name = "CursorRightPastTheEndBeeps", .keys = "AB<L><R><R>", .cursorColumn = 12, .beeps = 1},
    {.name = "CursorRightInTheEndColumnBeeps",
     .width = 3,
     .keys = "ABC<R>",
     .cells = "ABC",
     .cursorColumn = 12,
     .beeps = 1},
    {.name = "CursorLeftInTheFirstColumnBeeps", .keys = "A<L><L>", .cells = "A    ", .cursorColumn = 10, .beeps = 1},
    {.name = "OtherKeysWithoutACharacterBeepAndSwitchInsertOff",
     .keys = "AB<L><I><U><Dn>X<E>",
     .result = "AX",
     .cursorColumn = 15,
     .cursorShown = false,
     .beeps = 2},
    {.name = "EscLeavesAnEmptyStartEmpty",
     .keys = "AB<Esc>",
     .result = "",
     .cells = "     ",
     .cursorColumn = 15,
     .cursorShown = false,
     .exit = FieldExit::Left,
     .typedInto = false},
    {.name = "EscLeavesWithTheCellsItStartedFrom",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<End>CD<L><D><Esc>",
     .result = "AB",
     .cells = "AB   ",
     .cursorColumn = 15,
     .cursorShown = false,
     .exit = FieldExit::Left,
     .typedInto = false},
    {.name = "EnterErasesTheIndicator", .keys = "AB<I><E>", .result = "AB", .cursorColumn = 15, .cursorShown = false},

    // Home, End and Ctrl-U.
    {.name = "HomeGoesToTheFirstColumn", .keys = "ABC<Home>X", .cells = "XBC  ", .cursorColumn = 11},
    {.name = "EndGoesJustPastTheText", .keys = "ABC<L><L><End>X", .cells = "ABCX ", .cursorColumn = 14},
    {.name = "EndInAFullFieldGoesToTheEndColumn",
     .width = 3,
     .keys = "ABC<Home><End>X",
     .cells = "ABC",
     .cursorColumn = 12,
     .beeps = 1},
    {.name = "CtrlUEmptiesTheField",
     .keys = "ABC<L><^U>X<E>",
     .result = "X",
     .cells = "X    ",
     .cursorColumn = 15,
     .cursorShown = false},

    // A value started from the cells is shown selected; the first key decides what becomes of it.
    {.name = "SelectedFromTheCells",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .cells = "AB   ",
     .reversed = "##"},
    {.name = "SelectedCharacterReplacesTheValue",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "XY<E>",
     .result = "XY",
     .cells = "XY   ",
     .cursorColumn = 15,
     .cursorShown = false,
     .typedInto = true},
    {.name = "SelectedCharacterInAOneColumnFieldFillsIt",
     .width = 1,
     .start = FieldStart::FromCells,
     .preset = "A",
     .keys = "BC<E>",
     .result = "B",
     .cells = "B",
     .cursorColumn = 11,
     .cursorShown = false,
     .beeps = 1},
    {.name = "SelectedRefusesACharacterNotAllowed",
     .start = FieldStart::FromCells,
     .allowed = "1234567890.",
     .preset = "12",
     .keys = "a",
     .cells = "12   ",
     .beeps = 1,
     .reversed = "##"},
    {.name = "SelectedBackspaceEmpties",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<B><E>",
     .result = "",
     .cells = "     ",
     .cursorColumn = 15,
     .cursorShown = false,
     .typedInto = true},
    {.name = "SelectedDeleteEmpties",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<D><E>",
     .result = "",
     .cells = "     ",
     .cursorColumn = 15,
     .cursorShown = false,
     .typedInto = true},
    {.name = "SelectedCtrlUEmpties",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<^U><E>",
     .result = "",
     .cells = "     ",
     .cursorColumn = 15,
     .cursorShown = false,
     .typedInto = true},
    {.name = "SelectedEnterKeepsTheValue",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<E>",
     .result = "AB",
     .cells = "AB   ",
     .cursorColumn = 15,
     .cursorShown = false,
     .typedInto = false},
    {.name = "SelectedEscLeavesTheValue",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<Esc>",
     .result = "AB",
     .cells = "AB   ",
     .cursorColumn = 15,
     .cursorShown = false,
     .exit = FieldExit::Left,
     .typedInto = false},
    {.name = "SelectedLeftEndsTheSelectionThenActs",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<L>X",
     .cells = "XB   ",
     .cursorColumn = 11,
     .beeps = 1},
    {.name = "SelectedRightEndsTheSelectionThenActs",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<R>X",
     .cells = "AX   ",
     .cursorColumn = 12},
    {.name = "SelectedUpEndsTheSelectionThenActs",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<U>X",
     .cells = "XB   ",
     .cursorColumn = 11,
     .beeps = 1},
    {.name = "SelectedDownEndsTheSelectionThenActs",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<Dn>X",
     .cells = "XB   ",
     .cursorColumn = 11,
     .beeps = 1},
    {.name = "SelectedHomeEndsTheSelectionThenActs",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<Home>X",
     .cells = "XB   ",
     .cursorColumn = 11},
    {.name = "SelectedEndEndsTheSelectionThenActs",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<End>X",
     .cells = "ABX  ",
     .cursorColumn = 13},
    {.name = "SelectedInsertEndsTheSelectionThenActs",
     .start = FieldStart::FromCells,
     .preset = "AB",
     .keys = "<I>X",
     .cells = "XAB  ",
     .cursorColumn = 11,
     .indicator = "INSERT"},
    {.name = "BlankCellsSelectNothing",
     .start = FieldStart::FromCells,
     .preset = "     ",
     .keys = "<B>",
     .cells = "     ",
     .beeps = 1},

    // A full field started from the cells, once the selection has ended.
    {.name = "FullFieldFromTheCellsRefusesOverwriteInTheEndColumn",
     .width = 3,
     .start = FieldStart::FromCells,
     .preset = "ABC",
     .keys = "<End>X<E>",
     .result = "ABC",
     .cursorColumn = 13,
     .cursorShown = false,
     .beeps = 1},
    {.name = "FullFieldFromTheCellsRefusesAnInsert",
     .width = 3,
     .start = FieldStart::FromCells,
     .preset = "ABC",
     .keys = "<I>X<E>",
     .result = "ABC",
     .cursorColumn = 13,
     .cursorShown = false,
     .beeps = 1},
};

class FieldEditorCase : public ::testing::TestWithParam<Case> {};

// Takes a case through preset, call and checks. For 1234<L><L><L>9 the digits fill columns 10 to
// 13 and the cursor stands in 14; three moves left bring it to 11, where 9 replaces the 2. The
// cells then read 1934 and the cursor is in column 12, still shown because no Enter came.
TEST_P(FieldEditorCase, Behaves)
{
    const Case& c = GetParam();
    // A new console for each case: beeps and the cells of row 25 would otherwise carry over.
    HeadlessConsole h;
    if (!c.preset.empty()) {
        // Uses the row and column as the case gives them, before the editor's clamping, so a case
        // with a preset needs a position that is already on the screen.
        h.console.placeCursor(c.row, c.column);
        h.console.write(c.preset);
    }
    FieldEditor editor;
    const std::optional<std::string> result =
        drive(h, editor, c.keys, {c.row, c.column, c.width, c.allowed, c.start, AnyField});

    // Must stop the test on a mismatch, because the comparison below reads both values and one of
    // them could be absent.
    ASSERT_EQ(result.has_value(), c.result.has_value()) << "Enter " << (result ? "returned" : "was not reached");
    if (c.result) {
        EXPECT_EQ(*result, *c.result);
        // Checked only after a return; an interrupted call has not left the field in either way.
        EXPECT_EQ(editor.lastExit(), c.exit);
    }
    if (c.typedInto) {
        EXPECT_EQ(editor.typedIntoLastField(), *c.typedInto);
    }
    if (!c.cells.empty()) {
        const auto length = static_cast<int>(c.cells.size());
        EXPECT_EQ(screenText(h.console.screen(), c.cellsRow, c.cellsColumn, length), c.cells);
        std::string reversed(c.reversed);
        // Fills up with blanks to the length of cells, so "##" against "AB   " also requires the
        // three cells after the value to be unselected.
        reversed.resize(c.cells.size(), ' ');
        EXPECT_EQ(selectedCells(h.console.screen(), c.cellsRow, c.cellsColumn, length), reversed);
    }
    EXPECT_EQ(h.console.screen().row(), c.cursorRow);
    EXPECT_EQ(h.console.screen().column(), c.cursorColumn);
    EXPECT_EQ(h.console.screen().cursorShown(), c.cursorShown);
    EXPECT_EQ(h.display.beeps, c.beeps);
    EXPECT_EQ(screenText(h.console.screen(), 25, 70, 6), c.indicator);
}

// The case's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EdgeCases, FieldEditorCase, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// A field walked in turn is also left with Down or Tab, confirmed, and with Up or Shift-Tab,
// confirmed going back; at the first field these two only beep.
TEST(FieldEditor, AWalkedFieldIsLeftWithTheArrowsAndTab)
{
    // Keys for one field of a walk and how the field is left. Every script here ends with a key
    // that leaves the field, so a call that kept waiting would return no value and fail the
    // comparison.
    struct WalkCase {
        std::string_view keys;
        // Whether the field is the first of the walk, with nothing before it to go back to.
        bool first;
        std::string_view result;
        FieldExit exit;
        int beeps;
    };
    const WalkCase cases[] = {
        {"X<Dn>", false, "X", FieldExit::Confirmed, 0},        {"X<Tab>", false, "X", FieldExit::Confirmed, 0},
        {"X<U>", false, "X", FieldExit::ConfirmedBack, 0},     {"X<BTab>", false, "X", FieldExit::ConfirmedBack, 0},
        {"X<U><BTab><E>", true, "X", FieldExit::Confirmed, 2}, {"X<Esc>", true, "", FieldExit::Left, 0},
    };
    for (const WalkCase& test : cases) {
        HeadlessConsole h;
        FieldEditor editor;
        // The last two members make the field part of a walk and say whether it is the first. The
        // calls elsewhere in these tests leave them out, and there Up, Down and Tab beep instead
        // of leaving the field.
        const FieldDescription field{5, 10, 5, "", FieldStart::Empty, AnyField, true, test.first};
        EXPECT_EQ(drive(h, editor, test.keys, field), test.result) << test.keys;
        EXPECT_EQ(editor.lastExit(), test.exit) << test.keys;
        EXPECT_EQ(h.display.beeps, test.beeps) << test.keys;
    }

    // At the first field going back only beeps: the value shown stays selected.
    HeadlessConsole h;
    h.console.placeCursor(5, 10);
    h.console.write("AB");
    FieldEditor editor;
    const FieldDescription first{5, 10, 5, "", FieldStart::FromCells, AnyField, true, true};
    // Up beeps and the selection survives, so X replaces the whole of AB. In a field that is not
    // walked, Up ends the selection first and the same keys give XB.
    EXPECT_EQ(drive(h, editor, "<U>X<E>", first), "X");
    EXPECT_EQ(h.display.beeps, 1);
}

TEST(FieldEditor, InsertIndicatorIsAtRow25Column70)
{
    HeadlessConsole h;
    FieldEditor editor;
    // No Enter follows, because returning would erase the indicator before it could be looked at.
    drive(h, editor, "<I>", {5, 10, 5, "", FieldStart::Empty, AnyField});
    // The 69 blanks put INSERT in columns 70 to 75, and comparing the whole trimmed row shows that
    // nothing else was written there.
    EXPECT_EQ(trimmedRow(h.console.screen(), 25), std::string(69, ' ') + "INSERT");
    // Drawing the indicator takes the cursor to row 25; it has to be back in the field when the
    // editor waits for the next key.
    EXPECT_EQ(h.console.screen().row(), 5);
    EXPECT_EQ(h.console.screen().column(), 10);
    EXPECT_TRUE(h.console.screen().cursorShown());
}

TEST(FieldEditor, EveryCallStartsInOverwriteMode)
{
    HeadlessConsole h;
    FieldEditor editor;
    // Enter comes while insert mode is on, the state that must not reach the next call on this
    // editor.
    EXPECT_EQ(drive(h, editor, "AB<I><E>", {5, 10, 5, "", FieldStart::Empty, AnyField}), "AB");
    // The cursor is on the Y when Z is typed. Overwriting gives XZ; an insert mode left on would
    // give XZY.
    EXPECT_EQ(drive(h, editor, "XY<L>Z<E>", {6, 10, 5, "", FieldStart::Empty, AnyField}), "XZ");
    // Also after a call abandoned in insert mode while waiting for a key.
    EXPECT_EQ(drive(h, editor, "AB<L><I>", {7, 10, 5, "", FieldStart::Empty, AnyField}), std::nullopt);
    EXPECT_EQ(drive(h, editor, "XY<L>Z<E>", {8, 10, 5, "", FieldStart::Empty, AnyField}), "XZ");
}

// Two calls on one editor and one field, arranged so that the second arrives at the very text and
// cursor column the first drew last. What the editor remembers may spare it a redraw but must not
// leave the screen wrong.
TEST(FieldEditor, LastDrawnValuesOfAnEarlierCallOnlySaveARedraw)
{
    HeadlessConsole h;
    FieldEditor editor;
    // The first call's settle step remembers the text "A" with the cursor in column 11.
    EXPECT_EQ(drive(h, editor, "A<E>", {5, 10, 5, "", FieldStart::Empty, AnyField}), "A");
    // The second call starts from the cells, "A" with the cursor in column 10; cursor right gives
    // exactly the values the first call drew last, and the cursor must still show in column 11.
    EXPECT_EQ(drive(h, editor, "<R>", {5, 10, 5, "", FieldStart::FromCells, AnyField}), std::nullopt);
    EXPECT_EQ(screenText(h.console.screen(), 5, 10, 5), "A    ");
    // If equality with the first call's values were enough to skip the drawing, the cursor would
    // not have followed the key.
    EXPECT_EQ(h.console.screen().column(), 11);
    EXPECT_TRUE(h.console.screen().cursorShown());
}

TEST(FieldEditor, KeepsTheCallersColours)
{
    HeadlessConsole h;
    // Set before the call and different from the normal 7 on 0, so that a cell drawn in the normal
    // colours, or colours not put back afterwards, would show.
    h.console.setColours(14, 1);
    FieldEditor editor;
    // Insert is switched on so that the indicator is both drawn and erased, which covers its cells
    // as well as the field's.
    drive(h, editor, "AB<I><E>", {5, 10, 3, "", FieldStart::Empty, AnyField});
    const Screen& screen = h.console.screen();
    EXPECT_EQ(screen.foreground(), 14);
    EXPECT_EQ(screen.background(), 1);
    // Each cell is compared with its own character code, so only the colours are tested here.
    for (int column = 10; column <= 12; ++column)
        EXPECT_EQ(screen.cell(5, column), (Cell{screen.cell(5, column).code, 14, 1}));
    // Erasing must write blanks in the caller's colours, not in the normal ones.
    for (int column = 70; column <= 75; ++column)
        EXPECT_EQ(screen.cell(25, column), (Cell{' ', 14, 1}));
    EXPECT_EQ(screen.cell(5, 13), Cell{}); // nothing past the field
}

TEST(FieldEditor, WritesNowhereElse)
{
    HeadlessConsole h;
    // Row 25 is left out because the indicator is drawn there.
    for (int row = 1; row <= 24; ++row) {
        h.console.placeCursor(row, 1);
        // 79 dots leave column 80 blank, and trimmedRow drops it again, so an untouched row reads
        // back as exactly these dots.
        h.console.write(std::string(79, '.'));
    }
    FieldEditor editor;
    // Covers appending in insert mode, moving, deleting and leaving: ABC, then left onto the C,
    // which Delete removes. AB remains in a field of four columns.
    drive(h, editor, "AB<I>C<L><D><E>", {5, 10, 4, "", FieldStart::Empty, AnyField});
    for (int row = 1; row <= 24; ++row) {
        std::string expected(79, '.');
        // Column 10 is offset 9 in the string. The two columns of the field after AB must be
        // blank, not dots.
        if (row == 5)
            expected.replace(9, 4, "AB  ");
        EXPECT_EQ(trimmedRow(h.console.screen(), row), expected) << "row " << row;
    }
}

// Delivers scripted keys and, for the marked ones, scribbles "ZZ" over the field's first cells
// just before handing the key over, so a test can tell a redraw from none.
class ScribblingKeyboard : public Keyboard {
public:
    void add(Key key, bool scribble = false) { keys_.emplace_back(key, scribble); }
    // Reports an empty queue with an empty Key, whereas waitKey() throws. The scribble therefore
    // happens at the moment of delivery, after the editor has drawn the effect of the key before.
    Key pollKey() override
    {
        if (keys_.empty())
            return {};
        // Copies the pair, since pop_front() on the next line destroys the one in the queue.
        const auto [key, scribble] = keys_.front();
        keys_.pop_front();
        if (scribble) {
            // Writes straight to the Screen, behind the editor's back. It moves the screen's
            // cursor as well, so the cursor too shows whether a redraw followed.
            screen->placeCursor(5, 10);
            screen->write("ZZ");
        }
        return key;
    }
    Key waitKey() override
    {
        // Tested before pollKey() is called, which would hand back an empty Key here and leave the
        // editor without an end to its wait.
        if (keys_.empty())
            throw KeyScriptExhausted{};
        return pollKey();
    }
    // Does nothing on purpose: the script is queued before the call starts, so dropping keys typed
    // ahead would lose it.
    void dropTypedAhead() override {}
    // Null until the owner sets it, which has to happen before a marked key is delivered.
    Screen* screen = nullptr;

private:
    std::deque<std::pair<Key, bool>> keys_;
};

// Joins the keyboard above to a console and a display. The order of the members matters: console
// is constructed from the other two and so has to come after them.
struct ScribblingConsole {
    ScribblingKeyboard keyboard;
    RecordingDisplay display;
    Console console{display, keyboard};
    // Done in the body, once console exists. The keyboard then points into this same object, which
    // should therefore stay where it was built.
    ScribblingConsole() { keyboard.screen = &console.screen(); }

    // Runs until the script is used up and returns the five cells of the field. The exception is
    // the expected end, as none of the scripts contains Enter.
    std::string run(FieldEditor& editor)
    {
        try {
            editor.editField(console, {5, 10, 5, "", FieldStart::Empty, AnyField});
        } catch (const KeyScriptExhausted&) {
        }
        return screenText(console.screen(), 5, 10, 5);
    }
};

// A key redraws the field only when it changes the text or moves the cursor: the scribble
// before the last key stays when it does neither.
TEST(FieldEditor, RedrawsOnlyForAKeyThatChangesTheTextOrMovesTheCursor)
{
    // A script with what the field's cells must show afterwards: ZZ still there means no redraw,
    // and ZZ gone means the field was drawn again.
    struct RedrawCase {
        const char* name;
        std::vector<Key> keys; // the last one comes after the scribble
        std::string field;
        bool cursorBackAtTheStart;
    };
    // Up only beeps, so ZZ stays. Left goes from column 11 back to 10 and the redraw restores A.
    // In the third script Left puts the cursor on the A, and B then overwrites it.
    const RedrawCase redraws[] = {
        {"a key that changes nothing", {Key::character('A'), Key::Up}, "ZZ   ", false},
        {"a key that moves the cursor", {Key::character('A'), Key::Left}, "A    ", true},
        {"a key that changes the text", {Key::character('A'), Key::Left, Key::character('B')}, "B    ", false},
    };
    for (const RedrawCase& test : redraws) {
        ScribblingConsole s;
        // Marks the last key alone. A scribble before an earlier key could be wiped by that key's
        // own redraw and would prove nothing.
        for (std::size_t key = 0; key < test.keys.size(); ++key)
            s.keyboard.add(test.keys[key], key + 1 == test.keys.size());
        FieldEditor editor;
        EXPECT_EQ(s.run(editor), test.field) << test.name;
        if (test.cursorBackAtTheStart) {
            // The scribble had moved the cursor away, so finding it in column 10 means the editor
            // placed it again.
            EXPECT_EQ(s.console.screen().column(), 10) << test.name;
            EXPECT_TRUE(s.console.screen().cursorShown()) << test.name;
        }
    }
}

TEST(FieldEditor, TheFirstDrawComesBeforeAnyKey)
{
    HeadlessConsole h;
    h.console.placeCursor(5, 10);
    h.console.write("x.yz.more");
    FieldEditor editor;
    // An empty script: the call stops at its first wait for a key, and what is on the screen by
    // then is the first draw.
    drive(h, editor, "", {5, 10, 7, "xyz", FieldStart::FromCells, AnyField});
    // Width 7 covers x.yz.mo, of which the set keeps xyz, and the other four columns are blanked.
    // The re in columns 17 and 18 lies outside the field and stays.
    EXPECT_EQ(screenText(h.console.screen(), 5, 10, 9), "xyz    re");
    EXPECT_EQ(h.console.screen().column(), 10);
    EXPECT_TRUE(h.console.screen().cursorShown());
    // The first draw reaches the display in one step, before the wait, not piece by piece.
    EXPECT_EQ(h.display.presents, 1);
}

} // namespace
