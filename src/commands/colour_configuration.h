#pragma once

#include "app/app_state.h"

// Menu key 6: the colour screen. The right arrow moves the marker to the next setting, the down
// arrow steps the marked setting's colour and Esc asks whether to keep the settings in
// CONFIG.DAT. The new colours stay in force for the rest of the run either way.
void runColourConfiguration(AppState& state);

// Creates or replaces CONFIG.DAT with the normal, highlight and screen colours, one number a
// line. A failure to write it is thrown as a Failure.
void saveColourSettings(FileChannel& channel, const ColourSettings& colours);
