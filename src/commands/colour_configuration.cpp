#include "commands/colour_configuration.h"

#include "app/error_recovery.h"
#include "app/screen_colours.h"
#include "commands/colour_screen.h"
#include "formats/colour_settings_file.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// A failed write of the settings, answered as a failed save would be.
std::vector<RecoveryText> settingsSaveErrorTexts(FailureKind)
{
    return {{12, 20, "ERROR! BAD FILE NAME OR OTHER SAVE ERROR"}, {14, 22, ReturnToMenuText}};
}

const Recovery SettingsSaveRecovery{settingsSaveErrorTexts};

// Changes the settings on the colour screen until Esc.
void chooseColours(AppContext& context)
{
    MarkerColumn marker = MarkerColumn::Normal;
    drawColourScreen(context, marker);
    for (;;) {
        const Key key = context.console.waitKey();
        if (key == Key::Esc)
            return;
        if (key == Key::Right)
            marker = nextMarkerColumn(marker);
        else if (key == Key::Down)
            stepMarkedColour(context.workspace.colours, marker);
        else
            continue;
        drawColourScreen(context, marker);
    }
}

} // namespace

void saveColourSettings(AppContext& context)
{
    context.channel.openForWriting(std::string(ColourSettingsFileName));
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

    // Still in the highlighted colour the key help was drawn in.
    console.clearScreen();
    console.writeLineAt(12, 30, "Save changes? (Y/N)");
    if (console.waitForAnswer("YyNn") == Key::character('Y')) {
        try {
            saveColourSettings(context);
        } catch (const Failure& failure) {
            // The recovery in force answers through the main menu loop. Before any save, load or
            // report has put one in force, the failure is answered as a failed save would be,
            // so that it never ends the program.
            if (context.recovery)
                throw;
            recoverFromFailure(context, SettingsSaveRecovery, failure);
            return;
        }
    }
}
