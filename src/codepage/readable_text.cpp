#include "codepage/readable_text.h"

#include "codepage/cp437.h"

#include <iterator>
#include <utf8.h>

namespace {

constexpr std::uint8_t FirstPrintable = 0x20;
constexpr std::uint8_t Delete = 0x7F;
constexpr std::uint8_t FirstBeyondC1 = 0xA0;

} // namespace

void appendReadable(std::string& text, std::uint8_t code, NameSpelling spelling)
{
    if (code >= FirstPrintable && code < Delete) {
        text += static_cast<char>(code);
        return;
    }
    if (spelling == NameSpelling::Utf8) {
        utf8::append(static_cast<utf8::uint32_t>(cp437Glyph(code)), std::back_inserter(text));
        return;
    }
    if (code == 0)
        text += ' ';
    else if (code >= FirstBeyondC1)
        text += static_cast<char>(code);
    else
        text += '?';
}

std::string readableText(std::string_view codes, NameSpelling spelling)
{
    std::string text;
    text.reserve(codes.size());
    for (const char code : codes)
        appendReadable(text, static_cast<std::uint8_t>(code), spelling);
    return text;
}
