#pragma once

#include "app/app_state.h"
#include "files/file_identity.h"

#include <optional>
#include <string>

// Work an earlier session kept when it ended with figures unsaved (saveUnsavedWork), found
// again at the next start.

// A file of kept work: its name, and the file as it was read.
struct KeptWork {
    FileName name;
    FileIdentity identity;
};

// The newest file of the current directory named NAME.save or NAME.save.N, whatever bytes NAME
// holds, that is the user's own with mode 0600, as the program writes kept work, and reads as a
// data file; a file another program holds locked is passed over at once. Nothing when there is
// none.
std::optional<KeptWork> newestKeptWork(NameSpelling fileNames);

// When the current directory holds kept work, other than the file the session has just loaded,
// the main screen is drawn again with the status line saying where: "Figures kept in NAME.save:
// load them with 5." Nothing is loaded.
void tellOfKeptWork(AppState& state);
