#include "failure/failure.h"
#include "numbers/number_reading.h"
#include "support/expect_failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct ReadingRow {
    std::string text;
    double value;
};

TEST(NumericValue, Table)
{
    const ReadingRow rows[] = {
        // The edge cases that matter.
        {"12.3.4", 12.3},
        {"007", 7},
        {"", 0},
        {".", 0},
        // Blanks, tabs, carriage returns and line feeds are skipped wherever they stand.
        {" 1 2 3", 123},
        {"\t12\r\n", 12},
        {"- 5", -5},
        {"1 . 5 E + 3", 1500},
        {"1\n2.\r5", 12.5},
        // Signs and points.
        {"+7", 7},
        {"-.5", -0.5},
        {".5", 0.5},
        {"5.", 5},
        {"-12.50", -12.5},
        {"0.000", 0},
        {"00000000000000000000000001", 1},
        {"0.0000000000000000000000000001", 1e-28},
        // Exponents: E or D in either case, optional sign.
        {"1.5E+3", 1500},
        {"2d2", 200},
        {"2D2", 200},
        {"2e2", 200},
        {"1D-2", 0.01},
        {"1E", 1},
        {"1E+", 1},
        {"1E2.5", 100},
        {"1E+-5", 1},
        {"1E0005", 100000},
        // Any other character ends the number; text without digits is 0.
        {"12abc", 12},
        {"1,5", 1},
        {"$12", 0},
        {"abc", 0},
        {"+", 0},
        {"-", 0},
        {"+-5", 0},
        {"E5", 0},
        {".E5", 0},
        {std::string("1\0"
                     "5",
                     3),
         1},
        // 19 and more digits: 18 significant digits are taken, the rest dropped (not rounded),
        // further integer digits still count for the magnitude.
        {"1234567890123456789", 1234567890123456780.0},
        {"12345678901234567890123", 1.23456789012345678e22},
        {"0.1234567890123456789", 0.123456789012345678},
        {"0.000123456789012345678999", 0.000123456789012345678},
        {"123456789012345678.9", 123456789012345678.0},
        // The range of a double.
        {"1.7976931348623157E308", std::numeric_limits<double>::max()},
        {"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
        {"2.2250738585072014D-308", std::numeric_limits<double>::min()},
        {"1E-400", 0},
        {"-1E-400", 0},
        {"2E-324", 0},
        {"0." + std::string(400, '0') + "1", 0},
        {"0." + std::string(400, '0') + "1E400", 0.1},
        {"1" + std::string(300, '0'), 1e300},
        {"0E999999999999999999999999", 0},
        {"1E-99999999999999999999999999", 0},
        {"1" + std::string(400, '0') + "E-399", 10},
    };
    for (const ReadingRow& row : rows) {
        EXPECT_EQ(numericValue(row.text), row.value) << "text \"" << row.text << "\"";
    }
}

TEST(NumericValue, ZeroIsNeverNegative)
{
    for (const char* text : {"-0", "-", "-0.000", "-1E-400", "-abc"}) {
        EXPECT_FALSE(std::signbit(numericValue(text))) << text;
    }
}

TEST(NumericValue, NineteenthDigitIsDroppedNotRounded)
{
    // 2^60 = 1152921504606846976; the next double is 2^60 + 256, the halfway point
    // 1152921504606847104. All 19 digits would round up; the 18 taken round down.
    EXPECT_EQ(numericValue("1152921504606847105"), 1152921504606846976.0);
    EXPECT_EQ(numericValue("1152921504606847200"), 1152921504606847232.0);
}

TEST(NumericValue, BeyondTheRangeOfADoubleIsOverflow)
{
    const std::string texts[] = {
        "1E400",
        "-1E400",
        "1.797693134862316E308", // above DBL_MAX plus half its unit in the last place
        "1D309",
        "1" + std::string(400, '0'),
        "1E99999999999999999999999999999999",
        "0.01E+311",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_STREQ(expectFailure(FailureKind::Overflow, [&] { numericValue(text); }).what(), "Overflow");
    }
}

TEST(NumericValue, AnyBytes)
{
    std::string all;
    for (int c = 0; c < 256; ++c) {
        all += static_cast<char>(c);
    }
    EXPECT_EQ(numericValue(all), 0); // NUL ends the number at once
    EXPECT_EQ(numericValue("\xff"
                           "12"),
              0);
    EXPECT_EQ(numericValue("12\xff"
                           "3"),
              12);
}

} // namespace
