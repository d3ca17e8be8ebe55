#pragma once

#include "workspace/workspace.h"

// The marker stands just left of the label of the setting that the down arrow changes; the
// column it stands in names that setting.
enum class MarkerColumn { Normal = 11, Highlight = 31, Screen = 60 };

// Right arrow: normal, highlight, screen, then normal again.
MarkerColumn nextMarkerColumn(MarkerColumn marker);

// Down arrow: the marked setting takes the next colour, 16 (8 for the screen) becoming 0.
void stepMarkedColour(ColourSettings& colours, MarkerColumn marker);
