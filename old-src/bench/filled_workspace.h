#pragma once

#include "workspace/workspace.h"

// A workspace with every stored slot in use: the longest texts the worksheets take and amounts
// with all eight digits, so that files and reports are as long as they get.
Workspace filledWorkspace();
