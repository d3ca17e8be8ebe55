#pragma once

#include "failure/failure.h"
#include "shell/app_context.h"

#include <string_view>

inline constexpr std::string_view ClosingText = "Thank you for using TALLORANDIVEX.";

// Menu key 7: asks for confirmation; "Y" ends the program with status 0, "N" goes back.
void confirmQuit(AppContext& context);

// A failure with no recovery in force: its message, a key, and the program ends with status 1.
void endOnFailure(AppContext& context, const Failure& failure);
