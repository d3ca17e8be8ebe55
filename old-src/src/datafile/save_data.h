#pragma once

#include "shell/app_context.h"

// Menu key 4: lists the directory, asks for a file name and writes the data file under it,
// replacing any file of that name. A failed save leaves an earlier file of the name untouched.
void runSaveData(AppContext& context);
