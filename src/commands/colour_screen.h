#pragma once

#include "commands/marker_column.h"
#include "screen/console.h"

// Every colour as a block, each setting's label on the row of its current colour, the marker
// beside the label of the marked setting, and the key help at the foot, each text in the colours
// being chosen.
void drawColourScreen(Console& console, const ColourSettings& colours, MarkerColumn marker);
