/*
 * Halves the free columns in double, so overlong text goes negative and is held at column 1.
 */
#include "shell/centring.h"

#include "console/screen.h"
#include "numbers/rounding.h"

#include <algorithm>

int centredColumn(std::size_t length)
{
    return std::max(1, roundHalfEven((static_cast<double>(Screen::Columns) - static_cast<double>(length)) / 2.0 + 1.0));
}
