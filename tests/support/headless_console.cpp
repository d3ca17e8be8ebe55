/*
 * Keeps a screen copy for each key taken and turns screen rows into text for comparison.
 */
#include "support/headless_console.h"

Key WatchingKeyboard::pollKey()
{
    const Key key = ScriptedKeyboard::pollKey();
    if (!key.isNone())
        seen_.push_back(*screen_);
    return key;
}

std::string screenText(const Screen& screen, int row, int column, int length)
{
    std::string text;
    for (int c = column; c < column + length && c <= Screen::Columns; ++c)
        text += static_cast<char>(screen.readCell(row, c));
    return text;
}

std::string trimmedRow(const Screen& screen, int row)
{
    std::string text = screen.rowText(row);
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text goes.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
