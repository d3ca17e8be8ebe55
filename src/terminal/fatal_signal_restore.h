#pragma once

#include <csignal>
#include <memory>
#include <termios.h>

// Gives the terminal back when the program dies of SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL or
// SIGTRAP, or through std::terminate. What the handler sends is prepared when it is installed,
// from the terminal's description: the bytes that switch bracketed paste off, reset the
// attributes, show the cursor, put the keypad back and leave the alternate screen. The handler
// first writes the copy of unsaved work kept ready (writeCrashCopy), then only calls tcsetattr()
// with the saved settings and write(), says on standard error where the work went, and ends the
// process with the same signal under its default action. It runs on a stack of its own, so that a stack overflow
// is caught too. One instance at a time, made once curses has read the terminal's description;
// destruction puts back what was there.
class FatalSignalRestore {
public:
    // The settings go back through the first descriptor, the bytes to the second.
    FatalSignalRestore(int inputDescriptor, int outputDescriptor, const termios& settings);
    ~FatalSignalRestore();
    FatalSignalRestore(const FatalSignalRestore&) = delete;
    FatalSignalRestore& operator=(const FatalSignalRestore&) = delete;

private:
    static constexpr int FatalCount = 6;
    struct sigaction previous_[FatalCount];
    std::unique_ptr<char[]> stack_;
    stack_t previousStack_{};
};
