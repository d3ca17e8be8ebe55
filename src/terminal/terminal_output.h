#pragma once

#include "files/unique_fd.h"

#include <chrono>
#include <csignal>
#include <cstdio>

// The descriptor curses sends the screen through: one of its own on the terminal, which can be
// abandoned, that is turned into one that takes every byte at once and sends it nowhere. An
// ending signal abandons it in its handler: a write blocked on a terminal that nobody reads then
// returns, and nothing more reaches the terminal until the work is kept. One instance at a time.
class TerminalOutput {
public:
    explicit TerminalOutput(int terminalDescriptor);
    ~TerminalOutput();
    TerminalOutput(const TerminalOutput&) = delete;
    TerminalOutput& operator=(const TerminalOutput&) = delete;

    std::FILE* stream() const { return stream_; }

private:
    std::FILE* stream_ = nullptr;
    UniqueFd discard_;
};

// Async-signal-safe; does nothing while no TerminalOutput lives.
void abandonTerminalOutput() noexcept;

// For the last things the terminal is sent when the session ends: the screen goes to the terminal
// again, and whatever is still blocked when the time is up is abandoned, standard output and
// standard error too where they are a terminal. While it lasts SIGALRM is its own.
class TerminalOutputDeadline {
public:
    explicit TerminalOutputDeadline(std::chrono::milliseconds time);
    ~TerminalOutputDeadline();
    TerminalOutputDeadline(const TerminalOutputDeadline&) = delete;
    TerminalOutputDeadline& operator=(const TerminalOutputDeadline&) = delete;

    // True once the time was up with output still blocked.
    static bool expired();

private:
    struct sigaction previousAlarm_ {};
};
