// Fuzzes the spelling of file names on arbitrary bytes: a directory can hold any name, and every
// name the program holds must reach the system and come back as it was.
//
// The input is taken both as a name the system gives (the listing shows it) and as a name the
// program holds (typed at a prompt). Nothing may escape; any breach of the properties traps.

#include "codepage/file_name_spelling.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utf8.h>

namespace {

void require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Without UTF-8 nothing changes either way.
    require(systemFileName(bytes, NameSpelling::Bytes) == bytes);
    require(shownFileName(bytes, NameSpelling::Bytes) == bytes);

    // A held name reaches the system as valid UTF-8 and is shown again exactly as it was held.
    const std::string spelled = systemFileName(bytes, NameSpelling::Utf8);
    require(utf8::is_valid(spelled.begin(), spelled.end()));
    require(shownFileName(spelled, NameSpelling::Utf8) == bytes);

    // A system name is shown one cell a character, and one a byte that is no character; when it
    // is UTF-8 and every character is in the code page (no "?" was put in), it is spelled back as
    // it was.
    const std::string shown = shownFileName(bytes, NameSpelling::Utf8);
    if (!utf8::is_valid(bytes.begin(), bytes.end())) {
        require(shown.size() <= bytes.size() && shown.find('?') != std::string::npos);
    } else {
        require(shown.size() == static_cast<std::size_t>(utf8::distance(bytes.begin(), bytes.end())));
        if (std::count(shown.begin(), shown.end(), '?') == std::count(bytes.begin(), bytes.end(), '?'))
            require(systemFileName(shown, NameSpelling::Utf8) == bytes);
    }
    return 0;
}
