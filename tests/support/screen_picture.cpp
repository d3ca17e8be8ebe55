#include "support/screen_picture.h"

#include "codepage/cp437.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

struct ColourPair {
    int foreground;
    int background;
    bool operator==(const ColourPair&) const = default;
};

constexpr std::string_view LegendStart = "colours: ";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string textRow(const Screen& screen, int row)
{
    std::string text;
    for (int column = 1; column <= Screen::Columns; ++column)
        appendUtf8(text, cp437Glyph(screen.cell(row, column).code));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The legend line and the letter rows for the screen's cells, letters given in order of first
// appearance.
std::string colourMap(const Screen& screen)
{
    std::vector<ColourPair> pairs;
    std::string rows;
    for (int row = 1; row <= Screen::Rows; ++row) {
        for (int column = 1; column <= Screen::Columns; ++column) {
            const Cell& cell = screen.cell(row, column);
            const ColourPair pair{cell.foreground, cell.background};
            std::size_t index = 0;
            while (index < pairs.size() && !(pairs[index] == pair))
                ++index;
            if (index == pairs.size())
                pairs.push_back(pair);
            rows += index < Letters.size() ? Letters[index] : '?';
        }
        rows += '\n';
    }
    std::ostringstream legend;
    legend << LegendStart;
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        legend << (index == 0 ? "" : ", ") << (index < Letters.size() ? Letters[index] : '?') << ' '
               << pairs[index].foreground << " on " << pairs[index].background;
    }
    return legend.str() + "\n" + rows;
}

// The number (from 1) of the first line where the pictures differ.
int firstDifferentLine(const std::string& a, const std::string& b)
{
    std::istringstream left(a);
    std::istringstream right(b);
    std::string leftLine;
    std::string rightLine;
    int line = 1;
    while (std::getline(left, leftLine) && std::getline(right, rightLine) && leftLine == rightLine)
        ++line;
    return line;
}

} // namespace

std::string screenPicture(const Screen& screen)
{
    std::string picture;
    for (int row = 1; row <= Screen::Rows; ++row)
        picture += textRow(screen, row) + "\n";
    return picture + colourMap(screen);
}

void expectScreenPicture(const Screen& screen, std::string_view name)
{
    const std::filesystem::path path = std::filesystem::path(TALLORANDIVEX_TESTS_DIR) / (std::string(name) + ".screen");
    const std::string shown = screenPicture(screen);
    if (std::getenv("TALLORANDIVEX_WRITE_PICTURES") != nullptr) {
        writeFileBytes(path, shown);
        return;
    }
    const std::string expected = readFileBytes(path);
    ASSERT_FALSE(expected.empty()) << "no picture in " << path.string();
    EXPECT_TRUE(shown == expected) << "The screen differs from " << path.string() << " from line "
                                   << firstDifferentLine(expected, shown) << " on.\nExpected:\n"
                                   << expected << "\nShown:\n"
                                   << shown;
}
