/*
 * Turns a session's terminal screen into values that tests can compare: cell images, an image with
 * the cursor, or picture text for the kept files. All of them read the session cell by cell or row
 * by row, counting from 1, so the session should be idle first.
 */
#include "e2e/screen_image.h"

#include "support/picture_file.h"

namespace e2e {

namespace {

std::string colourNumber(int colour)
{
    // A negative number stands for the terminal's own colour.
    return colour < 0 ? "default" : std::to_string(colour);
}

std::string colourName(const CellColours& colours)
{
    std::string name = colourNumber(colours.foreground) + " on " + colourNumber(colours.background);
    if (colours.bold)
        name += " bold";
    if (colours.blink)
        name += " blink";
    return name;
}

} // namespace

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
    // For a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text goes.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

ScreenWithCursor imageWithCursorOf(const TerminalSession& session)
{
    const CursorState cursor = session.cursor();
    return {imageOf(session), cursor.row, cursor.column, cursor.visible};
}

std::string screenPicture(const TerminalSession& session)
{
    std::vector<PictureRow> rows;
    // Follows the session's present size, unlike imageOf with its fixed 25 by 80.
    for (int row = 1; row <= session.rows(); ++row) {
        PictureRow& shown = rows.emplace_back();
        shown.text = session.rowText(row);
        for (int column = 1; column <= session.columns(); ++column)
            shown.colours.push_back(colourName(session.colours(row, column)));
    }
    return pictureText(rows);
}

void expectScreenPicture(const TerminalSession& session, std::string_view name)
{
    expectPicture(screenPicture(session), name);
}

} // namespace e2e
