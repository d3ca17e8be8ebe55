#include "worksheets/field_entry.h"

#include "numbers/number_reading.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view AnyCharacter = "";
constexpr std::string_view AmountCharacters = "1234567890.";

// The confirmed text, or nothing when the field was only passed: confirmed without a key typed
// into it. Its cells may not show the stored value whole (a long text, an amount the picture
// cannot show), so passing must keep the value rather than read it back from the cells.
std::optional<std::string> editedText(Console& console, FieldEditor& editor, const FieldPlace& place,
                                      std::string_view allowed)
{
    std::string typed =
        editor.editField(console, {place.row, place.column, place.width, allowed, FieldStart::FromCells});
    if (!editor.typedIntoLastField())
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
