#pragma once

#include <string>
#include <vector>

// The copy of unsaved work that a crash keeps. While the program runs, the data file text of
// its unsaved figures is kept ready here, with the places it would go; a fatal-signal handler
// then writes it with async-signal-safe calls alone (open, write, fsync, fchmod, close, unlink),
// as a new file of mode 0600 that replaces none: under the first place that takes it, or that
// place's name followed by ".1" to ".99" while the name is taken. One copy for the process, as
// there is one set of figures and one handler.

// Where a copy may go: the path it is created under, and the name standard error gives it.
struct CrashCopyPlace {
    std::string path;
    std::string shown;
};

// From now on a crash writes the text to the first of the places that takes it.
void keepForACrash(const std::string& text, const std::vector<CrashCopyPlace>& places);
// Nothing is unsaved: a crash writes nothing.
void keepNothingForACrash();

// Async-signal-safe. Writes the copy kept ready, at most once in the process' life.
void writeCrashCopy() noexcept;
// Async-signal-safe. After writeCrashCopy, once, the line that says where the copy went, or that
// it could not be written, on the descriptor; nothing when nothing was unsaved.
void tellOfCrashCopy(int descriptor) noexcept;
