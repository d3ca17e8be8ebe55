#pragma once

#include "app/app_context.h"
#include "workspace/workspace.h"

#include <optional>
#include <string>

// Reads a data file named on the command line as menu key 5 reads one: the whole file into a
// fresh workspace whose dataFileName is the name. Throws the Failure that says why the file
// cannot be read as a data file ("Not a data file" when its signature is wrong).
Workspace readNamedDataFile(const std::string& name);

// readNamedDataFile for the command line, before any terminal is touched: on a failure, one line
// on standard error ("tallorandivex: NAME: " and the reason) and nothing returned.
std::optional<Workspace> readStartingFile(const std::string& name);

// Takes a file read at start into the session as a load would: its figures and its name, with
// nothing unsaved, and the main screen drawn again.
void takeStartingFile(AppContext& context, const Workspace& loaded);
