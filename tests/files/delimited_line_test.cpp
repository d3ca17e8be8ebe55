/*
 * Lines are built with writeDelimitedLine or spelled out byte by byte, then taken apart again one
 * field at a time by readTextField and readNumberField. The stream's position links one read to
 * the next, so the reads in a test must follow the order of the fields. Many tests finish with
 * expectPastEnd, which shows that no field was left over. Numbers are checked at both precisions,
 * including values whose short decimal form does not give the same value back.
 */
#include "failure/failure.h"
#include "formats/delimited_line.h"
#include "support/expect_failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace {

using namespace std::string_literals;

// Takes a stream whose fields have all been read. The three reads run on the same stream, so the
// end must be reported again after an earlier read has already failed there.
void expectPastEnd(std::istream& in)
{
    EXPECT_STREQ(expectFailure(FailureKind::InputPastEndOfFile, [&] { readTextField(in); }).what(),
                 "Input past end of file");
    EXPECT_STREQ(expectFailure(FailureKind::InputPastEndOfFile, [&] { readNumberField(in, Precision::Double); }).what(),
                 "Input past end of file");
    EXPECT_STREQ(expectFailure(FailureKind::InputPastEndOfFile, [&] { readNumberField(in, Precision::Single); }).what(),
                 "Input past end of file");
}

TEST(WriteDelimitedLine, QuotesTextsAndSeparatesFieldsWithCommas)
{
    EXPECT_EQ(writeDelimitedLine({"KIF"s}), "\"KIF\"\x0d\x0a");
    // An empty text still gets its pair of quotes, while numbers stand bare.
    EXPECT_EQ(writeDelimitedLine({"A"s, 12.5, ""s, 0.0}), "\"A\",12.5,\"\",0\x0d\x0a");
}

TEST(WriteDelimitedLine, NumberFields)
{
    // Doubles drop the zero before the point, use D for the exponent, lose the sign of a negative
    // zero and carry up to 16 digits here.
    EXPECT_EQ(writeDelimitedLine({-0.75, 1.5e20, -0.0, 1.0 / 3.0}), "-.75,1.5D+20,0,.3333333333333333\r\n");
    EXPECT_EQ(writeDelimitedLine({7.0f}), "7\r\n");
    // Floats are held to seven digits and use E, so 12345678 is rounded to 1.234568E+07.
    EXPECT_EQ(writeDelimitedLine({15.0f, 0.1f, 12345678.0f, -6.0f}), "15,.1,1.234568E+07,-6\r\n");
    EXPECT_EQ(writeDelimitedLine({}), "\r\n");
}

TEST(ReadFields, AWrittenLineReadsBackAndTheNextReadStartsOnTheNextLine)
{
    // Reading the last field of a line also consumes its CR LF. Were the line end left behind, the
    // read expecting "next" would find an empty field instead.
    std::istringstream in(writeDelimitedLine({"A"s, 12.5, ""s, 0.0}) + writeDelimitedLine({"next"s, -3.25}));
    EXPECT_EQ(readTextField(in), "A");
    EXPECT_EQ(readNumberField(in, Precision::Double), 12.5);
    EXPECT_EQ(readTextField(in), "");
    EXPECT_EQ(readNumberField(in, Precision::Double), 0.0);
    EXPECT_EQ(readTextField(in), "next");
    EXPECT_EQ(readNumberField(in, Precision::Double), -3.25);
    expectPastEnd(in);
}

TEST(ReadFields, FieldsAreReadAcrossLines)
{
    // A comma and a line end separate fields alike, so a reader need not know how many fields a
    // line holds.
    std::istringstream in("1\r\n2,3\r\n\"x\",\"y\"\r\n4");
    EXPECT_EQ(readNumberField(in, Precision::Single), 1.0);
    EXPECT_EQ(readNumberField(in, Precision::Single), 2.0);
    EXPECT_EQ(readNumberField(in, Precision::Single), 3.0);
    EXPECT_EQ(readTextField(in), "x");
    EXPECT_EQ(readTextField(in), "y");
    EXPECT_EQ(readNumberField(in, Precision::Single), 4.0);
    EXPECT_TRUE(in.eof());
    EXPECT_FALSE(in.fail()); // a field ended by the end of the file leaves no failure behind
    expectPastEnd(in);
}

TEST(ReadFields, TextsHoldingQuotesAreWrittenWithTheQuotesDoubledAndReadBackWhole)
{
    // The last text holds commas, quotes and a line end, all of which must count as content while
    // inside the quotes.
    const std::string texts[] = {"say \"hi\"", "\"", "\"\"", "a\"", "\"b", ",\"\r\n\","};
    EXPECT_EQ(writeDelimitedLine({"say \"hi\""s}), "\"say \"\"hi\"\"\"\r\n");
    // Four quotes in a row: the opening one, the doubled pair that stands for the text's single
    // quote, and the closing one.
    EXPECT_EQ(writeDelimitedLine({"\""s}), "\"\"\"\"\r\n");
    for (const std::string& text : texts) {
        // The text stands on both sides of a number, so a closing quote found too early or too
        // late would also spoil the fields after it.
        std::istringstream in(writeDelimitedLine({text, 1.5, text}));
        EXPECT_EQ(readTextField(in), text);
        EXPECT_EQ(readNumberField(in, Precision::Double), 1.5);
        EXPECT_EQ(readTextField(in), text);
        expectPastEnd(in);
    }
}

