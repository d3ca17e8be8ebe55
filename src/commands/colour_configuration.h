#pragma once

#include "app/app_context.h"

// Menu key 6: the colour screen. The right arrow moves the marker to the next setting, the down
// arrow steps the marked setting's colour and Esc asks whether to keep the settings in
// CONFIG.DAT. The new colours stay in force for the rest of the run either way.
void runColourConfiguration(AppContext& context);

// Creates or replaces CONFIG.DAT with the normal, highlight and screen colours, one number a
// line. A failure to write it is thrown as a Failure.
void saveColourSettings(AppContext& context);
