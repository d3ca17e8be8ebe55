/*
 * Reads the text a field starts with from the screen cells it covers, keeping only the characters
 * the field accepts.
 */
#include "worksheets/field_start_text.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int LastFieldRow = 24;

bool isAllowed(int code, std::string_view allowed)
{
    // An empty set stands for all printable ASCII.
    if (allowed.empty())
        return code >= 32 && code <= 126;
    return allowed.find(static_cast<char>(code)) != std::string_view::npos;
}

} // namespace

std::string fieldStartText(const Screen& screen, int row, int column, int width, std::string_view allowed)
{
    // Only a negative width asks for the cells: column 10 with width -5 reads columns 10 to 14.
    if (width >= 0)
        return {};
    const int fieldRow = std::clamp(row, 1, LastFieldRow);
    const int startColumn = std::clamp(column, 1, Screen::Columns);
    const int endColumn = std::min(startColumn + std::abs(width) - 1, Screen::Columns);
    std::string text;
    for (int c = startColumn; c <= endColumn; ++c) {
        const int code = screen.readCell(fieldRow, c);
        if (isAllowed(code, allowed))
            text += static_cast<char>(code);
    }
    // With nothing but spaces, npos + 1 wraps to 0 and the whole text goes.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
