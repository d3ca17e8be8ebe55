#pragma once

#include <string>
#include <string_view>

// The program holds file names as it holds every text, in code page 437. The system spells them
// in UTF-8 where the locale's character set is UTF-8, in the locale's own character set where it
// is another that goes beyond ASCII (ISO-8859-1, say); under ASCII a name is only bytes and
// passes as it is.
enum class NameSpelling { Bytes, Utf8, Locale };

// The spelling of the locale in force: call after setlocale.
NameSpelling localeNameSpelling();

// A name held by the program as the system spells it. In UTF-8, or the locale's character set,
// each code from 128 becomes the character its glyph shows (0x82 is "é"), and in the locale's set
// a code whose character it lacks stays the byte it is; codes below 128 are ASCII and stay.
std::string systemFileName(std::string_view name, NameSpelling spelling);
// The path the system opens for a name as the system spells it: the name, one starting with "~/"
// in the home directory ($HOME).
std::string homePath(std::string_view systemName);

// A name as the system spells it, in code page 437 to be shown. A UTF-8 name, or one in the
// locale's character set, is taken character by character, "?" standing for a character the code
// page lacks and for each byte that is no character of the spelling (Latin-1's "\xE9" in UTF-8).
std::string shownFileName(std::string_view systemName, NameSpelling spelling);

// A name as the system spells it, in UTF-8 for a program to read: a UTF-8 name, or the bytes of
// an ASCII locale, as they are; a name in the locale's character set character by character. A
// byte that is no part of a character becomes U+FFFD.
std::string utf8FileName(std::string_view systemName, NameSpelling spelling);
