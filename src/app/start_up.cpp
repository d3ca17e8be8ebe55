#include "app/start_up.h"

#include "app/main_menu.h"
#include "app/screen_colours.h"
#include "failure/failure.h"
#include "formats/colour_settings_file.h"

#include <istream>
#include <string>

void startUp(AppState& state)
{
    Workspace& workspace = state.figures();
    startScreen(state.console(), ColourSettings{});
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        workspace.items[slot] = ItemSlot{};
    const bool coloursRead = loadColourSettings(state);
    state.useTerminalColours(state.noColourAsked() && !coloursRead);
    showScreenColours(state.console(), workspace.colours, state.terminalColours());
    state.takeFiguresAsStored();
    drawMainScreen(state);
}

bool loadColourSettings(AppState& state)
{
    ColourSettings& colours = state.figures().colours;
    colours = ColourSettings{};
    // Most directories hold no CONFIG.DAT: a start there throws no exception, whose first unwinding
    // costs time and memory.
    if (!state.channel().identityOf(colourSettingsFile()))
        return false;
    bool opened = false;
    try {
        std::istream& in = state.channel().openForReading(colourSettingsFile());
        opened = true;
        readColourSettings(in, colours);
    } catch (const Failure&) {
        // What was read stands; the rest keeps its defaults.
    }
    state.channel().abandon();
    return opened;
}
