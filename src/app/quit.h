#pragma once

#include "app/app_state.h"

#include <string_view>

inline constexpr std::string_view ClosingText = "Thank you for using TALLORANDIVEX.";
inline constexpr std::string_view UnsavedWorkWarning = "Your figures have not been saved.";

// Menu key 7: asks for confirmation, warning below the question when the figures are unsaved;
// "Y" ends the program with status 0, "N" goes back.
void confirmQuit(AppState& state);
