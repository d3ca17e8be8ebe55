/*
 * Asks the C library what the locale's character set is and how it spells a character. Nothing is
 * cached, so the answers follow the locale in force at each call.
 */
#include "codepage/locale_characters.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <langinfo.h>

std::optional<std::string> localeSpelling(char32_t character)
{
    std::array<char, MB_LEN_MAX> bytes{};
    std::mbstate_t state{};
    const std::size_t length = std::wcrtomb(bytes.data(), static_cast<wchar_t>(character), &state);
    // wcrtomb returns this value for a character the set cannot spell.
    if (length == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(bytes.data(), length);
}

bool localeIsPlainAscii()
{
    constexpr int FirstBeyondAscii = 0x80;
    if (MB_CUR_MAX != 1)
        return false;
    for (int byte = FirstBeyondAscii; byte <= UCHAR_MAX; ++byte) {
        // A single byte from 128 up that is a character by itself proves the set larger than
        // ASCII.
        if (std::btowc(byte) != WEOF)
            return false;
    }
    return true;
}

bool namesUtf8(std::string_view characterSet)
{
    std::string plain;
    for (const char c : characterSet) {
        if (c != '-')
            plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return plain == "utf8";
}

bool localeIsUtf8()
{
    return namesUtf8(nl_langinfo(CODESET));
}
