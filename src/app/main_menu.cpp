#include "app/main_menu.h"

#include "app/main_screen.h"

#include <algorithm>

void runMenuCommand(AppContext& context, const Command& command, const FailureHandler& onFailure)
{
    try {
        command(context);
    } catch (const Failure& failure) {
        onFailure(context, failure);
    }
    if (!context.exitStatus)
        drawMainScreen(context.console, context.workspace);
}

void runMainMenu(AppContext& context, const DispatchTable& commands, const FailureHandler& onFailure)
{
    while (!context.exitStatus) {
        const std::string key = context.console.waitKey();
        const auto entry =
            std::find_if(commands.begin(), commands.end(), [&](const MenuEntry& e) { return e.key == key; });
        if (entry == commands.end())
            continue;
        runMenuCommand(context, entry->command, onFailure);
    }
}
