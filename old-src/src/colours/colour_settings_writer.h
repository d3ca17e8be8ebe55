#pragma once

#include "shell/app_context.h"

// Creates or replaces CONFIG.DAT with the normal, highlight and screen colours, one number a
// line. A failure to write it is thrown as a Failure.
void saveColourSettings(AppContext& context);
