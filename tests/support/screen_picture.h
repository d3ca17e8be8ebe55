#pragma once

#include "screen/screen.h"

#include <string>
#include <string_view>

// The screen's picture (support/picture_file.h): its 25 rows of text, each cell's colours named
// by its colour pair ("7 on 0").
std::string screenPicture(const Screen& screen);

// Compares the screen with the picture kept in tests/<name>.screen; a mismatch prints both.
// With TALLORANDIVEX_WRITE_PICTURES set it writes the picture from the screen instead.
void expectScreenPicture(const Screen& screen, std::string_view name);
