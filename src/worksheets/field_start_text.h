#pragma once

#include "console/screen.h"

#include <string>
#include <string_view>

// The text a field of this signed width starts from, worked out from the screen the way the
// field editor does: for a negative width the characters of the field's cells that are in the
// allowed set ("" for codes 32 to 126), closed up, without trailing blanks; for a positive
// width nothing.
std::string fieldStartText(const Screen& screen, int row, int column, int width, std::string_view allowed);
