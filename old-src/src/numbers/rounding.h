#pragma once

// Whole numbers derived from stored reals (colour numbers, centring columns) are rounded to the
// nearest whole number with a half going to the even neighbour.
//
// The result is computed exactly from the binary value (floor and the exact fractional part),
// so it does not depend on the floating-point rounding mode in force.
// Throws Failure(Overflow, "Overflow") for NaN or a result outside the range of int.
int roundHalfEven(double value);
