#pragma once

#include "editor/field_editor.h"
#include "screen/console.h"

#include <string>

// Where a worksheet field lies; it starts from what its cells show.
struct FieldPlace {
    int row;
    int column;
    int width;
};

// A field that is only passed (confirmed with the text it started from) leaves its value as it
// was, so a text longer than its field, or an amount the picture shows rounded or cut, survives
// being walked over. Anything else confirmed replaces the value.
void editTextField(Console& console, FieldEditor& editor, const FieldPlace& place, std::string& value);
// The amount field accepts digits and the decimal point; a replaced value is the number typed.
void editAmountField(Console& console, FieldEditor& editor, const FieldPlace& place, double& value);
