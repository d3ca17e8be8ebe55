#include "app/quit.h"

namespace {

constexpr KeyLine QuitKeys[] = {{"Y", "Ends the program"}, {"N, Esc", "Returns to the main menu"}};
constexpr ScreenPlace QuitQuestion{PlaceKind::Question, "Quitting", QuitKeys};

} // namespace

void confirmQuit(AppContext& context)
{
    Console& console = context.console;
    console.clearScreen();
    console.writeLineAt(12, 22, "Are you sure you want to quit? (Y/N)");
    if (!sameFigures(context.workspace, context.lastStored))
        console.writeLineAt(14, 22, UnsavedWorkWarning);
    // A key typed before the question, a paste's included, never ends the program.
    console.dropTypedAhead();
    if (!console.confirm(QuitQuestion))
        return;
    console.clearScreen();
    console.writeLineAt(12, 22, ClosingText);
    context.exitStatus = 0;
}
