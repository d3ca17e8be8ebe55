#pragma once

#include "files/file_channel.h"
#include "workspace/workspace.h"

#include <istream>
#include <string_view>

// CONFIG.DAT: the normal, highlight and screen colour numbers, one delimited number a line.
inline constexpr std::string_view ColourSettingsFileName = "CONFIG.DAT";
inline FileName colourSettingsFile()
{
    return FileName::fromSystem(ColourSettingsFileName, NameSpelling::Bytes);
}

// Reads the normal, highlight and screen colours in that order, one number each, into the
// settings; a value out of its range or not whole, or a field without a digit, leaves that
// setting as it was. Throws the Failure of a number that cannot be read, the settings read
// before it standing.
void readColourSettings(std::istream& in, ColourSettings& colours);

// Writes the three colour numbers, one a line, onto the channel, open for writing.
void writeColourSettings(FileChannel& channel, const ColourSettings& colours);
