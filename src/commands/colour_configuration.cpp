/*
 * Lets the user change the colour settings on a screen of their own, then offers to write them to
 * the settings file. Keys come back from the console as ColourKey values, which move the marker or
 * step the marked colour, and the screen is redrawn after each. The changes go straight into the
 * workspace, so the final question decides only about the file.
 */
#include "commands/colour_configuration.h"

#include "app/screen_colours.h"
#include "commands/colour_screen.h"
#include "formats/colour_settings_file.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// The lines of the colour screen, in the order of its table.
enum class ColourKey : std::uint8_t { NextSetting, NextColour, Done };
// A key's row number is its ColourKey value, so rows and enumerators have to be reordered
// together.
constexpr KeyLine ColourScreenKeys[] = {
    {"Right", "Marks the next setting", {}, Key::Right},
    {"Down", "Gives the marked setting the next colour", {}, Key::Down},
    {"Esc", "Ends choosing", "\x1b"},
};
constexpr ScreenPlace ColourScreen{"Choosing the colours", ColourScreenKeys};

constexpr KeyLine SaveColoursKeys[] = {{"Y", "Keeps the colours in CONFIG.DAT", "Yy"},
                                       {"N, Esc", "Uses them until the end", "Nn\x1b"}};
constexpr ScreenPlace SaveColours{"Keeping the colours", SaveColoursKeys};

// Changes the settings on the colour screen until Esc.
void chooseColours(Console& console, ColourSettings& colours)
{
    MarkerColumn marker = MarkerColumn::Normal;
    drawColourScreen(console, colours, marker);
    for (;;) {
        const auto key = console.choose<ColourKey>(ColourScreen);
        if (key == ColourKey::Done)
            return;
        if (key == ColourKey::NextSetting)
            marker = nextMarkerColumn(marker);
        else
            stepMarkedColour(colours, marker);
        drawColourScreen(console, colours, marker);
    }
}

} // namespace

void saveColourSettings(FileChannel& channel, const ColourSettings& colours)
{
    channel.openForWriting(colourSettingsFile());
    writeColourSettings(channel, colours);
    channel.close();
}

void runColourConfiguration(AppState& state)
{
    Console& console = state.console();
    ColourSettings& colours = state.figures().colours;
    // The colour screen shows its colours also to a user who asked for none.
    console.useTerminalColours(std::nullopt);
    // This edits the workspace's own settings, so there is no earlier copy to return to when the
    // user answers N.
    chooseColours(console, colours);
    // Ends the forced colours set above, so that the question already appears in the new settings
    // or, where those are in use, in the terminal's colours.
    showScreenColours(console, colours, state.terminalColours());

    console.useColourRole(ColourRole::Highlighted);
    console.clearScreen();
    console.writeLineAt(12, 30, "Save changes? (Y/N)");
    if (console.confirm(SaveColours)) {
        saveColourSettings(state.channel(), colours);
        // Reached only once saving has returned; an exception thrown while saving skips this
        // message.
        state.tell("Colours kept in " + std::string(ColourSettingsFileName) + ".");
    }
}
