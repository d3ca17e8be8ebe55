#include "codepage/file_name_spelling.h"

#include "codepage/cp437.h"

#include <cctype>
#include <langinfo.h>
#include <utf8.h>

namespace {

constexpr unsigned char FirstBeyondAscii = 0x80;
constexpr char Unknown = '?';

// "UTF-8" as glibc names it, and the other spellings of the name ("utf8", "UTF8").
bool namesUtf8(std::string_view codeset)
{
    std::string plain;
    for (const char c : codeset) {
        if (c != '-')
            plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return plain == "utf8";
}

} // namespace

NameSpelling localeNameSpelling()
{
    return namesUtf8(nl_langinfo(CODESET)) ? NameSpelling::Utf8 : NameSpelling::Bytes;
}

std::string systemFileName(std::string_view name, NameSpelling spelling)
{
    return spelling == NameSpelling::Bytes ? std::string(name) : utf8Text(name);
}

std::string shownFileName(std::string_view systemName, NameSpelling spelling)
{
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
