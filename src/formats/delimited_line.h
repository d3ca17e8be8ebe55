#pragma once

#include "numbers/number_text.h"

#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The delimited line of the data file and CONFIG.DAT.

// One field to write: a text, an amount (double) or a single-precision number (float; item
// numbers and colour numbers), each number written as its numberText without the sign
// position's blank. Write a whole number as 0.0 or 0.0f: a plain int literal is ambiguous.
// An amount whose 16-digit text would read back beyond the largest double (the largest double
// itself, an infinite total) is written as the largest double's exact 17 digits with its sign,
// and NaN as 0, so that every amount written reads back.
using DelimitedField = std::variant<std::string, double, float>;

// The bytes of one delimited line: the fields in order separated by single commas, a text
// between double quotes, no blanks anywhere, ended by carriage return and line feed.
// A double quote inside a text is written as two double quotes, so that such a text reads
// back whole; nothing else is escaped.
std::string writeDelimitedLine(const std::vector<DelimitedField>& fields);

// The next field of the stream as a text (any bytes 0 to 255). Inside a quoted text two double
// quotes in a row read as one. A field ends at a comma or a line end, CR LF or a line feed alone. Throws
// Failure(InputPastEndOfFile, "Input past end of file") when the stream ends before the field begins.
std::string readTextField(std::istream& in);

// The next field of the stream as a number of the precision (a Single result is exactly a
// float value). Throws Failure(InputPastEndOfFile, ...) when the stream ends before the field
// begins and Failure(Overflow, "Overflow") for a number beyond the range of the precision.
double readNumberField(std::istream& in, Precision precision);

// As readNumberField, but nothing when the field holds no digit at all (a word, NUL bytes, an
// empty field), which readNumberField reads as 0.
std::optional<double> readNumberFieldIfAny(std::istream& in, Precision precision);
