#pragma once

#include "shell/app_context.h"

// Menu key 5: lists the directory, asks for a file name until it names a data file, and takes
// the date, the name and slots 1 to 64 from it as stored. The workspace changes only when the
// whole file has been read; a failed load leaves it as it was but for the file name.
void runLoadData(AppContext& context);
