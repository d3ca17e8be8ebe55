#include "app/quit.h"

namespace {

constexpr KeyLine QuitKeys[] = {{"Y", "Ends the program", "Yy"}, {"N, Esc", "Returns to the main menu", "Nn\x1b"}};
constexpr ScreenPlace QuitQuestion{"Quitting", QuitKeys};

} // namespace

void confirmQuit(AppState& state)
{
    Console& console = state.console();
    console.clearScreen();
    console.writeLineAt(12, 22, "Are you sure you want to quit? (Y/N)");
    if (state.unsaved())
        console.writeLineAt(14, 22, UnsavedWorkWarning);
    // A key typed before the question, a paste's included, never ends the program.
    console.dropTypedAhead();
    if (!console.confirm(QuitQuestion))
        return;
    console.clearScreen();
    console.writeLineAt(12, 22, ClosingText);
    state.endWith(0);
}
