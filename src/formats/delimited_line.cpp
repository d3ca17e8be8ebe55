#include "formats/delimited_line.h"

#include "failure/failure.h"
#include "files/os_failure.h"
#include "numbers/number_reading.h"

#include <cerrno>
#include <cmath>
#include <streambuf>
#include <type_traits>

namespace {

// Reads the stream byte by byte through its buffer, so that reaching the end sets eofbit only
// (not failbit) and a field that ends with the file leaves the stream otherwise good.
class ByteReader {
public:
    using Traits = std::istream::traits_type;
    static constexpr int End = -1;

    explicit ByteReader(std::istream& in) : in_(in), buffer_(in.rdbuf()) {}

    // The next byte (0 to 255) without taking it, or `End`.
    int peek()
    {
        if (buffer_ == nullptr || !in_.good()) {
            return End;
        }
        const auto c = buffer_->sgetc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            in_.setstate(std::ios_base::eofbit);
            return End;
        }
        return static_cast<unsigned char>(Traits::to_char_type(c));
    }

    void take() { buffer_->sbumpc(); }

    // Takes the next byte when it is the given one.
    bool takeIf(int byte)
    {
        if (peek() == byte) {
            take();
            return true;
        }
        return false;
    }

    void skipBlanks()
    {
        while (takeIf(' ')) {
        }
    }

    // Skips blanks; throws when the stream ends before a character is found.
    void startField()
    {
        skipBlanks();
        if (peek() == End) {
            failAtEnd();
        }
    }

    // Kept out of line so that the field readers' common path stays small.
    [[noreturn, gnu::cold, gnu::noinline]] void failAtEnd() const
    {
        if (in_.bad()) {
            throw Failure(FailureKind::General, "Device I/O error", errorDescription(EIO));
        }
        throw Failure(FailureKind::InputPastEndOfFile, "Input past end of file");
    }

    // Takes the end of a field when it comes next: a comma, or a carriage return together with a
    // line feed right after it, or a line feed alone (a file edited elsewhere). False when
    // anything else comes next.
    bool takeFieldEnd()
    {
        if (takeIf(',') || takeIf('\n')) {
            return true;
        }
        if (takeIf('\r')) {
            takeIf('\n');
            return true;
        }
        return false;
    }

    // After the last character of a field: its trailing blanks and then its end, when that comes;
    // any other character begins the next field.
    void takeBlanksAndFieldEnd()
    {
        skipBlanks();
        takeFieldEnd();
    }

    // Takes the bytes of an unquoted field up to its end (taken too) or the end of the stream,
    // handing each to `keep`, which returns false to end the field at that byte.
    template <typename Keep>
    void takeUnquotedField(Keep keep)
    {
        for (int c = peek(); c != End && !takeFieldEnd(); c = peek()) {
            take();
            if (!keep(c)) {
                return;
            }
        }
    }

private:
    std::istream& in_;
    std::streambuf* buffer_;
};

char byte(int c)
{
    return std::istream::traits_type::to_char_type(c);
}

// The number text of a number field: the sign position's blank is dropped.
std::string numberFieldText(const std::string& text)
{
    return !text.empty() && text.front() == ' ' ? text.substr(1) : text;
}

// The number text of an amount as stored: one that reads back.
std::string storedAmountText(double value)
{
    if (std::isnan(value)) {
        return "0";
    }
    std::string text = numberFieldText(numberText(value));
    try {
        numericValue(text);
        return text;
    } catch (const Failure&) {
        // Rounded to 16 digits the largest doubles round up past the largest one.
        return std::signbit(value) ? "-1.7976931348623157D+308" : "1.7976931348623157D+308";
    }
}

// The smallest magnitude that a double rounding to nearest single turns into infinity:
// the largest float plus half its unit in the last place, 2^128 - 2^103.
constexpr double SingleOverflowThreshold = 0x1.ffffffp127;

} // namespace

std::string writeDelimitedLine(const std::vector<DelimitedField>& fields)
{
    std::string line;
    bool first = true;
    for (const DelimitedField& field : fields) {
        if (!first) {
            line += ',';
        }
        first = false;
        std::visit(
            [&line](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    line += '"';
                    for (const char c : value) {
                        if (c == '"') {
                            line += '"';
                        }
                        line += c;
                    }
                    line += '"';
                } else if constexpr (std::is_same_v<T, double>) {
                    line += storedAmountText(value);
                } else {
                    line += numberFieldText(numberText(value));
                }
            },
            field);
    }
    line += "\r\n";
    return line;
}

std::string readTextField(std::istream& in)
{
    ByteReader reader(in);
    reader.startField();
    std::string text;

    if (reader.takeIf('"')) {
        for (int c = reader.peek(); c != ByteReader::End; c = reader.peek()) {
            reader.take();
            if (c == '"') {
                if (!reader.takeIf('"')) {
                    break; // the closing quote
                }
            }
            text += byte(c);
        }
        reader.takeBlanksAndFieldEnd();
        return text;
    }

    reader.takeUnquotedField([&text](int c) {
        text += byte(c);
        return true;
    });
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

namespace {

// The text of the next number field, up to its comma, blank or line end.
std::string numberFieldTextFrom(std::istream& in)
{
    ByteReader reader(in);
    reader.startField();
    std::string text;

    reader.takeUnquotedField([&reader, &text](int c) {
        if (c == ' ') {
            reader.takeBlanksAndFieldEnd();
            return false;
        }
        text += byte(c);
        return true;
    });
    return text;
}

double valueIn(const std::string& text, Precision precision)
{
    const double value = numericValue(text);
    if (precision == Precision::Single) {
        if (std::fabs(value) >= SingleOverflowThreshold) {
            throw Failure(FailureKind::Overflow, "Overflow", "number too large");
        }
        return static_cast<double>(static_cast<float>(value));
    }
    return value;
}

} // namespace

double readNumberField(std::istream& in, Precision precision)
{
    return valueIn(numberFieldTextFrom(in), precision);
}

std::optional<double> readNumberFieldIfAny(std::istream& in, Precision precision)
{
    const std::string text = numberFieldTextFrom(in);
    if (!holdsDigits(text)) {
        return std::nullopt;
    }
    return valueIn(text, precision);
}
