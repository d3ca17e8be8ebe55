/*
 * Turns a screen into rows of UTF-8 text and colour names, walking its cells row by row, then
 * hands them to the picture helpers, which lay out the text and compare it with the kept picture.
 */
#include "support/screen_picture.h"

#include "codepage/cp437.h"
#include "support/picture_file.h"

#include <vector>

namespace {

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes hold 16 bits, so c must be below 0x10000 here. The full block, U+2588,
        // becomes E2 96 88.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string screenPicture(const Screen& screen)
{
    std::vector<PictureRow> rows(Screen::Rows);
    for (int row = 1; row <= Screen::Rows; ++row) {
        PictureRow& shown = rows[static_cast<std::size_t>(row - 1)];
        for (int column = 1; column <= Screen::Columns; ++column) {
            const Cell& cell = screen.cell(row, column);
            appendUtf8(shown.text, cp437Glyph(cell.code));
            shown.colours.push_back(std::to_string(cell.foreground) + " on " + std::to_string(cell.background));
        }
    }
    return pictureText(rows);
}

void expectScreenPicture(const Screen& screen, std::string_view name)
{
    expectPicture(screenPicture(screen), name);
}
