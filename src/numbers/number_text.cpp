#include "numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

constexpr std::size_t DoubleDigits = 16;
constexpr std::size_t SingleDigits = 7;

// Adds one to a string of decimal digits ("999" becomes "1000").
void incrementDigits(std::string& digits)
{
    for (std::size_t i = digits.size(); i > 0; --i) {
        if (digits[i - 1] != '9') {
            ++digits[i - 1];
            return;
        }
        digits[i - 1] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Removes trailing zeros from a non-zero digit string, the exponent growing by one for each.
void removeTrailingZeros(std::string& digits, int& exponent)
{
    std::size_t end = digits.size();
    while (end > 1 && digits[end - 1] == '0') {
        --end;
    }
    exponent += static_cast<int>(digits.size() - end);
    digits.resize(end);
}

// Rounds digits x 10^exponent to at most `places` significant digits, a 5 or more in the first
// dropped digit rounding up (away from zero, the digits being a magnitude); trailing zeros are
// then removed.
void roundToSignificant(std::string& digits, int& exponent, std::size_t places)
{
    if (digits.size() > places) {
        const bool up = digits[places] >= '5';
        exponent += static_cast<int>(digits.size() - places);
        digits.resize(places);
        if (up) {
            incrementDigits(digits); // a carry to places + 1 digits ends in zeros, removed below
        }
    }
    removeTrailingZeros(digits, exponent);
}

// The exact decimal expansion of a finite, positive double: every significant digit and the
// decimal exponent of the last one. std::to_chars with an explicit precision is exact (it is
// specified as printf in the "C" locale, which for binary values prints the exact expansion
// when asked for enough digits); a double has at most 767 significant digits.
void exactExpansion(double magnitude, std::string& digits, int& exponent)
{
    constexpr int ExactDigits = 780;
    char buffer[ExactDigits + 32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, ExactDigits);
    // The text is d.ddd...de[+-]xx; to_chars cannot fail with this buffer.
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    digits.assign(1, text[0]);
    digits.append(text.substr(2, e - 2));
    int firstExponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), firstExponent);
    exponent = firstExponent - static_cast<int>(digits.size() - 1);
    removeTrailingZeros(digits, exponent);
}

// The exponent of an exponent form: at least two digits.
std::string exponentDigits(int exponent)
{
    std::string text = std::to_string(std::abs(exponent));
    if (text.size() < 2) {
        text.insert(text.begin(), '0');
    }
    return text;
}

// The value rounded at the second decimal place: the integer digits ("0" below 1) and the two
// decimals.
struct Hundredths {
    std::string integerDigits;
    std::string decimals;
};

Hundredths roundedToHundredths(const DecimalForm& form)
{
    const std::string& digits = form.digits;
    const int n = static_cast<int>(digits.size());
    const int e = form.exponent;

    // The value rounded at the second decimal place, as the digits of value x 100.
    std::string hundredths;
    if (digits == "0") {
        hundredths = "0";
    } else if (e >= -2) {
        hundredths = digits;
        const int zeros = e + 2;
        hundredths.append(static_cast<std::size_t>(zeros), '0');
    } else {
        const int keep = n + e + 2; // below n, as e < -2
        if (keep > 0) {
            hundredths = digits.substr(0, static_cast<std::size_t>(keep));
            if (digits[static_cast<std::size_t>(keep)] >= '5') {
                incrementDigits(hundredths);
            }
        } else if (keep == 0) {
            hundredths.assign(1, digits[0] >= '5' ? '1' : '0');
        } else {
            hundredths = "0";
        }
    }
    if (hundredths.size() < 3) {
        hundredths.insert(0, 3 - hundredths.size(), '0');
    }
    return {hundredths.substr(0, hundredths.size() - 2), hundredths.substr(hundredths.size() - 2)};
}

} // namespace

DecimalForm decimalForm(double value, Precision precision)
{
    DecimalForm form;
    if (std::isnan(value)) {
        return form;
    }
    if (std::isinf(value)) {
        value = std::signbit(value) ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    if (value == 0.0) {
        return form; // negative zero counts as non-negative
    }
    form.negative = std::signbit(value);
    exactExpansion(std::fabs(value), form.digits, form.exponent);
    roundToSignificant(form.digits, form.exponent, DoubleDigits);
    if (precision == Precision::Single) {
        roundToSignificant(form.digits, form.exponent, SingleDigits);
    }
    return form;
}

std::string numberText(double value, Precision precision)
{
    const DecimalForm form = decimalForm(value, precision);
    if (form.digits == "0") {
        return " 0";
    }
    const int places = precision == Precision::Single ? static_cast<int>(SingleDigits) : static_cast<int>(DoubleDigits);
    const std::string& digits = form.digits;
    const int n = static_cast<int>(digits.size());
    const int e = form.exponent;

    std::string text(1, form.negative ? '-' : ' ');
    if (std::abs(e) <= places && n + e <= places) {
        const int k = n + e; // integer digits
        if (k >= n) {
            text += digits;
            text.append(static_cast<std::size_t>(k - n), '0');
        } else if (k > 0) {
            text.append(digits, 0, static_cast<std::size_t>(k));
            text += '.';
            text.append(digits, static_cast<std::size_t>(k));
        } else {
            text += '.';
            text.append(static_cast<std::size_t>(-k), '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (n > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += precision == Precision::Single ? 'E' : 'D';
        const int shown = e + n - 1;
        text += shown < 0 ? '-' : '+';
        text += exponentDigits(shown);
    }
    return text;
}

std::string numberText(double value)
{
    return numberText(value, Precision::Double);
}

std::string numberText(float value)
{
    return numberText(static_cast<double>(value), Precision::Single);
}

std::string centsText(double value)
{
    const DecimalForm form = decimalForm(value, Precision::Double);
    const Hundredths rounded = roundedToHundredths(form);
    const bool zero = rounded.integerDigits == "0" && rounded.decimals == "00";
    return (form.negative && !zero ? "-" : "") + rounded.integerDigits + "." + rounded.decimals;
}

std::string pictureText(Picture picture, double value)
{
    const DecimalForm form = decimalForm(value, Precision::Double);
    const std::string& digits = form.digits;
    const int e = form.exponent;
    const auto [integerDigits, decimals] = roundedToHundredths(form);
    const bool negative = form.negative; // a value rounding to zero keeps its sign
    const std::size_t k = integerDigits == "0" ? 0 : integerDigits.size();
    const std::size_t width = k + (negative ? 1 : 0);

    std::string text;
    if (width <= 6) {
        std::string body = negative ? "-" : "";
        body += integerDigits; // "0" when k is 0
        body += '.';
        body += decimals;
        text.assign(9 - body.size(), ' ');
        text += body;
    } else if (width <= 10) {
        text.assign(1, '%');
        if (negative) {
            text += '-';
        }
        text += integerDigits;
        text += '.';
        text += decimals;
    } else {
        // The decimal form rounded to 7 significant digits, shown as ddddd.dd D+xx.
        std::string shown = digits;
        int shownExponent = e;
        roundToSignificant(shown, shownExponent, SingleDigits);
        const int integerCount = static_cast<int>(shown.size()) + shownExponent;
        shown.append(SingleDigits - shown.size(), '0');
        const int exponent = integerCount - 5;
        text.assign(1, '%');
        text += negative ? '-' : ' ';
        text.append(shown, 0, 5);
        text += '.';
        text.append(shown, 5, 2);
        text += 'D';
        text += exponent < 0 ? '-' : '+';
        text += exponentDigits(exponent);
    }
    if (picture == Picture::DollarAmount) {
        text.insert(0, "$ ");
    }
    return text;
}
