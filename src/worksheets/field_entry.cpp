#include "worksheets/field_entry.h"

#include "console/number_reading.h"
#include "worksheets/field_start_text.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view AnyCharacter = "";
constexpr std::string_view AmountCharacters = "1234567890.";

// The confirmed text, or nothing when the field was confirmed with the text it started from.
std::optional<std::string> editedText(Console& console, FieldEditor& editor, const FieldPlace& place,
                                       std::string_view allowed)
{
    const std::string start = fieldStartText(console.screen(), place.row, place.column, place.width, allowed);
    std::string typed = editor.editField(console, place.row, place.column, "", "", allowed, place.width);
    if (typed == start)
        return std::nullopt;
    return typed;
}

} // namespace

void editTextField(Console& console, FieldEditor& editor, const FieldPlace& place, std::string& value)
{
    if (std::optional<std::string> typed = editedText(console, editor, place, AnyCharacter))
        value = std::move(*typed);
}

void editAmountField(Console& console, FieldEditor& editor, const FieldPlace& place, double& value)
{
    if (const std::optional<std::string> typed = editedText(console, editor, place, AmountCharacters))
        value = numericValue(*typed);
}
