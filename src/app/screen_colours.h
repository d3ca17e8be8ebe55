#pragma once

#include "screen/console.h"
#include "workspace/workspace.h"

// Text is drawn in the normal colour (normal on screen), the highlighted colour (highlight on
// screen) or selected (reversed); settings are rounded to whole colour numbers where applied.
int wholeColour(float setting);

// Clears the screen in the normal colour of the settings and has the console draw every role in
// them from then on: each screen drawn from the workspace starts with it, so that no screen's
// look depends on the one drawn before it.
void startScreen(Console& console, const ColourSettings& colours);

// Has the console draw every role in these colours and show the screens in the colours they are
// drawn in, or, where the terminal's own colours are in use, in those with highlighted text in bold.
void showScreenColours(Console& console, const ColourSettings& colours, bool terminalColours);
