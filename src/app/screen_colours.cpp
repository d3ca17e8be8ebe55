/*
 * Turns the float colour settings into whole colour numbers and gives them to the console as its
 * roles, either to begin a cleared screen or to recolour the screens in use.
 */
#include "app/screen_colours.h"

#include "numbers/rounding.h"

#include <optional>

int wholeColour(float setting)
{
    return roundHalfEven(static_cast<double>(setting));
}

namespace {

ColourRoles colourRoles(const ColourSettings& colours)
{
    return {wholeColour(colours.normal), wholeColour(colours.highlight), wholeColour(colours.screen)};
}

} // namespace

void startScreen(Console& console, const ColourSettings& colours)
{
    console.setColourRoles(colourRoles(colours));
    console.useColourRole(ColourRole::Normal);
    console.clearScreen();
}

void showScreenColours(Console& console, const ColourSettings& colours, bool terminalColours)
{
    console.setColourRoles(colourRoles(colours));
    // Empty means the settings' own colours are shown; a value means the terminal's colours, with
    // that foreground drawn in bold.
    std::optional<int> boldForeground;
    if (terminalColours)
        boldForeground = wholeColour(colours.highlight);
    console.useTerminalColours(boldForeground);
}
