#pragma once

#include "app/app_state.h"
#include "app/menu_command.h"
#include "failure/failure.h"

#include <string_view>
#include <vector>

// A text of a recovery screen, at its place.
struct RecoveryText {
    int row;
    int column;
    std::string_view text;
};

// How a command answers a failure that abandoned it: the texts its recovery screen shows for a
// failure of that kind. Each command that can fail keeps its own.
struct Recovery {
    std::vector<RecoveryText> (*texts)(FailureKind failure);
};

// The last line of every recovery screen.
inline constexpr std::string_view ReturnToMenuText = "PRESS ANY KEY TO RETURN TO MAIN MENU";
// Where a recovery screen shows the reason the system gave, centred in the normal colour.
inline constexpr int ReasonRow = 18;

// Answers a failure that abandoned a command, the one rule for every command: the recovery in
// force, else the command's own for that case, else the program ends (endOnFailure).
void answerFailure(AppState& state, const MenuCommand& command, const Failure& failure);

// A failure with no recovery to answer it: its message, a key, and the program is to end with
// status 1, its unsaved figures kept as at a hang-up.
void endOnFailure(AppState& state, const Failure& failure);

// Answers a failure that abandoned a command: clears the screen in the normal colour, frees
// the file channel (unwritten output is dropped, an earlier file of the name stays as it was),
// shows the recovery's texts and the failure's reason, cut at column 80, and waits for any key. The main menu loop then
// draws the main screen and goes on at its top. The first form needs a recovery in force.
void recoverFromFailure(AppState& state, const Failure& failure);
void recoverFromFailure(AppState& state, const Recovery& recovery, const Failure& failure);
