#pragma once

#include "screen/key.h"

#include <functional>
#include <span>
#include <string_view>

class AppState;
struct Recovery;

using Command = std::function<void(AppState&)>;

// One command of the main menu, declared once: its menu line, its dispatch, its line of help
// and the recovery it puts in force all come from this row.
struct MenuCommand {
    char key;               // the character typed for it, shown before its label
    std::string_view label; // its menu line after "n) "
    std::string_view help;  // what it does, for the help screen, --help and the manual page
    Command run;
    // Put in force as the command's first step, and left in force after it.
    const Recovery* recovery = nullptr;
    // Answers a failure of the command while no recovery is in force.
    const Recovery* recoveryWhenNoneInForce = nullptr;

    Key menuKey() const { return Key::character(static_cast<unsigned char>(key)); }
};

using MenuTable = std::span<const MenuCommand>;
