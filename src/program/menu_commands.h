#pragma once

#include "app/main_menu.h"
#include "failure/failure.h"

#include <string>

// The main menu's commands, key by key.
DispatchTable menuCommands();

// Hands a failure to the recovery in force, or ends the program when there is none.
void answerFailure(AppContext& context, const Failure& failure);

// Keeps work not yet saved when the session is ended under it; says in one line what became of
// it ("" when there was nothing to keep).
std::string keepUnsavedWork(const AppContext& context);
