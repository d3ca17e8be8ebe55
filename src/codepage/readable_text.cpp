#include "codepage/readable_text.h"

#include "codepage/cp437.h"

#include <array>
#include <climits>
#include <cwchar>
#include <iterator>
#include <langinfo.h>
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

// glibc's name of the C locale's character set, and the other names it goes by.
bool plainAscii(std::string_view codeset)
{
    return codeset == "ANSI_X3.4-1968" || codeset == "ASCII" || codeset == "US-ASCII";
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
    std::array<char, MB_LEN_MAX> bytes{};
    std::mbstate_t state{};
    const std::size_t length = std::wcrtomb(bytes.data(), static_cast<wchar_t>(cp437Glyph(code)), &state);
    if (length != 1 || isControlByte(static_cast<unsigned char>(bytes[0])))
        return "?";
    return std::string(1, bytes[0]);
}

std::string byteForm(std::uint8_t code, bool ascii)
{
    if (code == 0)
        return " ";
    if (ascii)
        return code >= FirstBeyondC1 ? std::string(1, static_cast<char>(code)) : "?";
    return localeByte(code);
}

} // namespace

ReadableCodes::ReadableCodes(NameSpelling spelling)
{
    const bool ascii = spelling == NameSpelling::Bytes && plainAscii(nl_langinfo(CODESET));
    for (int code = 0; code < static_cast<int>(forms_.size()); ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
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
