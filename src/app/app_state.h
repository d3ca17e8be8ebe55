#pragma once

#include "app/menu_command.h"
#include "files/file_channel.h"
#include "files/file_identity.h"
#include "screen/console.h"
#include "workspace/workspace.h"

#include <optional>
#include <string>

struct Recovery;

// The data file the figures are kept in: its name as it was typed, and the file as this program
// last loaded or saved it (nothing when the system could not say right after a save).
struct DataFileInUse {
    FileName name;
    std::optional<FileIdentity> identity;
};

// The program's state, created once at start-up, and the one keeper of its rules. Only a save or
// a load that succeeded changes the data file in use and the figures last stored; the figures are
// unsaved exactly while the data file text they would be written as differs from the text those
// were stored as.
// Who changes what: the worksheets and the colour screen change the figures; the save and the
// load change the file in use (savedAs, tookLoadedFile); the main menu loop puts a command's
// recovery in force and forgets what the command before it did; a command says what it did
// (tell); the quit question or a failure that nothing answers ends the program (endWith).
class AppState {
public:
    // The file channel spells names as the console's directory listing reads them. menu: the
    // main menu's commands, as the main screen lists them and its loop runs them.
    AppState(Console& console, MenuTable menu, bool noColourAsked = false);
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    Console& console() const { return console_; }
    MenuTable menu() const { return menu_; }
    FileChannel& channel() { return channel_; }
    const FileChannel& channel() const { return channel_; }

    Workspace& figures() { return figures_; }
    const Workspace& figures() const { return figures_; }

    // Nothing before the first save or load that succeeded.
    const std::optional<DataFileInUse>& fileInUse() const { return fileInUse_; }
    // The name of the file in use, an empty one while there is none.
    const FileName& fileInUseName() const;
    // The data file text the figures would be written as differs from the text last stored.
    bool unsaved() const { return unsavedText().has_value(); }
    // That text while it differs from the text last stored; nothing while the figures are saved.
    std::optional<std::string> unsavedText() const;
    // The figures last saved or loaded (or as at start-up).
    const Workspace& storedFigures() const { return storedFigures_; }
    // At start-up: the figures as they stand count as stored, nothing unsaved.
    void takeFiguresAsStored();
    // The figures were written whole under the name: it is the file in use, as it is now on disk.
    void savedAs(const FileName& name);
    // A data file read whole: its figures replace the date, the name and slots 1 to 64, and it is
    // the file in use, as it was while it was read.
    void tookLoadedFile(const Workspace& loaded, const FileName& name, const FileIdentity& identity);

    // Selected by the save, load and print commands and never cleared (none before the first).
    const Recovery* recovery() const { return recovery_; }
    void selectRecovery(const Recovery& recovery) { recovery_ = &recovery; }

    // What the last command did ("Saved april.kif."), for the status line of the main screen;
    // empty: the status line shows the data file.
    const std::string& outcome() const { return outcome_; }
    void tell(std::string outcome) { outcome_ = std::move(outcome); }
    void forgetOutcome() { outcome_.clear(); }

    // Set when the program is to end, with its exit status.
    std::optional<int> exitStatus() const { return exitStatus_; }
    void endWith(int status) { exitStatus_ = status; }

    // The user asked for no colour (NO_COLOR): unless CONFIG.DAT is read at start-up, the screens
    // are shown in the terminal's own colours, highlighted text in bold.
    bool noColourAsked() const { return noColourAsked_; }
    // Decided at start-up: the terminal's own colours are in use.
    bool terminalColours() const { return terminalColours_; }
    void useTerminalColours(bool used) { terminalColours_ = used; }

private:
    // The data file text the stored figures were stored as, made when first asked for.
    const std::string& storedText() const;

    Console& console_;
    MenuTable menu_;
    FileChannel channel_;
    Workspace figures_;
    std::optional<DataFileInUse> fileInUse_;
    Workspace storedFigures_;
    mutable std::optional<std::string> storedText_; // nothing until asked for
    const Recovery* recovery_ = nullptr;
    std::string outcome_;
    std::optional<int> exitStatus_;
    bool noColourAsked_;
    bool terminalColours_ = false;
};
