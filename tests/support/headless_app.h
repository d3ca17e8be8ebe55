#pragma once

#include "app/app_context.h"
#include "app/error_recovery.h"
#include "app/main_menu.h"
#include "support/headless_console.h"

#include <algorithm>
#include <string>

// A whole program context on the headless console.
struct HeadlessApp : HeadlessConsole {
    using HeadlessConsole::HeadlessConsole;
    AppContext context{console};
    Workspace& workspace() { return context.workspace; }
    ItemTable& items() { return context.workspace.items; }

    // Runs a menu command as the main menu loop does, the main screen drawn after it. A failure
    // goes to the recovery in force.
    void runCommand(const Command& command, const Recovery* recovery = nullptr)
    {
        runMenuCommand(context, MenuCommand{'0', "", "", command, recovery});
    }
    // Answers a failure with the given recovery, as the main menu loop would.
    void recover(const Recovery& recovery, const Failure& failure)
    {
        runCommand([&](AppContext& c) { recoverFromFailure(c, recovery, failure); });
    }
};

// The reason line of a recovery screen, without the blanks that centre it.
inline std::string reasonLine(const Screen& screen)
{
    const std::string row = trimmedRow(screen, ReasonRow);
    return row.substr(std::min(row.find_first_not_of(' '), row.size()));
}
