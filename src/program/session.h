#pragma once

#include "app/main_menu.h"
#include "program/starting_file.h"
#include "terminal/terminal.h"

#include <exception>
#include <optional>
#include <string>

// Runs the program on the terminal from start-up, with the file named on the command line taken in
// when there is one, until it is to end, and returns its exit status.
// After a quit the terminal is given back and the closing line written. When the session ends
// under the program (a hang-up, an ending signal, the terminal gone), a failure that no recovery
// answered ends it, or an exception that no command caught comes out, the unsaved work is kept,
// the terminal given back, what happened said
// on standard error, and the status is 1. A print job meanwhile answers the session's signals.
int runSession(Terminal& terminal, AppState& state, const std::optional<StartingFile>& startingFile = std::nullopt);

// What an exception that ended the program was, for standard error: "out of memory",
// "internal error: " and its text.
std::string describeException(const std::exception_ptr& exception);
