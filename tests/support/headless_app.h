#pragma once

#include "shell/app_context.h"
#include "support/headless_console.h"

// A whole program context on the headless console.
struct HeadlessApp : HeadlessConsole {
    using HeadlessConsole::HeadlessConsole;
    AppContext context{console};
    Workspace& workspace() { return context.workspace; }
    ItemTable& items() { return context.workspace.items; }
};
