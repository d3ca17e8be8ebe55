#include "e2e/screen_image.h"

namespace e2e {

ScreenImage imageOf(const TerminalSession& session)
{
    ScreenImage image;
    for (int row = 1; row <= 25; ++row) {
        image.rows.push_back(session.rowText(row));
        for (int column = 1; column <= 80; ++column)
            image.colours.push_back(session.colours(row, column));
    }
    return image;
}

std::string trimmedRow(const TerminalSession& session, int row)
{
    std::string text = session.rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

ScreenWithCursor imageWithCursorOf(const TerminalSession& session)
{
    const CursorState cursor = session.cursor();
    return {imageOf(session), cursor.row, cursor.column, cursor.visible};
}

} // namespace e2e
