#pragma once

#include "app/menu_command.h"
#include "files/file_channel.h"
#include "screen/console.h"
#include "workspace/workspace.h"

#include <optional>
#include <string>

struct Recovery;

// A data file as this program last loaded or saved it, under the name typed for it.
struct StoredFile {
    FileName name;
    FileIdentity identity;
};

// The program's whole state, created once at start-up and handed to every command.
struct AppContext {
    // The file channel spells names as the console's directory listing reads them.
    explicit AppContext(Console& theConsole) : console(theConsole), channel(theConsole.fileNames()) {}

    Console& console;
    // The main menu's commands, as the main screen lists them and its loop runs them.
    MenuTable menu;
    Workspace workspace;
    FileChannel channel;
    // Selected by the save, load and print commands and never cleared (none before the first).
    const Recovery* recovery = nullptr;
    // The figures as last saved or loaded (or as at start-up): work differing from it is unsaved.
    Workspace lastStored;
    // Saving under its name again asks first when the file has changed on disk since.
    std::optional<StoredFile> storedFile;
    // What the last command did ("Saved april.kif."), for the status line of the main screen
    // drawn after it, which takes it: the next drawing shows the file again. Empty: the file.
    std::string lastOutcome;
    // Set when the program is to end, with its exit status.
    std::optional<int> exitStatus;
    // The user asked for no colour (NO_COLOR): unless CONFIG.DAT is read at start-up, the screens
    // are shown in the terminal's own colours, highlighted text in bold.
    bool noColourAsked = false;
    // Decided at start-up: the terminal's own colours are in use.
    bool terminalColours = false;
};
