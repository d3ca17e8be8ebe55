#pragma once

#include "app/app_context.h"

#include <optional>
#include <string>

// Work an earlier session kept when it ended with figures unsaved (saveUnsavedWork), found
// again at the next start.

// The newest file of the current directory named NAME.save or NAME.save.N that reads as a data
// file, its name as the directory listing shows it; nothing when there is none.
std::optional<std::string> newestKeptWork(NameSpelling fileNames);

// When the current directory holds kept work, the main screen is drawn again with the status line
// saying where: "Figures kept in NAME.save: load them with 5." Nothing is loaded.
void tellOfKeptWork(AppContext& context);
