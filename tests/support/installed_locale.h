#pragma once

#include <string>

// A locale the tests need, such as en_US.ISO-8859-1: true when the system has it, made first with
// localedef from the system's locale sources where it has them and the tests may write the locale
// archive (as root); false when it cannot be had.
struct WantedLocale {
    std::string name;         // "en_US.ISO-8859-1"
    std::string source;       // "en_US"
    std::string characterSet; // "ISO-8859-1"
};
bool localeInstalled(const WantedLocale& locale);

// The one 8-bit locale the tests use.
inline const WantedLocale Latin1Locale{"en_US.ISO-8859-1", "en_US", "ISO-8859-1"};
