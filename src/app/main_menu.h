#pragma once

#include "app/app_context.h"
#include "failure/failure.h"
#include "screen/console.h"
#include "screen/key.h"
#include "workspace/workspace.h"

#include <functional>
#include <vector>

// The main menu: its home screen (title, menu lines and the balance summary with its verdict)
// and the loop that runs a command for each menu key, drawing the home screen after it.

// The home screen, drawn from the workspace as it stands.
void drawMainScreen(Console& console, const Workspace& workspace);

using Command = std::function<void(AppContext&)>;

struct MenuEntry {
    Key key;
    Command command;
};

using DispatchTable = std::vector<MenuEntry>;
using FailureHandler = std::function<void(AppContext&, const Failure&)>;

// Runs one command as the loop does: a failure abandons it and goes to the handler; then the
// main screen is drawn unless the program is to end.
void runMenuCommand(AppContext& context, const Command& command, const FailureHandler& onFailure);

// Reads a key on every pass and runs the command of a matching menu key; every other key is
// dropped silently, and each command runs as runMenuCommand runs it; the loop then goes on at
// its top. Returns once the context holds an exit status.
void runMainMenu(AppContext& context, const DispatchTable& commands, const FailureHandler& onFailure);
