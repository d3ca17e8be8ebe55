/*
 * Checks how numbers become text and how doubles are rounded to whole numbers. Tables of values
 * and expected texts run through pictureText, which fills a fixed-width money field, and
 * numberText, which gives a plain or an exponent form. The decimalForm tests look at the digits
 * and exponent themselves, where the rounding to 16 and then to 7 digits can be seen. The
 * roundHalfEven tests cover ties, the limits of int and the floating-point rounding mode, which is
 * shared state that one test changes and puts back.
 */
#include "failure/failure.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "support/expect_failure.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

std::string blanks(std::size_t count)
{
    return std::string(count, ' ');
}

// Picture "######.##": value, blanks on the left, then the rest.
struct PictureRow {
    double value;
    // Where the value fits, these blanks and the text add up to nine characters, as 4 + 5 do for
    // 12.35.
    std::size_t blanksOnTheLeft;
    const char* then;
};

const PictureRow PictureTable[] = {
    {0, 5, "0.00"},
    {0.5, 5, "0.50"},
    {-0.5, 4, "-0.50"},
    {12.345, 4, "12.35"},
    {1.005, 5, "1.01"},
    {0.005, 5, "0.01"},
    {-0.001, 4, "-0.00"},
    {123456.78, 0, "123456.78"},
    {-12345.67, 0, "-12345.67"},
    {-123456.78, 0, "%-123456.78"},
    {999999.995, 0, "%1000000.00"},
    {9999999999, 0, "%9999999999.00"},
    {123456789012, 0, "% 12345.68D+07"},
    {-420000000000, 0, "%-42000.00D+07"},
};

TEST(PictureText, BlanksOnTheLeftThenTheFigure)
{
    for (const PictureRow& row : PictureTable) {
        const std::string expected = blanks(row.blanksOnTheLeft) + row.then;
        EXPECT_EQ(pictureText(Picture::Amount, row.value), expected) << "value " << row.value;
        // The dollar sign and its blank go ahead of the padding and also ahead of the % mark, so
        // one table serves both pictures.
        EXPECT_EQ(pictureText(Picture::DollarAmount, row.value), "$ " + expected) << "value " << row.value;
    }
}

TEST(PictureText, FittingTextsAreNineCharacters)
{
    // 999999.99 and -99999.99 are the extremes that still fit. Six places, the point and two
    // decimals make 9 characters; the dollar sign and its blank make 11.
    for (const double value : {0.0, 1.0, -1.0, 999999.99, -99999.99, 0.01, -0.01}) {
        EXPECT_EQ(pictureText(Picture::Amount, value).size(), 9u) << value;
        EXPECT_EQ(pictureText(Picture::DollarAmount, value).size(), 11u) << value;
    }
}

// The text is the whole expected result, including leading blanks or the sign position.
struct TextRow {
    double value;
    std::string text;
};

TEST(PictureText, Exactness)
{
    // A minus counts towards the ten places that may stand before the point without an exponent:
    // -999999999.99 is still written out, while -1000000000 becomes -10000.00 times 10^5.
    const TextRow rows[] = {
        // 2.675 is 2.67499999999999982236431605997495353221893310546875 in binary: its
        // 16-digit decimal form is 2.675, which then rounds up.
        {2.675, "     2.68"},
        {0.125, "     0.13"},
        {-0.125, "    -0.13"},
        {0.0049999, "     0.00"},
        {0.004, "     0.00"},
        {0.0005, "     0.00"}, // fewer digits than the rounding place: shows as zero
        {-0.0005, "    -0.00"},
        {-0.0, "     0.00"}, // negative zero counts as non-negative
        {999999.994, "999999.99"},
        {-999999.995, "%-1000000.00"},
        {-99999.995, "%-100000.00"},
        {-99999.994, "-99999.99"},
        {1000000, "%1000000.00"},
        {-999999999.99, "%-999999999.99"},
        {-1000000000, "%-10000.00D+05"},
        {10000000000, "% 10000.00D+06"},
        {99999995000, "% 10000.00D+07"}, // the 7-digit rounding carries into a new digit
        {1e300, "% 10000.00D+296"},
        {std::numeric_limits<double>::max(), "% 17976.93D+304"},
    };
    for (const TextRow& row : rows) {
        EXPECT_EQ(pictureText(Picture::Amount, row.value), row.text) << "value " << row.value;
    }
}

