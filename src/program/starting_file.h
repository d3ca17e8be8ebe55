#pragma once

#include "app/app_state.h"
#include "files/file_identity.h"
#include "workspace/workspace.h"

#include <optional>
#include <string>

// A data file named on the command line, read whole: a fresh workspace holding its figures, the
// name as it came, and the file as it was while it was read.
struct StartingFile {
    Workspace figures;
    FileName name;
    FileIdentity identity;
    bool totalsRecomputed = false; // a total stored differed from its items by half a cent or more
};

// Reads a data file named on the command line as menu key 5 reads one. Throws the Failure that
// says why the file cannot be read as a data file ("Not a data file" when its signature is wrong).
StartingFile readNamedDataFile(const std::string& name);

// readNamedDataFile for the command line, before any terminal is touched: on a failure, one line
// on standard error ("tallorandivex: NAME: " and the reason) and nothing returned.
std::optional<StartingFile> readStartingFile(const std::string& name);

// Takes a file read at start into the session as a load would: its figures and its name, with
// nothing unsaved, the file known as it was read, and the main screen drawn again, saying so
// when its totals were recomputed.
void takeStartingFile(AppState& state, const StartingFile& file);
