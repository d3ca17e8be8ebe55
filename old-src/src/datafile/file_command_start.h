#pragma once

#include "shell/app_context.h"

// The opening of the save and load commands: a cleared screen, the command's recovery in force,
// the directory listing and an empty row below it, ready for the file-name prompt.
void startFileCommand(AppContext& context, RecoveryKind recovery);
