/*
 * Makes code page text readable without letting control bytes through. The constructor works out
 * the output form of all 256 codes once, from the spelling and the locale, and converting text is
 * then one table look-up per code. A ReadableCodes object therefore keeps its forms if the locale
 * changes later.
 */
#include "codepage/readable_text.h"

#include "codepage/cp437.h"
#include "codepage/locale_characters.h"

#include <iterator>
#include <optional>
#include <utf8.h>

namespace {

constexpr int FirstPrintable = 0x20;
constexpr int Delete = 0x7F;
constexpr int FirstC1 = 0x80;
constexpr int FirstBeyondC1 = 0xA0;

bool isControlByte(unsigned char byte)
{
    return byte < FirstPrintable || byte == Delete || (byte >= FirstC1 && byte < FirstBeyondC1);
}

std::string utf8Form(std::uint8_t code)
{
    std::string form;
    utf8::append(static_cast<utf8::uint32_t>(cp437Glyph(code)), std::back_inserter(form));
    return form;
}

// The glyph's one byte in the locale's 8-bit character set, or "?".
std::string localeByte(std::uint8_t code)
{
    const std::optional<std::string> spelling = localeSpelling(cp437Glyph(code));
    // A glyph spelt in several bytes counts as lacking, since each code gets one byte here. The
    // control test matters for sets that place printable characters at 128-159.
    if (!spelling || spelling->size() != 1 || isControlByte(static_cast<unsigned char>(spelling->front())))
        return "?";
    return *spelling;
}

std::string byteForm(std::uint8_t code, bool ascii)
{
    if (code == 0)
        return " ";
    // Under plain ASCII, code 196 stays as its byte while codes 1 and 130 become "?".
    if (ascii)
        return code >= FirstBeyondC1 ? std::string(1, static_cast<char>(code)) : "?";
    return localeByte(code);
}

} // namespace

ReadableCodes::ReadableCodes(NameSpelling spelling)
{
    const bool ascii = spelling == NameSpelling::Bytes && localeIsPlainAscii();
    for (int code = 0; code < static_cast<int>(forms_.size()); ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        // Code 127 is left out on purpose of this range: in UTF-8 it becomes its glyph U+2302.
        if (code >= FirstPrintable && code < Delete)
            forms_[byte] = std::string(1, static_cast<char>(code));
        else
            forms_[byte] = spelling == NameSpelling::Utf8 ? utf8Form(byte) : byteForm(byte, ascii);
    }
}

std::string ReadableCodes::text(std::string_view codes) const
{
    std::string text;
    text.reserve(codes.size());
    for (const char code : codes)
        append(text, static_cast<std::uint8_t>(code));
    return text;
}

std::string readableText(std::string_view codes, NameSpelling spelling)
{
    return ReadableCodes(spelling).text(codes);
}

// The same spelling is used twice, first to decode the name into code page 437 and then to write
// it out readably.
std::string readableSystemName(std::string_view systemName, NameSpelling spelling)
{
    return readableText(shownFileName(systemName, spelling), spelling);
}
