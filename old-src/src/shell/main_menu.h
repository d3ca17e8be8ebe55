#pragma once

#include "failure/failure.h"
#include "shell/app_context.h"

#include <functional>
#include <string>
#include <vector>

using Command = std::function<void(AppContext&)>;

struct MenuEntry {
    std::string key;
    Command command;
};

using DispatchTable = std::vector<MenuEntry>;
using FailureHandler = std::function<void(AppContext&, const Failure&)>;

// Reads a key on every pass and runs the command of a matching menu key; every other key is
// dropped silently. A failure abandons its command and goes to the handler; the loop then goes
// on at its top. Returns once the context holds an exit status.
void runMainMenu(AppContext& context, const DispatchTable& commands, const FailureHandler& onFailure);
