/*
 * Brings the workspace to its defaults, overlays the stored colours and draws the first screen.
 */
#include "shell/start_up.h"

#include "shell/colour_settings_file.h"
#include "shell/main_screen.h"
#include "shell/screen_colours.h"

void startUp(AppContext& context)
{
    Workspace& workspace = context.workspace;
    workspace.colours = ColourSettings{};
    useNormalColour(context);
    context.console.clearScreen();
    context.console.selectTextMode();
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        workspace.items[slot] = ItemSlot{};
    // Must follow the defaults, which remain for settings the file does not supply.
    loadColourSettings(context);
    // This snapshot makes the untouched start-up state count as stored.
    context.lastStored = workspace;
    drawMainScreen(context);
}
