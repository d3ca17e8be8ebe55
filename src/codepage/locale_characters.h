#pragma once

#include <optional>
#include <string>

// A character as the locale's character set spells it, through the C library (call after
// setlocale); nothing where the set lacks it.
std::optional<std::string> localeSpelling(char32_t character);

// The locale's character set is ASCII alone (the C locale's): no byte from 128 is a character in it.
bool localeIsPlainAscii();
