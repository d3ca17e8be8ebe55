#pragma once

#include "screen/console.h"

#include <string>
#include <string_view>

// The main screen's last row: on the left where the user stands (the data file, or what the
// last command did), on the right the key for help.

inline constexpr int StatusLineRow = 24;

// The data file's name as the screen shows it (or "No file" before there is one), followed by
// " (not saved)" while the figures are unsaved.
std::string fileStatus(std::string_view fileName, bool unsaved);

// What a command that printed says: "Report sent to the printer." and the spooler's receipt.
std::string sentToPrinter(std::string_view what, std::string_view receipt);

// Writes the status line in the colours in force: the text from column 1, cut where it would
// reach the help key, and "F1 Help" ending at column 80. Nothing scrolls.
void drawStatusLine(Console& console, std::string_view text);
