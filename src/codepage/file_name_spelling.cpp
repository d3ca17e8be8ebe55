#include "codepage/file_name_spelling.h"

#include "codepage/cp437.h"
#include "codepage/locale_characters.h"

#include <cstdlib>
#include <cwchar>
#include <optional>
#include <utf8.h>

namespace {

constexpr unsigned char FirstBeyondAscii = 0x80;
constexpr char Unknown = '?';

std::string localeText(std::string_view name)
{
    std::string text;
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        const std::optional<std::string> spelling =
            code < FirstBeyondAscii ? std::nullopt : localeSpelling(cp437Glyph(code));
        text += spelling ? *spelling : std::string(1, c);
    }
    return text;
}

// Nothing where a byte is no character of the locale's set or the name ends inside one.
std::optional<std::string> shownLocaleName(std::string_view systemName)
{
    std::string shown;
    std::mbstate_t state{};
    while (!systemName.empty()) {
        wchar_t character = 0;
        const std::size_t length = std::mbrtowc(&character, systemName.data(), systemName.size(), &state);
        if (length == 0 || length > systemName.size())
            return std::nullopt; // a NUL, an invalid byte, or a character cut short
        systemName.remove_prefix(length);
        if (character < FirstBeyondAscii) {
            shown += static_cast<char>(character);
        } else {
            const auto code = cp437Code(static_cast<char32_t>(character));
            shown += code ? static_cast<char>(*code) : Unknown;
        }
    }
    return shown;
}

} // namespace

NameSpelling localeNameSpelling()
{
    if (localeIsUtf8())
        return NameSpelling::Utf8;
    return localeIsPlainAscii() ? NameSpelling::Bytes : NameSpelling::Locale;
}

std::string systemFileName(std::string_view name, NameSpelling spelling)
{
    switch (spelling) {
    case NameSpelling::Utf8:
        return utf8Text(name);
    case NameSpelling::Locale:
        return localeText(name);
    case NameSpelling::Bytes:
        break;
    }
    return std::string(name);
}

std::string systemPath(std::string_view name, NameSpelling spelling)
{
    if (name.starts_with("~/")) {
        if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
            const std::string_view directory(home);
            return std::string(directory) + (directory.ends_with('/') ? "" : "/") +
                   systemFileName(name.substr(2), spelling);
        }
    }
    return systemFileName(name, spelling);
}

std::string shownFileName(std::string_view systemName, NameSpelling spelling)
{
    if (spelling == NameSpelling::Locale)
        return shownLocaleName(systemName).value_or(std::string(systemName));
    if (spelling == NameSpelling::Bytes || !utf8::is_valid(systemName.begin(), systemName.end()))
        return std::string(systemName);
    std::string shown;
    for (auto at = systemName.begin(); at != systemName.end();) {
        const auto character = static_cast<char32_t>(utf8::unchecked::next(at));
        if (character < FirstBeyondAscii) {
            shown += static_cast<char>(character);
        } else {
            const auto code = cp437Code(character);
            shown += code ? static_cast<char>(*code) : Unknown;
        }
    }
    return shown;
}
