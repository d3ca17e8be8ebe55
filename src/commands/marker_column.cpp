#include "commands/marker_column.h"

MarkerColumn nextMarkerColumn(MarkerColumn marker)
{
    if (marker == MarkerColumn::Normal)
        return MarkerColumn::Highlight;
    if (marker == MarkerColumn::Highlight)
        return MarkerColumn::Screen;
    return MarkerColumn::Normal;
}

void stepMarkedColour(ColourSettings& colours, MarkerColumn marker)
{
    float& setting = marker == MarkerColumn::Normal      ? colours.normal
                     : marker == MarkerColumn::Highlight ? colours.highlight
                                                         : colours.screen;
    const float colourCount = marker == MarkerColumn::Screen ? 8.0F : 16.0F;
    // A setting is a whole colour number below the count (CONFIG.DAT values outside the range
    // are never taken), so one step past the last colour wraps to 0.
    setting += 1.0F;
    if (setting == colourCount)
        setting = 0.0F;
}
