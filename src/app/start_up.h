#pragma once

#include "app/app_state.h"

// Sets the default colours, clears the screen and the item table, reads CONFIG.DAT, puts the
// terminal's own colours in use when the user asked for no colour and no CONFIG.DAT was read,
// and draws the main screen.
void startUp(AppState& state);

// Reads CONFIG.DAT into the colour settings. A missing or unreadable file, or one with fewer than
// three numbers, leaves the defaults for what it lacks; a value out of its range or not whole,
// or a line that holds no number at all, leaves that setting at its default. Whether there was
// a CONFIG.DAT to read.
bool loadColourSettings(AppState& state);
