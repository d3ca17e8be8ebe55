#pragma once

#include "app/main_menu.h"

#include <string>

// The main menu's commands, in menu order: each declared once, in one row.
MenuTable menuCommands();

// Keeps work not yet saved when the session is ended under it; says in one line what became of
// it ("" when there was nothing to keep).
std::string keepUnsavedWork(const AppState& state);
