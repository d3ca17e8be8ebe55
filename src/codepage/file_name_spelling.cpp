/*
 * Converts file names between the program's code page 437, the system's spelling and UTF-8. The
 * locale is looked at once to choose a NameSpelling, and the caller passes that value to the
 * conversions, which branch on it. Names going to the system are converted code by code; names
 * coming from it are decoded character by character, and a byte that cannot be decoded costs one
 * substitute before decoding resumes at the next byte.
 */
#include "codepage/file_name_spelling.h"

#include "codepage/cp437.h"
#include "codepage/locale_characters.h"

#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <optional>
#include <string>
#include <utf8.h>

namespace {

constexpr unsigned char FirstBeyondAscii = 0x80;
constexpr char Unknown = '?';

std::string localeText(std::string_view name)
{
    std::string text;
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        // ASCII codes skip the look-up; for the others an empty result makes the next line keep
        // the original byte.
        const std::optional<std::string> spelling =
            code < FirstBeyondAscii ? std::nullopt : localeSpelling(cp437Glyph(code));
        text += spelling ? *spelling : std::string(1, c);
    }
    return text;
}

char shownCharacter(char32_t character)
{
    // Control characters and 127 pass through here unchanged, although cp437Code has no code for
    // them.
    if (character < FirstBeyondAscii)
        return static_cast<char>(character);
    const auto code = cp437Code(character);
    return code ? static_cast<char>(*code) : Unknown;
}

// Each byte that is no character of the locale's set, or starts one cut short, shows as "?".
std::string shownLocaleName(std::string_view systemName)
{
    std::string shown;
    std::mbstate_t state{};
    while (!systemName.empty()) {
        wchar_t character = 0;
        const std::size_t length = std::mbrtowc(&character, systemName.data(), systemName.size(), &state);
        // mbrtowc reports an invalid or incomplete character as a huge unsigned length, so one
        // comparison with the remaining size catches both.
        if (length == 0 || length > systemName.size()) {
            shown += Unknown; // a NUL, an invalid byte, or a character cut short
            systemName.remove_prefix(1);
            // A failed call can leave a half-read character in the state, which would spoil the
            // decoding of the next byte.
            state = {};
            continue;
        }
        systemName.remove_prefix(length);
        shown += shownCharacter(static_cast<char32_t>(character));
    }
    return shown;
}

// Each byte that starts no valid UTF-8 character shows as "?".
std::string shownUtf8Name(std::string_view systemName)
{
    std::string shown;
    for (auto at = systemName.begin(); at != systemName.end();) {
        const auto invalid = utf8::find_invalid(at, systemName.end());
        // The run up to invalid has just been checked, which is what the unchecked decoder
        // requires. For "caf\xE9.txt" the run is "caf", then one "?" replaces the bad byte and the
        // loop goes on with ".txt".
        while (at != invalid)
            shown += shownCharacter(static_cast<char32_t>(utf8::unchecked::next(at)));
        if (invalid != systemName.end()) {
            shown += Unknown;
            ++at;
        }
    }
    return shown;
}

constexpr char32_t ReplacementCharacter = 0xFFFD;

std::string utf8LocaleName(std::string_view systemName)
{
    std::string utf8;
    std::mbstate_t state{};
    while (!systemName.empty()) {
        wchar_t character = 0;
        std::size_t length = std::mbrtowc(&character, systemName.data(), systemName.size(), &state);
        if (length == 0 || length > systemName.size()) {
            // A NUL, a byte of no character, or a character cut short: one byte stands for it.
            character = static_cast<wchar_t>(length == 0 ? 0 : ReplacementCharacter);
            // mbrtowc returns 0 for a NUL, and removing no bytes would keep the loop going
            // forever.
            length = 1;
            state = {};
        }
        utf8::append(static_cast<char32_t>(character), std::back_inserter(utf8));
        systemName.remove_prefix(length);
    }
    return utf8;
}

} // namespace

NameSpelling localeNameSpelling()
{
    if (localeIsUtf8())
        return NameSpelling::Utf8;
    // Separates a plain ASCII locale, whose names pass as bytes, from the remaining character
    // sets, which need the C library's conversion.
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

std::string homePath(std::string_view systemName)
{
    // Only a leading "~/" is expanded; "~" alone or "~name/x" stays as it is, and so does every
    // name when HOME is unset or empty.
    if (systemName.starts_with("~/")) {
        if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
            const std::string_view directory(home);
            // The slash is added only where HOME lacks one: "~/a.dat" becomes "/root/a.dat" for
            // "/root" and "/a.dat" for "/".
            return std::string(directory) + (directory.ends_with('/') ? "" : "/") + std::string(systemName.substr(2));
        }
    }
    return std::string(systemName);
}

std::string shownFileName(std::string_view systemName, NameSpelling spelling)
{
    switch (spelling) {
    case NameSpelling::Utf8:
        return shownUtf8Name(systemName);
    case NameSpelling::Locale:
        return shownLocaleName(systemName);
    case NameSpelling::Bytes:
        break;
    }
    return std::string(systemName);
}

std::string utf8FileName(std::string_view systemName, NameSpelling spelling)
{
    if (spelling == NameSpelling::Locale)
        return utf8LocaleName(systemName);
    std::string utf8;
    // Serves both the UTF-8 and the byte spelling: valid sequences, plain ASCII included, are
    // copied unchanged.
    utf8::replace_invalid(systemName.begin(), systemName.end(), std::back_inserter(utf8), ReplacementCharacter);
    return utf8;
}
