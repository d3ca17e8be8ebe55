#pragma once

#include <string>

// The number texts. Everything is built from the exact decimal expansion of the binary value
// with explicit rounding rules: no printf rounding, no locale, no iostream state.

// Double precision for amounts, single precision for item numbers and colour numbers.
enum class Precision { Single, Double };

// The decimal form of a value: value = (negative ? -1 : 1) x digits x 10^exponent.
// digits has no leading and no trailing zeros, and is "0" (exponent 0, not negative) for zero,
// negative zero included. The magnitude is rounded to 16 significant digits, a 5 in the first
// dropped digit rounding up; for Single the result is rounded once more, in the same way, to 7.
// The sign is that of the value before rounding.
struct DecimalForm {
    bool negative = false;
    std::string digits = "0";
    int exponent = 0;

    bool operator==(const DecimalForm&) const = default;
};

// An infinity is taken as the largest finite double of its sign and NaN as zero: no number the
// program reads is ever one of them; this only keeps a screen drawable.
DecimalForm decimalForm(double value, Precision precision);

// The number text, beginning with the sign position (a blank, or "-"): with the exponent
// letter "D" for a double and "E" for a single.
std::string numberText(double value);
std::string numberText(float value);
std::string numberText(double value, Precision precision);

enum class Picture {
    Amount,       // "######.##"
    DollarAmount, // "$ ######.##"
};

// The value rounded at the second decimal place as the pictures round it, whole and without a
// width: "123456789012.34", "-0.05"; one that rounds to zero is "0.00".
std::string centsText(double value);

// The picture text of an amount: 9 characters (11 with "$ ") while the
// value fits, else a "%" overflow form.
std::string pictureText(Picture picture, double value);
