/*
 * Maps one typed character to its key text by the first rule that fits: line feed and Delete, then
 * the control codes, then the code page.
 */
#include "terminal/key_decoding.h"

#include "codepage/cp437.h"
#include "screen/keyboard.h"

namespace {

constexpr char32_t LineFeed = U'\n';
constexpr char32_t Delete = 0x7F;
constexpr char32_t FirstControl = 1;
constexpr char32_t LastControl = 31;
constexpr char32_t LastAscii = 0x7F;

} // namespace

std::string keyTextOfCharacter(char32_t character)
{
    // Tested before the control range, which contains 10 as well and would return it unchanged.
    if (character == LineFeed)
        return std::string(keys::Enter);
    if (character == Delete)
        return std::string(keys::Backspace);
    // Enter, Backspace, Esc, Tab and the Ctrl+letter codes come as the PC delivers them.
    if (character >= FirstControl && character <= LastControl)
        return std::string(1, static_cast<char>(character));
    if (const auto code = cp437Code(character))
        return std::string(1, static_cast<char>(*code));
    if (character > LastAscii)
        return std::string(keys::Unrepresentable);
    return {};
}
