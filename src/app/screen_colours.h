#pragma once

#include "screen/console.h"
#include "workspace/workspace.h"

// Text is drawn either in the normal colour (normal on screen) or the highlighted colour
// (highlight on screen); settings are rounded to whole colour numbers where applied.
void useNormalColour(Console& console, const ColourSettings& colours);
void useHighlightColour(Console& console, const ColourSettings& colours);
int wholeColour(float setting);

// Has the console show the screens in the colours they are drawn in, or, where the terminal's
// own colours are in use, in those with highlighted text in bold.
void showScreenColours(Console& console, const ColourSettings& colours, bool terminalColours);
