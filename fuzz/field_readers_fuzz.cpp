// Fuzzes the field readers (readTextField, readNumberField, numericValue) and the number texts
// they feed on arbitrary bytes.
//
// The input is a file: its first byte chooses the kind of each read in turn (two bits a read:
// text, double, single, text), the rest is the stream. Reads go on until the stream is used
// up. Nothing may escape but a Failure, and the properties below must hold; any breach traps.

#include "failure/failure.h"
#include "formats/delimited_line.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// The read position, taken from the buffer so that the stream's state is left alone.
std::streamoff position(std::istream& in)
{
    return static_cast<std::streamoff>(in.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in));
}

// A text written as a field reads back as the same text, and the line is then used up.
void textRoundTrip(const std::string& text)
{
    std::istringstream line(writeDelimitedLine({text}));
    require(readTextField(line) == text);
    try {
        readTextField(line);
        require(false);
    } catch (const Failure& failure) {
        require(failure.kind() == FailureKind::InputPastEndOfFile);
    }
}

// A number written as a field reads back as a value within the 16-digit rounding of it (a value
// whose 16-digit form lies beyond the largest double reads back as an overflow). Not always as
// the same value or even the same text: 100000000000000008388608 is written as 1D+23, which
// lies exactly halfway between two doubles and reads back as the even one,
// 99999999999999991611392, written 9.999999999999999D+22.
void numberRoundTrip(double value)
{
    require(std::isfinite(value));
    const std::string text = numberText(value);
    require(text.size() >= 2 && text.size() <= 24);
    require(pictureText(Picture::Amount, value).size() >= 9);
    require(pictureText(Picture::DollarAmount, value).size() >= 11);
    std::istringstream line(writeDelimitedLine({value}));
    try {
        const double read = readNumberField(line, Precision::Double);
        require(std::fabs(read - value) <=
                std::fmax(std::fabs(value) * 1e-15, std::numeric_limits<double>::denorm_min()));
    } catch (const Failure& failure) {
        require(failure.kind() == FailureKind::Overflow);
        require(std::fabs(value) > 1.7976931348623e308);
    }
}

void singleChecks(double value)
{
    require(std::isfinite(value));
    const auto single = static_cast<float>(value);
    require(static_cast<double>(single) == value);
    const std::string text = numberText(single);
    require(text.size() >= 2 && text.size() <= 14);
    std::istringstream line(writeDelimitedLine({single}));
    require(std::isfinite(readNumberField(line, Precision::Single)));
}

void readFields(std::string_view data)
{
    const unsigned plan = data.empty() ? 0u : static_cast<unsigned char>(data.front());
    const std::string_view stream = data.empty() ? data : data.substr(1);
    std::istringstream in{std::string(stream)};

    for (unsigned step = 0;; ++step) {
        const std::streamoff before = position(in);
        try {
            switch ((plan >> ((step % 4) * 2)) & 3u) {
            case 1:
                numberRoundTrip(readNumberField(in, Precision::Double));
                break;
            case 2:
                singleChecks(readNumberField(in, Precision::Single));
                break;
            default:
                textRoundTrip(readTextField(in));
                break;
            }
        } catch (const Failure& failure) {
            if (failure.kind() == FailureKind::InputPastEndOfFile) {
                // Only blanks were left.
                require(stream.substr(static_cast<std::size_t>(before)).find_first_not_of(' ') ==
                        std::string_view::npos);
                return;
            }
            require(failure.kind() == FailureKind::Overflow);
        }
        // Every read that did not find the end took at least one byte.
        require(position(in) > before);
    }
}

void numberChecks(std::string_view data)
{
    try {
        const double value = numericValue(data);
        require(std::isfinite(value));
        require(!(value == 0.0 && std::signbit(value)));
        numberRoundTrip(value);
    } catch (const Failure& failure) {
        require(failure.kind() == FailureKind::Overflow);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readFields(bytes);
    numberChecks(bytes);
    return 0;
}
