#include "editor/field_editor.h"
#include "support/headless_console.h"
#include "worksheets/field_start_text.h"
#include "worksheet_keys.h"

#include <gtest/gtest.h>

namespace {

struct StartCase {
    const char* shown; // written on row 4 from the field's column
    int column;
    int width;
    const char* allowed;
    const char* expected;
};

constexpr StartCase StartCases[] = {
    {"  123.45  ", 1, -10, "1234567890.", "123.45"},
    {"A  B      ", 1, -10, "", "A  B"},
    {"A\x01" "B", 1, -10, "", "AB"},
    {"99", 1, 2, "1234567890", ""},
    {"abcdefghij", 71, -10, "", "abcdefghij"},
    {"abcdef", 75, -10, "", "abcdef"},
    {"%1234567.89", 27, -10, "1234567890.", "1234567.8"},
};

// The worksheets decide whether a field was only passed from this text, so it has to be the
// very text the field editor starts from.
TEST(FieldStartText, IsTheTextTheFieldEditorStartsFrom)
{
    for (const StartCase& c : StartCases) {
        SCOPED_TRACE(c.shown);
        HeadlessConsole headless;
        headless.console.placeCursor(4, c.column);
        headless.console.write(c.shown);
        EXPECT_EQ(fieldStartText(headless.console.screen(), 4, c.column, c.width, c.allowed), c.expected);

        pressEnter(headless.keyboard);
        FieldEditor editor;
        EXPECT_EQ(editor.editField(headless.console, 4, c.column, "", "", c.allowed, c.width), c.expected);
    }
}

} // namespace
