#pragma once

#include <string>
#include <string_view>
#include <vector>

// A whole screen as a reviewer reads it: its rows of text (trailing blanks left off), then a
// colour map with a letter for every cell and a legend naming each letter's colours, letters
// given in order of first appearance:
//
//     <the rows of text>
//     colours: a 7 on 0, b 15 on 0
//     <a row of letters for each row of text>
struct PictureRow {
    std::string text;                 // in UTF-8
    std::vector<std::string> colours; // a name for each cell's colours, such as "7 on 0"
};

std::string pictureText(const std::vector<PictureRow>& rows);

// Compares the picture with the one kept in tests/<name>.screen; a mismatch prints both. With
// TALLORANDIVEX_WRITE_PICTURES set it writes the file from the picture instead.
void expectPicture(const std::string& shown, std::string_view name);
