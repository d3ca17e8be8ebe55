#pragma once

#include "console/console.h"
#include "files/file_channel.h"
#include "workspace/workspace.h"

#include <optional>

enum class RecoveryKind { Save, Load, Print };

// The program's whole state, created once at start-up and handed to every command.
struct AppContext {
    explicit AppContext(Console& console_) : console(console_) {}

    Console& console;
    Workspace workspace;
    FileChannel channel;
    // Selected by the save, load and print commands and never cleared.
    std::optional<RecoveryKind> recovery;
    // The figures as last saved or loaded (or as at start-up): work differing from it is unsaved.
    Workspace lastStored;
    // Set when the program is to end, with its exit status.
    std::optional<int> exitStatus;
};
