#include "numbers/number_reading.h"

#include "failure/failure.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

namespace {

constexpr std::size_t SignificantDigits = 18;

// Far beyond any exponent a double can reach (about -343 to 308 for 18 digits), small enough
// that sums of a few of them stay far inside int64_t.
constexpr std::int64_t ExponentLimit = 1'000'000'000;

bool isSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::int64_t saturated(std::int64_t value)
{
    if (value > ExponentLimit) {
        return ExponentLimit;
    }
    if (value < -ExponentLimit) {
        return -ExponentLimit;
    }
    return value;
}

// Walks the text, skipping blanks, tabs, carriage returns and line feeds wherever they stand.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // The next character that is not skipped, or '\0' at the end (a NUL byte in the text is
    // not a digit, sign, point or exponent letter either, so it ends the number just the same).
    char peek()
    {
        while (position_ < text_.size() && isSkipped(text_[position_])) {
            ++position_;
        }
        return position_ < text_.size() ? text_[position_] : '\0';
    }

    void advance() { ++position_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

Failure overflow()
{
    return Failure(FailureKind::Overflow, "Overflow", "number too large");
}

} // namespace

double numericValue(std::string_view text)
{
    Cursor cursor(text);

    bool negative = false;
    char c = cursor.peek();
    if (c == '+' || c == '-') {
        negative = c == '-';
        cursor.advance();
    }

    // The value is significand x 10^exponent.
    std::string significand;
    std::int64_t exponent = 0;
    bool point = false;
    for (c = cursor.peek();; c = cursor.peek()) {
        if (isDigit(c)) {
            if (significand.empty() && c == '0') {
                if (point) {
                    exponent = saturated(exponent - 1); // a leading zero after the point
                }
            } else if (significand.size() < SignificantDigits) {
                significand += c;
                if (point) {
                    exponent = saturated(exponent - 1);
                }
            } else if (!point) {
                exponent = saturated(exponent + 1); // a dropped integer digit
            }
            cursor.advance();
        } else if (c == '.' && !point) {
            point = true;
            cursor.advance();
        } else {
            break;
        }
    }

    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        cursor.advance();
        bool exponentNegative = false;
        c = cursor.peek();
        if (c == '+' || c == '-') {
            exponentNegative = c == '-';
            cursor.advance();
        }
        std::int64_t written = 0;
        for (c = cursor.peek(); isDigit(c); c = cursor.peek()) {
            written = saturated(written * 10 + (c - '0'));
            cursor.advance();
        }
        exponent = saturated(exponent + (exponentNegative ? -written : written));
    }

    if (significand.empty()) {
        return 0.0; // no digits, or only zeros
    }

    // The decimal exponent of the first significant digit decides the clear cases at once.
    const std::int64_t leading = exponent + static_cast<std::int64_t>(significand.size()) - 1;
    if (leading > 400) {
        throw overflow();
    }
    if (leading < -400) {
        return 0.0;
    }

    std::string rebuilt = significand;
    rebuilt += 'e';
    rebuilt += std::to_string(exponent);
    double value = 0.0;
    const auto result =
        std::from_chars(rebuilt.data(), rebuilt.data() + rebuilt.size(), value, std::chars_format::scientific);
    if (result.ec == std::errc::result_out_of_range) {
        if (leading >= 0) {
            throw overflow();
        }
        return 0.0; // below the smallest subnormal
    }
    if (result.ec != std::errc() || value == 0.0) {
        return 0.0;
    }
    return negative ? -value : value;
}

bool holdsDigits(std::string_view text)
{
    Cursor cursor(text);
    char c = cursor.peek();
    if (c == '+' || c == '-') {
        cursor.advance();
        c = cursor.peek();
    }
    if (c == '.') {
        cursor.advance();
        c = cursor.peek();
    }
    return isDigit(c);
}
