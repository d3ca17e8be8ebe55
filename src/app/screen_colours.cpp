#include "app/screen_colours.h"

#include "numbers/rounding.h"

#include <optional>

int wholeColour(float setting)
{
    return roundHalfEven(static_cast<double>(setting));
}

ColourRoles colourRoles(const ColourSettings& colours)
{
    return {wholeColour(colours.normal), wholeColour(colours.highlight), wholeColour(colours.screen)};
}

void useColours(Console& console, const ColourSettings& colours)
{
    console.setColourRoles(colourRoles(colours));
}

void showScreenColours(Console& console, const ColourSettings& colours, bool terminalColours)
{
    useColours(console, colours);
    std::optional<int> boldForeground;
    if (terminalColours)
        boldForeground = wholeColour(colours.highlight);
    console.useTerminalColours(boldForeground);
}
