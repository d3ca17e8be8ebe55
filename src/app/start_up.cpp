#include "app/start_up.h"

#include "app/main_menu.h"
#include "app/screen_colours.h"
#include "failure/failure.h"
#include "formats/colour_settings_file.h"

#include <istream>
#include <string>

void startUp(AppContext& context)
{
    Workspace& workspace = context.workspace;
    startScreen(context.console, ColourSettings{});
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        workspace.items[slot] = ItemSlot{};
    const bool coloursRead = loadColourSettings(context);
    context.terminalColours = context.noColourAsked && !coloursRead;
    showScreenColours(context.console, context.workspace.colours, context.terminalColours);
    context.lastStored = workspace;
    drawMainScreen(context);
}

bool loadColourSettings(AppContext& context)
{
    ColourSettings& colours = context.workspace.colours;
    colours = ColourSettings{};
    // Most directories hold no CONFIG.DAT: a start there throws no exception, whose first unwinding
    // costs time and memory.
    if (!context.channel.identityOf(colourSettingsFile()))
        return false;
    bool opened = false;
    try {
        std::istream& in = context.channel.openForReading(colourSettingsFile());
        opened = true;
        readColourSettings(in, colours);
    } catch (const Failure&) {
        // What was read stands; the rest keeps its defaults.
    }
    context.channel.abandon();
    return opened;
}
