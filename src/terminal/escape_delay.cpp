/*
 * Turns the setting's text into a delay, with 25 ms for whatever does not parse whole as a
 * non-negative int.
 */
#include "terminal/escape_delay.h"

#include <charconv>
#include <cstring>

namespace {

constexpr std::chrono::milliseconds ShortEscapeDelay{25};

} // namespace

std::chrono::milliseconds escapeDelayOf(const char* setting)
{
    if (setting == nullptr)
        return ShortEscapeDelay;
    const char* end = setting + std::strlen(setting);
    int milliseconds = 0;
    const auto [rest, error] = std::from_chars(setting, end, milliseconds);
    // "50ms" stops before end and a number too large for int sets error, so both fall back; "0" is
    // accepted.
    if (setting == end || error != std::errc{} || rest != end || milliseconds < 0)
        return ShortEscapeDelay;
    return std::chrono::milliseconds(milliseconds);
}
