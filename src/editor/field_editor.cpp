#include "editor/field_editor.h"

#include <algorithm>

namespace {

constexpr int LastFieldRow = 24;
constexpr int LastColumn = 80;
constexpr int IndicatorRow = 25;
constexpr int IndicatorColumn = 70;
constexpr std::string_view IndicatorText = "INSERT";
constexpr std::string_view IndicatorBlanks = "      ";
constexpr Key EmptyFieldKey = Key::control('U');

// The allowed set; "" stands for every character a text can hold: codes 32 to 126 and the
// letters, signs and drawing characters of codes 128 to 254. Code 127 and the control codes
// below 32 show glyphs but are no characters to type, and 255 is a blank that cannot be told
// from a space.
std::string allowedSet(std::string_view allowed)
{
    if (!allowed.empty())
        return std::string(allowed);
    std::string printable;
    for (int code = 32; code <= 254; ++code) {
        if (code != 127)
            printable += static_cast<char>(code);
    }
    return printable;
}

// Whether the text, its blanks passed over, is a minus or none, digits, and at most one point
// with at most two digits after it: what an amount field holds while it is typed.
bool isAmountText(std::string_view text)
{
    bool first = true;
    bool point = false;
    int decimals = 0;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (c == '-' && !first)
            return false;
        if (c == '.') {
            if (point)
                return false;
            point = true;
        } else if (c != '-' && point && ++decimals > 2) {
            return false;
        }
        first = false;
    }
    return true;
}

// The text with the character typed at the position: inserted, or in place of the character
// there (added at the end just past it).
std::string withCharacter(std::string text, std::size_t position, char c, bool insert)
{
    if (insert)
        text.insert(position, 1, c);
    else if (position < text.size())
        text[position] = c;
    else
        text += c;
    return text;
}

// Insert mode is off whenever a call ends, also when a wait for a key is abandoned.
struct InsertModeOffOnExit {
    bool& insertMode;
    ~InsertModeOffOnExit() { insertMode = false; }
};

} // namespace

std::size_t FieldEditor::Field::position() const
{
    return static_cast<std::size_t>(cursorColumn - geometry.startColumn);
}

FieldEditor::Geometry FieldEditor::fixGeometry(const FieldDescription& description)
{
    Geometry geometry{};
    geometry.row = std::clamp(description.row, 1, LastFieldRow);
    geometry.startColumn = std::clamp(description.column, 1, LastColumn);
    geometry.width = std::max(description.width, 1);
    geometry.endColumn = geometry.startColumn + geometry.width - 1;
    if (geometry.endColumn > LastColumn) {
        geometry.endColumn = LastColumn;
        geometry.width = LastColumn + 1 - geometry.startColumn;
    }
    return geometry;
}

