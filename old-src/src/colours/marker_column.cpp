#include "colours/marker_column.h"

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
    // Only a value reaching the count exactly wraps: one read from a hand-edited file outside
    // the range stays outside it.
    setting += 1.0F;
    if (setting == colourCount)
        setting = 0.0F;
}
