/*
 * Turns rows of text and colour names into a picture that can be kept in a file, and compares a
 * screen with the kept one. The text rows come first, then a legend giving each colour a letter,
 * then one row of letters for each text row.
 */
#include "support/picture_file.h"

#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

constexpr std::string_view LegendStart = "colours: ";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

char letterOf(std::size_t index)
{
    // 62 colours get a letter of their own; those after them share the question mark.
    return index < Letters.size() ? Letters[index] : '?';
}

// The legend line and the letter rows.
std::string colourMap(const std::vector<PictureRow>& rows)
{
    std::vector<std::string> names;
    std::string letters;
    for (const PictureRow& row : rows) {
        for (const std::string& name : row.colours) {
            // Letters go by first appearance: colours red, red, blue give "aab" and the legend "a
            // red, b blue".
            std::size_t index = 0;
            while (index < names.size() && names[index] != name)
                ++index;
            if (index == names.size())
                names.push_back(name);
            letters += letterOf(index);
        }
        letters += '\n';
    }
    std::ostringstream legend;
    legend << LegendStart;
    for (std::size_t index = 0; index < names.size(); ++index)
        legend << (index == 0 ? "" : ", ") << letterOf(index) << ' ' << names[index];
    return legend.str() + "\n" + letters;
}

// The number (from 1) of the first line where the pictures differ.
int firstDifferentLine(const std::string& a, const std::string& b)
{
    std::istringstream left(a);
    std::istringstream right(b);
    std::string leftLine;
    std::string rightLine;
    int line = 1;
    // When one picture is the start of the other, the loop ends with the shorter, and the number
    // is the line after its last.
    while (std::getline(left, leftLine) && std::getline(right, rightLine) && leftLine == rightLine)
        ++line;
    return line;
}

} // namespace

std::string pictureText(const std::vector<PictureRow>& rows)
{
    std::string picture;
    for (const PictureRow& row : rows)
        picture += row.text.substr(0, row.text.find_last_not_of(' ') + 1) + "\n";
    return picture + colourMap(rows);
}

void expectPicture(const std::string& shown, std::string_view name)
{
    const std::filesystem::path path = std::filesystem::path(TALLORANDIVEX_TESTS_DIR) / (std::string(name) + ".screen");
    // With this variable set, the shown screen becomes the expected picture and nothing is
    // compared.
    if (std::getenv("TALLORANDIVEX_WRITE_PICTURES") != nullptr) {
        writeFileBytes(path, shown);
        return;
    }
    const std::string expected = readFileBytes(path);
    // An unreadable file also reads as empty, so a missing picture fails here.
    ASSERT_FALSE(expected.empty()) << "no picture in " << path.string();
    EXPECT_TRUE(shown == expected) << "The screen differs from " << path.string() << " from line "
                                   << firstDifferentLine(expected, shown) << " on.\nExpected:\n"
                                   << expected << "\nShown:\n"
                                   << shown;
}
