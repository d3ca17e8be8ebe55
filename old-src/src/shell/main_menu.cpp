/*
 * Matches each key against the table in order, so the first of two entries with the same key wins.
 */
#include "shell/main_menu.h"

#include <algorithm>

void runMainMenu(AppContext& context, const DispatchTable& commands, const FailureHandler& onFailure)
{
    while (!context.exitStatus) {
        const std::string key = context.console.waitKey();
        const auto entry =
            std::find_if(commands.begin(), commands.end(), [&](const MenuEntry& e) { return e.key == key; });
        if (entry == commands.end())
            continue;
        // Only a Failure is handled here; exceptions of unrelated types end the loop and reach the
        // caller.
        try {
            entry->command(context);
        } catch (const Failure& failure) {
            onFailure(context, failure);
        }
    }
}
