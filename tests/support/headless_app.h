#pragma once

#include "app/app_state.h"
#include "app/error_recovery.h"
#include "app/main_menu.h"
#include "support/headless_console.h"

#include <algorithm>
#include <string>

// The whole program's state on the headless console, with the menu given.
struct HeadlessApp : HeadlessConsole {
    explicit HeadlessApp(NameSpelling fileNames = NameSpelling::Bytes, MenuTable menu = {}, bool noColourAsked = false)
        : HeadlessConsole(fileNames), state(console, menu, noColourAsked)
    {
    }
    explicit HeadlessApp(MenuTable menu) : HeadlessApp(NameSpelling::Bytes, menu) {}

    AppState state;
    Workspace& workspace() { return state.figures(); }
    ItemTable& items() { return state.figures().items; }

    // Runs a menu command as the main menu loop does, the main screen drawn after it. A failure
    // goes to the recovery in force.
    void runCommand(const Command& command, const Recovery* recovery = nullptr)
    {
        runMenuCommand(state, MenuCommand{'0', "", "", command, recovery});
    }
    // A command on the console and the figures alone, as a worksheet is.
    void runCommand(void (*command)(Console&, Workspace&))
    {
        runCommand([command](AppState& s) { command(s.console(), s.figures()); });
    }
    // Answers a failure with the given recovery, as the main menu loop would.
    void recover(const Recovery& recovery, const Failure& failure)
    {
        runCommand([&](AppState& s) { recoverFromFailure(s, recovery, failure); });
    }
};

// The reason line of a recovery screen, without the blanks that centre it.
inline std::string reasonLine(const Screen& screen)
{
    const std::string row = trimmedRow(screen, ReasonRow);
    return row.substr(std::min(row.find_first_not_of(' '), row.size()));
}
