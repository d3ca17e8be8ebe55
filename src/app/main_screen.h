#pragma once

#include "screen/console.h"
#include "workspace/workspace.h"

// The home screen: title, menu lines and the balance summary with its verdict.
void drawMainScreen(Console& console, const Workspace& workspace);