TEST(ReadFields, EveryByteRoundTripsInAQuotedText)
{
    std::string all;
    // The counter is an int because a char could not reach 256 to end the loop. The text thus
    // includes the zero byte, the quote, CR and LF.
    for (int c = 0; c < 256; ++c) {
        all += static_cast<char>(c);
    }
    std::istringstream in(writeDelimitedLine({all, "  lead and trail  "s}));
    EXPECT_EQ(readTextField(in), all);
    EXPECT_EQ(readTextField(in), "  lead and trail  ");
    expectPastEnd(in);
}

TEST(ReadTextField, QuotedText)
{
    std::istringstream in("  \"a\r\nb\"   ,\"c\"x,\"\xb0\xdb\"\r\n\"open");
    EXPECT_EQ(readTextField(in), "a\r\nb"); // line ends inside, blanks then a comma after
    EXPECT_EQ(readTextField(in), "c");      // the x is left to begin the next field
    EXPECT_EQ(readTextField(in), "x");
    EXPECT_EQ(readTextField(in), "\xb0\xdb");
    EXPECT_EQ(readTextField(in), "open"); // ends with the stream
    expectPastEnd(in);
}

TEST(ReadTextField, UnquotedText)
{
    // Only blanks come off the end of an unquoted field, so the tab after "def" stays although
    // blanks follow it.
    std::istringstream in("   \t abc def \t  ,x\ny,,\r\n\r\nlast  ");
    EXPECT_EQ(readTextField(in), "abc def \t"); // leading blanks and tabs, trailing blanks off
    EXPECT_EQ(readTextField(in), "x");          // a line feed alone ends a line too
    EXPECT_EQ(readTextField(in), "y");
    EXPECT_EQ(readTextField(in), ""); // two commas in a row
    EXPECT_EQ(readTextField(in), ""); // a line end at once
    EXPECT_EQ(readTextField(in), ""); // an empty line
    EXPECT_EQ(readTextField(in), "last");
    expectPastEnd(in);
}

TEST(ReadTextField, CarriageReturnWithoutLineFeed)
{
    // A lone CR ends a field, yet CR LF counts as one end. Taken as two, it would yield an extra
    // empty field before the end of the file.
    std::istringstream in("a\rb\r\n");
    EXPECT_EQ(readTextField(in), "a");
    EXPECT_EQ(readTextField(in), "b");
    expectPastEnd(in);
}

TEST(ReadFields, EndOfStream)
{
    std::istringstream empty("");
    expectPastEnd(empty);
    // Blanks with nothing after them are no field at all, unlike the empty field between two
    // commas.
    std::istringstream blanks("     ");
    expectPastEnd(blanks);
    std::istringstream oneText("\"only\"\r\n");
    EXPECT_EQ(readTextField(oneText), "only");
    expectPastEnd(oneText);
}

TEST(ReadNumberField, EndedByBlankThenComma)
{
    // Blanks followed by a comma form one separator: after 12 comes 5, not an empty field read as
    // 0.
    std::istringstream in("12 ,5   \r\n7 8,  -.5  ,\r\n1.5E+3\r\n");
    EXPECT_EQ(readNumberField(in, Precision::Double), 12.0);
    EXPECT_EQ(readNumberField(in, Precision::Double), 5.0); // blanks, then the line end
    EXPECT_EQ(readNumberField(in, Precision::Double), 7.0); // the 8 begins the next field
    EXPECT_EQ(readNumberField(in, Precision::Double), 8.0);
    EXPECT_EQ(readNumberField(in, Precision::Double), -0.5);
    EXPECT_EQ(readNumberField(in, Precision::Double), 0.0); // an empty field
    EXPECT_EQ(readNumberField(in, Precision::Double), 1500.0);
    expectPastEnd(in);
}

TEST(ReadNumberField, FieldTextIsReadAsNumericValue)
{
    // Quotes do not delimit a number field, so the first one is read as 0 rather than 12. A
    // lower-case d introduces an exponent, which makes 2d2 equal 200.
    std::istringstream in("\"12\",abc,1\t2,2d2\n0.1\r\n");  // a line feed alone ends a line
    EXPECT_EQ(readNumberField(in, Precision::Double), 0.0); // a quote is no digit
    EXPECT_EQ(readNumberField(in, Precision::Double), 0.0);
    EXPECT_EQ(readNumberField(in, Precision::Double), 12.0); // the tab is skipped
    EXPECT_EQ(readNumberField(in, Precision::Double), 200.0);
    // Single precision rounds to the nearest float before widening, so the result differs from the
    // double 0.1.
    EXPECT_EQ(readNumberField(in, Precision::Single), static_cast<double>(0.1f));
    expectPastEnd(in);
}

