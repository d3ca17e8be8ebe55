#include "app/screen_colours.h"

#include "numbers/rounding.h"

#include <optional>

int wholeColour(float setting)
{
    return roundHalfEven(static_cast<double>(setting));
}

void useNormalColour(Console& console, const ColourSettings& colours)
{
    console.setColours(wholeColour(colours.normal), wholeColour(colours.screen));
    console.useNormalColours(wholeColour(colours.normal), wholeColour(colours.screen));
}

void showScreenColours(Console& console, const ColourSettings& colours, bool terminalColours)
{
    std::optional<int> boldForeground;
    if (terminalColours)
        boldForeground = wholeColour(colours.highlight);
    console.useTerminalColours(boldForeground);
}

void useHighlightColour(Console& console, const ColourSettings& colours)
{
    console.setColours(wholeColour(colours.highlight), wholeColour(colours.screen));
}
