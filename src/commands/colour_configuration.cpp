#include "commands/colour_configuration.h"

#include "app/screen_colours.h"
#include "commands/colour_screen.h"
#include "formats/colour_settings_file.h"

#include <optional>
#include <string>

namespace {

constexpr KeyLine ColourScreenKeys[] = {
    {"Right", "Marks the next setting"},
    {"Down", "Gives the marked setting the next colour"},
    {"Esc", "Ends choosing"},
};
constexpr ScreenPlace ColourScreen{PlaceKind::ColourScreen, "Choosing the colours", ColourScreenKeys};

constexpr KeyLine SaveColoursKeys[] = {{"Y", "Keeps the colours in CONFIG.DAT"}, {"N, Esc", "Uses them until the end"}};
constexpr ScreenPlace SaveColours{PlaceKind::Question, "Keeping the colours", SaveColoursKeys};

// Changes the settings on the colour screen until Esc.
void chooseColours(AppContext& context)
{
    MarkerColumn marker = MarkerColumn::Normal;
    drawColourScreen(context.console, context.workspace.colours, marker);
    for (;;) {
        const Key key = context.console.waitKey(ColourScreen);
        if (key == Key::Esc)
            return;
        if (key == Key::Right)
            marker = nextMarkerColumn(marker);
        else if (key == Key::Down)
            stepMarkedColour(context.workspace.colours, marker);
        else
            continue;
        drawColourScreen(context.console, context.workspace.colours, marker);
    }
}

} // namespace

void saveColourSettings(AppContext& context)
{
    context.channel.openForWriting(colourSettingsFile());
    writeColourSettings(context.channel, context.workspace.colours);
    context.channel.close();
}

void runColourConfiguration(AppContext& context)
{
    Console& console = context.console;
    // The colour screen shows its colours also to a user who asked for none.
    console.useTerminalColours(std::nullopt);
    chooseColours(context);
    showScreenColours(context.console, context.workspace.colours, context.terminalColours);

    console.useColourRole(ColourRole::Highlighted);
    console.clearScreen();
    console.writeLineAt(12, 30, "Save changes? (Y/N)");
    if (console.confirm(SaveColours)) {
        saveColourSettings(context);
        context.lastOutcome = "Colours kept in " + std::string(ColourSettingsFileName) + ".";
    }
}
