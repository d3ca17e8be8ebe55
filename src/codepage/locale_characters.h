#pragma once

#include <optional>
#include <string>
#include <string_view>

// A character as the locale's character set spells it, through the C library (call after
// setlocale); nothing where the set lacks it.
std::optional<std::string> localeSpelling(char32_t character);

// The locale's character set is ASCII alone (the C locale's): no byte from 128 is a character in it.
bool localeIsPlainAscii();

// The name of a character set is one of UTF-8's: "UTF-8" as glibc names it, or another spelling
// of it ("utf8", "UTF8"), whatever the case.
bool namesUtf8(std::string_view characterSet);

// The locale's character set is UTF-8 (call after setlocale).
bool localeIsUtf8();
