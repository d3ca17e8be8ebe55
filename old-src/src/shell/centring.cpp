/*
 * Splits the columns left over, ties going to the even column: length 77 gives 2.5 and so 2, while
 * overlong texts start at 1.
 */
#include "shell/centring.h"

#include "numbers/rounding.h"

#include <algorithm>

int centredColumn(std::size_t length)
{
    return std::max(1, roundHalfEven((80.0 - static_cast<double>(length)) / 2.0 + 1.0));
}
