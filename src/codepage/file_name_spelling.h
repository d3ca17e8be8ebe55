#pragma once

#include <string>
#include <string_view>

// The program holds file names as it holds every text, in code page 437. The system spells them
// in UTF-8 where the locale's character set is UTF-8; elsewhere a name is only bytes and passes
// as it is.
enum class NameSpelling { Bytes, Utf8 };

// The spelling of the locale in force: call after setlocale.
NameSpelling localeNameSpelling();

// A name held by the program as the system spells it. In UTF-8 each code from 128 becomes the
// character its glyph shows (0x82 is "é"); codes below 128 are ASCII and stay.
std::string systemFileName(std::string_view name, NameSpelling spelling);

// A name as the system spells it, in code page 437 to be shown. A UTF-8 name is taken character
// by character, "?" standing for a character the code page lacks; a name that is not valid UTF-8
// is shown byte for byte.
std::string shownFileName(std::string_view systemName, NameSpelling spelling);
