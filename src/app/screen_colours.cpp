#include "app/screen_colours.h"

#include "numbers/rounding.h"

int wholeColour(float setting)
{
    return roundHalfEven(static_cast<double>(setting));
}

void useNormalColour(Console& console, const ColourSettings& colours)
{
    console.setColours(wholeColour(colours.normal), wholeColour(colours.screen));
    console.useNormalColours(wholeColour(colours.normal), wholeColour(colours.screen));
}

void useHighlightColour(Console& console, const ColourSettings& colours)
{
    console.setColours(wholeColour(colours.highlight), wholeColour(colours.screen));
}