// Number texts (the first character is the sign position).
TEST(NumberText, SinglePrecisionForms)
{
    // The f suffix selects the seven-digit form. 1234567 fits in it; 12345678 has eight digits, so
    // it is rounded to 1.234568 and gets an E exponent. 0.01234567 would need eight decimals and
    // gets one too.
    EXPECT_EQ(numberText(6.0f), " 6");
    EXPECT_EQ(numberText(0.1f), " .1");
    EXPECT_EQ(numberText(1234567.0f), " 1234567");
    EXPECT_EQ(numberText(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(numberText(0.01234567f), " 1.234567E-02");
}

TEST(NumberText, DoublePrecisionForms)
{
    // Doubles keep 16 digits, so 0.1 + 0.2, stored as 0.30000000000000004, shows as .3. Their
    // exponent is marked D instead of E.
    EXPECT_EQ(numberText(12.5), " 12.5");
    EXPECT_EQ(numberText(-0.75), "-.75");
    EXPECT_EQ(numberText(0.1 + 0.2), " .3");
    EXPECT_EQ(numberText(1.0 / 3.0), " ." + std::string(16, '3'));
    EXPECT_EQ(numberText(1.5e20), " 1.5D+20");
}

TEST(NumberText, Exactness)
{
    // The plain form reaches to 16 digits before the point or 16 decimals: 1e-16 is plain, while
    // 1.5e-16 needs 17 decimals and gets an exponent. Infinities show as the largest double with
    // their sign, and NaN shows as 0.
    const TextRow doubles[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {1.005, " 1.005"},
        {0.005, " .005"},
        {-12.5, "-12.5"},
        {100, " 100"},
        {1e15, " 1000000000000000"},
        {1e16, " 1D+16"},
        {9999999999999998.0, " 9999999999999998"},
        {12345678901234567.0, " 1.234567890123457D+16"},
        {0.1, " .1"},
        {2.0 / 3.0, " ." + std::string(16, '6')}, // 0.66666666666666662965...
        {0.6666666666666667, " .6666666666666667"},
        {1e-16, " .0000000000000001"},
        {1.5e-16, " 1.5D-16"},
        {1e-17, " 1D-17"},
        {0.30000000000000004, " .3"},
        // 0.99999999999999988897769753748434595763683319091796875: the 17th digit rounds up.
        {0.9999999999999999, " .9999999999999999"},
        // 99999999999999991611392: the 17th digit is dropped.
        {1e23, " 9.999999999999999D+22"},
        {1e100, " 1D+100"},
        {-2.5e-300, "-2.5D-300"},
        {std::numeric_limits<double>::max(), " 1.797693134862316D+308"},
        {std::numeric_limits<double>::denorm_min(), " 4.940656458412465D-324"},
        {std::numeric_limits<double>::infinity(), " 1.797693134862316D+308"},
        {-std::numeric_limits<double>::infinity(), "-1.797693134862316D+308"},
        {std::numeric_limits<double>::quiet_NaN(), " 0"},
    };
    for (const TextRow& row : doubles) {
        EXPECT_EQ(numberText(row.value), row.text) << "value " << row.value;
    }

    EXPECT_EQ(numberText(0.0f), " 0");
    EXPECT_EQ(numberText(-0.0f), " 0");
    EXPECT_EQ(numberText(-6.0f), "-6");
    EXPECT_EQ(numberText(15.0f), " 15");
    EXPECT_EQ(numberText(1.1f), " 1.1"); // 1.10000002384185791015625
    EXPECT_EQ(numberText(16777216.0f), " 1.677722E+07");
    EXPECT_EQ(numberText(9999999.0f), " 9999999");
    EXPECT_EQ(numberText(99999995.0f), " 9.999999E+07"); // the float 99999992
    // 9.999999682655225388967887463487205224055287544615566730499267578125E-23: the 7-digit
    // rounding carries into a new digit.
    EXPECT_EQ(numberText(std::bit_cast<float>(std::uint32_t{0x1af1c900})), " 1E-22");
    EXPECT_EQ(numberText(1e-7f), " .0000001"); // |e| = 7 is still written without exponent
    EXPECT_EQ(numberText(1e-8f), " 1E-08");
    // The digits 1234 would end at the tenth decimal, past the limit of seven.
    EXPECT_EQ(numberText(0.0000001234f), " 1.234E-07");
    EXPECT_EQ(numberText(std::numeric_limits<float>::max()), " 3.402823E+38");
}

TEST(NumberText, SingleRoundsTheSixteenDigitFormOnceMore)
{
    // The float 0.3 is 0.300000011920928955078125: 16 digits .3000000119209290, 7 digits .3.
    EXPECT_EQ(decimalForm(0.3f, Precision::Double), (DecimalForm{false, "300000011920929", -15}));
    // The digits are a whole number to be multiplied by 10^exponent and carry no trailing zeros,
    // so the seven digits 3000000 shrink to 3 with exponent -1.
    EXPECT_EQ(decimalForm(0.3f, Precision::Single), (DecimalForm{false, "3", -1}));
    // A double whose 16-digit form ends in a 5 at the 8th digit rounds up again to 7 digits
    // (the form is rounded twice): 1.23456749999999981781684255111031234264373779296875
    // -> 1.234567500000000 -> 1.234568, where the exact value alone would give 1.234567.
    const double belowHalf = std::nextafter(1.2345675, 0.0);
    EXPECT_EQ(decimalForm(belowHalf, Precision::Double), (DecimalForm{false, "12345675", -7}));
    EXPECT_EQ(decimalForm(belowHalf, Precision::Single), (DecimalForm{false, "1234568", -6}));
    EXPECT_EQ(numberText(belowHalf, Precision::Single), " 1.234568");
}

TEST(DecimalForm, SignIsTakenBeforeRounding)
{
    // The sign belongs to the value and not to the rounded figure, which is how -0.001 can show as
    // -0.00 in a picture. Negative zero has no sign to keep.
    EXPECT_EQ(decimalForm(-1e-300, Precision::Double), (DecimalForm{true, "1", -300}));
    EXPECT_EQ(decimalForm(-0.0, Precision::Double), (DecimalForm{false, "0", 0}));
}

TEST(RoundHalfEven, Table)
{
    // Ties go to the even neighbour. 0.49999999999999994 catches a method that adds 0.5 and takes
    // the floor, because that sum is 1.0 in a double. -2147483648.5 is a tie whose even neighbour
    // is the lowest int, so it is still in range.
    const struct {
        double value;
        int rounded;
    } rows[] = {
        {0, 0},
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {0.49999999999999994, 0},
        {2.5000000000000004, 3},
        {7.4, 7},
        {7.6, 8},
        {-7.6, -8},
        {15, 15},
        {39.5, 40},
        {40.5, 40},
        {2147483647.4, 2147483647},
        {-2147483648.5, -2147483648},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(roundHalfEven(row.value), row.rounded) << "value " << row.value;
    }
}

TEST(RoundHalfEven, DoesNotDependOnTheRoundingMode)
{
    // The mode outlives the test, so it is saved here and restored after the loop.
    const int saved = std::fegetround();
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO, FE_TONEAREST}) {
        std::fesetround(mode);
        // A result that followed the mode would show up here: rounding upward turns 2.5 and 2.4
        // into 3, and rounding toward zero turns 3.5 into 3.
        EXPECT_EQ(roundHalfEven(2.5), 2);
        EXPECT_EQ(roundHalfEven(3.5), 4);
        EXPECT_EQ(roundHalfEven(-2.5), -2);
        EXPECT_EQ(roundHalfEven(2.4), 2);
        EXPECT_EQ(roundHalfEven(-2.6), -3);
    }
    std::fesetround(saved);
}

TEST(RoundHalfEven, OutOfRangeIsOverflow)
{
    // The range applies to the rounded value: 2147483647.5 ties to the even 2147483648, one above
    // the largest int, and -2147483648.6 goes to -2147483649.
    for (const double value : {2147483647.5, -2147483648.6, 1e30, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        EXPECT_STREQ(expectFailure(FailureKind::Overflow, [&] { roundHalfEven(value); }).what(), "Overflow");
    }
}

} // namespace
