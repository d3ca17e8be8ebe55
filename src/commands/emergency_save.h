#pragma once

#include "app/app_state.h"

#include <optional>
#include <string>

// The first name tried for unsaved work: the data file's name as the system spells it (its last
// part, so the file lands in the current directory) followed by ".save", or "TALLORANDIVEX.save"
// when there is none (no name, or the printer's device name).
std::string emergencyFileName(const std::string& dataFileName);

// When the figures are unsaved, writes them as an ordinary data file
// and returns the name it was given, as the system spells it; otherwise writes nothing. The places
// tried, in order: the emergencyFileName of the name of the file in use, then
// "TALLORANDIVEX.save", in the current directory, then
// "TALLORANDIVEX.save" in $HOME (unless that is the current directory); ".1", ".2" and so on are
// added while a name is taken. No existing file is ever replaced, even by another process saving
// at the same moment. The file is created with mode 0600 whatever the umask. When no place can
// take it, throws a Failure whose text says why for each, its name spelt as readableSystemName
// spells it.
std::optional<std::string> saveUnsavedWork(const AppState& state);

// Keeps what a crash writes (keepForACrash) in step with the figures: the data file text of the
// unsaved figures, for the places saveUnsavedWork tries, or nothing when every figure is saved.
// Called whenever the program waits for a key, it works only when the figures, the file in use
// or the figures last stored have changed since it last did.
class CrashCopyKeeper {
public:
    void keepInStep(const AppState& state);

private:
    struct Seen {
        Workspace figures;
        FileName fileInUse;
        Workspace storedFigures;
        bool copyKept;
    };
    std::optional<Seen> seen_; // as the state stood when it last worked
};
