#pragma once

#include "failure/failure.h"

// Takes a lock of the open file as flock(2) does, LOCK_SH to read it or LOCK_EX to rewrite it in
// place, waiting a little for another program that holds one in its way. A program that does
// not let go within a few seconds is a Failure ("Locked by another program"), never a hang. The
// lock goes with the descriptor.
void lockFile(int descriptor, int operation);

// The Failure of a file another program holds locked.
Failure lockedByAnotherProgram();
