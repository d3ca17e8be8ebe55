#pragma once

#include "e2e/terminal_session.h"

#include <chrono>
#include <functional>
#include <string>

using BenchClock = std::chrono::steady_clock;

double millisecondsOf(BenchClock::duration duration);

// What the terminal got in answer to one action.
struct Response {
    double milliseconds; // from the action until the screen shows the answer
    double bytes;        // everything written in answer, counted once the output has gone quiet
};

// Does the action (typing a key, say), times it until done() holds, then waits for the output to
// go quiet and counts the bytes. Throws, with the screen, when done() never holds.
Response timeResponse(e2e::TerminalSession& session, const std::function<void()>& action,
                      const std::function<bool()>& done, const std::string& what);

// Once the output has gone quiet, does the action and times it until the first byte of the answer.
double timeToFirstByte(e2e::TerminalSession& session, const std::function<void()>& action);

// Reads output until none has come for a while.
void awaitQuiet(e2e::TerminalSession& session);

// Throws, with the screen, unless the condition comes to hold.
void require(e2e::TerminalSession& session, const std::function<bool()>& condition, const std::string& what);

// The program's main screen, its status line included, as it starts with nothing loaded.
bool mainScreenShown(const e2e::TerminalSession& session);

bool cursorAt(const e2e::TerminalSession& session, int row, int column);

// The cells that show something other than a blank.
int visibleCharacters(const e2e::TerminalSession& session);
