#pragma once

#include "shell/app_context.h"

// Sets the default colours, clears the screen and the item table, reads CONFIG.DAT and draws the
// main screen.
void startUp(AppContext& context);
