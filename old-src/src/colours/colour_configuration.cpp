#include "colours/colour_configuration.h"

#include "colours/colour_screen.h"
#include "colours/colour_settings_writer.h"
#include "datafile/error_recovery.h"
#include "shell/main_screen.h"
#include "shell/wait_for_answer.h"

namespace {

// Changes the settings on the colour screen until Esc.
void chooseColours(AppContext& context)
{
    MarkerColumn marker = MarkerColumn::Normal;
    drawColourScreen(context, marker);
    for (;;) {
        const std::string key = context.console.waitKey();
        if (key == keys::Esc)
            return;
        if (!keys::isExtended(key))
            continue;
        if (key[1] == keys::ScanRight)
            marker = nextMarkerColumn(marker);
        else if (key[1] == keys::ScanDown)
            stepMarkedColour(context.workspace.colours, marker);
        else
            continue;
        drawColourScreen(context, marker);
    }
}

} // namespace

void runColourConfiguration(AppContext& context)
{
    Console& console = context.console;
    chooseColours(context);

    // Still in the highlighted colour the key help was drawn in.
    console.clearScreen();
    console.writeLineAt(12, 30, "Save changes? (Y/N)");
    if (waitForAnswer(console, "YyNn") == 'Y') {
        try {
            saveColourSettings(context);
        } catch (const Failure& failure) {
            // The recovery in force answers through the main menu loop. Before any save, load or
            // report has put one in force, the failure is answered as a failed save would be,
            // so that it never ends the program.
            if (context.recovery)
                throw;
            recoverFromFailure(context, RecoveryKind::Save, failure);
            return;
        }
    }
    drawMainScreen(context);
}
