#pragma once

#include <cstddef>

// Whole numbers derived from stored reals (colour numbers, centring columns) are rounded to the
// nearest whole number with a half going to the even neighbour.
//
// The result is computed exactly from the binary value (floor and the exact fractional part),
// so it does not depend on the floating-point rounding mode in force.
// Throws Failure(Overflow, "Overflow") for NaN or a result outside the range of int.
int roundHalfEven(double value);

// The width of the screen and of the report's lines, in columns.
inline constexpr int LineColumns = 80;

// The start column of a text of this length centred on an 80-column line:
// (80 - length) / 2 + 1 rounded half to even, at least 1.
int centredColumn(std::size_t length);
