#pragma once

#include "shell/app_context.h"

#include <optional>
#include <string>

// The name under which unsaved work is kept when the session ends: the data file's name (its
// last part, so the file lands in the current directory) followed by ".save", or
// "TALLORANDIVEX.save" when there is none; ".1", ".2" and so on are added while that name is
// taken, so no existing file is ever overwritten.
std::string emergencyFileName(const std::string& dataFileName);

// When the workspace holds figures not yet saved or loaded, writes them as an ordinary data file
// under emergencyFileName and returns that name; otherwise writes nothing. Throws the Failure of
// a write that fails, leaving no file behind.
std::optional<std::string> saveUnsavedWork(const AppContext& context);
