#include "app/screen_colours.h"

#include "numbers/rounding.h"

int wholeColour(float setting)
{
    return roundHalfEven(static_cast<double>(setting));
}

void useNormalColour(AppContext& context)
{
    const ColourSettings& colours = context.workspace.colours;
    context.console.setColours(wholeColour(colours.normal), wholeColour(colours.screen));
    context.console.useNormalColours(wholeColour(colours.normal), wholeColour(colours.screen));
}

void useHighlightColour(AppContext& context)
{
    const ColourSettings& colours = context.workspace.colours;
    context.console.setColours(wholeColour(colours.highlight), wholeColour(colours.screen));
}
