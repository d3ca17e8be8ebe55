#pragma once

#include "app/app_context.h"

// Text is drawn either in the normal colour (normal on screen) or the highlighted colour
// (highlight on screen); settings are rounded to whole colour numbers where applied.
void useNormalColour(AppContext& context);
void useHighlightColour(AppContext& context);
int wholeColour(float setting);
