#pragma once

#include <chrono>

// How long the keyboard waits after an Esc for the rest of a sequence before the Esc counts as
// the key alone: the milliseconds ESCDELAY names when it holds a whole number and nothing else,
// and otherwise, unset, empty or not a number, a delay short enough that Esc feels instant.
std::chrono::milliseconds escapeDelayOf(const char* setting);
