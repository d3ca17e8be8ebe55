#pragma once

#include <string_view>

// The numeric value of a typed or stored text:
// - blanks, tabs, carriage returns and line feeds are skipped wherever they stand;
// - an optional "+" or "-";
// - digits with at most one "."; a second "." or any other character ends the number; up to 18
//   significant digits are taken into account (further ones are dropped, not rounded), further
//   integer digits still count for the magnitude;
// - an optional exponent: "E" or "D", upper or lower case, an optional sign, digits;
// - the result is the nearest double; a text without digits gives 0 (never negative zero).
// A result beyond the range of a double throws Failure(Overflow, "Overflow"); a result too small
// for a double gives 0 (or the subnormal it rounds to). The text is taken as bytes.
double numericValue(std::string_view text);
