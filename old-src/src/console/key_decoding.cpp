/*
 * Translates what curses reports for a key into the program's key texts, by two separate routes.
 * Key codes go through two fixed cases and then a table of scan codes, while characters become a
 * single byte. An empty text means the key is dropped, since the keyboard queues only non-empty
 * ones.
 */
#include "console/key_decoding.h"

#include "codepage/cp437.h"
#include "console/keyboard.h"

#include <curses.h>

namespace {

struct ScanCodeEntry {
    int keyCode;
    int scanCode;
};

// clang-format off
constexpr ScanCodeEntry ScanCodes[] = {
    {KEY_UP, keys::ScanUp},         {KEY_DOWN, keys::ScanDown},     {KEY_LEFT, keys::ScanLeft},
    {KEY_RIGHT, keys::ScanRight},   {KEY_IC, keys::ScanInsert},     {KEY_DC, keys::ScanDelete},
    {KEY_HOME, 71},  {KEY_END, 79},  {KEY_PPAGE, 73}, {KEY_NPAGE, 81}, {KEY_BTAB, 15},
    // The keypad's own codes for its corners and centre.
    {KEY_A1, 71},    {KEY_A3, 73},   {KEY_B2, 76},    {KEY_C1, 79},    {KEY_C3, 81},
    {KEY_F(1), 59},  {KEY_F(2), 60}, {KEY_F(3), 61},  {KEY_F(4), 62},  {KEY_F(5), 63},
    {KEY_F(6), 64},  {KEY_F(7), 65}, {KEY_F(8), 66},  {KEY_F(9), 67},  {KEY_F(10), 68},
    {KEY_F(11), 133}, {KEY_F(12), 134},
};
// clang-format on

constexpr char32_t LineFeed = U'\n';
constexpr char32_t Delete = 0x7F;
constexpr char32_t FirstControl = 1;
constexpr char32_t LastControl = 31;

} // namespace

std::string keyTextOfKeyCode(int keyCode)
{
    if (keyCode == KEY_ENTER)
        return std::string(keys::Enter);
    if (keyCode == KEY_BACKSPACE)
        return std::string(keys::Backspace);
    for (const ScanCodeEntry& entry : ScanCodes) {
        // KEY_F(1), for example, matches the entry with 59 and returns the extended text of that
        // scan code.
        if (entry.keyCode == keyCode)
            return keys::extended(entry.scanCode);
    }
    return {};
}

std::string keyTextOfCharacter(char32_t character)
{
    // Tested before the control range, which includes 10 and would pass the line feed on
    // unchanged.
    if (character == LineFeed)
        return std::string(keys::Enter);
    // Lies above the control range, so it needs its own test to give the same text as
    // KEY_BACKSPACE.
    if (character == Delete)
        return std::string(keys::Backspace);
    // Enter, Backspace, Esc, Tab and the Ctrl+letter codes come as the PC delivers them.
    if (character >= FirstControl && character <= LastControl)
        return std::string(1, static_cast<char>(character));
    if (const auto code = cp437Code(character))
        return std::string(1, static_cast<char>(*code));
    return {};
}