std::string FieldEditor::startText(const Console& console, const Geometry& geometry, std::string_view allowed)
{
    std::string text;
    for (int column = geometry.startColumn; column <= geometry.endColumn; ++column) {
        const char c = static_cast<char>(console.readCell(geometry.row, column));
        if (allowed.find(c) != std::string_view::npos)
            text += c;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The text followed by blanks up to the width, written from the start column with the cursor
// hidden, the text selected while it is; the cursor is then shown at its column.
void FieldEditor::drawText(Console& console, const Field& field)
{
    const Geometry& g = field.geometry;
    const auto width = static_cast<std::size_t>(g.width);
    console.placeCursor(g.row, g.startColumn, false);
    if (field.selected) {
        const Screen& screen = console.screen();
        const int foreground = screen.foreground();
        const int background = screen.background();
        console.useColourRole(ColourRole::Selected);
        console.write(std::string_view(field.text).substr(0, width));
        console.setColours(foreground, background);
        if (field.text.size() < width)
            console.write(std::string(width - field.text.size(), ' '));
    } else {
        std::string shown = field.text;
        shown.resize(width, ' ');
        console.write(shown);
    }
    console.placeCursor(g.row, field.cursorColumn, true);
}

std::string FieldEditor::editField(Console& console, const FieldDescription& description)
{
    const InsertModeOffOnExit insertModeOff{insertMode_};

    Field field{fixGeometry(description), allowedSet(description.allowed), "", 0, description.content};
    const Geometry& g = field.geometry;
    if (description.start == FieldStart::FromCells)
        field.text = startText(console, g, field.allowed);
    field.selected = !field.text.empty();
    const std::string startedWith = field.text;
    field.cursorColumn = g.startColumn;
    drawText(console, field); // the first draw does not count as the last drawn

    // Settled once before the first wait; after that only a key can change anything.
    settle(console, field);
    for (;;) {
        const Key key = console.waitKey(description.where);
        if (const std::optional<FieldExit> exit = exitOf(description, key)) {
            if (*exit == FieldExit::Left) {
                field.text = startedWith;
                field.typedInto = false;
            }
            field.selected = false;
            drawText(console, field);
            onEnter(console, g);
            typedIntoLastField_ = field.typedInto;
            lastExit_ = *exit;
            return field.text;
        }
        if (description.firstOfWalk && (key == Key::Up || key == Key::BackTab))
            console.beep(); // there is no field before the first to go back to
        else if (field.selected)
            onSelected(console, field, key);
        else
            onKey(console, field, key);
        settle(console, field);
    }
}

std::optional<FieldExit> FieldEditor::exitOf(const FieldDescription& description, Key key)
{
    if (key == Key::Enter)
        return FieldExit::Confirmed;
    if (key == Key::Esc)
        return FieldExit::Left;
    if (!description.walked)
        return std::nullopt;
    if (key == Key::Down || key == Key::Tab)
        return FieldExit::Confirmed;
    if ((key == Key::Up || key == Key::BackTab) && !description.firstOfWalk)
        return FieldExit::ConfirmedBack;
    return std::nullopt;
}

// While the text it started from is selected: a character the field allows replaces it, the
// erasing keys empty the field, the cursor keys and Insert end the selection and act as always.
void FieldEditor::onSelected(Console& console, Field& field, Key key)
{
    const bool erases = key == Key::Backspace || key == Key::Delete || key == EmptyFieldKey;
    if (key.isCharacter() && !erases) {
        const char c = static_cast<char>(key.code());
        if (!field.allows(c)) {
            console.beep();
            return;
        }
        field.selected = false;
        field.text.assign(1, c);
        field.typedInto = true;
        field.cursorColumn = field.inEndColumn() ? field.cursorColumn : field.cursorColumn + 1;
        drawText(console, field);
        return;
    }
    field.selected = false;
    if (erases) {
        emptyField(field);
        drawText(console, field);
        return;
    }
    drawText(console, field);
    onKey(console, field, key);
}

void FieldEditor::emptyField(Field& field)
{
    field.text.clear();
    field.cursorColumn = field.geometry.startColumn;
    field.typedInto = true;
}

// Every key but Enter.
void FieldEditor::onKey(Console& console, Field& field, Key key)
{
    if (key == Key::Backspace)
        onBackspace(console, field);
    else if (key == EmptyFieldKey)
        emptyField(field);
    else if (key.isCharacter())
        onCharacter(console, field, static_cast<char>(key.code()));
    else
        onKeyWithoutCharacter(console, field, key);
}

void FieldEditor::settle(Console& console, Field& field)
{
    if (field.text.size() > static_cast<std::size_t>(field.geometry.width))
        field.text.resize(static_cast<std::size_t>(field.geometry.width));
    if (field.text != lastText_ || field.cursorColumn != lastColumn_)
        drawText(console, field);
    lastText_ = field.text;
    lastColumn_ = field.cursorColumn;
}

void FieldEditor::onBackspace(Console& console, Field& field)
{
    if (field.inFirstColumn()) {
        if (field.text.empty()) {
            console.beep();
        } else {
            field.text.erase(0, 1);
            field.typedInto = true;
        }
        return;
    }
    field.typedInto = true;
    if (field.onCharacter())
        field.text.erase(field.position() - 1, 1);
    else
        field.text.back() = ' '; // just past the end: the text keeps its length
    --field.cursorColumn;
}

void FieldEditor::onCharacter(Console& console, Field& field, char c)
{
    if (!field.allows(c)) {
        console.beep();
        return;
    }
    // A full field has no room: a character would push one out, or replace its last.
    const bool full = field.text.size() >= static_cast<std::size_t>(field.geometry.width);
    const bool noRoom = insertMode_ ? full : field.inEndColumn() && field.onCharacter();
    if (noRoom || (field.content == FieldContent::Amount &&
                   !isAmountText(withCharacter(field.text, field.position(), c, insertMode_)))) {
        console.beep();
        return;
    }
    field.typedInto = true;
    field.text = withCharacter(std::move(field.text), field.position(), c, insertMode_);
    if (!field.inEndColumn())
        ++field.cursorColumn;
}

void FieldEditor::onKeyWithoutCharacter(Console& console, Field& field, Key key)
{
    if (key == Key::Insert) {
        onInsert(console, field);
        return;
    }
    switchInsertOff(console, field);
    if (key == Key::Left)
        onCursorLeft(console, field);
    else if (key == Key::Right)
        onCursorRight(console, field);
    else if (key == Key::Delete)
        onDelete(console, field);
    else if (key == Key::Home)
        field.cursorColumn = field.geometry.startColumn;
    else if (key == Key::End)
        onEnd(field);
    else
        console.beep();
}

// Just past the text, or on its last character in a full field.
void FieldEditor::onEnd(Field& field)
{
    field.cursorColumn =
        field.geometry.startColumn + std::min(static_cast<int>(field.text.size()), field.geometry.width - 1);
}

void FieldEditor::onInsert(Console& console, const Field& field)
{
    if (insertMode_) {
        switchInsertOff(console, field);
        return;
    }
    insertMode_ = true;
    writeIndicator(console, IndicatorText);
    console.placeCursor(field.geometry.row, field.cursorColumn, true);
}

void FieldEditor::onCursorLeft(Console& console, Field& field)
{
    if (field.inFirstColumn())
        console.beep();
    else
        --field.cursorColumn;
}

void FieldEditor::onCursorRight(Console& console, Field& field)
{
    if (!field.inEndColumn() && field.onCharacter())
        ++field.cursorColumn;
    else
        console.beep();
}

void FieldEditor::onDelete(Console& console, Field& field)
{
    if (field.onCharacter()) {
        field.text.erase(field.position(), 1);
        field.typedInto = true;
    } else {
        console.beep();
    }
}

// Erases the indicator and leaves the cursor hidden just after the field: on the same row, or
// at column 1 of the next row when the field ends in column 80 (row 1 after row 24).
void FieldEditor::onEnter(Console& console, const Geometry& geometry)
{
    writeIndicator(console, IndicatorBlanks);
    if (geometry.endColumn < LastColumn)
        console.placeCursor(geometry.row, geometry.endColumn + 1, false);
    else if (geometry.row < LastFieldRow)
        console.placeCursor(geometry.row + 1, 1, false);
    else
        console.placeCursor(1, 1, false);
    insertMode_ = false;
}

// Erases the indicator whether or not it was shown, and shows the cursor back in the field.
void FieldEditor::switchInsertOff(Console& console, const Field& field)
{
    insertMode_ = false;
    writeIndicator(console, IndicatorBlanks);
    console.placeCursor(field.geometry.row, field.cursorColumn, true);
}

// Writes the indicator (or its six blanks) at row 25, column 70, the cursor hidden.
void FieldEditor::writeIndicator(Console& console, std::string_view text)
{
    console.placeCursor(IndicatorRow, IndicatorColumn, false);
    console.write(text);
}
