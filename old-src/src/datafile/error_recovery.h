#pragma once

#include "failure/failure.h"
#include "shell/app_context.h"

// Puts the recovery of the save, load or print command in force. It stays in force after its
// command has ended, until another of the three selects its own.
void selectRecovery(AppContext& context, RecoveryKind kind);

// Answers a failure that abandoned a command: clears the screen in the colours in force, frees
// the file channel (unwritten output is dropped, an earlier file of the name stays as it was),
// shows the recovery's texts, waits for any key and draws the main screen. The main menu loop
// then goes on at its top. The first form needs a recovery in force.
void recoverFromFailure(AppContext& context, const Failure& failure);
void recoverFromFailure(AppContext& context, RecoveryKind kind, const Failure& failure);
