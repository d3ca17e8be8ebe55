#pragma once

#include "shell/app_context.h"

#include <istream>
#include <string_view>

inline constexpr std::string_view ColourSettingsFileName = "CONFIG.DAT";

// Reads CONFIG.DAT into the colour settings. A missing or unreadable file, or one with fewer than
// three numbers, leaves the defaults for what it lacks; a value out of its range or not whole
// leaves that setting at its default.
void loadColourSettings(AppContext& context);

// Reads the normal, highlight and screen colours in that order, one number each, into the
// settings; a value out of its range or not whole leaves that setting as it was. Throws the
// Failure of a number that cannot be read, the settings read before it standing.
void readColourSettings(std::istream& in, ColourSettings& colours);