TEST(ReadNumberField, Overflow)
{
    std::istringstream doubleIn("1E400,1");
    EXPECT_STREQ(expectFailure(FailureKind::Overflow, [&] { readNumberField(doubleIn, Precision::Double); }).what(),
                 "Overflow");

    for (const char* text : {"1E39", "-1E39", "3.4028236E38", "1E300"}) {
        std::istringstream singleIn(text);
        EXPECT_STREQ(expectFailure(FailureKind::Overflow, [&] { readNumberField(singleIn, Precision::Single); }).what(),
                     "Overflow");
    }
    // 3.4028235E38 is slightly above the largest float, about 3.40282347E38, but rounds down to
    // it. 3.4028236E38 above lies past the halfway point near 3.40282357E38 and overflows. The
    // closing 1E39 shows that the limit depends on the precision asked for, not on the field.
    std::istringstream fits("3.4028235E38,-3.4028235E38,1E39");
    EXPECT_EQ(readNumberField(fits, Precision::Single), static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_EQ(readNumberField(fits, Precision::Single), -static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_EQ(readNumberField(fits, Precision::Double), 1e39);
    std::istringstream tiny("1E-50");
    EXPECT_EQ(readNumberField(tiny, Precision::Single), 0.0); // underflow gives 0
}

TEST(ReadNumberField, SixteenDigitsDoNotAlwaysGiveTheSameDoubleBack)
{
    // 100000000000000008388608 is written as 1D+23, which lies exactly halfway between two
    // doubles; it reads back as the even one, 99999999999999991611392 (9.999999999999999D+22).
    const double value = 100000000000000008388608.0;
    EXPECT_EQ(writeDelimitedLine({value}), "1D+23\r\n");
    std::istringstream in(writeDelimitedLine({value}));
    EXPECT_EQ(readNumberField(in, Precision::Double), 99999999999999991611392.0);
    // The neighbouring double has a 16-digit form of its own. numberText puts a blank before this
    // positive number, which writeDelimitedLine does not.
    EXPECT_EQ(numberText(99999999999999991611392.0), " 9.999999999999999D+22");
}

TEST(ReadNumberField, TheLargestDoublesSixteenDigitFormIsAnOverflow)
{
    // Rounding the largest double, 1.7976931348623157D+308, to 16 digits goes upwards and passes
    // what a double can hold.
    std::istringstream in("1.797693134862316D+308\r\n");
    EXPECT_STREQ(expectFailure(FailureKind::Overflow, [&] { readNumberField(in, Precision::Double); }).what(),
                 "Overflow");
}

// Every amount written reads back: the 16-digit form of the largest doubles would not.
TEST(WriteDelimitedLine, ExtremeAmountsAreWrittenSoTheyReadBack)
{
    constexpr double Largest = std::numeric_limits<double>::max();
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // The double just below the largest would also round up to ...316 at 16 digits, so it is
    // written as the largest one and reads back as that. Infinities become the largest double of
    // their sign and NaN becomes 0. The last case rounds down to ...315, which stays in range and
    // keeps its 16 digits.
    const struct {
        double written;
        const char* text;
        double read;
    } cases[] = {
        {Largest, "1.7976931348623157D+308", Largest},
        {-Largest, "-1.7976931348623157D+308", -Largest},
        {std::nextafter(Largest, 0.0), "1.7976931348623157D+308", Largest},
        {Infinity, "1.7976931348623157D+308", Largest},
        {-Infinity, "-1.7976931348623157D+308", -Largest},
        {std::numeric_limits<double>::quiet_NaN(), "0", 0.0},
        {1e308, "1D+308", 1e308},
        {1.7976931348623153e308, "1.797693134862315D+308", 1.797693134862315e308},
    };
    for (const auto& c : cases) {
        const std::string line = writeDelimitedLine({c.written});
        EXPECT_EQ(line, c.text + "\r\n"s) << c.written;
        std::istringstream in(line);
        EXPECT_EQ(readNumberField(in, Precision::Double), c.read) << c.written;
    }
}

TEST(ReadNumberField, SingleValuesRoundTrip)
{
    const float values[] = {0.0f, 7.0f, 15.0f, 0.1f, 1234567.0f, 12345678.0f, -0.75f, 3.14159f};
    for (const float value : values) {
        std::istringstream in(writeDelimitedLine({value}));
        const double read = readNumberField(in, Precision::Single);
        // The comparison goes through numberText because seven digits need not restore the same
        // float: 12345678 is written as 1.234568E+07 and reads back as 12345680, yet both show the
        // same text.
        EXPECT_EQ(numberText(static_cast<float>(read)), numberText(value)) << value;
    }
}

} // namespace
