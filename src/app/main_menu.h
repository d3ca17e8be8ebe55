#pragma once

#include "app/app_state.h"
#include "app/menu_command.h"
#include "screen/console.h"
#include "workspace/workspace.h"

#include <string_view>

// The main menu: its home screen (title, the menu's lines, the balance summary with its verdict
// and the status line) and the loop that runs a command for each menu key, drawing the home
// screen after it.

// The home screen, drawn from the workspace as it stands, with a line for each command and the
// status line beginning with the status text.
void drawMainScreen(Console& console, const Workspace& workspace, MenuTable menu, std::string_view status);
// The home screen of the program as it stands: its status line says what the last command did,
// or else shows the data file in use.
void drawMainScreen(const AppState& state);

// Runs one command as the loop does: what the command before it did forgotten, its recovery put
// in force, then the command; a failure abandons it and is answered by the recovery in force;
// then the main screen is drawn unless the program is to end.
void runMenuCommand(AppState& state, const MenuCommand& command);

// Waits for a key on every pass and runs the command of the state's menu whose key it is;
// every other key is dropped silently; the loop then goes on at its top. Returns once the
// program is to end.
void runMainMenu(AppState& state);
